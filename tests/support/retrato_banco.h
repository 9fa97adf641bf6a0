// Shared by the backup tests: what a database holds, table by table, to compare before and
// after a backup or a restore.
#pragma once

#include <QMap>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

// Each table of a database with its row count and CHECKSUM TABLE value.
inline QMap<QString, QString> retratoBanco(QSqlDatabase db, const QString &banco)
{
    QMap<QString, QString> tabelas;
    QSqlQuery consulta(db);
    consulta.prepare("SELECT TABLE_NAME FROM information_schema.TABLES WHERE TABLE_SCHEMA = ?");
    consulta.addBindValue(banco);
    EXPECT_TRUE(consulta.exec()) << consulta.lastError().text().toStdString();
    QStringList nomes;
    while (consulta.next())
        nomes << consulta.value(0).toString();
    for (const QString &nome : nomes) {
        QSqlQuery contagem(db);
        EXPECT_TRUE(contagem.exec(QString("SELECT COUNT(*) FROM `%1`.`%2`").arg(banco, nome)) && contagem.next());
        QSqlQuery soma(db);
        EXPECT_TRUE(soma.exec(QString("CHECKSUM TABLE `%1`.`%2`").arg(banco, nome)) && soma.next());
        tabelas[nome] = contagem.value(0).toString() + " rows, checksum " + soma.value(1).toString();
    }
    return tabelas;
}

// A snapshot without the audit trail's tables, which a backup and a restore write to.
inline QMap<QString, QString> semTrilha(QMap<QString, QString> retrato)
{
    retrato.remove("auditoria");
    retrato.remove("auditoria_cadeia");
    return retrato;
}

// The databases of the server whose names begin with the prefix.
inline QStringList bancosComPrefixo(QSqlDatabase db, const QString &prefixo)
{
    QSqlQuery consulta(db);
    consulta.prepare("SELECT SCHEMA_NAME FROM information_schema.SCHEMATA WHERE SCHEMA_NAME LIKE ? ORDER BY 1");
    consulta.addBindValue(prefixo + "%");
    QStringList nomes;
    if (consulta.exec())
        while (consulta.next())
            nomes << consulta.value(0).toString();
    return nomes;
}
