/*
 * Checks the audit chain from its first line to the head row. It pages through the lines in id
 * order and expects each id to follow the last one, none to lie beyond the head's recorded last
 * id, and each seal to match selo over the previous seal. The first failure ends the check with
 * its line and reason. At the end, the last id and seal must equal the head's. A head seal asked
 * for is looked up among the lines that passed, and texto turns the result into the message shown.
 */
#include "common/audit/verificacao_auditoria.h"

#include "common/audit/trilha_auditoria.h"
#include "common/money.h"
#include "common/sql.h"

#include <QSqlQuery>

namespace {

// Lines read at a time: a trail of years never sits in memory at once.
constexpr int Lote = 5000;

// Column order follows the SELECT below; a NULL reference or amount stays absent, and a NULL user
// or text reads as 0 or empty, as it was sealed.
LinhaAuditoria leLinha(const QSqlQuery &query)
{
    LinhaAuditoria linha;
    linha.id = query.value(0).toLongLong();
    linha.dataHora = query.value(1).toString();
    linha.evento.idUsuario = query.value(2).toInt();
    linha.evento.usuario = query.value(3).toString();
    linha.computador = query.value(4).toString();
    linha.evento.tipo = query.value(5).toString();
    linha.evento.tabela = query.value(6).toString();
    if (!query.value(7).isNull())
        linha.evento.referencia = query.value(7).toInt();
    linha.evento.descricao = query.value(8).toString();
    if (!query.value(9).isNull())
        linha.evento.valor = Money::fromSqlValue(query.value(9));
    linha.evento.antes = query.value(10).toString();
    linha.evento.depois = query.value(11).toString();
    linha.hash = query.value(12).toString();
    return linha;
}

} // namespace

VerificacaoAuditoria::Resultado VerificacaoAuditoria::verifica(const QSqlDatabase &db,
                                                              const std::optional<QString> &cabecaProcurada)
{
    Resultado r;
    r.cabeca = TrilhaAuditoria::Semente;
    // Marks the result broken and returns a copy for the caller to return at once.
    const auto quebra = [&r](qint64 id, const QString &motivo) {
        r.intacta = false;
        r.idQuebra = id;
        r.motivo = motivo;
        return r;
    };

    QSqlQuery cabeca = Sql::read(db, QStringLiteral("SELECT UltimoId, Hash FROM auditoria_cadeia WHERE id=1"));
    const qint64 ultimoDaCabeca = cabeca.next() ? cabeca.value(0).toLongLong() : 0;
    const QString seloDaCabeca = cabeca.isValid() ? cabeca.value(1).toString() : TrilhaAuditoria::Semente;

    qint64 anterior = 0;
    for (;;) {
        // Keyset paging: each query starts after the last id checked, so pages of Lote lines run 1
        // to 5000, then 5001 to 10000.
        QSqlQuery query = Sql::read(
            db,
            QStringLiteral("SELECT id, DATE_FORMAT(DataHora, '%Y-%m-%d %H:%i:%s'), IdUsuario, Usuario, Computador, Tipo, "
                           "Tabela, Referencia, Descricao, Valor, Antes, Depois, Hash FROM auditoria "
                           "WHERE id > ? ORDER BY id LIMIT %1")
                .arg(Lote),
            {anterior});
        int lidas = 0;
        while (query.next()) {
            ++lidas;
            const LinhaAuditoria linha = leLinha(query);
            if (linha.id != anterior + 1) {
                if (linha.id < 1)
                    return quebra(linha.id, tr("a linha %1 não pertence à cadeia (número inválido)").arg(linha.id));
                return quebra(anterior + 1, tr("faltam as linhas %1 a %2 (removidas)").arg(anterior + 1).arg(linha.id - 1));
            }
            if (linha.id > ultimoDaCabeca)
                return quebra(linha.id, tr("a linha %1 está depois do fim registrado da cadeia (linha %2): inserida "
                                           "fora da ordem")
                                            .arg(linha.id)
                                            .arg(ultimoDaCabeca));
            if (TrilhaAuditoria::selo(r.cabeca, linha) != linha.hash)
                return quebra(linha.id, tr("o selo da linha %1 não confere: a linha foi alterada, ou outra foi "
                                           "inserida ou removida antes dela")
                                            .arg(linha.id));
            r.cabeca = linha.hash;
            r.linhas = linha.id;
            anterior = linha.id;
            if (cabecaProcurada && !r.linhaDaCabeca && linha.hash.compare(*cabecaProcurada, Qt::CaseInsensitive) == 0)
                r.linhaDaCabeca = linha.id;
        }
        // A short page ends the reading; a full last page costs one more query that returns
        // nothing.
        if (lidas < Lote)
            break;
    }
    if (anterior != ultimoDaCabeca || r.cabeca != seloDaCabeca)
        return quebra(anterior + 1, tr("a cadeia termina na linha %1, mas o seu fim registrado é a linha %2: "
                                       "linhas removidas do fim")
                                        .arg(anterior)
                                        .arg(ultimoDaCabeca));
    if (cabecaProcurada && !r.linhaDaCabeca && cabecaProcurada->compare(TrilhaAuditoria::Semente, Qt::CaseInsensitive) == 0)
        r.linhaDaCabeca = 0;
    return r;
}

QString VerificacaoAuditoria::Resultado::texto(const std::optional<QString> &cabecaProcurada) const
{
    QString texto = intacta ? VerificacaoAuditoria::tr("ok: %n linha(s), cabeça %1", nullptr, int(linhas)).arg(cabeca)
                            : VerificacaoAuditoria::tr("QUEBRA na linha %1: %2").arg(idQuebra).arg(motivo);
    if (cabecaProcurada) {
        texto += QLatin1Char('\n');
        texto += linhaDaCabeca ? VerificacaoAuditoria::tr("A cabeça %1 está na cadeia (linha %2).").arg(*cabecaProcurada).arg(*linhaDaCabeca)
                               : VerificacaoAuditoria::tr("A cabeça %1 não está na parte íntegra da cadeia.").arg(*cabecaProcurada);
    }
    return texto;
}
