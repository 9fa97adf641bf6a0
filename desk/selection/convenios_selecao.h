#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>

// The active partner agreements the desk offers for the next entry, exit or service payment,
// in order of description.
class ConveniosSelecao
{
public:
    struct Item
    {
        int id = 0;
        QString Descricao;
    };

    explicit ConveniosSelecao(const QSqlDatabase &db) : m_db(db) {}

    QList<Item> listar() const;

    // The text of the agreement's line: its position from 1, " - " and its description.
    static QString linha(int posicao, const QString &descricao);

private:
    QSqlDatabase m_db;
};
