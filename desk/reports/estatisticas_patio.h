#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>

#include <optional>

// The vehicles now in the yard, per vehicle type: what the statistics window lists.
class EstatisticasPatio
{
public:
    struct Linha
    {
        int idTipo = 0;
        QString descricao;
        int contagem = 0;

        bool operator==(const Linha &) const = default;
    };

    // The types with open stays, the most numerous first (ties by type id).
    static QList<Linha> carrega(const QSqlDatabase &db);

    // The text colour of a type's line as a Windows colour integer, chosen by the last digit of
    // its id (the first seven colours of the yard list); none for the other digits.
    static std::optional<int> corDoTipo(int idTipo);
};
