#pragma once

#include "desk/reports/arquivo_relatorio.h"
#include "desk/reports/relatorio_caixa.h"
#include "desk/reports/relatorio_convenios.h"
#include "desk/reports/relatorio_mensalistas.h"
#include "desk/reports/relatorio_movimento.h"
#include "desk/reports/relatorio_movimento_por_dia.h"
#include "desk/reports/relatorio_ocorrencias.h"
#include "desk/reports/relatorio_pagamentos_mensalistas.h"
#include "desk/reports/relatorio_servicos.h"
#include "desk/reports/situacao_geral.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <variant>

// One run of torvane-relatorio as its command line asks it: the report, its filters as the
// filter window would hand them to the operation, the output form and file, and the settings
// file. Names the filters carry (a subscriber, an agreement, a plan, a user) are looked up in
// the database later.
struct PedidoRelatorio
{
    enum Relatorio { Movimentacao, MovimentoPorDia, Convenios, Mensalistas, Pagamentos, Servicos, VisaoGeral, Caixa, Ocorrencias };

    Relatorio relatorio = Movimentacao;
    ArquivoRelatorio::Formato formato = ArquivoRelatorio::Html;
    QString saida;
    QString arquivoConfig; // empty: the program folder's CONFIG.ini

    FiltroMovimento movimento;
    FiltroMovimentoPorDia movimentoPorDia;
    RelatorioConvenios::Filtro convenios;
    RelatorioMensalistas::Filtros mensalistas;
    RelatorioPagamentosMensalistas::Filtro pagamentos;
    RelatorioServicos::Filtro servicos;
    SituacaoGeral::Filtros visaoGeral;
    RelatorioCaixa::Filtro caixa;
    QString usuario; // the cash report's user, by name or login; empty: every user
    RelatorioOcorrencias::Filtro ocorrencias; // today when no days are given
};

// Reads torvane-relatorio's command line.
class LeituraPedido
{
    Q_DECLARE_TR_FUNCTIONS(LeituraPedido)

public:
    // What the command line came to when it is not a request: the text to show, and whether it
    // is the help asked for (exit 0, standard output) or a refusal with the usage (exit 2,
    // standard error).
    struct Texto
    {
        bool ajuda = false;
        QString texto;
    };

    // The arguments with the program's name first.
    static std::variant<PedidoRelatorio, Texto> ler(const QStringList &argumentos);

    // The report names in the order the help lists them.
    static QStringList nomesRelatorios();
};
