#pragma once

#include "desk/cash/resumo_caixa.h"

#include <QDateTime>
#include <QList>
#include <QSqlRecord>
#include <QString>

#include <optional>

// A stay still in the yard when a cash was closed.
struct TVeiculoPatio
{
    QDateTime Entrada;
    int NumeroCupom = 0;
    QString Placa;
    QString Descricao;
};

// A stay whose cancellation entry was in the closed cash.
struct TMovimentoCancelado
{
    int NumeroCupom = 0;
    QDateTime Entrada;
    QDateTime Saida;
    QString Placa;
};

// What the operator counted in the drawer at a blind count, typed before he is shown what the
// drawer should hold.
struct TContagemCaixa
{
    Money Dinheiro;
    std::optional<Money> Cartoes; // the card slips (credit and debit), when he counted them
};

// What a closing read and marked, as committed: the statement is printed from it, so it shows
// exactly the entries that were closed, and it can be printed again after a printer error.
struct TFechamentoCaixa
{
    enum Situacao {
        Encerrado,   // the entries were closed and the settings row updated
        JaEncerrado, // the cash listed on screen had been closed meanwhile (by another desk)
    };
    Situacao situacao = Encerrado;

    QDateTime Momento;       // the server's time of the closing
    QDateTime InicioTurno;   // the previous closing (UltimoFechamentoCaixa before this one), see TCaixaOperacoes::InicioTurno
    int PrimeiroCupom = 0;   // UltimoFechamentoIndice before this closing
    int UltimoCupom = 0;     // NumeroCupom at the closing
    QString NomeUsuario;
    QList<TLancamentoAberto> Lancamentos; // in listing order
    TResumoCaixa Resumo;
    QList<TVeiculoPatio> Patio;
    QList<TMovimentoCancelado> Cancelados;
    QSqlRecord Configuracoes; // the settings the statement needs, as locked (header, print mode)

    std::optional<TContagemCaixa> Contagem; // the blind count, when one was made
    // The audit trail as the closing's own line left it: its number of lines and its head seal,
    // printed so that the paper in the drawer fixes the trail's state at the closing.
    qint64 LinhasAuditoria = 0;
    QString CabecaAuditoria;

    // What the drawer should hold: the cash line, and the card slips (credit and debit).
    Money EsperadoDinheiro() const { return Resumo.Dinheiro(); }
    Money EsperadoCartoes() const;
};
