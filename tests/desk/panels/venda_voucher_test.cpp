/*
 * Checks the voucher sale panel's operations against the checkout fixture's database: making new
 * codes, checking codes and plates, finding a voucher to recharge, reading the amount, and turning
 * a sale into the payment in progress. Code generation and the lookups go through an instance
 * built on the fixture's connection. The checks, lerValor and preparar are static and need no
 * database. A refusal comes back as a value with a title, a message and the name of the field it
 * concerns, and the tests expect it to leave the caller's output untouched.
 */
#include "desk/panels/venda_voucher_operacoes.h"
#include "tests/desk/checkout/checkout_fixture.h"

#include <QRegularExpression>

class VendaVoucherTest : public ::testing::Test, public CheckoutFixture
{
protected:
    // Members are initialised after both bases, so the fixture's db already exists when its
    // connection is taken here.
    VendaVoucherOperacoes operacoes{db.connection()};
};

TEST_F(VendaVoucherTest, AFreshCodeHasSixSymbolsAndNoVoucherHasIt)
{
    // With one code already stored, each generated code must differ from it as well as match the
    // format.
    voucher("AAAAAA", "", "10");
    // The anchors make a seventh character fail the match; only digits and capital letters are
    // allowed.
    static const QRegularExpression formato(QStringLiteral("^[0-9A-Z]{6}$"));
    for (int i = 0; i < 20; ++i) {
        const QString codigo = operacoes.novoCodigo();
        EXPECT_TRUE(formato.match(codigo).hasMatch()) << codigo.toStdString();
        // A fresh code must not already belong to a voucher.
        EXPECT_FALSE(operacoes.buscarPorCodigo(codigo)) << codigo.toStdString();
    }
}

TEST_F(VendaVoucherTest, CodesAndPlatesTooShortAreRefusedWithTheirMessages)
{
    struct Caso
    {
        const char *texto;
        bool codigoAceito;
        bool placaAceita;
    };
    // Codes need six characters once blanks are trimmed, so five fails and six to eight pass. A
    // plate may be empty or blank (a voucher without plate) but otherwise needs seven. AB-1234
    // passes as a code yet fails as a plate, because it is six once written as a plate.
    const Caso casos[] = {
        {"", false, true},          // no plate: a voucher without plate
        {"   ", false, true},
        {"AB12C", false, false},    // five characters
        {" AB12C ", false, false},  // blanks do not count
        {"AB12CD", true, false},    // a plate of exactly six is refused
        {"ABC1D23", true, true},
        {"ABC1D234", true, true},
        {"AB-1234", true, false},   // six once written as a plate
    };
    for (const Caso &c : casos) {
        const auto codigo = VendaVoucherOperacoes::conferirCodigo(QString::fromUtf8(c.texto));
        // Both checks return nothing on success, so !codigo is the acceptance.
        EXPECT_EQ(!codigo, c.codigoAceito) << c.texto;
        if (codigo) {
            EXPECT_EQ(codigo->titulo, "DADOS INCORRETOS");
            EXPECT_EQ(codigo->texto, "O CÓDIGO do voucher deve conter 6 CARACTERES.");
            EXPECT_EQ(codigo->campo, "Codigo");
        }
        // The same text goes through the plate check, which has its own message and field name.
        const auto placa = VendaVoucherOperacoes::conferirPlaca(QString::fromUtf8(c.texto));
        EXPECT_EQ(!placa, c.placaAceita) << c.texto;
        if (placa) {
            EXPECT_EQ(placa->titulo, "DADOS INCORRETOS");
            EXPECT_EQ(placa->texto, "Digite a PLACA corretamente.");
            EXPECT_EQ(placa->campo, "Placa");
        }
    }
}

