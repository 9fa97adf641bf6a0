// The audit trail's lines of a checkout: each written with the exit that causes it, in its
// transaction, and none without it.
#include "common/audit/verificacao_auditoria.h"
#include "common/tv_exception.h"
#include "tests/desk/checkout/checkout_fixture.h"

#include <functional>

namespace {

const QString Placa = QStringLiteral("ABC1234");

class AuditoriaCheckoutTest : public ::testing::Test, public CheckoutFixture
{
protected:
    // The run's lines as "TIPO valor antes>depois", in order.
    QStringList auditoria()
    {
        // Goes through the fixture's linhas, which turns a NULL column into the text NULL; that is
        // why expected lines read like NULL>NULL.
        QStringList linhas;
        for (const auto &l : this->linhas(QStringLiteral("SELECT Tipo, Valor, Antes, Depois FROM auditoria ORDER BY id")))
            linhas << QStringLiteral("%1 %2 %3>%4").arg(l["Tipo"], l["Valor"], l["Antes"], l["Depois"]);
        return linhas;
    }
};

} // namespace

TEST_F(AuditoriaCheckoutTest, EachDiscountZeroExitAndTypedPriceIsWrittenWithItsExit)
{
    // One checkout to run against emptied tables, with the audit lines it must leave in order and
    // the word its last line's description must contain.
    struct Caso
    {
        const char *nome;
        // Puts the stay into the database; gives the agreement and the voucher chosen.
        std::function<std::pair<int, int>(AuditoriaCheckoutTest &)> prepara;
        const char *digitado; // the price typed for a stay that could not be priced; nullptr: the amount due
        QStringList esperado;
        const char *motivo;   // what the description of the exit's line names
    };
    // The table charges 20,00 for the 160 minutes of every stay below.
    const auto estadia = [](AuditoriaCheckoutTest &f) { f.estadia(Placa, 160); };
    // A stay whose entry is two hours ahead of the server's clock, so it cannot be priced and the
    // price has to be typed; it uses neither an agreement nor a voucher.
    const auto relogioAtrasado = [](AuditoriaCheckoutTest &f) {
        f.executa(QStringLiteral("INSERT INTO movimentos (NumeroCupom, TipoVeiculo, Tabela, Placa, Descricao, Entrada) VALUES "
                                 "(7, ?, ?, ?, 'GOL', DATE_FORMAT(NOW() + INTERVAL 2 HOUR, '%Y-%m-%d %H:%i:00'))"),
                  {f.idCarro, f.idCarro, Placa});
        return std::pair{0, 0};
    };
    // Worked numbers on the 20,00: 10% takes 2.00 (20>18); 100% takes all 20.00 and the exit pays
    // nothing; the minutes agreement leaves 13 (a 7.00 line); a 30 voucher is counted only for the
    // 20.00 due; the table's own price writes no line at all.
    const Caso casos[] = {
        {"the table's price", [&](auto &f) { estadia(f); return std::pair{0, 0}; }, nullptr, {}, ""},
        {"a percentage agreement",
         [&](auto &f) { estadia(f); return std::pair{f.convenio("LOJA %", "DESCONTO_PERCENTUAL", 0, "0", 10, "0"), 0}; },
         nullptr, {"CONVENIO_APLICADO 2.00 NULL>NULL", "SAIDA_ABAIXO_TARIFA 2.00 20>18"}, "LOJA %"},
        {"an agreement that takes it all",
         [&](auto &f) { estadia(f); return std::pair{f.convenio("LOJA T", "DESCONTO_PERCENTUAL", 0, "0", 100, "0"), 0}; },
         nullptr, {"CONVENIO_APLICADO 20.00 NULL>NULL", "SAIDA_SEM_VALOR 20.00 NULL>NULL"}, "LOJA T"},
        {"an agreement of minutes",
         [&](auto &f) { estadia(f); return std::pair{f.convenio("LOJA M", "MINUTOS", 120, "8", 0, "0"), 0}; },
         nullptr, {"CONVENIO_APLICADO 7.00 NULL>NULL", "SAIDA_ABAIXO_TARIFA 7.00 20>13"}, "LOJA M"},
        {"a prepaid agreement carried from the entry has its line there",
         [&](auto &f) {
             // The prepaid agreement is set on the stay itself with 8 already paid, and prepara
             // gets no agreement id, so the exit writes only its below-the-table line and no
             // CONVENIO_APLICADO line.
             const int id = f.estadia(Placa, 160);
             const int convenio = f.convenio("LOJA P", "MINUTOS", 120, "8", 0, "0", true);
             f.executa(QStringLiteral("UPDATE movimentos SET Convenio=?, ConvenioPagoCliente='Y', ValorConvenio=8, "
                                      "ValorPago=8 WHERE id=?"), {convenio, id});
             return std::pair{0, 0};
         },
         nullptr, {"SAIDA_ABAIXO_TARIFA 7.00 20>13"}, "LOJA P"},
        {"a voucher paying part",
         [&](auto &f) { estadia(f); return std::pair{0, f.voucher("VC1234", Placa, "12")}; },
         nullptr, {"VOUCHER_APLICADO 12.00 NULL>NULL", "SAIDA_ABAIXO_TARIFA 12.00 20>8"}, "VC1234"},
        {"a voucher paying all",
         [&](auto &f) { estadia(f); return std::pair{0, f.voucher("VC5678", Placa, "30")}; },
         nullptr, {"VOUCHER_APLICADO 20.00 NULL>NULL", "SAIDA_SEM_VALOR 20.00 NULL>NULL"}, "VC5678"},
        {"a subscriber's cover",
         [&](auto &f) { estadia(f); f.mensalista({Placa}); return std::pair{0, 0}; },
         nullptr, {"SAIDA_SEM_VALOR 20.00 NULL>NULL"}, "mensalista"},
        {"a price typed", relogioAtrasado, "7,50", {"PRECO_DIGITADO 7.50 NULL>7.50"}, "relógio"},
        {"a price typed as 0,00", relogioAtrasado, "0,00",
         {"PRECO_DIGITADO 0.00 NULL>0", "SAIDA_SEM_VALOR NULL NULL>NULL"}, "preço digitado"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // Each case starts from empty tables so the trail, the stay and the counts below hold only
        // its own rows.
        for (const char *tabela : {"movimentos", "vouchers", "auditoria", "mensalistas", "mensalistas_veiculos"})
            executa(QStringLiteral("DELETE FROM ") + QLatin1String(tabela));
        // The chain's head is put back to its start along with the emptied trail, so the chain
        // check at the end of the case walks only this case's lines.
        executa(QStringLiteral("UPDATE auditoria_cadeia SET UltimoId=0, Hash=REPEAT('0', 64)"));
        const auto [convenio, voucher] = c.prepara(*this);
        const TPagamento p = prepara(Placa, convenio, voucher);
        // Without a typed price the amount due is handed in as its own text, so the exit pays
        // exactly what was computed.
        TFechamentoPagamento::Entrada e = entrada(p, c.digitado ? QString::fromUtf8(c.digitado) : p.valorDevido().toString());
        e.Usuario = QStringLiteral("ADMIN");
        // Set in every case, including the ones whose exit pays nothing.
        e.ZeroAutorizado = true;
        ASSERT_TRUE(TFechamentoPagamento(conexao()).Fechar(p, e).Gravado);
        EXPECT_EQ(auditoria(), c.esperado);
        // Every line names the stay and who closed it; the exit's line says why it paid less.
        const int id = valor(QStringLiteral("SELECT id FROM movimentos")).toInt();
        // All of the case's lines must point at this stay's id and carry both the user's id and
        // name.
        EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM auditoria WHERE Tabela='movimentos' AND Referencia=? AND "
                                       "IdUsuario=? AND Usuario='ADMIN'"), {id, idUsuario}).toInt(),
                  c.esperado.size());
        // Ordered by id, the last line is the exit's own; a case with no lines has nothing to
        // check.
        if (!c.esperado.isEmpty())
            EXPECT_TRUE(valor(QStringLiteral("SELECT Descricao FROM auditoria ORDER BY id DESC LIMIT 1"))
                            .toString().contains(QString::fromUtf8(c.motivo)));
        EXPECT_TRUE(VerificacaoAuditoria::verifica(conexao()).intacta);
    }
}

