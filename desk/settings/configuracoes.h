#pragma once

#include <QString>

// The columns of the settings row that the settings window edits, as it shows them. Flags are
// the enum("Y","N") columns; the percentages keep the server's decimal text ("2.50"), so that
// an untouched value compares equal to what was read.
struct Configuracoes
{
    // Company data
    QString TipoPessoa = QStringLiteral("P"); // "P" private person, "E" company
    QString RazaoSocial;
    QString CpfCnpj;
    QString InscricaoMunicipal;
    QString CodigoCCMOB;
    QString EnderecoCEP;
    QString EnderecoLogradouro;
    QString EnderecoNumero;
    QString EnderecoComplemento;
    QString EnderecoBairro;
    QString EnderecoCidade;
    QString EnderecoUF;
    bool HabilitarFiscal = false;
    // Tariffs and general options
    bool PermanenciaOrdem = false;
    bool SincronizarHorarioServidor = false;
    bool DescricaoOpcional = true;
    int MensalistaCorPatio = 0;
    // Printing
    int LinhasExtrasCupom = 0;
    bool ImprimirLPT1 = false;
    bool SempreImprimirSaida = false;
    QString CabecalhoCupom;
    bool ImprimirCodigoBarrasTicket = false;
    bool ImprimirValoresTicket = false;
    bool ImprimirCupomDuasVias = false;
    // Subscribers
    bool MensalistaNaoImprimirTicket = false;
    bool MensalistaAvisarEntrada = false;
    bool TarifarMensalistaInadimplente = false;
    int TarifarMensalistaInadimplenteDias = 0;
    QString MensagemInadimplente;
    bool MensalistaExcedenteFatura = false;
    bool MensalistaAposPagamento = false;
    int MensalistaAcrescimoDias = 0;
    QString MensalistaAcrescimoPercentual = QStringLiteral("0.00");
    int MensalistaDescontoDias = 0;
    QString MensalistaDescontoPercentual = QStringLiteral("0.00");
    int MensalistaDescontoExcedente = 0;
    bool MensalistaEmailVencimento = false;
    bool MensalistaEmailVencido = false;
    bool MensalistaEmailVencimentoHistorico = false;
};
