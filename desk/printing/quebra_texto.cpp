#include "desk/printing/quebra_texto.h"

#include <QList>

namespace {

bool quebra(QChar c)
{
    return c == u' ' || c == u'-' || c == u'\t';
}

} // namespace

QString QuebraTexto(const QString &texto, int largura)
{
    const qsizetype n = texto.size();
    if (largura <= 0 || n <= largura)
        return texto;

    // Which characters may end a line: break characters outside quotes.
    QList<bool> podeQuebrar(n, false);
    QChar aspa;
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = texto.at(i);
        if (!aspa.isNull()) {
            if (c == aspa)
                aspa = QChar();
        } else if ((c == u'"' || c == u'\'') && texto.indexOf(c, i + 1) >= 0) {
            // Only a closed pair protects its text: a lone apostrophe (D'AVILA) is a letter.
            aspa = c;
        } else {
            podeQuebrar[i] = quebra(c);
        }
    }

    QString resultado;
    qsizetype inicio = 0;
    while (n - inicio > largura) {
        qsizetype fim = -1;
        for (qsizetype i = inicio + largura - 1; i > inicio; --i) {
            if (podeQuebrar.at(i)) {
                fim = i;
                break;
            }
        }
        if (fim < 0) { // a word longer than the line: up to the first break after it
            for (qsizetype i = inicio + largura; i < n; ++i) {
                if (podeQuebrar.at(i)) {
                    fim = i;
                    break;
                }
            }
        }
        if (fim < 0)
            break;
        qsizetype proximo = fim + 1;
        while (proximo < n && quebra(texto.at(proximo)))
            ++proximo;
        if (proximo >= n) { // only break characters were left: they end the last line
            resultado += texto.mid(inicio);
            return resultado;
        }
        resultado += texto.mid(inicio, fim - inicio + 1) + QStringLiteral("\r\n");
        inicio = proximo;
    }
    resultado += texto.mid(inicio);
    return resultado;
}