// Without its audit table the exit throws, and the stay stays open, with no cash entry, no receipt
// and the voucher's 12 untouched: the line and the exit are written together or not at all.
TEST_F(AuditoriaCheckoutTest, AnExitWhoseLineCannotBeWrittenIsNotRecordedAtAllAndARefusalWritesNoLine)
{
    const int id = estadia(Placa, 160);
    const int idVoucher = voucher("VC1234", Placa, "12");
    const TPagamento p = prepara(Placa, 0, idVoucher);
    // Renaming the table makes the audit write fail inside the checkout.
    executa(QStringLiteral("RENAME TABLE auditoria TO auditoria_fora"));
    EXPECT_THROW(fecha(p, QStringLiteral("8,00")), DatabaseException);
    EXPECT_TRUE(valor(QStringLiteral("SELECT Saida FROM movimentos WHERE id=?"), {id}).isNull());
    EXPECT_EQ(conta(QStringLiteral("caixa")), 0);
    EXPECT_EQ(conta(QStringLiteral("recibos")), 0);
    EXPECT_EQ(Money::fromSqlValue(valor(QStringLiteral("SELECT SaldoAtual FROM vouchers"))), Money::fromUnits(12));

    executa(QStringLiteral("RENAME TABLE auditoria_fora TO auditoria"));
    ASSERT_TRUE(fecha(p, QStringLiteral("8,00")).Gravado);
    // Restored, the same exit goes through and writes two lines, the voucher's and the
    // below-the-table one.
    EXPECT_EQ(conta(QStringLiteral("auditoria")), 2);
    // Closed already: refused, and nothing more in the trail.
    EXPECT_FALSE(fecha(p, QStringLiteral("8,00")).Gravado);
    EXPECT_EQ(conta(QStringLiteral("auditoria")), 2);
    EXPECT_TRUE(VerificacaoAuditoria::verifica(conexao()).intacta);
}

