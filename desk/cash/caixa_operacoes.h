#pragma once

#include "desk/cash/fechamento_caixa.h"
#include "common/falha_cadastro.h"

#include <QCoreApplication>
#include <QList>
#include <QSqlDatabase>
#include <QString>

#include <optional>

class TUsuarioAtual;

// The cash register of the user logged in at the desk: his open entries, his supplies and
// withdrawals, and the closing. Throws DatabaseException on database errors.
class TCaixaOperacoes
{
    Q_DECLARE_TR_FUNCTIONS(TCaixaOperacoes)

public:
    // Descriptions of supplies and withdrawals: at most this many characters.
    static constexpr int LarguraDescricao = 50;
    // The switch of the blind count, a key of the desk's named settings.
    static constexpr char ChaveConferenciaCega[] = "CaixaConferenciaCega";

    explicit TCaixaOperacoes(const QSqlDatabase &db) : m_db(db) {}

    // The user's open entries, newest first when the settings' PermanenciaOrdem is set.
    QList<TLancamentoAberto> ListarCaixa(int idUsuario) const;

    // Records a supply (or, with `sangria`, a withdrawal) of the typed amount ("1.234,50") in
    // the user's cash, at the server's clock, with its audit line in the same transaction. Gives
    // the refusal to show, or nothing once the entry is stored (its id in *id when given).
    std::optional<TFalhaCadastro> GravaLancamento(const TUsuarioAtual &usuario, const QString &descricao,
                                                  const QString &valor, bool sangria, int *id = nullptr) const;

    // Closes the user's open cash in one transaction: the settings row and the open entries
    // are locked, exactly the entries read are marked closed at the server's time, and only
    // the closing's settings columns are updated. `listados` are the entries the operator saw:
    // when one of them is no longer open, another closing has taken them and nothing is done
    // (JaEncerrado). Entries written after the listing are closed and printed with the rest.
    // The closing's audit line (expected amounts, and with a blind count `contagem` the counted
    // ones and the cash difference) is written in the same transaction: when it cannot be, the
    // closing is rolled back and the DatabaseException thrown.
    TFechamentoCaixa Encerra(const TUsuarioAtual &usuario, const QList<int> &listados,
                             const std::optional<TContagemCaixa> &contagem = std::nullopt) const;

    // Whether the closing starts with a blind count (off unless switched on).
    bool ConferenciaCega() const;
    // Switches the blind count, with a settings audit line, in one transaction; nothing when it
    // is already so.
    void DefineConferenciaCega(bool ligada) const;

    // The first ticket number of the next shift: the one after `numeroCupom`, which runs from
    // 1 to 9998 and wraps.
    static int ProximoIndice(int numeroCupom);

    // The start of the shift a closing prints: the last closing (`ultimoFechamento`, of any
    // user); before the first closing ever (a new database's placeholder, or none), the first
    // of the entries being closed, or `agora` when there are none.
    static QDateTime InicioTurno(const QDateTime &ultimoFechamento, const QList<TLancamentoAberto> &lancamentos,
                                 const QDateTime &agora);

private:
    bool OrdemDecrescente() const;
    QList<TLancamentoAberto> LeAbertos(int idUsuario, bool decrescente, bool trava) const;

    QSqlDatabase m_db;
};
