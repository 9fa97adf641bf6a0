/*
 * Holds the pieces that every report shares. They load the company heading from the settings
 * table, wrap a body in the fixed HTML skeleton, and format money and dates. They also turn the
 * finished lines into the bytes that are saved. cabecalho and assinatura frame a report's own
 * tables, CarregarHTML wraps the result, and bytes encodes it.
 */
#include "desk/reports/documento_relatorio.h"

#include "common/sql.h"

#include <QSqlQuery>
#include <QVariant>

EmpresaRelatorio EmpresaRelatorio::carrega(const QSqlDatabase &db)
{
    QSqlQuery query(db);
    // Only the first settings row is read. With no row, the company fields stay empty and the
    // heading prints blank.
    Sql::exec(query, QStringLiteral("SELECT RazaoSocial,CpfCnpj,InscricaoMunicipal FROM configuracoes LIMIT 1"));
    EmpresaRelatorio empresa;
    if (query.next()) {
        empresa.razaoSocial = query.value(0).toString();
        empresa.cpfCnpj = query.value(1).toString();
        empresa.inscricaoMunicipal = query.value(2).toString();
    }
    return empresa;
}

QStringList DocumentoRelatorio::CarregarHTML(const QString &titulo, const QStringList &corpo)
{
    // Only the title is escaped here. The body's lines are appended exactly as given, so whoever
    // builds them must escape stored text first.
    QStringList linhas{
        QStringLiteral("<html>"),
        QStringLiteral("  <head>"),
        QStringLiteral("    <title>TORVANE - ") + escapa(titulo) + QStringLiteral("</title>"),
        QStringLiteral("    <meta http-equiv=\"Content-Type\" content=\"text/html; charset=iso-8859-1\">"),
        QStringLiteral("    <style type=\"text/css\">"),
        QStringLiteral("    html { padding:0; margin:0; }"),
        QStringLiteral("    body{ padding:20px; margin:0; font:11px Courier; }"),
        QStringLiteral("    h1{ margin:0; padding:10px 0; font-size:18px; text-align:center; }"),
        QStringLiteral("    table{ padding:0; margin:0; width:100%; }"),
        QStringLiteral("    table thead tr th { padding:10px 0; margin:0; }"),
        QStringLiteral("    </style>"),
        QStringLiteral("  </head>"),
        QStringLiteral("  <body>"),
    };
    linhas += corpo;
    linhas << QStringLiteral("  </body>") << QStringLiteral("</html>");
    return linhas;
}

QString DocumentoRelatorio::escapa(const QString &texto) { return texto.toHtmlEscaped(); }

QString DocumentoRelatorio::dinheiro(const Money &valor) { return valor.toString(); }

QString DocumentoRelatorio::dataHora(const QDateTime &momento)
{
    // An invalid moment prints as an empty cell rather than a placeholder date; data below follows
    // the same rule.
    return momento.isValid() ? momento.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")) : QString();
}

QString DocumentoRelatorio::data(const QDate &data)
{
    return data.isValid() ? data.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

QStringList DocumentoRelatorio::cabecalho(const QString &titulo, const EmpresaRelatorio &empresa)
{
    return {
        QStringLiteral("    <h1>") + escapa(titulo) + QStringLiteral("</h1>"),
        QStringLiteral("    <h3 style=\"text-align:center;margin:0;padding:0\">") + escapa(empresa.razaoSocial)
            + QStringLiteral("</h3>"),
        QStringLiteral("    <h4 style=\"text-align:center;margin:0 0 30px 0;padding:0\">") + linhaFiscal(empresa)
            + QStringLiteral("</h4>"),
    };
}

QString DocumentoRelatorio::linhaFiscal(const EmpresaRelatorio &empresa)
{
    QString linha;
    if (!empresa.cpfCnpj.isEmpty())
        linha += tr("CPF/CNPJ") + QStringLiteral(": ") + escapa(empresa.cpfCnpj);
    // The &nbsp; is always written between the two parts, so the line is never empty, even with no
    // tax numbers at all.
    linha += QStringLiteral("&nbsp;");
    if (!empresa.inscricaoMunicipal.isEmpty())
        linha += tr("INSC. MUNICIPAL") + QStringLiteral(": ") + escapa(empresa.inscricaoMunicipal);
    return linha;
}

QString DocumentoRelatorio::corLinha(int posicao)
{
    // Anything not odd gets the grey, including 0 and negative positions, whose remainder is 0 or
    // -1.
    return posicao % 2 == 1 ? QStringLiteral("#ffffff") : QStringLiteral("#f2f2f2");
}

QString DocumentoRelatorio::assinatura()
{
    // A line of 54 underscores to sign on, with the responsible person's and CPF labels indented
    // below it.
    return QStringLiteral("<br><br>&nbsp;&nbsp;&nbsp;") + QString(54, QLatin1Char('_'))
         + QStringLiteral("<br>&nbsp;&nbsp;&nbsp;&nbsp;") + tr("Responsável") + QStringLiteral(":")
         + QStringLiteral("<br>&nbsp;&nbsp;&nbsp;&nbsp;") + tr("CPF") + QStringLiteral(":");
}

QByteArray DocumentoRelatorio::bytes(const QStringList &linhas)
{
    QByteArray saida;
    for (const QString &linha : linhas) {
        for (qsizetype i = 0; i < linha.size(); ++i) {
            const QChar c = linha.at(i);
            // Code units below 0x100 are written as their single Latin-1 byte, so such text stays
            // readable in the declared charset.
            if (c.unicode() < 0x100) {
                saida.append(char(c.unicode()));
                continue;
            }
            char32_t ponto = c.unicode();
            // A valid surrogate pair is read as one code point, so U+1F600 becomes "&#128512;"
            // rather than two references. A lone surrogate is written as its own unit value.
            if (c.isHighSurrogate() && i + 1 < linha.size() && linha.at(i + 1).isLowSurrogate())
                ponto = QChar::surrogateToUcs4(c, linha.at(++i));
            saida.append("&#").append(QByteArray::number(quint32(ponto))).append(';');
        }
        // Every line ends with CR LF, the last one included.
        saida.append("\r\n");
    }
    return saida;
}

QString DocumentoRelatorio::nomeHtml(const QString &nome)
{
    // The test is case-sensitive: "caixa.HTML" becomes "caixa.HTML.html".
    return nome.endsWith(QLatin1String(".html"), Qt::CaseSensitive) ? nome : nome + QStringLiteral(".html");
}

QString DocumentoRelatorio::periodo(const QDate &de, const QDate &ate)
{
    // An invalid date leaves its part empty, giving "DE  À " with no dates in it.
    return tr("DE") + QLatin1Char(' ') + data(de) + QLatin1Char(' ') + tr("À") + QLatin1Char(' ') + data(ate);
}
