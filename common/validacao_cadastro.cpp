/*
 * Builds the failures for values typed into registers. Each check returns nullopt when the value
 * passes; otherwise it returns a TFalhaCadastro with a translated title, a message naming the
 * caption and the limit, and the column.
 */
#include "common/validacao_cadastro.h"

#include "common/valores_digitados.h"

#include <QCoreApplication>

namespace ValidacaoCadastro {

namespace {

// A local tr, so the messages use the ValidacaoCadastro translation context outside any QObject.
QString tr(const char *texto) { return QCoreApplication::translate("ValidacaoCadastro", texto); }

} // namespace

std::optional<TFalhaCadastro> valor(Money valor, const QString &legenda, const QString &coluna)
{
    // rounded(2) == valor rejects fractions of a cent: 1.005 rounds to a different amount and
    // fails.
    if (!valor.isNegative() && valor.rounded(2) == valor && valor <= ValoresDigitados::ValorMaximo)
        return std::nullopt;
    return valorInvalido(legenda, coluna);
}

TFalhaCadastro valorInvalido(const QString &legenda, const QString &coluna)
{
    return TFalhaCadastro{tr("DADOS INCORRETOS"),
                          tr("Digite corretamente o valor de \"%1\": sem sinal negativo, com no máximo duas "
                             "casas decimais e até %2.")
                              .arg(legenda, ValoresDigitados::ValorMaximo.toString()),
                          coluna};
}

std::optional<TFalhaCadastro> numero(qint64 numero, qint64 maximo, const QString &legenda, const QString &coluna)
{
    // Both bounds are inclusive: with maximo 99, the values 0 and 99 pass, while -1 and 100 fail.
    if (numero >= 0 && numero <= maximo)
        return std::nullopt;
    return TFalhaCadastro{tr("DADOS INCORRETOS"),
                          tr("Digite corretamente o número de \"%1\", de 0 a %2.").arg(legenda).arg(maximo), coluna};
}

TFalhaCadastro horarioInvalido(const QString &legenda, const QString &coluna)
{
    return TFalhaCadastro{tr("DADOS INCORRETOS"),
                          tr("Digite corretamente o horário de \"%1\", de 00:00 a 23:59.").arg(legenda), coluna};
}

QString perguntaExclusao(const QString &descricao)
{
    // The quoted description is appended outside tr, so translations cover only the leading
    // phrase.
    return tr("Deseja realmente excluir o registro de") + QStringLiteral(" \"") + descricao + QStringLiteral("\" ?");
}

} // namespace ValidacaoCadastro
