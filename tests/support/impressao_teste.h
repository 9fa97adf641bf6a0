// Shared by the printing tests: a private print folder, the jobs' files in it, and the printouts
// read back with poppler (pdftotext -bbox, pdftoppm) and a real barcode reader (zbarimg).
#pragma once

#include "common/printing/pagina_impressao.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Readable failure messages for texts and lists of texts (lines made visible between bars).
inline void PrintTo(const QString &texto, std::ostream *os)
{
    *os << '"' << texto.toStdString() << '"';
}
inline void PrintTo(const QStringList &linhas, std::ostream *os)
{
    for (const QString &linha : linhas)
        *os << "\n|" << QString(linha).replace(u'\r', QStringLiteral("<CR>")).toStdString() << '|';
}

class PastaImpressao
{
public:
    PastaImpressao() { qputenv("TORVANE_PRINT_FOLDER", m_pasta.path().toLocal8Bit()); }
    ~PastaImpressao() { qunsetenv("TORVANE_PRINT_FOLDER"); }

    QString caminho() const { return m_pasta.path(); }
    // The files of the folder, oldest name first.
    QStringList arquivos(const QString &filtro = QStringLiteral("*")) const
    {
        return QDir(m_pasta.path()).entryList({filtro}, QDir::Files, QDir::Name);
    }
    QString arquivo(const QString &nome) const { return QDir(m_pasta.path()).filePath(nome); }

    // The lines of a line-mode file (UTF-8, CR LF), without the line ends.
    QStringList linhasDe(const QString &nome) const
    {
        QFile file(arquivo(nome));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        const QString conteudo = QString::fromUtf8(file.readAll());
        EXPECT_TRUE(conteudo.endsWith(QStringLiteral("\r\n")));
        QStringList linhas = conteudo.split(QStringLiteral("\r\n"));
        linhas.removeLast();
        return linhas;
    }

private:
    QTemporaryDir m_pasta;
};

// The draw log of the texts at or below y, one "x|y|size|text" entry each.
inline QStringList textosDesenhados(const PaginaImpressao &pagina, double yMinimo)
{
    QStringList resultado;
    for (const PaginaImpressao::Texto &t : pagina.textos()) {
        if (t.y >= yMinimo)
            resultado << QString::number(t.x) + u'|' + QString::number(t.y) + u'|' + QString::number(t.tamanho) + u'|'
                    + t.texto;
    }
    return resultado;
}

// One word of a PDF page as pdftotext -bbox reads it, in points from the top-left corner.
struct PalavraPdf
{
    QString texto;
    double x = 0;
    double y = 0;
};

inline QString executa(const QString &programa, const QStringList &argumentos, int *codigo = nullptr)
{
    QProcess processo;
    processo.start(programa, argumentos);
    EXPECT_TRUE(processo.waitForFinished(60000)) << programa.toStdString();
    if (codigo)
        *codigo = processo.exitCode();
    return QString::fromUtf8(processo.readAllStandardOutput());
}

inline QList<PalavraPdf> palavrasPdf(const QString &pdf)
{
    const QString html = executa(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    static const QRegularExpression palavra(
        QStringLiteral(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="[\d.]+" yMax="[\d.]+">([^<]*)</word>)re"));
    QList<PalavraPdf> resultado;
    for (const QRegularExpressionMatch &m : palavra.globalMatch(html)) {
        QString texto = m.captured(3);
        texto.replace(QStringLiteral("&amp;"), QStringLiteral("&")).replace(QStringLiteral("&quot;"), QStringLiteral("\""));
        resultado.append({texto, m.captured(1).toDouble(), m.captured(2).toDouble()});
    }
    return resultado;
}

// Canvas units to PDF points on the print folder's page (4 mm margin).
inline double pontos(double unidades)
{
    return (unidades / PaginaImpressao::UnidadesPorMilimetro + 4) * 72 / 25.4;
}

// The x in canvas units where column `coluna` of a text drawn at x in `tamanho` points starts
// (the printouts' font is monospaced: 1233/2048 of the em per character).
inline double coluna(double x, double tamanho, int coluna)
{
    return x + coluna * tamanho * PaginaImpressao::UnidadesPorPonto * 1233.0 / 2048.0;
}

// The first word equal to `texto`; fails the test when there is none.
inline PalavraPdf palavra(const QList<PalavraPdf> &palavras, const QString &texto, int ocorrencia = 0)
{
    for (const PalavraPdf &p : palavras) {
        if (p.texto == texto && ocorrencia-- == 0)
            return p;
    }
    ADD_FAILURE() << "word not in the PDF: " << texto.toStdString();
    return {};
}

// What zbarimg reads from the first page of a PDF rendered at `dpi`.
inline QStringList codigosLidos(const QString &pdf, int dpi = 203)
{
    QTemporaryDir pasta;
    const QString base = QDir(pasta.path()).filePath(QStringLiteral("pagina"));
    executa(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi),
                                         QStringLiteral("-singlefile"), pdf, base});
    const QString saida = executa(QStringLiteral("zbarimg"), {QStringLiteral("--quiet"), base + QStringLiteral(".png")});
    return saida.split(u'\n', Qt::SkipEmptyParts);
}