TEST_F(VendaVoucherTest, AFoundCodeOrPlateGivesTheVoucherToRecharge)
{
    // A decoy voucher, so a lookup that returned any row rather than the matching one would fail.
    voucher("ZZZZZZ", "", "1");
    const int comPlaca = voucher("QW12ER", "ABC1D23", "12.5");
    const int semPlaca = voucher("TY34UI", "", "3");
    // SaldoAtual and Descricao are overwritten in SQL, so the 7.25 and PRESENTE read back can only
    // come from the stored row.
    executa(QStringLiteral("UPDATE vouchers SET SaldoAtual=7.25, Descricao='PRESENTE' WHERE id=?"), {comPlaca});

    const auto porCodigo = operacoes.buscarPorCodigo(QStringLiteral("QW12ER"));
    ASSERT_TRUE(porCodigo);
    EXPECT_EQ(porCodigo->id, comPlaca);
    EXPECT_EQ(porCodigo->Codigo, "QW12ER");
    EXPECT_EQ(porCodigo->Placa, "ABC1D23");
    EXPECT_EQ(porCodigo->Descricao, "PRESENTE");
    // 7.25 is 7 units and 25 cents.
    EXPECT_EQ(porCodigo->SaldoAtual, Money::fromUnitsAndCents(7, 25));

    const auto porPlaca = operacoes.buscarPorPlaca(QStringLiteral("ABC1D23"));
    ASSERT_TRUE(porPlaca);
    // Finding by plate gives the same voucher, field for field, as finding by code.
    EXPECT_EQ(*porPlaca, *porCodigo);
    // The plate lookup ignores case and the hyphen: abc-1d23 finds ABC1D23.
    EXPECT_EQ(operacoes.buscarPorPlaca(QStringLiteral("abc-1d23")), porPlaca);

    const auto sem = operacoes.buscarPorCodigo(QStringLiteral("TY34UI"));
    ASSERT_TRUE(sem);
    EXPECT_EQ(sem->id, semPlaca);
    // A voucher without plate is still found by its code, with an empty Placa.
    EXPECT_TRUE(sem->Placa.isEmpty());

    // Nothing for an unknown code or plate, nor for an empty plate (vouchers without plate
    // are never found by it), and a quote is only a character of the value.
    EXPECT_FALSE(operacoes.buscarPorCodigo(QStringLiteral("QW12EX")));
    // One character off from a stored plate finds nothing.
    EXPECT_FALSE(operacoes.buscarPorPlaca(QStringLiteral("ABC1D24")));
    // A blank plate finds nothing, even though TY34UI has an empty plate.
    EXPECT_FALSE(operacoes.buscarPorPlaca(QStringLiteral("  ")));
    EXPECT_FALSE(operacoes.buscarPorCodigo(QStringLiteral("\" OR \"\"=\"")));
    EXPECT_FALSE(operacoes.buscarPorPlaca(QStringLiteral("' OR 1=1 -- ")));
}

TEST_F(VendaVoucherTest, TheValueIsABrazilianAmountOfAtMostTwoDecimals)
{
    struct Caso
    {
        const char *texto;
        qint64 centavos; // -1: refused
        const char *titulo;
    };
    // The comma separates the cents and the dot groups thousands: 1.234,50 is 123450 cents and 0,5
    // is 50. A dot before two digits (12.50), a minus sign, three decimals, trailing letters and a
    // thirteen-digit amount are refused as DADOS INCORRETOS. Empty or blank input is FALTA DADOS
    // instead.
    const Caso casos[] = {
        {"12,50", 1250, nullptr},   {"1.234,50", 123450, nullptr}, {"0", 0, nullptr},
        {" 25 ", 2500, nullptr},    {"0,5", 50, nullptr},
        {"12.50", -1, "DADOS INCORRETOS"}, {"-1", -1, "DADOS INCORRETOS"}, {"-0,01", -1, "DADOS INCORRETOS"},
        {"abc", -1, "DADOS INCORRETOS"},   {"1,234", -1, "DADOS INCORRETOS"}, {"12,5x", -1, "DADOS INCORRETOS"},
        {"9999999999999", -1, "DADOS INCORRETOS"},
        {"", -1, "FALTA DADOS"},           {"   ", -1, "FALTA DADOS"},
    };
    for (const Caso &c : casos) {
        // Seeded with 99 units so a refusal can be seen to leave the value as it was.
        Money valor = Money::fromUnits(99);
        const auto falha = VendaVoucherOperacoes::lerValor(QString::fromUtf8(c.texto), valor);
        if (c.centavos >= 0) {
            EXPECT_FALSE(falha) << c.texto;
            EXPECT_EQ(valor, Money::fromCents(c.centavos)) << c.texto;
            continue;
        }
        ASSERT_TRUE(falha) << c.texto;
        EXPECT_EQ(falha->titulo, QString::fromUtf8(c.titulo)) << c.texto;
        EXPECT_FALSE(falha->texto.isEmpty()) << c.texto;
        EXPECT_EQ(falha->campo, "Valor");
        EXPECT_EQ(valor, Money::fromUnits(99)) << c.texto;
    }
    Money valor;
    // A null string is treated like an empty one and gets the missing-value message.
    EXPECT_EQ(VendaVoucherOperacoes::lerValor(QString(), valor)->texto, "Você deve digitar um VALOR.");
    // A dot used for the cents gets its own message with an example.
    EXPECT_EQ(VendaVoucherOperacoes::lerValor(QStringLiteral("12.50"), valor)->texto,
              "Use a vírgula para os centavos do VALOR (ex.: 12,50).");
}

