// The desk's services list: which orders are pending, their colours and texts, and lines kept
// in place or removed across refreshes.
#include "desk/services/lista_servicos_operacoes.h"
#include "tests/desk/services/ordens_fixture.h"

namespace {

// Adds a raw row writer to the order fixture, plus the list under test and its refresh.
struct ListaFixture : OrdensFixture
{
    // An order row as a checkout may leave it, with its item descriptions.
    int ordem(int numero, const QString &nome, const QString &servicos, const QString &pago, int naoEntregues,
              const QStringList &itens = {}, const QString &placa = QString())
    {
        // Writes the row directly in SQL rather than through the operations, so a test can set any
        // combination of paid amount and undelivered count. Amounts are bound as text such as
        // "50.00".
        QSqlQuery query(db.connection());
        query.prepare("INSERT INTO ordens_servicos (NumeroOS, NomeCliente, Placa, ValorServicos, ValorPago, "
                      "ItensNaoEntregues) VALUES (?, ?, ?, ?, ?, ?)");
        // The bind order must follow the placeholders: number, name, plate, services total, amount
        // paid, and items not delivered.
        for (const QVariant &v : QVariantList{numero, nome, placa, servicos, pago, naoEntregues})
            query.addBindValue(v);
        EXPECT_TRUE(query.exec()) << query.lastError().text().toStdString();
        // The new order id links each item row through IdOS.
        const int id = query.lastInsertId().toInt();
        for (const QString &descricao : itens) {
            query.prepare("INSERT INTO ordens_servicos_itens (IdOS, Descricao) VALUES (?, ?)");
            query.addBindValue(id);
            query.addBindValue(descricao);
            EXPECT_TRUE(query.exec()) << query.lastError().text().toStdString();
        }
        return id;
    }

    QList<TListaServicoItem> lista;
    // The list is passed by reference and refreshed in place, so a later refresh works on the
    // lines kept from the previous one. crescente selects ascending order of number.
    void atualiza(bool crescente = false) { ListaServicosOperacoes(db.connection()).atualizar(lista, crescente); }

    QStringList numeros() const
    {
        QStringList n;
        for (const TListaServicoItem &item : lista)
            n << item.NumeroOS;
        return n;
    }
};

} // namespace

TEST(ListaServicos, PendingOrdersAndTheirColours)
{
    ListaFixture f;
    // Only orders that still owe money or still have items to deliver remain. Order 3 (settled)
    // and order 4 (overpaid, all delivered) drop out, and order 5, short by 0,01, stays.
    f.ordem(1, "A PAGAR ENTREGUE", "50.00", "0.00", 0);
    f.ordem(2, "PAGA A ENTREGAR", "50.00", "50.00", 2);
    f.ordem(3, "QUITADA", "50.00", "50.00", 0);
    f.ordem(4, "PAGOU A MAIS", "50.00", "60.00", 0);
    f.ordem(5, "PARTE PAGA", "50.00", "49.99", 1);
    f.atualiza(true);
    ASSERT_EQ(f.numeros(), QStringList({"1", "2", "5"}));
    // Orders 1 and 5, which still owe money, share one colour. Order 2, paid but with items to
    // deliver, gets another, and cor() for a paid order with nothing to deliver gives a third.
    EXPECT_EQ(f.lista[0].Cor, 6311999);
    EXPECT_EQ(f.lista[1].Cor, 7309795);
    EXPECT_EQ(f.lista[2].Cor, 6311999);
    EXPECT_EQ(TListaServicoItem::cor(Money::fromUnits(5), Money::fromUnits(5), 0), 5421664);
    // Descending order reverses the same three lines.
    f.atualiza(false);
    EXPECT_EQ(f.numeros(), QStringList({"5", "2", "1"}));
}

