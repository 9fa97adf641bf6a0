/*
 * Tests the panel of recent receipts. Each test seeds receipts at offsets from the database
 * server's clock through the fixture's connection, then checks which rows
 * `RecibosRecentes::listar` returns and how `textoLinha` lays out each one. The expected times
 * come back from the server through `hora`, so the test does not depend on the client's clock or
 * time zone.
 */
#include "desk/panels/recibos_recentes.h"
#include "tests/desk/registers/cadastros_fixture.h"

class RecibosRecentesTest : public ::testing::Test, public CadastrosFixture
{
protected:
    // A receipt issued that many minutes before the server's clock.
    int recibo(int minutosAtras, const QVariant &descricao, const QVariant &forma, const QString &valor)
    {
        QSqlQuery query(db.connection());
        // The interval is subtracted on the server, so `NOW()` and the 24-hour window that
        // `listar` applies use the same clock.
        query.prepare(QStringLiteral("INSERT INTO recibos (DataEmissao, Descricao, FormaPgto, ValorPago) "
                                     "VALUES (NOW() - INTERVAL ? MINUTE, ?, ?, ?)"));
        query.addBindValue(minutosAtras);
        query.addBindValue(descricao);
        query.addBindValue(forma);
        query.addBindValue(valor);
        EXPECT_TRUE(query.exec()) << query.lastError().text().toStdString();
        return query.lastInsertId().toInt();
    }

    QString hora(int id)
    {
        // Formats the stored time on the server, so the expected "HH:MM" prefix is exactly what
        // the panel reads back.
        return valor(QStringLiteral("SELECT DATE_FORMAT(DataEmissao, '%H:%i') FROM recibos WHERE id=?"), {id}).toString();
    }
};

TEST_F(RecibosRecentesTest, HeadingInItsColumns)
{
    // The heading's fixed spaces pin the column widths that `textoLinha` must fill below it.
    EXPECT_EQ(RecibosRecentes::cabecalho(), QStringLiteral(" Horário   Descrição") + QString(28, u' ')
                                                + QStringLiteral("    Forma PGTO ") + QString(13, u' ') + QStringLiteral("Valor"));
}

TEST_F(RecibosRecentesTest, OnlyTheLastTwentyFourHoursByTheServersClockNewestFirst)
{
    // At 25 hours this receipt is just outside the window, while `turnoAnterior` at 23 hours is
    // just inside it.
    const int ontem = recibo(25 * 60, QStringLiteral("PGTO ESTAC ONTEM"), 1, QStringLiteral("9.00"));
    const int umaHora = recibo(60, QStringLiteral("PGTO ESTAC ABC1234 (CARRO)"), 1, QStringLiteral("5.00"));
    const int turnoAnterior = recibo(23 * 60, QStringLiteral("PGTO MENSAL 3 MARIA"), 8, QStringLiteral("1234.50"));
    // A receipt with null description and null payment code, which should show as a blank
    // description and "INDEFINIDO".
    const int agora = recibo(0, QVariant(QMetaType(QMetaType::QString)), QVariant(QMetaType(QMetaType::Int)),
                             QStringLiteral("12345.67"));
    const int pix = recibo(5, QStringLiteral("VENDA VOUCHER X1Y2Z3"), 5, QStringLiteral("0.5"));
    const int cancelado = recibo(10, QStringLiteral("PGTO SERV JOAO"), 9, QStringLiteral("0"));
    const int credito = recibo(20, QStringLiteral("PGTO SERV VEIC DEF5678"), 3, QStringLiteral("30"));
    const int desconhecido = recibo(30, QStringLiteral("PGTO ESTAC XYZ9876"), 10, QStringLiteral("7"));

    const QList<TReciboRecente> lista = RecibosRecentes(db.connection()).listar();
    QList<int> ids;
    QStringList linhas;
    for (const TReciboRecente &r : lista) {
        ids << r.id;
        linhas << RecibosRecentes::textoLinha(r);
    }
    // The order is by age, newest first: 0, 5, 10, 20, 30 and 60 minutes, then 23 hours. Insertion
    // order is different on purpose.
    EXPECT_EQ(ids, QList<int>({agora, pix, cancelado, credito, desconhecido, umaHora, turnoAnterior}));
    EXPECT_FALSE(ids.contains(ontem));
    // Descriptions padded or cut to 20, the method's name centred in 13 (cut when longer,
    // "INDEFINIDO" for a code of no method), values right-aligned in 8 and never cut.
    EXPECT_EQ(linhas, QStringList({
        hora(agora) + QStringLiteral("                          INDEFINIDO   12.345,67"),
        hora(pix) + QStringLiteral("  VENDA VOUCHER X1Y2Z3       PIX           0,50"),
        hora(cancelado) + QStringLiteral("  PGTO SERV JOAO         Cancelamento      0,00"),
        hora(credito) + QStringLiteral("  PGTO SERV VEIC DEF56     Crédito        30,00"),
        hora(desconhecido) + QStringLiteral("  PGTO ESTAC XYZ9876      INDEFINIDO       7,00"),
        hora(umaHora) + QStringLiteral("  PGTO ESTAC ABC1234 (     Dinheiro        5,00"),
        hora(turnoAnterior) + QStringLiteral("  PGTO MENSAL 3 MARIA   Fatura (Mensa  1.234,50"),
    }));
}
