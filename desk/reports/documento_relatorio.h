#pragma once

#include "common/money.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// The company heading every report carries: name and tax numbers of the settings row.
struct EmpresaRelatorio
{
    QString razaoSocial;
    QString cpfCnpj;
    QString inscricaoMunicipal;

    static EmpresaRelatorio carrega(const QSqlDatabase &db);
};

// The pieces every report document is made of: the fixed skeleton around a report's body,
// the company heading, row colours, money and dates as the reports show them, the signature
// block, and the bytes of the document as it is saved. Stored texts always enter a document
// through escapa(): a note "<!--" must not swallow the rest of a report.
class DocumentoRelatorio
{
    Q_DECLARE_TR_FUNCTIONS(DocumentoRelatorio)

public:
    // The whole document: the skeleton's lines with the title and the body's lines.
    static QStringList CarregarHTML(const QString &titulo, const QStringList &corpo);

    // Text as HTML text: & < > " become entities.
    static QString escapa(const QString &texto);
    // "###,##0.00" with the Brazilian thousands point and decimal comma.
    static QString dinheiro(const Money &valor);
    static QString dataHora(const QDateTime &momento); // dd/MM/yyyy hh:mm:ss, empty when invalid
    static QString data(const QDate &data);            // dd/MM/yyyy, empty when invalid

    // "<h1>title</h1>", the company name in an h3 and its tax numbers in an h4.
    static QStringList cabecalho(const QString &titulo, const EmpresaRelatorio &empresa);
    // The tax line's content: "CPF/CNPJ: …&nbsp;INSC. MUNICIPAL: …", each part when present.
    static QString linhaFiscal(const EmpresaRelatorio &empresa);
    // The background of the row at a 1-based position: odd white, even light grey.
    static QString corLinha(int posicao);
    // The block where the person responsible signs.
    static QString assinatura();

    // The document as saved: Latin-1 (the charset it declares), lines ended by CR LF; a
    // character Latin-1 has no room for becomes a numeric character reference.
    static QByteArray bytes(const QStringList &linhas);
    // The name a report is saved under: ".html" appended unless it already ends exactly so.
    static QString nomeHtml(const QString &nome);

    // The title's date range: "DE dd/mm/yyyy À dd/mm/yyyy".
    static QString periodo(const QDate &de, const QDate &ate);
};
