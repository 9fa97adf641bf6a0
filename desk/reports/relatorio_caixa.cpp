#include "desk/reports/relatorio_caixa.h"

#include "common/formas_pgto_model.h"
#include "common/audit/evento_auditoria.h"
#include "common/sql.h"
#include "common/tipos_lancamento_caixa.h"

#include <QHash>
#include <QSqlQuery>
#include <QVariant>
#include <QVariantList>

#include <algorithm>
#include <map>
#include <utility>

namespace {

using Tipo = TipoLancamentoCaixa::Codigo;

// The amounts are DOUBLE columns holding cents: summed as DECIMAL they add up exactly, and read
// one by one as whole cents.
const QString valorDecimal = QStringLiteral("CAST(caixa.Valor AS DECIMAL(19,2))");
const QString valorCentavos = QStringLiteral("CAST(CAST(caixa.Valor AS DECIMAL(19,2)) * 100 AS SIGNED)");

QString soma(const QString &condicao)
{
    return QStringLiteral("  SUM(IF(") + condicao + QLatin1Char(',') + valorDecimal + QStringLiteral(",0)), ");
}

const QString caixaComUsuario = QStringLiteral(" FROM caixa   INNER JOIN usuarios ON usuarios.id = caixa.IdUsuario ");

// The conditions on the entries of the boxes the filter asks for ("(1=1) AND …"), with the
// values to bind in order.
struct Selecao
{
    QString condicoes;
    QVariantList valores;
};

Selecao selecao(const RelatorioCaixa::Filtro &filtro)
{
    Selecao s;
    s.condicoes = QStringLiteral(" (1=1) ");
    if (!filtro.encerrados) {
        s.condicoes += QStringLiteral(" AND (ISNULL(caixa.Fechamento)) ");
    } else {
        s.condicoes += QStringLiteral(" AND (NOT ISNULL(caixa.Fechamento)) ");
        // Whole days: a closing at midnight belongs to the day it starts, and to that one only.
        if (filtro.de && filtro.ate) {
            s.condicoes += QStringLiteral(" AND (caixa.Fechamento >= ? AND caixa.Fechamento < ?) ");
            s.valores << *filtro.de << filtro.ate->addDays(1);
        }
    }
    if (filtro.idUsuario > 0) {
        s.condicoes += QStringLiteral(" AND (caixa.IdUsuario = ?) ");
        s.valores << filtro.idUsuario;
    }
    return s;
}

} // namespace

Money RelatorioCaixa::Somas::tipo(int codigo) const
{
    return TipoLancamentoCaixa::valido(codigo) ? tipos[codigo] : Money();
}

Money RelatorioCaixa::Somas::forma(int codigo) const
{
    return codigo >= FormaPgto::Dinheiro && codigo <= FormaPgto::FaturaMensalista ? formas[codigo] : Money();
}

Money RelatorioCaixa::Somas::subtotal() const
{
    return tipos[Tipo::Variavel] + tipos[Tipo::Servico] + tipos[Tipo::Mensalista] + tipos[Tipo::Suprimento]
         + tipos[Tipo::Voucher] + tipos[Tipo::Conta];
}

Money RelatorioCaixa::Somas::sangrias() const { return tipos[Tipo::Sangria]; }

// Supplies and withdrawals are cash entries: the drawer holds the cash taken in and the
// supplies, less what was withdrawn.
Money RelatorioCaixa::Somas::dinheiro() const { return formas[FormaPgto::Dinheiro] - sangrias(); }

RelatorioCaixa::Somas &RelatorioCaixa::Somas::operator+=(const Somas &outras)
{
    for (size_t i = 0; i < tipos.size(); ++i)
        tipos[i] += outras.tipos[i];
    for (size_t i = 0; i < formas.size(); ++i)
        formas[i] += outras.formas[i];
    convenios += outras.convenios;
    cancelamentos += outras.cancelamentos;
    return *this;
}