TEST_F(AuditoriaCheckoutTest, TwoDesksCheckingOutAtOnceLeaveOneUnbrokenChain)
{
    // Fifteen exits per desk, each with the 10% agreement, so every exit writes two lines and both
    // desks append to the one chain at the same time.
    constexpr int PorGuiche = 15;
    const int convenio = this->convenio("LOJA %", "DESCONTO_PERCENTUAL", 0, "0", 10, "0");
    QList<TPagamento> pagamentos[2];
    for (int g = 0; g < 2; ++g)
        for (int i = 0; i < PorGuiche; ++i) {
            const QString placa = QStringLiteral("G%1X%2").arg(g).arg(i, 4, 10, QLatin1Char('0'));
            // Coupon numbers 100*g+i and plates like G1X0007 keep the thirty stays apart.
            estadia(placa, 160, 0, 100 * g + i);
            pagamentos[g] << prepara(placa, convenio);
        }
    const auto guiche = [this, &pagamentos](int g) {
        const QString nome = QStringLiteral("guiche_%1").arg(g);
        {
            // Each thread opens its own named connection; the inner block drops this handle before
            // removeDatabase, which must not find it still in use.
            QSqlDatabase conexao = db.threadConnection(nome);
            for (const TPagamento &p : pagamentos[g])
                EXPECT_TRUE(TFechamentoPagamento(conexao).Fechar(p, entrada(p, p.valorDevido().toString())).Gravado);
        }
        QSqlDatabase::removeDatabase(nome);
    };
    std::thread primeiro(guiche, 0), segundo(guiche, 1);
    primeiro.join();
    segundo.join();
    const auto r = VerificacaoAuditoria::verifica(conexao());
    EXPECT_TRUE(r.intacta) << r.motivo.toStdString();
    // 2 desks × 15 exits × 2 lines = 60 lines checked as one chain.
    EXPECT_EQ(r.linhas, 2 * PorGuiche * 2); // an agreement line and a below-the-table line per exit
}
