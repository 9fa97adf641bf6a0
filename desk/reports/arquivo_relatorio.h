#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class QTextDocument;
struct TabelaRelatorio;

// A report written to a file in the forms the viewer saves: the document's bytes as HTML, its
// pages as a PDF through the printing layer, or its table as a spreadsheet. Each file is
// written whole under a passing name beside the target and moved over it, so an existing file
// is only ever replaced by a complete one. The viewer and the command-line tool both save
// through here.
class ArquivoRelatorio
{
    Q_DECLARE_TR_FUNCTIONS(ArquivoRelatorio)

public:
    enum Formato { Html, Pdf, Planilha };

    // The rich-text document of a report's lines, as the viewer lays it out and prints it.
    static void preparaDocumento(QTextDocument &documento, const QStringList &linhas);
    // The name of the print job and of the PDF's title: "TORVANE - <title>".
    static QString tituloImpressao(const QString &titulo);

    static bool gravaHtml(const QString &caminho, const QStringList &linhas, QString *erro);
    static bool gravaPdf(const QString &caminho, const QString &titulo, const QTextDocument &documento, QString *erro);
    // The document (the skeleton's lines) in the given form: the PDF laid out from the lines,
    // the spreadsheet from the table.
    static bool grava(Formato formato, const QString &caminho, const QString &titulo, const QStringList &linhas,
                      const TabelaRelatorio &tabela, QString *erro);
};