void RelatorioCaixa::Somas::adiciona(const Lancamento &lancamento)
{
    if (TipoLancamentoCaixa::valido(lancamento.tipo))
        tipos[lancamento.tipo] += lancamento.valor;
    if (lancamento.convenio > 0)
        convenios += lancamento.valor;
    if (lancamento.formaPgto == FormaPgto::Dinheiro) {
        if (lancamento.tipo != Tipo::Sangria)
            formas[FormaPgto::Dinheiro] += lancamento.valor;
    } else if (lancamento.formaPgto >= FormaPgto::Voucher && lancamento.formaPgto <= FormaPgto::FaturaMensalista) {
        formas[lancamento.formaPgto] += lancamento.valor;
    } else if (lancamento.formaPgto == FormaPgto::Cancelamento) {
        ++cancelamentos;
    }
}

RelatorioCaixa::Resultado RelatorioCaixa::consulta(const Filtro &filtro) const
{
    if (filtro.analitico)
        return analitico(filtro);
    QString sql = QStringLiteral(" SELECT   caixa.IdUsuario,   usuarios.Nome, ");
    for (const int tipo : TipoLancamentoCaixa::codigos())
        sql += soma(QStringLiteral("caixa.Tipo=%1").arg(tipo));
    sql += soma(QStringLiteral("caixa.Convenio>0"));
    sql += soma(QStringLiteral("caixa.FormaPgto=%1 AND caixa.Tipo<>%2").arg(FormaPgto::Dinheiro).arg(Tipo::Sangria));
    for (int forma = FormaPgto::Voucher; forma <= FormaPgto::FaturaMensalista; ++forma)
        sql += soma(QStringLiteral("caixa.FormaPgto=%1").arg(forma));
    sql += QStringLiteral("  SUM(IF(caixa.FormaPgto=%1,1,0)),   caixa.Fechamento, MAX(caixa.id) ").arg(FormaPgto::Cancelamento);
    const Selecao s = selecao(filtro);
    // The user breaks the tie of the open boxes (no closing moment) and of closings in the same second.
    sql += caixaComUsuario + QStringLiteral(" WHERE ") + s.condicoes + QStringLiteral(" GROUP BY caixa.IdUsuario, caixa.Fechamento, usuarios.Nome"
                                  " ORDER BY caixa.Fechamento, caixa.IdUsuario");

    QSqlQuery query = Sql::read(m_db, sql, s.valores);
    Resultado resultado;
    while (query.next()) {
        Caixa caixa;
        int coluna = 0;
        caixa.idUsuario = query.value(coluna++).toInt();
        caixa.nome = query.value(coluna++).toString();
        for (const int tipo : TipoLancamentoCaixa::codigos())
            caixa.somas.tipos[tipo] = Money::fromSqlValue(query.value(coluna++));
        caixa.somas.convenios = Money::fromSqlValue(query.value(coluna++));
        for (int forma = FormaPgto::Dinheiro; forma <= FormaPgto::FaturaMensalista; ++forma)
            caixa.somas.formas[forma] = Money::fromSqlValue(query.value(coluna++));
        caixa.somas.cancelamentos = query.value(coluna++).toInt();
        caixa.fechamento = query.value(coluna++).toDateTime();
        caixa.ultimoLancamento = query.value(coluna++).toInt();
        resultado.totais += caixa.somas;
        resultado.caixas << caixa;
    }
    leDiferencas(resultado);
    return resultado;
}

