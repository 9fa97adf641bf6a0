// A database with the tables the printouts read (settings, receipts, stays, vehicle types), the
// audit trail a reprint or a declaration writes to, and
// the establishment's settings of the printing tests.
#pragma once

#include "common/sql.h"
#include "schema/database_schema.h"
#include "schema/first_rows.h"
#include "tests/support/test_server.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

class ImpressaoFixture
{
public:
    ImpressaoFixture()
    {
        for (const QString &tabela : {QStringLiteral("configuracoes"), QStringLiteral("recibos"),
                                     QStringLiteral("movimentos"), QStringLiteral("tipos_veiculos"),
                                     QStringLiteral("auditoria"), QStringLiteral("auditoria_cadeia")}) {
            db.exec(DatabaseSchema::table(DatabaseSchema::CurrentVersion, tabela).createStatement());
            QString erro;
            EXPECT_TRUE(SqlStatement::executeAll(FirstRows::forTable(tabela), db.connection(), &erro))
                << erro.toStdString();
        }
        QSqlQuery query(db.connection());
        Sql::prepare(query, QStringLiteral(
            "UPDATE configuracoes SET ImprimirLPT1='Y', LinhasExtrasCupom=0, RazaoSocial=?, TipoPessoa='E', "
            "CpfCnpj=?, InscricaoMunicipal=?, CabecalhoCupom=?, HabilitarFiscal='N'"));
        query.addBindValue(QStringLiteral("ESTACIONAMENTO CENTRAL"));
        query.addBindValue(QStringLiteral("12.345.678/0001-90"));
        query.addBindValue(QStringLiteral("12345"));
        query.addBindValue(QStringLiteral("Rua das Flores, 100\nFone (11) 5555-0000"));
        Sql::exec(query);
    }

    TestDatabase db;
};

// The header block the fixture's settings give, in line mode.
inline const QStringList cabecalho{
    QStringLiteral("         ESTACIONAMENTO CENTRAL         "),
    QStringLiteral("   CNPJ 12.345.678/0001-90    IM 12345  "),
    QStringLiteral("----------------------------------------"),
    QStringLiteral("           Rua das Flores, 100          "),
    QStringLiteral("           Fone (11) 5555-0000          "),
    QStringLiteral("----------------------------------------"),
};