TEST_F(VendaVoucherTest, TheSaleBecomesThePaymentInProgressOrChangesNothing)
{
    TPagamento pagamento;
    // Starting from an exit payment on movement 77 lets a refusal be seen to change nothing and a
    // success to overwrite both.
    pagamento.Modos = TPagamento::Saida;
    pagamento.IdMovimento = 77;

    // The fields are in the order IdVoucher, Codigo, Placa, Descricao, Valor. Id 0 is a new
    // voucher, and the description carries blanks that preparar must trim.
    VendaVoucherOperacoes::Venda venda{0, QStringLiteral("AB12CD"), QStringLiteral("ABC1D23"),
                                       QStringLiteral(" PRESENTE "), QStringLiteral("25,00")};
    // A refusal leaves the payment as it was.
    for (const auto &[campo, texto] : {std::pair{"Valor", ""}, std::pair{"Valor", "12.50"}}) {
        VendaVoucherOperacoes::Venda errada = venda;
        errada.Valor = QString::fromUtf8(texto);
        // Both the empty value and 12.50 are refused on the Valor field.
        const auto falha = VendaVoucherOperacoes::preparar(errada, pagamento);
        ASSERT_TRUE(falha);
        EXPECT_EQ(falha->campo, campo);
        EXPECT_EQ(pagamento.IdMovimento, 77);
    }
    VendaVoucherOperacoes::Venda curta = venda;
    curta.Codigo = QStringLiteral("AB12C");
    // A five-character code is refused on Codigo.
    EXPECT_EQ(VendaVoucherOperacoes::preparar(curta, pagamento)->campo, "Codigo");
    curta = venda;
    // Six characters are too short for a plate, so this is refused on Placa.
    curta.Placa = QStringLiteral("ABC123");
    EXPECT_EQ(VendaVoucherOperacoes::preparar(curta, pagamento)->campo, "Placa");
    // After four refusals the payment is still an exit.
    EXPECT_EQ(pagamento.Modos, int(TPagamento::Saida));

    // Success returns nothing and rewrites the payment as a voucher sale.
    ASSERT_FALSE(VendaVoucherOperacoes::preparar(venda, pagamento));
    EXPECT_EQ(pagamento.Modos, int(TPagamento::VendaVoucher));
    // The movement id is cleared, since the sale belongs to no stay.
    EXPECT_EQ(pagamento.IdMovimento, 0);
    EXPECT_EQ(pagamento.Venda.IdVoucher, 0);
    EXPECT_EQ(pagamento.Venda.Codigo, "AB12CD");
    EXPECT_EQ(pagamento.Venda.Placa, "ABC1D23");
    // The blanks around PRESENTE are trimmed.
    EXPECT_EQ(pagamento.Venda.Descricao, "PRESENTE");
    EXPECT_EQ(pagamento.Venda.Valor, Money::fromUnits(25));
    // The amount due is the sale value, 25,00 giving 25 units.
    EXPECT_EQ(pagamento.valorDevido(), Money::fromUnits(25));
    EXPECT_EQ(pagamento.FormaPgtoInicial, 1);

    // A recharge keeps the voucher's id and its plate as shown; zero goes on to the payment.
    VendaVoucherOperacoes::Venda recarga{41, QStringLiteral("QW12ER"), QString(), QString(), QStringLiteral("0")};
    // Zero is a valid value, so a recharge of nothing still becomes the payment.
    ASSERT_FALSE(VendaVoucherOperacoes::preparar(recarga, pagamento));
    EXPECT_EQ(pagamento.Venda.IdVoucher, 41);
    EXPECT_TRUE(pagamento.Venda.Placa.isEmpty());
    // Zero due.
    EXPECT_EQ(pagamento.valorDevido(), Money());
}