RelatorioCaixa::Resultado RelatorioCaixa::analitico(const Filtro &filtro) const
{
    QHash<int, QString> nomes;
    {
        QSqlQuery usuarios = Sql::read(m_db, QStringLiteral("SELECT id, Nome FROM usuarios"));
        while (usuarios.next())
            nomes.insert(usuarios.value(0).toInt(), usuarios.value(1).toString());
    }

    // A box is a user and a stored closing moment, compared as the moment it is (a closing at
    // midnight included): TO_SECONDS counts the stored date and time, NULL for the open box.
    const Selecao s = selecao(filtro);
    QSqlQuery query = Sql::read(
        m_db,
        // The entries are read first (STRAIGHT_JOIN): the server would otherwise start from the
        // few users and reach a year's entries through the user index, at twice the cost of the
        // scan it then does; a month still reads its range through the closing index.
        QStringLiteral("SELECT STRAIGHT_JOIN caixa.IdUsuario, TO_SECONDS(caixa.Fechamento), caixa.Fechamento, caixa.Descricao,"
                       " caixa.DataHora, caixa.Tipo, caixa.FormaPgto, caixa.Convenio, ")
            + valorCentavos + QStringLiteral(", movimentos.Entrada, caixa.id")
            + caixaComUsuario
            + QStringLiteral("  LEFT JOIN movimentos ON movimentos.id = caixa.IdMovimento AND caixa.FormaPgto = %1 ")
                  .arg(FormaPgto::Cancelamento)
            + QStringLiteral(" WHERE ") + s.condicoes
            + QStringLiteral(" ORDER BY caixa.DataHora ASC, caixa.id ASC"),
        s.valores);

    using Chave = std::pair<qint64, int>; // closing, user: the boxes' order
    std::map<Chave, Caixa> caixas;
    Caixa *atual = nullptr;
    Chave chaveAtual;
    while (query.next()) {
        const int idUsuario = query.value(0).toInt();
        const QVariant segundos = query.value(1);
        const Chave chave{segundos.isNull() ? -1 : segundos.toLongLong(), idUsuario};
        // Entries come by time: most follow one of the same box.
        if (atual == nullptr || chave != chaveAtual) {
            auto [caixa, nova] = caixas.try_emplace(chave);
            if (nova) {
                caixa->second.idUsuario = idUsuario;
                caixa->second.nome = nomes.value(idUsuario);
                caixa->second.fechamento = query.value(2).toDateTime();
            }
            atual = &caixa->second;
            chaveAtual = chave;
        }
        Lancamento l;
        l.descricao = query.value(3).toString();
        l.dataHora = query.value(4).toDateTime();
        l.tipo = query.value(5).toInt();
        l.formaPgto = query.value(6).toInt();
        l.convenio = query.value(7).toInt();
        l.valor = Money::fromCents(query.value(8).toLongLong());
        l.entradaCancelado = query.value(9).toDateTime();
        atual->ultimoLancamento = std::max(atual->ultimoLancamento, query.value(10).toInt());
        atual->somas.adiciona(l);
        atual->lancamentos.append(std::move(l));
    }

    Resultado resultado;
    resultado.caixas.reserve(qsizetype(caixas.size()));
    for (auto &[chave, caixa] : caixas) {
        resultado.totais += caixa.somas;
        resultado.caixas.append(std::move(caixa));
    }
    leDiferencas(resultado);
    return resultado;
}

void RelatorioCaixa::leDiferencas(Resultado &resultado) const
{
    QDateTime primeiro, ultimo;
    QHash<int, Caixa *> porLancamento;
    for (Caixa &caixa : resultado.caixas) {
        if (!caixa.fechamento.isValid() || caixa.ultimoLancamento <= 0)
            continue;
        porLancamento.insert(caixa.ultimoLancamento, &caixa);
        if (!primeiro.isValid() || caixa.fechamento < primeiro)
            primeiro = caixa.fechamento;
        if (!ultimo.isValid() || caixa.fechamento > ultimo)
            ultimo = caixa.fechamento;
    }
    if (porLancamento.isEmpty())
        return;
    // A closing's line is written in the closing's transaction, at its moment: a day either
    // side keeps the read to the index's range and misses none.
    QSqlQuery query = Sql::read(m_db,
                                QStringLiteral("SELECT Referencia, Valor FROM auditoria WHERE DataHora >= ? AND DataHora < ?"
                                               " AND Tipo = ? AND Tabela = 'caixa' AND Valor IS NOT NULL"),
                                {primeiro.addDays(-1), ultimo.addDays(1), QString::fromLatin1(TipoAuditoria::Encerramento)});
    while (query.next()) {
        Caixa *caixa = porLancamento.value(query.value(0).toInt());
        if (!caixa)
            continue;
        caixa->diferencaConferencia = Money::fromSqlValue(query.value(1));
        resultado.diferencaConferencia = resultado.diferencaConferencia.value_or(Money()) + *caixa->diferencaConferencia;
    }
}
