#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The lines of a report's table as the documents lay them out: the opening with its header
// cells, body rows with their alternating backgrounds, and the closing. Cell texts are given
// as HTML already: the caller escapes what was stored or typed.
class TabelaHtml
{
public:
    enum Alinhamento { Esquerda, Centro, Direita };

    struct Celula
    {
        QString html;
        Alinhamento alinhamento = Esquerda;
        int colunas = 1;
    };

    // "<table …>", the header row of `cabecalhos` and "<tbody>"; `recuo` spaces before each line.
    // A table whose columns hold short texts side by side (a day, a login, a kind) takes the page's
    // width with `larguraTotal`, so its columns do not run into each other.
    static QStringList abre(const QList<Celula> &cabecalhos, int recuo = 4, bool larguraTotal = false);
    // One body row with the background of its 1-based position.
    static QStringList linha(int posicao, const QList<Celula> &celulas, int recuo = 4);
    // One body row whose single cell spans `colunas` columns and holds `conteudo` (a nested
    // table's lines), on the background of its 1-based position.
    static QStringList linhaAninhada(int posicao, int colunas, const QStringList &conteudo, int recuo = 4);
    // "</tbody>", the footer rows when there are any, and "</table>".
    static QStringList fecha(const QList<QList<Celula>> &rodape = {}, int recuo = 4);

private:
    static QStringList celulas(const QString &tag, const QList<Celula> &celulas, int recuo);
};
