/*
 * Tests the functions that tell which characters the database's latin1 columns can hold: the list
 * of refused code points, the text with those removed, and uppercasing that keeps only storable
 * capitals. The last test checks ArmazenavelNoBanco against a real server, storing every code
 * point through a desk connection and reading it back. deUmCodigo turns one code point into a
 * QString, taking two UTF-16 units above U+FFFF.
 */
#include "common/caracteres_armazenaveis.h"
#include "common/database_connection.h"
#include "common/sql.h"
#include "schema/database_schema.h"
#include "tests/support/test_server.h"

#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include <gtest/gtest.h>

#include <memory>

namespace {

QString deUmCodigo(char32_t codigo)
{
    return QStringView(QChar::fromUcs4(codigo)).toString();
}

} // namespace

TEST(CaracteresArmazenaveis, TheRefusedAreListedOnceInOrderAndLeftOut)
{
    // A lone high surrogate is refused as its own code 0xD83D. The repeated car and Ł appear only
    // once in the list, in order of first appearance.
    const QString loneHigh(QChar(u'\xD83D'));
    const QString texto = QStringLiteral("CARRO 🚗 AZUL ŁUKASZ 🚗 Ł€") + loneHigh + QStringLiteral("Ÿ");
    EXPECT_EQ(CaracteresNaoArmazenaveis(texto), QList<char32_t>({0x1F697, 0x141, 0xD83D}));
    // Only the refused characters are removed, so the spaces that surrounded them stay.
    EXPECT_EQ(SomenteArmazenaveis(texto), QStringLiteral("CARRO  AZUL UKASZ  €Ÿ"));
    EXPECT_TRUE(CaracteresNaoArmazenaveis(QStringLiteral("ÇÃÉ ação çãé ÿ ß µ “—” ™")).isEmpty());
}

TEST(CaracteresArmazenaveis, CapitalsKeepWhatHasNoCapitalTheDatabaseKeeps)
{
    // ł stays lowercase because its capital is not storable, while ÿ gains its capital Ÿ and ß
    // becomes SS.
    EXPECT_EQ(MaiusculasArmazenaveis(QStringLiteral("ação µ ƒ ÿ ß š œ ž ł 🚗")),
              QStringLiteral("AÇÃO µ ƒ Ÿ SS Š Œ Ž ł 🚗"));
}

// The set is the server's own: every code point goes through the desk's connection into a
// column of the schema's character set and is compared with what comes back.
TEST(CaracteresArmazenaveis, AreExactlyThoseALatin1ColumnGivesBackUnchanged)
{
    for (const TableDefinition &tabela : DatabaseSchema::tables(DatabaseSchema::CurrentVersion))
        EXPECT_TRUE(tabela.collation.isEmpty() || tabela.collation.startsWith("latin1_")) << tabela.name.toStdString();

    TestDatabase database;
    // VARCHAR(4) counts characters, so any single code point fits. The table's latin1 charset is
    // what the schema check above requires of the real tables.
    database.exec("CREATE TABLE textos (id INT PRIMARY KEY, texto VARCHAR(4)) DEFAULT CHARSET=latin1");
    const std::unique_ptr<DatabaseConnection> conexao =
        DatabaseConnection::create(database.connectionSettings(), true, QStringLiteral("caracteres_armazenaveis"));
    QSqlQuery query(conexao->database());
    // Without strict mode the server keeps what it cannot convert as "?" instead of failing.
    Sql::exec(query, "SET SESSION sql_mode=''");

    QList<char32_t> codigos;
    // Surrogate code points cannot stand alone in a QString, so they are skipped. Four code points
    // above U+FFFF are added, from its first to the last.
    for (char32_t codigo = 1; codigo <= 0xFFFF; ++codigo) {
        if (!QChar::isSurrogate(codigo))
            codigos << codigo;
    }
    codigos << 0x10000 << 0x1F600 << 0x1F697 << 0x10FFFF;
    constexpr int PorComando = 1000;
    conexao->database().transaction();
    // Rows go in 1000 per INSERT inside one transaction. mid gives the last batch whatever is
    // left.
    for (qsizetype inicio = 0; inicio < codigos.size(); inicio += PorComando) {
        const QList<char32_t> parte = codigos.mid(inicio, PorComando);
        QStringList linhas;
        for (qsizetype i = 0; i < parte.size(); ++i)
            linhas << QStringLiteral("(?, ?)");
        query.prepare("INSERT INTO textos VALUES " + linhas.join(u','));
        for (char32_t codigo : parte) {
            query.addBindValue(int(codigo));
            query.addBindValue(deUmCodigo(codigo));
        }
        Sql::exec(query);
    }
    conexao->database().commit();

    Sql::exec(query, "SELECT id, texto FROM textos ORDER BY id");
    QStringList diferentes;
    int lidos = 0;
    int guardados = 0;
    while (query.next()) {
        ++lidos;
        const char32_t codigo = query.value(0).toUInt();
        const bool igual = query.value(1).toString() == deUmCodigo(codigo);
        guardados += igual ? 1 : 0;
        // Each code point where the server's round trip and ArmazenavelNoBanco disagree is
        // recorded as kept or changed. The failure message shows the first 20.
        if (igual != ArmazenavelNoBanco(codigo))
            diferentes << QStringLiteral("U+%1 %2").arg(uint(codigo), 4, 16, QLatin1Char('0')).arg(igual ? "kept" : "changed");
    }
    EXPECT_EQ(lidos, codigos.size());
    EXPECT_EQ(guardados, 255); // 127 ASCII, 96 of U+00A0-U+00FF, 27 of Windows-1252, 5 controls
    EXPECT_TRUE(diferentes.isEmpty()) << diferentes.mid(0, 20).join(", ").toStdString();
}
