#include "common/caracteres_armazenaveis.h"

#include <QStringView>

#include <algorithm>
#include <iterator>

namespace {

// The characters of the bytes 0x80-0x9F in the server's latin1, in byte order; an unassigned
// byte stands for the control character of its own number.
constexpr char16_t Bytes80a9F[32] = {
    u'\u20AC', u'\u0081', u'\u201A', u'\u0192', u'\u201E', u'\u2026', u'\u2020', u'\u2021',
    u'\u02C6', u'\u2030', u'\u0160', u'\u2039', u'\u0152', u'\u008D', u'\u017D', u'\u008F',
    u'\u0090', u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014',
    u'\u02DC', u'\u2122', u'\u0161', u'\u203A', u'\u0153', u'\u009D', u'\u017E', u'\u0178',
};

// Calls f with each code point of texto; a lone surrogate is passed as it is.
template <typename F> void paraCadaCodigo(const QString &texto, F f)
{
    for (qsizetype i = 0; i < texto.size(); ++i) {
        char32_t codigo = texto.at(i).unicode();
        if (QChar::isHighSurrogate(codigo) && i + 1 < texto.size() && texto.at(i + 1).isLowSurrogate()) {
            codigo = QChar::surrogateToUcs4(texto.at(i), texto.at(i + 1));
            ++i;
        }
        f(codigo);
    }
}

} // namespace

bool ArmazenavelNoBanco(char32_t codigo)
{
    if (codigo < 0x80 || (codigo >= 0xA0 && codigo <= 0xFF))
        return true;
    return std::find(std::begin(Bytes80a9F), std::end(Bytes80a9F), codigo) != std::end(Bytes80a9F);
}

QList<char32_t> CaracteresNaoArmazenaveis(const QString &texto)
{
    QList<char32_t> recusados;
    paraCadaCodigo(texto, [&recusados](char32_t codigo) {
        if (!ArmazenavelNoBanco(codigo) && !recusados.contains(codigo))
            recusados << codigo;
    });
    return recusados;
}

QString SomenteArmazenaveis(const QString &texto)
{
    QString resultado;
    paraCadaCodigo(texto, [&resultado](char32_t codigo) {
        if (ArmazenavelNoBanco(codigo))
            resultado += QChar(char16_t(codigo));
    });
    return resultado;
}

QString MaiusculasArmazenaveis(const QString &texto)
{
    QString resultado;
    paraCadaCodigo(texto, [&resultado](char32_t codigo) {
        const QString caractere = QStringView(QChar::fromUcs4(codigo)).toString();
        const QString maiuscula = caractere.toUpper(); // "ß" becomes "SS"
        resultado += CaracteresNaoArmazenaveis(maiuscula).isEmpty() ? maiuscula : caractere;
    });
    return resultado;
}
