#pragma once

#include "desk/tariff/tarifacao_dados.h"

#include <QSqlDatabase>
#include <QString>

// The vehicle type's prices a ticket prints (when the settings ask for them), read from
// tipos_veiculos into the tariff record the ticket takes.
class TTarifaCupom
{
public:
    explicit TTarifaCupom(const QSqlDatabase &db) : m_db(db) {}

    // False when there is no vehicle type with that id. Throws a DatabaseException when the
    // statement fails.
    bool Carrega(int idTipoVeiculo);
    QString Descricao() const { return m_descricao; }
    const TTarifacaoDados &Tarifa() const { return m_tarifa; }

private:
    QSqlDatabase m_db;
    QString m_descricao;
    TTarifacaoDados m_tarifa;
};
