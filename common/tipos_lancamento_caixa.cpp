/*
 * Gives labels and rules for cash entry type codes. valido() bounds every lookup, so rotulo and
 * rotuloOriginal read the label table only for codes 1 to 7 and return empty text otherwise.
 */
#include "common/tipos_lancamento_caixa.h"

#include <QCoreApplication>

namespace TipoLancamentoCaixa {

namespace {

// Indexed by code; 0 stands for every unknown code.
constexpr const char *labels[] = {
    "",
    QT_TRANSLATE_NOOP("TipoLancamentoCaixa", "Variável"),
    QT_TRANSLATE_NOOP("TipoLancamentoCaixa", "Mensalistas"),
    QT_TRANSLATE_NOOP("TipoLancamentoCaixa", "Suprimentos"),
    QT_TRANSLATE_NOOP("TipoLancamentoCaixa", "Sangrias"),
    QT_TRANSLATE_NOOP("TipoLancamentoCaixa", "Serviços"),
    QT_TRANSLATE_NOOP("TipoLancamentoCaixa", "Vouchers"),
    QT_TRANSLATE_NOOP("TipoLancamentoCaixa", "Aplicativos"),
};

} // namespace

bool valido(int codigo)
{
    return codigo >= Variavel && codigo <= Conta;
}

QString rotulo(int codigo)
{
    if (!valido(codigo))
        return QString();
    // The table holds untranslated source strings marked with QT_TRANSLATE_NOOP. translate() looks
    // each one up at call time in the same context, so the label follows the catalogue installed
    // at that moment.
    return QCoreApplication::translate("TipoLancamentoCaixa", labels[codigo]);
}

QString rotuloOriginal(int codigo)
{
    return valido(codigo) ? QString::fromUtf8(labels[codigo]) : QString();
}

QList<int> codigos()
{
    QList<int> codes;
    for (int code = Variavel; code <= Conta; ++code)
        codes.append(code);
    return codes;
}

bool subtrai(int codigo)
{
    return codigo == Sangria;
}

} // namespace TipoLancamentoCaixa
