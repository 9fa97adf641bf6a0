#pragma once

#include <QSqlDatabase>
#include <QString>

#include <optional>

// The desk's settings kept by name in the suite's own table `preferencias`, beside the settings
// row: one value per key, shared by every desk of the database. Throws DatabaseException.
class Preferencias
{
public:
    // The key's value; nothing when it was never written.
    static std::optional<QString> le(const QSqlDatabase &db, const QString &chave);
    // Writes the key's value inside whatever transaction the caller holds.
    static void grava(const QSqlDatabase &db, const QString &chave, const QString &valor);

    // A switch: "Y" on, anything else (or no value) off.
    static bool ligada(const QSqlDatabase &db, const QString &chave);
};
