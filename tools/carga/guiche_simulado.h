#pragma once

#include "common/connection_settings.h"
#include "tools/carga/banco_carga.h"
#include "desk/checkout/fechamento_pagamento.h"
#include "desk/users/usuario_atual.h"
#include "tools/carga/razao_carga.h"

#include <QString>

#include <functional>
#include <memory>
#include <random>

class CompassoFalhas;
class DatabaseConnection;

// One desk of a load run: its own connection and logged-in operator, doing what an operator
// does all day through the desk's own operations — entries, exits paid in every method,
// cancellations, voucher sales, supplies, withdrawals and closings — and writing what each
// committed step charged into the run's book. A step cut by a lost connection is retried as an
// operator would once the desk has reconnected; a step whose commit is in doubt is settled by
// reading the database. On a cluster the desk moves to the next node when its own is gone, and
// reads what settles a step in doubt only once that node has applied all the cluster had.
class GuicheSimulado
{
public:
    struct Contexto
    {
        // On a cluster the host list names the desk's own node first, then the others in turn.
        ConnectionSettings conexao;
        const BancoCarga::Cadastros *cadastros = nullptr;
        RazaoCarga *razao = nullptr;
        CompassoFalhas *compasso = nullptr;
        int ciclos = 0;
        quint32 semente = 0;
    };

    // The longest a stay's entry is moved back, in minutes: the tables must price it.
    static constexpr int RecuoMaximoMinutos = 4000;

    GuicheSimulado(const Contexto &contexto, int indice);
    ~GuicheSimulado();

    // What a customer owes for `preco` after a discount of `percentual` per cent, worked out by
    // the tool on its own: exact, then rounded once to the cent, a half cent up. `*fracao` tells
    // whether the exact amount had fractions of a cent.
    static Money comDesconto(Money preco, Money percentual, bool *fracao);

    // Runs every cycle; call on the desk's own thread (a connection belongs to the thread that
    // opened it). Gives the first failure that was not a lost connection, or an empty text.
    QString executa();

private:
    // Runs a step; a lost connection reconnects (waiting for the server to come back) and
    // gives false, so that the caller settles the step by reading and retries it if needed.
    bool passo(const std::function<void()> &corpo);
    void reconecta();
    // A read the desk cannot do without (what a step in doubt left, the operator's own
    // record): passo() again and again, a little apart, until it goes through.
    bool lePaciente(const std::function<void()> &corpo);
    // Statements of this session wait, or stop waiting, until the node has applied every
    // change the cluster committed before them.
    void leituraCausal(bool ligada);
    void ciclo();

    QString sorteiaPlaca();
    // A random open stay of the yard as the yard list shows it; 0 when the yard is empty.
    int sorteiaMovimentoPatio(QString *placa);
    int sorteiaTipo();
    int sorteiaConvenio();
    int sorteia(int de, int ate) { return std::uniform_int_distribution<int>(de, ate)(m_sorteio); }

    void entra();
    void sai(const QString &placa);
    void cancela();
    void vendeVoucher();
    void pagaMensalidade();
    // The closing step of a payment without a stay; a commit in doubt is settled by reading.
    enum Fechamento { Gravado, Recusado, LidoDepois };
    Fechamento fechaPagamento(const TPagamento &pagamento, const TFechamentoPagamento::Entrada &entrada,
                              TFechamentoPagamento::Resultado &resultado);
    void movimentaCaixa();
    void fechaCaixa();
    // The test-only step of the tool: the stay's entry moved back so that prices vary.
    void recuaEntrada(int idMovimento);
    // After a step whose commit is in doubt: what the stay holds now.
    struct Situacao
    {
        bool fechado = false;
        Money valorPago;
        Money valorVoucher;
        int pagamentosDoUsuario = 0; // this operator's entries of the stay
        bool cancelado = false;      // closed by a cancellation, whoever's
    };
    Situacao leMovimento(int idMovimento);

    Contexto m_contexto;
    int m_indice;
    int m_idUsuario = 0;
    QString m_nomeUsuario;
    TUsuarioAtual m_usuario;
    int m_sequencia = 0;
    std::mt19937 m_sorteio;
    std::unique_ptr<DatabaseConnection> m_conexao;
    bool m_cluster = false; // several nodes in the host list
    bool m_leituraCausal = false;
    QString m_falha;
};
