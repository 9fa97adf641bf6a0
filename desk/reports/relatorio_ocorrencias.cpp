/*
 * Reads the audit trail and the cash entries of a period of whole days into the exceptions report.
 * consulta runs four reads: the users' names, the trail grouped by day, user and kind, the exit
 * cash entries, and the trail's single lines of seven kinds. One lambda names the user everywhere,
 * so the groups, lists and counts agree. The cash entries and the discount lines both feed
 * per-operator sets of stays, which become the Descontos rows and the lot's totals.
 */
#include "desk/reports/relatorio_ocorrencias.h"

#include "common/audit/evento_auditoria.h"
#include "common/formas_pgto_model.h"
#include "common/sql.h"
#include "common/tipos_lancamento_caixa.h"

#include <QHash>
#include <QLocale>
#include <QSet>
#include <QSqlQuery>
#include <QVariant>

#include <map>

namespace {

// The kinds that mean a stay left with less than its tariff's price.
bool eDesconto(const QString &tipo)
{
    return tipo == QLatin1String(TipoAuditoria::SaidaAbaixoDaTarifa) || tipo == QLatin1String(TipoAuditoria::SaidaSemValor)
        || tipo == QLatin1String(TipoAuditoria::ConvenioAplicado) || tipo == QLatin1String(TipoAuditoria::VoucherAplicado);
}

} // namespace

QString RelatorioOcorrencias::nomeTipo(const QString &tipo)
{
    // QT_TR_NOOP only marks each name for translation, and tr translates it at the return when a
    // code matches. A code not in the table is returned unchanged.
    static const std::pair<const char *, const char *> nomes[] = {
        {TipoAuditoria::EstadiaCancelada, QT_TR_NOOP("Estadia cancelada")},
        {TipoAuditoria::SaidaSemValor, QT_TR_NOOP("Saída sem valor")},
        {TipoAuditoria::SaidaAbaixoDaTarifa, QT_TR_NOOP("Saída abaixo da tarifa")},
        {TipoAuditoria::PrecoDigitado, QT_TR_NOOP("Preço digitado")},
        {TipoAuditoria::ConvenioAplicado, QT_TR_NOOP("Convênio aplicado")},
        {TipoAuditoria::VoucherAplicado, QT_TR_NOOP("Voucher aplicado")},
        {TipoAuditoria::DeclaracaoPerda, QT_TR_NOOP("Declaração de perda")},
        {TipoAuditoria::ReciboReimpresso, QT_TR_NOOP("Recibo reimpresso")},
        {TipoAuditoria::Suprimento, QT_TR_NOOP("Suprimento")},
        {TipoAuditoria::Retirada, QT_TR_NOOP("Sangria")},
        {TipoAuditoria::Encerramento, QT_TR_NOOP("Encerramento de caixa")},
        {TipoAuditoria::CadastroAlterado, QT_TR_NOOP("Cadastro alterado")},
        {TipoAuditoria::RelogioDesbloqueado, QT_TR_NOOP("Relógio desbloqueado")},
        {TipoAuditoria::ConfiguracaoAlterada, QT_TR_NOOP("Configuração alterada")},
        {TipoAuditoria::BackupGerado, QT_TR_NOOP("Cópia de segurança")},
        {TipoAuditoria::BackupRestaurado, QT_TR_NOOP("Cópia restaurada")},
    };
    for (const auto &[codigo, nome] : nomes)
        if (tipo == QLatin1String(codigo))
            return tr(nome);
    return tipo;
}

QString RelatorioOcorrencias::percentual(int parte, int todo)
{
    if (todo <= 0)
        return QStringLiteral("-");
    // The Brazilian locale gives a decimal comma with one digit, so 1 of 8 exits prints 12,5%.
    return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(100.0 * parte / todo, 'f', 1) + QLatin1Char('%');
}

