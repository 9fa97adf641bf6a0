#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>

// What the report windows' combos offer, by name: every agreement, subscriber and plan, the
// removed ones too, since a report looks back on records that may name them.
class OpcoesFiltro
{
public:
    struct Opcao
    {
        int id = 0;
        QString nome;
    };

    explicit OpcoesFiltro(const QSqlDatabase &db) : m_db(db) {}

    QList<Opcao> convenios() const;
    QList<Opcao> mensalistas() const;
    QList<Opcao> planos() const;

private:
    QList<Opcao> lista(const QString &sql) const;

    QSqlDatabase m_db;
};