TEST(ListaServicos, TheLinesTextsAndItems)
{
    ListaFixture f;
    const int id = f.ordem(7, "MARIA DA CONCEICAO APARECIDA", "1234.50", "100.00", 4,
                           {"LAVAGEM", "POLIMENTO", "CERA", "ASPIRACAO"}, "ABC1234");
    f.db.exec(QString("UPDATE ordens_servicos SET DataEntrega='2026-03-05', HoraEntrega='17:30:00' WHERE id=%1").arg(id));
    f.ordem(8, "JOAO", "30.00", "0.00", 1);
    f.atualiza(true);
    ASSERT_EQ(f.lista.size(), 2);
    const TListaServicoItem &maria = f.lista[0];
    EXPECT_EQ(maria.id, id);
    EXPECT_EQ(maria.Itens, QStringList({"LAVAGEM", "POLIMENTO", "CERA", "ASPIRACAO"}));
    // The main line is a space, the number padded to four digits, two spaces, and the name cut to
    // 20 characters.
    EXPECT_EQ(maria.linhaPrincipal(), " 0007  MARIA DA CONCEICAO A");
    // The detail line joins plate, total, amount paid and delivery with " / ". Amounts use dot
    // thousands and comma decimals, and the delivery shows as day/month and time.
    EXPECT_EQ(maria.linhaDetalhe(), "ABC1234 / TOTAL: 1.234,50 / PAGO: 100,00 / ENTREGA: 05/03 17:30");
    EXPECT_TRUE(f.lista[1].Itens.isEmpty());
    // With no plate, nothing paid and no delivery, only the total is left in the detail line.
    EXPECT_EQ(f.lista[1].linhaDetalhe(), "TOTAL: 30,00");
    EXPECT_FALSE(f.lista[1].DataHoraEntrega.isValid());
}

TEST(ListaServicos, LinesAreKeptInPlaceAndThoseNoLongerPendingRemoved)
{
    ListaFixture f;
    const int a = f.ordem(1, "A", "10.00", "0.00", 1, {"LAVAGEM"});
    const int b = f.ordem(2, "B", "10.00", "0.00", 1);
    f.ordem(3, "C", "10.00", "0.00", 1);
    f.atualiza(true);
    ASSERT_EQ(f.numeros(), QStringList({"1", "2", "3"}));

    // B is paid and delivered, A is paid (its items are still to deliver), D is new.
    f.db.exec(QString("UPDATE ordens_servicos SET ValorPago=10, ItensNaoEntregues=0 WHERE id=%1").arg(b));
    f.db.exec(QString("UPDATE ordens_servicos SET ValorPago=10 WHERE id=%1").arg(a));
    f.ordem(4, "D", "10.00", "0.00", 1);
    f.atualiza(true);
    EXPECT_EQ(f.numeros(), QStringList({"1", "3", "4"}));
    // Order 1 now has the paid-with-items-to-deliver colour, as order 2 had in the first test, and
    // its items are still loaded.
    EXPECT_EQ(f.lista[0].Cor, 7309795);
    EXPECT_EQ(f.lista[0].Itens, QStringList({"LAVAGEM"}));

    // Everything settled: the list empties.
    f.db.exec("UPDATE ordens_servicos SET ValorPago=ValorServicos, ItensNaoEntregues=0");
    f.atualiza(true);
    EXPECT_TRUE(f.lista.isEmpty());
}

TEST(ListaServicos, DeletingAnOrderTakesItsItemsAlong)
{
    ListaFixture f;
    const int a = f.ordem(1, "A", "10.00", "0.00", 1, {"LAVAGEM", "CERA"});
    f.ordem(2, "B", "10.00", "0.00", 1, {"POLIMENTO"});
    // excluir removes the order's row and its two items, and order B's item remains.
    OrdensServicosOperacoes(f.db.connection()).excluir(a);
    EXPECT_EQ(f.valor("SELECT COUNT(*) FROM ordens_servicos").toInt(), 1);
    EXPECT_EQ(f.valor("SELECT GROUP_CONCAT(Descricao) FROM ordens_servicos_itens").toString(), "POLIMENTO");
}