RelatorioOcorrencias::Resultado RelatorioOcorrencias::consulta(const Filtro &filtro) const
{
    // Whole days: from the first moment of `de` up to, not including, the day after `ate`.
    const QVariantList periodo{filtro.de.startOfDay(), filtro.ate.addDays(1).startOfDay()};

    // Read once so each row below is named without a join. An id missing from this table falls
    // back to the login the row carries.
    QHash<int, QString> nomes;
    {
        QSqlQuery usuarios = Sql::read(m_db, QStringLiteral("SELECT id, Nome FROM usuarios"));
        while (usuarios.next())
            nomes.insert(usuarios.value(0).toInt(), usuarios.value(1).toString());
    }
    // The user as the report names him: his name today, or the login the line kept.
    const auto usuario = [&nomes](const QVariant &id, const QVariant &login) {
        const QString nome = id.isNull() ? QString() : nomes.value(id.toInt());
        return nome.isEmpty() ? login.toString() : nome;
    };

    Resultado r;
    // Ordered by day, then the login kept on the line, then kind, and the groups keep that order.
    QSqlQuery grupos = Sql::read(
        m_db,
        QStringLiteral("SELECT DATE(DataHora), IdUsuario, Usuario, Tipo, COUNT(*), SUM(Valor) FROM auditoria"
                       " WHERE DataHora >= ? AND DataHora < ?"
                       " GROUP BY DATE(DataHora), IdUsuario, Usuario, Tipo ORDER BY DATE(DataHora), Usuario, Tipo"),
        periodo);
    while (grupos.next()) {
        Grupo g;
        g.dia = grupos.value(0).toDate();
        g.usuario = usuario(grupos.value(1), grupos.value(2));
        g.tipo = grupos.value(3).toString();
        g.quantidade = grupos.value(4).toInt();
        // SUM is NULL when no line in the group had a value, which leaves valor empty rather than
        // zero.
        if (!grupos.value(5).isNull())
            g.valor = Money::fromSqlValue(grupos.value(5));
        r.grupos << g;
    }

    // Each operator's exits: the stays his exit cash entries name, and those he let out at 0,00
    // or with a discount (which may have no cash entry).
    std::map<QString, QSet<int>> saidas, comDesconto;
    // DISTINCT keeps one row per operator and stay however many cash entries the stay had. Only
    // entries of type Variavel that name a stay and are not paid as Cancelamento count as exits.
    // The login here comes from the users table, not from the entry.
    QSqlQuery caixa = Sql::read(
        m_db,
        QStringLiteral("SELECT DISTINCT caixa.IdUsuario, caixa.IdMovimento, usuarios.Usuario FROM caixa"
                       " LEFT JOIN usuarios ON usuarios.id = caixa.IdUsuario"
                       " WHERE caixa.DataHora >= ? AND caixa.DataHora < ? AND caixa.Tipo = %1 AND caixa.FormaPgto <> %2"
                       " AND caixa.IdMovimento > 0")
            .arg(TipoLancamentoCaixa::Variavel)
            .arg(FormaPgto::Cancelamento),
        periodo);
    while (caixa.next())
        saidas[usuario(caixa.value(0), caixa.value(2))].insert(caixa.value(1).toInt());

    // Four of the seven kinds fill the lists. The agreement, voucher and below-tariff exits only
    // feed the discount counts. Ordering by id keeps each list in the order its lines were
    // written.
    QSqlQuery linhas = Sql::read(
        m_db,
        QStringLiteral("SELECT DataHora, IdUsuario, Usuario, Tipo, Referencia, Descricao, Valor FROM auditoria"
                       " WHERE DataHora >= ? AND DataHora < ? AND Tipo IN (?, ?, ?, ?, ?, ?, ?) ORDER BY id"),
        periodo
            + QVariantList{QLatin1String(TipoAuditoria::EstadiaCancelada), QLatin1String(TipoAuditoria::SaidaSemValor),
                           QLatin1String(TipoAuditoria::SaidaAbaixoDaTarifa), QLatin1String(TipoAuditoria::PrecoDigitado),
                           QLatin1String(TipoAuditoria::ConvenioAplicado), QLatin1String(TipoAuditoria::VoucherAplicado),
                           QLatin1String(TipoAuditoria::Encerramento)});
    while (linhas.next()) {
        const QString tipo = linhas.value(3).toString();
        Ocorrencia o;
        o.dataHora = linhas.value(0).toDateTime();
        o.usuario = usuario(linhas.value(1), linhas.value(2));
        if (!linhas.value(4).isNull())
            o.referencia = linhas.value(4).toInt();
        o.descricao = linhas.value(5).toString();
        // Taken before the conversion, because a closing's difference is listed only when the line
        // had an amount at all.
        const bool temValor = !linhas.value(6).isNull();
        o.valor = Money::fromSqlValue(linhas.value(6));
        // A discounted exit also joins the operator's exits, since a stay let out at 0,00 may have
        // no cash entry. A stay already there from the cash is not counted twice.
        if (eDesconto(tipo) && o.referencia) {
            comDesconto[o.usuario].insert(*o.referencia);
            saidas[o.usuario].insert(*o.referencia);
        }
        // A cancellation is listed only when an amount above zero was paid, and each line lands in
        // at most one list.
        if (tipo == QLatin1String(TipoAuditoria::EstadiaCancelada) && o.valor > Money())
            r.cancelamentosPagos << o;
        else if (tipo == QLatin1String(TipoAuditoria::SaidaSemValor))
            r.saidasSemValor << o;
        else if (tipo == QLatin1String(TipoAuditoria::PrecoDigitado))
            r.precosDigitados << o;
        else if (tipo == QLatin1String(TipoAuditoria::Encerramento) && temValor)
            r.diferencasCaixa << o;
    }

    // std::map iterates in name order, so the Descontos rows come out sorted by user. The lot's
    // figures are the sums of each operator's distinct stays.
    for (const auto &[nome, estadias] : saidas) {
        Descontos d;
        d.usuario = nome;
        d.saidas = int(estadias.size());
        const auto desconto = comDesconto.find(nome);
        d.comDesconto = desconto == comDesconto.end() ? 0 : int(desconto->second.size());
        r.patio.saidas += d.saidas;
        r.patio.comDesconto += d.comDesconto;
        r.descontos << d;
    }
    return r;
}
