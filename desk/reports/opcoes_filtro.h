#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVariantList>

#include <optional>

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

    // The name a combo shows for an id, as the report's title names it; nothing when no record
    // has that id.
    std::optional<QString> nomeConvenio(int id) const;
    std::optional<QString> nomeMensalista(int id) const;
    std::optional<QString> nomePlano(int id) const;
    // The users whose name, or login, is `nome` (compared as the server compares names).
    QList<Opcao> usuariosChamados(const QString &nome) const;

private:
    QList<Opcao> lista(const QString &sql, const QVariantList &valores = {}) const;
    std::optional<QString> nome(const QString &sql, int id) const;

    QSqlDatabase m_db;
};
