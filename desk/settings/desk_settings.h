#pragma once

#include <QSqlDatabase>
#include <QString>

// The settings row (configuracoes) as the desk keeps it for its run; loaded at start-up, after
// the settings window and when the user changes. The printing, entry and exit code read it.
struct DeskSettings
{
    QString cabecalhoCupom;
    bool sempreImprimirSaida = false;
    QString mensagemInadimplente;
    int linhasExtrasCupom = 0;
    bool imprimirLPT1 = false;
    QString razaoSocial;
    bool imprimirCodigoBarrasTicket = false;
    bool mensalistaNaoImprimirTicket = false;
    bool permanenciaOrdem = false;
    QString inscricaoMunicipal;
    bool habilitarFiscal = false;
    bool imprimirValoresTicket = false;
    QString tipoPessoa;
    QString cpfCnpj;
    bool sincronizarHorarioServidor = false;
    bool imprimirCupomDuasVias = false;
    int mensalistaCorPatio = 0;
    bool descricaoOpcional = true;

    // Reads the first settings row; throws a DatabaseException when the statement fails.
    // False (and nothing changed) when the table has no row.
    bool load(const QSqlDatabase &db);
};
