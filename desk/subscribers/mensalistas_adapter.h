#pragma once

#include "common/money.h"
#include "desk/subscribers/mensalista_model.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// The subscriber arithmetic of the desk: finding the subscriber behind a plate or an id with what
// they owe and have used, counting the monthly due dates passed, posting an amount to the
// subscriber's monthly fee and paying a posting. Give it the connection, call it, read its result.
// Dates are the server's; database errors are thrown as DatabaseException.
class TMensalistasAdapter
{
public:
    TMensalistasAdapter() = default;
    explicit TMensalistasAdapter(const QSqlDatabase &conexao) : m_db(conexao) {}
    void DefinirConexao(const QSqlDatabase &conexao) { m_db = conexao; }

    // The subscriber's guard row (TravaLinha): postings to the fee and covered exits of the
    // subscriber's vehicles take it, one after the other.
    static QString GuardaMensalista(int idMensalista) { return QStringLiteral("mensalista.%1").arg(idMensalista); }

    // The active subscriber with an active vehicle of that plate; subscribers past their
    // "Inativo após" date only when incluirVencidos. False (and Id 0) when there is none.
    bool CarregarPorPlaca(const QString &placa, bool incluirVencidos, TMensalistaModel &modelo);
    // The active subscriber of that id, whatever its validity; the vehicle fields stay empty.
    bool CarregarPorId(int idMensalista, TMensalistaModel &modelo);

    // Adds `valor` to the subscriber's open fee: to the newest posting while it is unpaid, else to
    // a new posting for the next month (plan fee plus valor). The subscriber's row is locked for
    // the whole step, so two desks never open two postings for one month. False, with
    // IdMensalista 0, when the subscriber has no posting to add to: nothing was written.
    bool LancarNaFatura(int idMensalista, const QString &texto, Money valor,
                        TMensalistaLancamentoMensalidadeResult &resultado);
    // The same inside a transaction the caller holds (a checkout that writes more with it): the
    // caller commits, or rolls back when this answers false.
    bool LancarNaFaturaNaTransacao(int idMensalista, const QString &texto, Money valor,
                                   TMensalistaLancamentoMensalidadeResult &resultado);

    // Pays posting `idLancamento` on the server's date, under the same lock. False when the posting
    // is not active or was already paid (by another desk): nothing was written.
    bool PagarLancamento(int idLancamento, Money valorPago, Money acrescimo, Money desconto);

    // The subscriber's due day: the day of the first posting (0 without any). Later due dates keep
    // it wherever the month has it, so a fee first due on the 31st is due on 28/02 and again on
    // 31/03.
    int DiaVencimento(int idMensalista);

    // How many monthly due dates lie after `ultimo` up to `hoje` (inclusive): one per calendar
    // month, on day `diaVencimento` or the month's last day when the month is shorter. 0 when
    // ultimo is not before hoje or either year is before 1900. diaVencimento 0 means ultimo's day.
    static int ContarVencimentos(const QDate &hoje, const QDate &ultimo, int diaVencimento = 0);
    // The due date in the month after `data`'s month: day diaVencimento, or that month's last day.
    static QDate VencimentoSeguinte(const QDate &data, int diaVencimento);

    // One fee posting as the debt arithmetic reads it.
    struct LancamentoDebito
    {
        QDate DataVencimento;
        Money ValorTotal;
        Money ValorPagoEDesconto;
    };
    // What the subscriber owes on `hoje` from their postings in due-date order and the plan fee
    // already in modelo.ValorMensal: fills ValorDevido, ValorPendente, ValorNaoLancado,
    // MesesNaoLancados, DiasAtraso, VencimentoAtrasado, QuantidadeLancamentos and
    // UltimoVencimento. Answers the due date of the last settled posting (null without one).
    // Reports that read many subscribers' postings at once use it as the desk does for one.
    static QDate CalcularDebito(TMensalistaModel &modelo, const QDate &hoje, const QList<LancamentoDebito> &lancamentos);

private:
    bool carregar(const QString &sql, const QVariantList &valores, bool comVeiculo, TMensalistaModel &modelo);
    void carregarDebito(TMensalistaModel &modelo, const QDate &hoje, const QStringList &placas);

    QSqlDatabase m_db;
};
