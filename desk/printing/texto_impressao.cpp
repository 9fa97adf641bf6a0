/*
 * Text helpers shared by the desk's printouts, all measured against the 40-column line of Colunas.
 * They give the rule of each mode, label and ticket-number padding, date and time formatting and
 * the blank trailing lines. The page-mode helpers swap hyphens for em dashes.
 */
#include "desk/printing/texto_impressao.h"

#include "common/printing/pagina_impressao.h"
#include "common/text_functions.h"
#include "common/translation.h"

#include <QCoreApplication>
#include <QStringList>

namespace TextoImpressao {

QString Regua()
{
    return QString(Colunas, u'-');
}

void ReguaPagina(PaginaImpressao &pagina, double y)
{
    pagina.texto(0, y, 13, true, QString(Colunas, QChar(0x2014)));
}

QString TravessoesPagina(const QString &texto)
{
    QString resultado = texto;
    // replace scans left to right without overlap, so "---" becomes two em dashes followed by a
    // hyphen.
    return resultado.replace(QStringLiteral("--"), QString(2, QChar(0x2014)));
}

QString Rotulo(const QString &rotulo, int largura)
{
    return PreencheEsquerda(rotulo, u' ', largura);
}

QString NumeroCupom(int numero)
{
    return QString::number(numero).rightJustified(4, u'0');
}

QString Data(const QDateTime &momento)
{
    // The format is written the desk's way ("mm" for months) and may differ by language.
    QString formato = QCoreApplication::translate("TextoImpressao", "dd/mm/yyyy");
    // Every lower-case m becomes M because Qt reads "mm" as minutes. Any other m in a translated
    // format changes too.
    formato.replace(u'm', u'M');
    return momento.toString(formato);
}

QString Hora(const QDateTime &momento)
{
    return momento.toString(QStringLiteral("HH:mm"));
}

QStringList LinhasFinais(int linhasExtras)
{
    // Negative counts are clamped to 0, so -3 gives one line and 2 gives three.
    return QStringList(std::max(0, linhasExtras) + 1, QString(Colunas, u' '));
}

bool IdiomaBrasileiro()
{
    return Idioma() == QLatin1String("pt_BR");
}

} // namespace TextoImpressao
