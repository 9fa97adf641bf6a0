#pragma once

#include "common/money.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QSqlDatabase>
#include <QString>

#include <optional>

// The agreements report: the stays charged to an agreement, with what each agreement owes.
class RelatorioConvenios
{
public:
    struct Filtro
    {
        bool somenteNaoFaturados = false;
        std::optional<QDate> de; // with ate: the exits of these days
        std::optional<QDate> ate;
        QString placa;            // empty: any plate
        int convenio = 0;         // 0: any agreement
    };

    struct Linha
    {
        QString tipoVeiculo;
        int numeroCupom = 0;
        QString placa;
        QString descricao;
        QDateTime entrada;
        QDateTime saida;
        Money valorConvenio;
    };

    struct Resultado
    {
        QList<Linha> linhas;
        Money total; // of ValorConvenio
    };

    explicit RelatorioConvenios(const QSqlDatabase &db) : m_db(db) {}

    Resultado consulta(const Filtro &filtro) const;

private:
    QSqlDatabase m_db;
};
