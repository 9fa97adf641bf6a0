/*
 * Suggests description words from recent stays. consulta() classifies the typed text, sugerir()
 * turns that class into one grouped SQL count over the last JanelaHistorico ids, and aplica()
 * merges the chosen word back into the field. consulta() and aplica() read the text the same way:
 * everything after the first space is the second word.
 */
#include "desk/entry/sugestoes_descricao.h"

#include "common/sql.h"

#include <QSqlQuery>
#include <QVariant>

SugestoesDescricao::Consulta SugestoesDescricao::consulta(const QString &texto, bool placaDigitada)
{
    if (texto.isEmpty())
        return placaDigitada ? PrimeirasPalavras : Nenhuma;
    const qsizetype espaco = texto.indexOf(QLatin1Char(' '));
    if (espaco < 0)
        return InicioPrimeira;
    // For example, "CARRO" asks for first words and "CARRO P" for second words starting with "P".
    // "CARRO " asks for nothing, since nothing follows the space.
    return espaco + 1 < texto.size() ? InicioSegunda : Nenhuma;
}

QStringList SugestoesDescricao::sugerir(const QString &texto, bool placaDigitada) const
{
    const Consulta tipo = consulta(texto, placaDigitada);
    if (tipo == Nenhuma)
        return {};

    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    Sql::exec(query, QStringLiteral("SELECT MAX(id) FROM movimentos"));
    // For example, with MAX(id) 50000 the ids read are 30001 to 50000. On an empty table MAX is
    // NULL, read as 0, and every row qualifies.
    const qint64 inicio = (query.next() ? query.value(0).toLongLong() : 0) - JanelaHistorico;

    QString palavra = QStringLiteral("SUBSTRING_INDEX(Descricao, ' ', 1)");
    QString condicao = QStringLiteral("Descricao <> ''");
    QString prefixo;
    int limite = 10;
    if (tipo == InicioPrimeira) {
        condicao = QStringLiteral("Descricao LIKE ?");
        prefixo = texto;
        limite = 5;
    } else if (tipo == InicioSegunda) {
        // For example, "CARRO PRETO NOVO" gives "CARRO PRETO", then its last word "PRETO".
        palavra = QStringLiteral("SUBSTRING_INDEX(SUBSTRING_INDEX(Descricao, ' ', 2), ' ', -1)");
        // Without the LOCATE test, a one-word description would yield that word as its own second
        // word.
        condicao = QStringLiteral("LOCATE(' ', Descricao) > 0 AND ") + palavra + QStringLiteral(" LIKE ?");
        prefixo = texto.mid(texto.indexOf(QLatin1Char(' ')) + 1);
    }
    // HAVING drops empty words, such as from a description starting with a space; ties are ordered
    // alphabetically.
    Sql::prepare(query, QStringLiteral("SELECT ") + palavra + QStringLiteral(" AS Palavra, COUNT(*) AS Qtde FROM movimentos "
                                                                              "WHERE id > ? AND ")
                            + condicao
                            + QStringLiteral(" GROUP BY Palavra HAVING Palavra <> '' ORDER BY Qtde DESC, Palavra LIMIT ")
                            + QString::number(limite));
    query.addBindValue(inicio);
    // The first-words query has only the id placeholder.
    if (tipo != PrimeirasPalavras)
        query.addBindValue(Sql::escapeLike(prefixo) + QLatin1Char('%'));
    Sql::exec(query);
    QStringList palavras;
    while (query.next())
        palavras << query.value(0).toString();
    return palavras;
}

QString SugestoesDescricao::aplica(const QString &texto, const QString &item)
{
    QString resultado;
    const qsizetype espaco = texto.indexOf(QLatin1Char(' '));
    // For example, "CA" with "CARRO" gives "CARRO " and "CARRO P" with "PRETO" gives "CARRO
    // PRETO". "CARRO " with "PRETO" takes the last branch, giving the same result.
    if (texto.isEmpty() || (espaco < 0 && item.startsWith(texto, Qt::CaseInsensitive))) {
        resultado = item + QLatin1Char(' ');
    } else if (espaco >= 0 && espaco + 1 < texto.size() && item.startsWith(texto.mid(espaco + 1), Qt::CaseInsensitive)) {
        resultado = texto.left(espaco + 1) + item;
    } else {
        resultado = texto + item;
    }
    // For example, "CARRO PRETO" with a third word taken keeps only its first 12 characters.
    return resultado.left(TamanhoMaximo);
}
