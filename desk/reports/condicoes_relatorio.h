#pragma once

#include <QDate>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariantList>

// The filter part of a report's query: conditions joined by AND after the always-true (1=1),
// each in parentheses, every typed or chosen value bound in order — never spliced into the text,
// so a plate typed as `X" OR "1"="1` is only a plate nobody has.
class CondicoesRelatorio
{
public:
    // A fixed condition with the values of its placeholders, in order.
    void adiciona(const QString &condicao, const QVariantList &valores = {});
    // `coluna` within the days from `de` to `ate`, both whole: from the first moment of `de` up to
    // (not including) the first moment of the day after `ate`, so a moment at midnight belongs to
    // one day only.
    void periodo(const QString &coluna, const QDate &de, const QDate &ate);
    // `coluna` LIKE the typed plate in capitals (the operator may type a pattern with %).
    void placa(const QString &coluna, const QString &placa);
    // `coluna` among the plates registered for the subscriber; no plates, no match.
    void placasMensalista(const QString &coluna, int idMensalista);

    // "(1=1) AND (…) AND (…)".
    QString sql() const;
    // Runs `inicio` + sql() + `fim` with the values bound (Sql::read).
    QSqlQuery consulta(const QSqlDatabase &db, const QString &inicio, const QString &fim) const;

private:
    QStringList m_condicoes;
    QVariantList m_valores;
};
