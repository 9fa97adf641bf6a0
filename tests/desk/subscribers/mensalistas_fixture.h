// A database with the subscriber tables of the current schema and helpers that put plans,
// subscribers, vehicles, postings and stays into it.
#pragma once

#include "schema/database_schema.h"
#include "tests/support/test_server.h"

#include <QDate>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <gtest/gtest.h>

// Tests build one fixture per case; its constructor creates the tables first, then each helper
// inserts one row. Helpers that return an int pass back the new row's id from executa.
class MensalistasFixture
{
public:
    // Each table is created from the definition that DatabaseSchema holds for its name at
    // CurrentVersion.
    MensalistasFixture()
    {
        // With the audit trail, which a change of a plan writes to, and the guard rows.
        for (const char *tabela : {"mensalistas", "mensalistas_pagamentos", "mensalistas_veiculos", "movimentos", "planos",
                                   "tipos_veiculos", "auditoria", "auditoria_cadeia", "travas"})
            db.exec(DatabaseSchema::table(DatabaseSchema::CurrentVersion, QLatin1String(tabela)).createStatement());
    }

    // Code under test gets this connection, so it reads the rows the helpers wrote.
    QSqlDatabase conexao() { return db.connection(); }

    // Runs a statement with bound values; the insert id when it inserted.
    int executa(const QString &sql, const QVariantList &valores = {})
    {
        // Values bind to the ? placeholders in list order.
        QSqlQuery query(db.connection());
        // A failed prepare or exec is a non-fatal gtest failure carrying the driver's error text,
        // and the method still goes on and returns.
        EXPECT_TRUE(query.prepare(sql)) << query.lastError().text().toStdString();
        for (const QVariant &v : valores)
            query.addBindValue(v);
        EXPECT_TRUE(query.exec()) << query.lastError().text().toStdString() << " " << sql.toStdString();
        // When the statement produced no insert id, the QVariant is invalid and toInt gives 0.
        return query.lastInsertId().toInt();
    }

    // Returns the first column of the first row, or an invalid QVariant when the query returns no
    // rows.
    QVariant valor(const QString &sql, const QVariantList &valores = {})
    {
        QSqlQuery query(db.connection());
        EXPECT_TRUE(query.prepare(sql)) << query.lastError().text().toStdString();
        for (const QVariant &v : valores)
            query.addBindValue(v);
        EXPECT_TRUE(query.exec()) << query.lastError().text().toStdString();
        return query.next() ? query.value(0) : QVariant();
    }

    // Takes the date from the database's clock rather than the local one.
    QDate hoje() { return valor(QStringLiteral("SELECT CURDATE()")).toDate(); }

    int plano(const QString &descricao = QStringLiteral("MENSAL"), const QString &valorMensal = QStringLiteral("150.00"),
              const QString &regra = QString(), bool ativo = true)
    {
        // Vagas is fixed at 1, the rule text goes to Configuracao, and _active is stored as "Y" or
        // "N".
        return executa(QStringLiteral("INSERT INTO planos (Descricao, ValorMensal, Configuracao, Vagas, _active) VALUES (?,?,?,1,?)"),
                       {descricao, valorMensal, regra, ativo ? "Y" : "N"});
    }

    int mensalista(const QString &nome, int idPlano, const QDate &validade = QDate(), bool ativo = true)
    {
        // An invalid validade binds a typed null QDate, so the column receives NULL rather than an
        // empty value.
        return executa(QStringLiteral("INSERT INTO mensalistas (NomeCliente, IdPlano, Validade, _active) VALUES (?,?,?,?)"),
                       {nome, idPlano, validade.isValid() ? QVariant(validade) : QVariant(QMetaType(QMetaType::QDate)),
                        ativo ? "Y" : "N"});
    }

    void veiculo(const QString &placa, int idMensalista, bool ativo = true)
    {
        // IdTipoVeiculo is fixed at 1 and the description at CARRO; no id is returned.
        executa(QStringLiteral("INSERT INTO mensalistas_veiculos (Placa, IdMensalista, IdTipoVeiculo, Descricao, _active) "
                               "VALUES (?,?,1,'CARRO',?)"),
                {placa, idMensalista, ativo ? "Y" : "N"});
    }

    // A posting; paid when dataPagamento is valid.
    int lancamento(int idMensalista, const QDate &vencimento, const QString &total, const QString &pago = QStringLiteral("0"),
                   const QDate &dataPagamento = QDate(), const QString &desconto = QStringLiteral("0"))
    {
        // Historico is always MENSALIDADE, amounts are bound as decimal text, and an unpaid
        // posting stores NULL as DataPagamento.
        return executa(QStringLiteral("INSERT INTO mensalistas_pagamentos (IdMensalista, Historico, DataVencimento, ValorTotal, "
                                      "ValorPago, DataPagamento, ValorDesconto) VALUES (?,'MENSALIDADE',?,?,?,?,?)"),
                       {idMensalista, vencimento, total, pago,
                        dataPagamento.isValid() ? QVariant(dataPagamento) : QVariant(QMetaType(QMetaType::QDate)), desconto});
    }

    void estadia(const QString &placa, const QDateTime &saida, int minutosUso, const QDateTime &ultimoUso = QDateTime())
    {
        // The stay's entry is set one hour before its exit, and an invalid ultimoUso is stored as
        // NULL.
        executa(QStringLiteral("INSERT INTO movimentos (Placa, Entrada, Saida, MinutosUsoMensalista, UltimoUsoMensalista) "
                               "VALUES (?,?,?,?,?)"),
                {placa, saida.addSecs(-3600), saida, minutosUso,
                 ultimoUso.isValid() ? QVariant(ultimoUso) : QVariant(QMetaType(QMetaType::QDateTime))});
    }

    // Public, so tests can reach the database directly.
    TestDatabase db;
};
