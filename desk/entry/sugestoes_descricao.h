#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// The words the description field suggests: words of past descriptions, most frequent first.
// Only the most recent stays are read (JanelaHistorico of them, by id), so a suggestion costs
// the same on a lot with years of history as on a new one, and follows what the lot sees now.
// Typed text is bound, with LIKE's wildcards escaped. Database errors are thrown as
// DatabaseException.
class SugestoesDescricao
{
public:
    static constexpr int JanelaHistorico = 20000;
    static constexpr int TamanhoMaximo = 12;

    enum Consulta {
        Nenhuma,
        PrimeirasPalavras, // the field is empty: the first words, at most 10
        InicioPrimeira,    // one word being typed: first words that start with it, at most 5
        InicioSegunda,     // after a space: second words that start with what follows it, at most 10
    };

    explicit SugestoesDescricao(const QSqlDatabase &db) : m_db(db) {}

    // Which query the text asks for; an empty field suggests only once a plate is typed.
    static Consulta consulta(const QString &texto, bool placaDigitada);

    // The suggestions for the text (empty for Nenhuma).
    QStringList sugerir(const QString &texto, bool placaDigitada) const;

    // The field after taking `item`: an empty field, or one the item starts with, becomes the
    // item and a space; a second word the item starts with is replaced by it; anything else gets
    // the item appended. Cut to TamanhoMaximo.
    static QString aplica(const QString &texto, const QString &item);

private:
    QSqlDatabase m_db;
};
