#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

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

    // The name of the print job and of the PDF's title: "TORVANE - <title>".
    static QString tituloImpressao(const QString &titulo);

    static bool gravaHtml(const QString &caminho, const QStringList &linhas, QString *erro);
    // The document's lines laid out on the printing layer's pages. No window is touched, so it
    // may run on a thread of its own.
    static bool gravaPdf(const QString &caminho, const QString &titulo, const QStringList &linhas, QString *erro);
    // The document (the skeleton's lines) in the given form; the spreadsheet from the table.
    static bool grava(Formato formato, const QString &caminho, const QString &titulo, const QStringList &linhas,
                      const TabelaRelatorio &tabela, QString *erro);
};
