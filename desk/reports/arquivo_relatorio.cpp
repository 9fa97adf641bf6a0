/*
 * Writes a finished report to a file in one of three forms: HTML bytes, a PDF made by the printing
 * layer under the print title, or a spreadsheet built from the table. Each writer returns false
 * with a message in erro when it fails, and grava only picks the writer.
 */
#include "desk/reports/arquivo_relatorio.h"

#include "common/printing/impressora.h"
#include "desk/reports/documento_relatorio.h"
#include "desk/reports/planilha_relatorio.h"
#include "desk/reports/tabela_relatorio.h"

#include <QDir>
#include <QSaveFile>

QString ArquivoRelatorio::tituloImpressao(const QString &titulo) { return QStringLiteral("TORVANE - ") + titulo; }

bool ArquivoRelatorio::gravaHtml(const QString &caminho, const QStringList &linhas, QString *erro)
{
    QSaveFile arquivo(caminho);
    const QByteArray bytes = DocumentoRelatorio::bytes(linhas);
    // QSaveFile replaces the target only on commit, so a failed open or a short write (fewer than
    // bytes.size() written) leaves any existing file as it was.
    if (arquivo.open(QIODevice::WriteOnly) && arquivo.write(bytes) == bytes.size() && arquivo.commit())
        return true;
    *erro = tr("Não foi possível gravar %1: %2").arg(QDir::toNativeSeparators(caminho), arquivo.errorString());
    return false;
}

bool ArquivoRelatorio::gravaPdf(const QString &caminho, const QString &titulo, const QStringList &linhas,
                                QString *erro)
{
    return Impressora::gravaDocumentoPdf(caminho, tituloImpressao(titulo), linhas, erro);
}

bool ArquivoRelatorio::grava(Formato formato, const QString &caminho, const QString &titulo, const QStringList &linhas,
                             const TabelaRelatorio &tabela, QString *erro)
{
    switch (formato) {
    case Html:
        return gravaHtml(caminho, linhas, erro);
    case Pdf:
        return gravaPdf(caminho, titulo, linhas, erro);
    case Planilha:
        return PlanilhaRelatorio::grava(caminho, tabela, erro);
    }
    // Reached only for a value outside the enum; erro is left untouched.
    return false;
}
