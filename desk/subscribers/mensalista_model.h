#pragma once

#include "common/money.h"

#include <QDate>
#include <QDateTime>
#include <QString>

// A subscriber as the desk sees it at entry, exit and on the fee page: who, under which plan,
// what is owed and what was used. Filled by TMensalistasAdapter; Id 0 means nobody was found.
struct TMensalistaModel
{
    int Id = 0;
    QString NomeCliente;
    QString DescricaoPlano;
    Money ValorMensal;
    QString Configuracao;
    int Vagas = 0;
    // Loaded by plate only.
    int IdTipoVeiculo = 0;
    QString DescricaoVeiculo;

    Money ValorDevido;     // ValorNaoLancado + ValorPendente
    Money ValorPendente;   // unpaid rest of the postings already due
    Money ValorNaoLancado; // plan fee times MesesNaoLancados
    int MesesNaoLancados = 0;
    int DiasAtraso = 0;        // whole days from VencimentoAtrasado to today
    QDate VencimentoAtrasado; // the oldest unpaid due date passed; null when nothing is overdue
    int QuantidadeLancamentos = 0;
    QDate UltimoVencimento;
    QDateTime UltimoUso; // null when never used
    int MinutosUsados = 0;
};

// What LancarNaFatura posted to: IdMensalista 0 when nothing was posted.
struct TMensalistaLancamentoMensalidadeResult
{
    int IdMensalista = 0;
    QString NomeMensalista;
};
