/*
 * Cash register operations on the shared database: listing a user's open entries, recording
 * supplies and withdrawals, closing the cash and switching the blind count. Each write runs its
 * statements and its audit trail line inside one Sql::Transaction, in a lambda handed to
 * Sql::repete, and commits only at the end, so an entry or a closing is never stored without its
 * audit line. The closing locks the settings row first and then the open entries, which it reads
 * through LeAbertos with FOR UPDATE. It marks exactly those entries closed and gathers everything
 * the printed statement needs into one TFechamentoCaixa. The helpers in the anonymous namespace
 * format audit amounts and build bind placeholders.
 */
#include "desk/cash/caixa_operacoes.h"

#include "common/audit/autor_auditoria.h"
#include "common/audit/trilha_auditoria.h"
#include "common/formas_pgto_model.h"
#include "common/preferencias.h"
#include "common/sql.h"
#include "common/tv_exception.h"
#include "common/valores_digitados.h"
#include "desk/cash/lancamento_caixa.h"
#include "desk/users/usuario_atual.h"
#include "schema/first_rows.h"

#include <QSet>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QVariant>

#include <algorithm>

namespace {

// The highest ticket number before numbering wraps. ProximoIndice compares with <, so 9998 itself
// wraps to 1.
constexpr int UltimoNumeroCupom = 9998;

// Reads the columns by position, so their order must match the SELECT in LeAbertos: id, DataHora,
// Descricao, Valor, Tipo, FormaPgto, Convenio, IdMovimento.
TLancamentoAberto leLancamento(const QSqlQuery &q)
{
    TLancamentoAberto l;
    l.id = q.value(0).toInt();
    l.DataHora = q.value(1).toDateTime();
    l.Descricao = q.value(2).toString();
    l.Valor = Money::fromSqlValue(q.value(3));
    l.Tipo = q.value(4).toInt();
    l.FormaPgto = q.value(5).toInt();
    l.Convenio = q.value(6).toInt();
    l.IdMovimento = q.value(7).toInt();
    return l;
}

// An amount as the audit lines write it: a point and two decimals ("-5.00").
QString decimal(const Money &valor)
{
    // Works on whole cents so no floating point reaches the text. For example, -505 cents gives
    // absoluto 505 and the text "-5.05", while 7 cents gives "0.07" because the cents are padded
    // to two digits.
    const qint64 centavos = valor.cents();
    const qint64 absoluto = centavos < 0 ? -centavos : centavos;
    return QStringLiteral("%1%2.%3")
        .arg(centavos < 0 ? QStringLiteral("-") : QString())
        .arg(absoluto / 100)
        .arg(absoluto % 100, 2, 10, QLatin1Char('0'));
}

// "DINHEIRO=100.00\nCARTOES=50.00": the drawer's amounts as a closing's audit line keeps them.
QString montantes(const Money &dinheiro, const std::optional<Money> &cartoes)
{
    QString texto = QStringLiteral("DINHEIRO=") + decimal(dinheiro);
    // Without a card count, the line holds only the cash amount.
    if (cartoes)
        texto += QStringLiteral("\nCARTOES=") + decimal(*cartoes);
    return texto;
}

// The part every cash audit event shares: its type, the acting user and the caixa table. Callers
// add the reference, description and amounts.
EventoAuditoria eventoDe(const TUsuarioAtual &usuario, const char *tipo)
{
    EventoAuditoria e;
    e.tipo = QString::fromLatin1(tipo);
    e.idUsuario = usuario.id;
    e.usuario = usuario.Usuario;
    e.tabela = QStringLiteral("caixa");
    return e;
}

// "?, ?, ?" for n bound values.
QString marcadores(qsizetype n)
{
    // Encerra only calls this for a non-empty list, because zero would yield the invalid "IN ()".
    return QStringList(n, QStringLiteral("?")).join(QStringLiteral(", "));
}

} // namespace

// The card slips the drawer should hold: the summary's credit total plus its debit total.
Money TFechamentoCaixa::EsperadoCartoes() const
{
    return Resumo.Total(FormaPgto::Credito) + Resumo.Total(FormaPgto::Debito);
}

int TCaixaOperacoes::ProximoIndice(int numeroCupom)
{
    // For example, 5 gives 6 and 9997 gives 9998. Any value of 9998 or more, zero or below starts
    // again at 1.
    return numeroCupom >= 1 && numeroCupom < UltimoNumeroCupom ? numeroCupom + 1 : 1;
}

bool TCaixaOperacoes::OrdemDecrescente() const
{
    // Reads the ordering flag without a lock. If there is no settings row, or the value is
    // anything but "Y", the order is ascending.
    QSqlQuery query(m_db);
    Sql::exec(query, QStringLiteral("SELECT PermanenciaOrdem FROM configuracoes LIMIT 1"));
    return query.next() && query.value(0).toString() == QLatin1String("Y");
}

QList<TLancamentoAberto> TCaixaOperacoes::LeAbertos(int idUsuario, bool decrescente, bool trava) const
{
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    // With trava, FOR UPDATE keeps the rows locked until the caller's transaction ends. Only
    // Encerra asks for this; the listing for the window does not lock.
    Sql::prepare(query, QStringLiteral("SELECT id, DataHora, Descricao, Valor, Tipo, FormaPgto, Convenio, IdMovimento"
                                       " FROM caixa WHERE ISNULL(Fechamento) AND IdUsuario=? ORDER BY id ")
                            + (decrescente ? QStringLiteral("DESC") : QStringLiteral("ASC"))
                            + (trava ? QStringLiteral(" FOR UPDATE") : QString()));
    // Only this user's entries that are not yet closed, that is, whose Fechamento is null.
    query.addBindValue(idUsuario);
    Sql::exec(query);
    QList<TLancamentoAberto> lancamentos;
    while (query.next())
        lancamentos << leLancamento(query);
    return lancamentos;
}

QDateTime TCaixaOperacoes::InicioTurno(const QDateTime &ultimoFechamento, const QList<TLancamentoAberto> &lancamentos,
                                       const QDateTime &agora)
{
    // A null timestamp and the placeholder a new database starts with both mean no closing has
    // ever happened.
    const bool semFechamento = !ultimoFechamento.isValid()
        || ultimoFechamento == QDateTime::fromString(QString::fromLatin1(FirstRows::NoCashClosingYet), Qt::ISODate);
    if (!semFechamento)
        return ultimoFechamento;
    // No cash was ever closed: the shift began with the first entry of this cash, or now.
    QDateTime inicio = agora;
    // Invalid timestamps are skipped. For example, entries at 08:10 and 07:55 with agora at 18:00
    // give 07:55.
    for (const TLancamentoAberto &l : lancamentos) {
        if (l.DataHora.isValid() && l.DataHora < inicio)
            inicio = l.DataHora;
    }
    return inicio;
}

QList<TLancamentoAberto> TCaixaOperacoes::ListarCaixa(int idUsuario) const
{
    return LeAbertos(idUsuario, OrdemDecrescente(), false);
}

std::optional<TFalhaCadastro> TCaixaOperacoes::GravaLancamento(const TUsuarioAtual &usuario, const QString &descricao,
                                                               const QString &valor, bool sangria, int *id) const
{
    // The window disables the option the user lacks; an operation called otherwise refuses too.
    if (!usuario.permite(sangria ? Permissao::SangriaCaixa : Permissao::SuprimentoCaixa)) {
        return TFalhaCadastro{tr("PERMISSÃO"),
                              sangria ? tr("Você não possui permissão para registrar sangrias no caixa.")
                                      : tr("Você não possui permissão para registrar suprimentos no caixa."),
                              QString()};
    }
    if (descricao.trimmed().isEmpty())
        return TFalhaCadastro{tr("FALTA DADOS"), tr("Você deve digitar a DESCRIÇÃO do lançamento."),
                              QStringLiteral("Descricao")};
    // An empty value and a zero or negative one get the same refusal, so "" and "0,00" report
    // alike. Only an unreadable value gets the message about the format.
    const TFalhaCadastro faltaValor{tr("FALTA DADOS"), tr("Você deve digitar um VALOR."), QStringLiteral("Valor")};
    if (valor.trimmed().isEmpty())
        return faltaValor;
    // Brazilian numbers only: "12.50" would otherwise read as 1.250,00.
    const std::optional<Money> lido = ValoresDigitados::valor(valor);
    const TFalhaCadastro valorIncorreto{
        tr("DADOS INCORRETOS"),
        tr("Digite corretamente o VALOR: com vírgula antes dos centavos (1.234,50), no máximo duas casas decimais e até %1.")
            .arg(ValoresDigitados::ValorMaximo.toString()),
        QStringLiteral("Valor")};
    if (!lido)
        return valorIncorreto;
    if (*lido <= Money())
        return faltaValor;

    TLancamentoCaixa lancamento;
    // A longer description is cut to LarguraDescricao (50) characters rather than refused, and the
    // audit line records the cut text.
    lancamento.Descricao = descricao.left(LarguraDescricao);
    lancamento.Valor = *lido;
    lancamento.IdUsuario = usuario.id;
    lancamento.Tipo = sangria ? TLancamentoCaixa::Sangria : TLancamentoCaixa::Suprimento;
    // The entry and its audit line commit together, and *id is written only after the commit
    // succeeds.
    return Sql::repete(m_db, [&]() -> std::optional<TFalhaCadastro> {
        Sql::Transaction transacao(m_db);
        const int novo = lancamento.grava(m_db);
        EventoAuditoria evento = eventoDe(usuario, sangria ? TipoAuditoria::Retirada : TipoAuditoria::Suprimento);
        // The audit line points to the new entry's id.
        evento.referencia = novo;
        evento.descricao = lancamento.Descricao;
        evento.valor = lancamento.Valor;
        TrilhaAuditoria::registra(m_db, evento);
        transacao.commit();
        if (id)
            *id = novo;
        return std::nullopt;
    });
}

TFechamentoCaixa TCaixaOperacoes::Encerra(const TUsuarioAtual &usuario, const QList<int> &listados,
                                          const std::optional<TContagemCaixa> &contagem) const
{
    TFechamentoCaixa f;
    f.NomeUsuario = usuario.Nome;
    f.Contagem = contagem;
    // The prepared closing is captured by value and copied at the top of the lambda. Each run
    // therefore starts from only the user's name and count, never from what an earlier run filled
    // in.
    return Sql::repete(m_db, [&, lido = f]() -> TFechamentoCaixa {
        TFechamentoCaixa f = lido;
        Sql::Transaction transacao(m_db);

        // The settings row first, as every numbering does: closings of all desks and the ticket
        // draws run one after another, and the range printed is the range recorded.
        QSqlQuery config(m_db);
        Sql::exec(config, QStringLiteral(
            "SELECT UltimoFechamentoCaixa, UltimoFechamentoIndice, NumeroCupom, PermanenciaOrdem, ImprimirLPT1,"
            " LinhasExtrasCupom, RazaoSocial, TipoPessoa, CpfCnpj, InscricaoMunicipal, CabecalhoCupom"
            " FROM configuracoes LIMIT 1 FOR UPDATE"));
        // With no settings row, the record stays empty, so the start reads as null, the ticket
        // range as zero and the order as ascending.
        if (config.next())
            f.Configuracoes = config.record();
        f.InicioTurno = f.Configuracoes.value(QStringLiteral("UltimoFechamentoCaixa")).toDateTime();
        f.PrimeiroCupom = f.Configuracoes.value(QStringLiteral("UltimoFechamentoIndice")).toInt();
        f.UltimoCupom = f.Configuracoes.value(QStringLiteral("NumeroCupom")).toInt();
        const bool decrescente = f.Configuracoes.value(QStringLiteral("PermanenciaOrdem")).toString() == QLatin1String("Y");

        QSqlQuery agora(m_db);
        // The closing time comes from the database server's clock, not the desk's, and the same
        // value stamps the entries and the settings.
        Sql::exec(agora, QStringLiteral("SELECT NOW()"));
        agora.next();
        f.Momento = agora.value(0).toDateTime();

        f.Lancamentos = LeAbertos(usuario.id, decrescente, true);
        QSet<int> abertos;
        for (const TLancamentoAberto &l : std::as_const(f.Lancamentos))
            abertos.insert(l.id);
        // Stopping depends only on the ids the operator saw: any of them no longer open means
        // another closing took it. Entries added after the listing are not a reason to stop.
        for (const int id : listados) {
            if (!abertos.contains(id)) {
                f.situacao = TFechamentoCaixa::JaEncerrado;
                f.Lancamentos.clear();
                return f; // rolled back: nothing changed
            }
        }

        if (!f.Lancamentos.isEmpty()) {
            QSqlQuery fecha(m_db);
            // The ISNULL and IdUsuario conditions repeat the locking read's filter. The count of
            // changed rows therefore proves that every entry read was still open and belonged to
            // this user.
            Sql::prepare(fecha, QStringLiteral("UPDATE caixa SET Fechamento=? WHERE ISNULL(Fechamento) AND IdUsuario=?"
                                               " AND id IN (%1)").arg(marcadores(f.Lancamentos.size())));
            fecha.addBindValue(f.Momento);
            fecha.addBindValue(usuario.id);
            for (const TLancamentoAberto &l : std::as_const(f.Lancamentos))
                fecha.addBindValue(l.id);
            Sql::exec(fecha);
            // On a mismatch the exception leaves the transaction uncommitted, so none of the
            // closing is kept.
            if (fecha.numRowsAffected() != f.Lancamentos.size())
                throw TVException(QStringLiteral("Cash closing: %1 entries read, %2 closed")
                                      .arg(f.Lancamentos.size())
                                      .arg(fecha.numRowsAffected()));
        }
        for (const TLancamentoAberto &l : std::as_const(f.Lancamentos))
            f.Resumo.adiciona(l);
        // The last closing in the settings becomes this shift's start, unless no closing has ever
        // happened.
        f.InicioTurno = InicioTurno(f.InicioTurno, f.Lancamentos, f.Momento);

        // Only the closing's columns: the ticket and order counters stay as the other desks left them.
        QSqlQuery settings(m_db);
        Sql::prepare(settings, QStringLiteral("UPDATE configuracoes SET UltimoFechamentoCaixa=?, UltimoFechamentoIndice=?"));
        settings.addBindValue(f.Momento);
        // The next shift's first ticket is the one after the current counter: NumeroCupom 120
        // stores 121, and 9998 stores 1.
        settings.addBindValue(ProximoIndice(f.UltimoCupom));
        Sql::exec(settings);

        QSqlQuery patio(m_db);
        patio.setForwardOnly(true);
        // Every vehicle with no exit yet goes on the statement, whichever user registered it.
        Sql::exec(patio, QStringLiteral("SELECT Entrada,NumeroCupom,Placa,Descricao FROM movimentos WHERE ISNULL(Saida)"));
        while (patio.next())
            f.Patio << TVeiculoPatio{patio.value(0).toDateTime(), patio.value(1).toInt(), patio.value(2).toString(),
                                     patio.value(3).toString()};

        // The closing's line: what the drawer should hold and, with a blind count, what was
        // counted; the cash difference is the line's amount. It refers to the last entry closed,
        // which tells its box apart from every other closing.
        EventoAuditoria evento = eventoDe(usuario, TipoAuditoria::Encerramento);
        // Entry ids are positive, so a result of zero means no entry was closed and the event
        // keeps no reference.
        int ultimo = 0;
        for (const TLancamentoAberto &l : std::as_const(f.Lancamentos))
            ultimo = std::max(ultimo, l.id);
        if (ultimo > 0)
            evento.referencia = ultimo;
        evento.descricao = QStringLiteral("Encerramento em %1: %2 lançamento(s)%3")
                               .arg(f.Momento.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")))
                               .arg(f.Lancamentos.size())
                               .arg(contagem ? QStringLiteral(", conferência cega") : QString());
        evento.antes = montantes(f.EsperadoDinheiro(), f.EsperadoCartoes());
        if (contagem) {
            evento.depois = montantes(contagem->Dinheiro, contagem->Cartoes);
            // The cash difference is counted minus expected: 95.00 counted against 100.00 expected
            // gives -5.00.
            evento.valor = contagem->Dinheiro - f.EsperadoDinheiro();
        }
        const LinhaAuditoria linha = TrilhaAuditoria::registra(m_db, evento);
        // The id and hash of the written line are kept so the statement can print the trail's
        // head.
        f.LinhasAuditoria = linha.id;
        f.CabecaAuditoria = linha.hash;

        const QList<int> &cancelados = f.Resumo.Cancelados();
        if (!cancelados.isEmpty()) {
            // One "id=?" per cancelled movement, joined with OR. The ids come from the summary
            // built from the entries just closed.
            QStringList condicoes(cancelados.size(), QStringLiteral("id=?"));
            QSqlQuery movimentos(m_db);
            movimentos.setForwardOnly(true);
            Sql::prepare(movimentos, QStringLiteral("SELECT NumeroCupom, Entrada, Saida, Placa FROM movimentos WHERE ")
                                         + condicoes.join(QStringLiteral(" OR ")));
            for (const int id : cancelados)
                movimentos.addBindValue(id);
            Sql::exec(movimentos);
            while (movimentos.next())
                f.Cancelados << TMovimentoCancelado{movimentos.value(0).toInt(), movimentos.value(1).toDateTime(),
                                                    movimentos.value(2).toDateTime(), movimentos.value(3).toString()};
        }

        transacao.commit();
        return f;
    });
}

bool TCaixaOperacoes::ConferenciaCega() const
{
    return Preferencias::ligada(m_db, QLatin1String(ChaveConferenciaCega));
}

void TCaixaOperacoes::DefineConferenciaCega(bool ligada) const
{
    // Returning early keeps lines that change nothing out of the trail, and guarantees that antes
    // is always the opposite of ligada.
    if (ConferenciaCega() == ligada)
        return;
    const QString chave = QLatin1String(ChaveConferenciaCega);
    // Builds "CaixaConferenciaCega=Y" or "CaixaConferenciaCega=N" for the before and after values.
    const auto texto = [&chave](bool valor) { return chave + (valor ? QStringLiteral("=Y") : QStringLiteral("=N")); };
    Sql::repete(m_db, [&] {
        Sql::Transaction transacao(m_db);
        Preferencias::grava(m_db, chave, ligada ? QStringLiteral("Y") : QStringLiteral("N"));
        // The settings window is handed no user: the line names whoever is logged in at the desk.
        EventoAuditoria evento = AutorAuditoria::evento(TipoAuditoria::ConfiguracaoAlterada);
        evento.tabela = QStringLiteral("preferencias");
        evento.descricao = QStringLiteral("Conferência cega no encerramento");
        evento.antes = texto(!ligada);
        evento.depois = texto(ligada);
        TrilhaAuditoria::registra(m_db, evento);
        transacao.commit();
    });
}
