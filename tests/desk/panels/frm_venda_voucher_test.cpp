/*
 * Sells and recharges vouchers through the voucher sale page of the attendance window, driven by
 * keys. SetUp grants the attendant the selling permission and reloads it. abre opens the page with
 * F5, digita types into whichever field holds the focus and presses Enter, and voucher seeds
 * existing vouchers. The tests follow how the page enables fields and moves the focus from code to
 * plate, description and value. They then read the payment page's TPagamento and the vouchers and
 * caixa rows left after paying.
 */
#include "common/widgets/tv_edit.h"
#include "desk/checkout/pagina_pagamento.h"
#include "desk/panels/pagina_venda_voucher.h"
#include "tests/desk/app/janela_atendimento_fixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// The voucher sale page of the attendance window, driven by keys by a user who may sell
// vouchers.
class VendaVoucherJanelaTest : public JanelaAtendimentoTest
{
protected:
    void SetUp() override
    {
        JanelaAtendimentoTest::SetUp();
        // Stops here so the steps below never run on a window the base SetUp failed to prepare.
        if (HasFatalFailure())
            return;
        QSqlQuery query(conexao.database());
        ASSERT_TRUE(query.exec("UPDATE usuarios SET PermissaoVouchersVender='Y' WHERE Usuario='ATENDENTE'"));
        // Reloads permissions so the change above takes effect for this window.
        janela->CarregaPermissoesUsuario(janela->usuario().id);
        pagina = janela->paginaVendaVoucher();
    }

    QWidget *foco() const { return QApplication::focusWidget(); }

    // F5 from the idle desk.
    void abre()
    {
        QTest::keyClick(janela->txtPlaca(), Qt::Key_F5);
        ASSERT_EQ(janela->paginaAtual(), DeskKeys::VendaVoucher);
        // A fatal failure here returns only from abre, and the test goes on.
        ASSERT_EQ(foco(), pagina->txtCodigo());
    }

    // Types into the focused field (over what is selected) and presses Enter.
    void digita(const QString &texto)
    {
        QWidget *campo = foco();
        ASSERT_NE(campo, nullptr);
        // Empty text sends only Enter, which checks what the page does with the field as it
        // stands.
        if (!texto.isEmpty())
            QTest::keyClicks(campo, texto);
        QTest::keyClick(campo, Qt::Key_Return);
    }

    int voucher(const QString &codigo, const QString &placa, const QString &saldo)
    {
        QSqlQuery query(conexao.database());
        query.prepare("INSERT INTO vouchers (Codigo, Placa, Descricao, SaldoAtual, ValorTotal) VALUES (?,?,'VALE',?,?)");
        // The same balance goes into both SaldoAtual and ValorTotal.
        for (const QVariant &v : {QVariant(codigo), QVariant(placa), QVariant(saldo), QVariant(saldo)})
            query.addBindValue(v);
        // EXPECT rather than ASSERT, since ASSERT cannot be used in a function returning int.
        EXPECT_TRUE(query.exec());
        return query.lastInsertId().toInt();
    }

    bool habilitados(std::initializer_list<QWidget *> campos) const
    {
        // std::all_of and std::none_of are both true on an empty list, so either helper passes
        // when given no widgets.
        return std::all_of(campos.begin(), campos.end(), [](QWidget *w) { return w->isEnabled(); });
    }
    bool desabilitados(std::initializer_list<QWidget *> campos) const
    {
        return std::none_of(campos.begin(), campos.end(), [](QWidget *w) { return w->isEnabled(); });
    }

    TPaginaVendaVoucher *pagina = nullptr;
};

} // namespace

TEST_F(VendaVoucherJanelaTest, ANewVoucherByKeysReachesThePaymentPageWithItsSale)
{
    abre();
    const QString codigo = pagina->txtCodigo()->text();
    EXPECT_EQ(codigo.size(), 6);
    // The fresh code is selected, so typing into the field replaces it.
    EXPECT_EQ(pagina->txtCodigo()->selectedText(), codigo);
    EXPECT_EQ(pagina->lblTitulo()->text(), "VENDA DE VOUCHER");
    EXPECT_EQ(pagina->txtSaldo()->text(), "0,00");
    EXPECT_EQ(pagina->txtValor()->text(), "0,00");
    EXPECT_TRUE(desabilitados({pagina->txtPlaca(), pagina->txtDescricao(), pagina->txtSaldo(), pagina->txtValor(),
                               pagina->btnOk()}));

    digita(QString()); // the fresh code is nobody's: the plate opens
    EXPECT_EQ(foco(), pagina->txtPlaca());
    EXPECT_TRUE(habilitados({pagina->lblPlaca(), pagina->txtPlaca()}));
    EXPECT_TRUE(desabilitados({pagina->txtCodigo(), pagina->btnBuscar()}));
    // Typed in lower case, the plate reaches the payment in upper case.
    digita(QStringLiteral("abc1d23"));
    EXPECT_EQ(foco(), pagina->txtDescricao());
    EXPECT_FALSE(pagina->txtPlaca()->isEnabled());
    EXPECT_TRUE(habilitados({pagina->txtValor(), pagina->btnOk()}));
    digita(QStringLiteral("vale presente"));
    EXPECT_EQ(foco(), pagina->txtValor());
    digita(QStringLiteral("25,00"));

    EXPECT_TRUE(mostradas.empty());
    ASSERT_EQ(janela->paginaAtual(), DeskKeys::Pagamento);
    const TPagamento &p = janela->paginaPagamento()->pagamento();
    EXPECT_EQ(p.Modos, int(TPagamento::VendaVoucher));
    // IdVoucher 0 marks a new voucher rather than a recharge.
    EXPECT_EQ(p.Venda.IdVoucher, 0);
    EXPECT_EQ(p.Venda.Codigo, codigo);
    EXPECT_EQ(p.Venda.Placa, "ABC1D23");
    EXPECT_EQ(p.Venda.Descricao, "VALE PRESENTE");
    EXPECT_EQ(p.Venda.Valor, Money::fromUnits(25));
    EXPECT_EQ(janela->paginaPagamento()->lblTitulo()->text(), "VOUCHER " + codigo);
    EXPECT_EQ(janela->paginaPagamento()->txtValor()->text(), "25,00");
    ASSERT_EQ(foco(), janela->paginaPagamento()->txtValor());

    // Enter closes it: the voucher is written with its balance and the cash entry is a sale.
    QTest::keyClick(janela->paginaPagamento()->txtValor(), Qt::Key_Return);
    EXPECT_TRUE(mostradas.empty());
    EXPECT_EQ(janela->paginaAtual(), DeskKeys::Entrada);
    EXPECT_EQ(valor("SELECT CONCAT(Codigo, '|', Placa, '|', Descricao, '|', SaldoAtual, '|', ValorTotal) FROM vouchers")
                  .toString(),
              codigo + "|ABC1D23|VALE PRESENTE|25.00|25.00");
    EXPECT_EQ(valor("SELECT CONCAT(Tipo, '|', Valor, '|', FormaPgto, '|', Descricao) FROM caixa").toString(),
              "6|25.00|1|VENDA VOUCHER " + codigo);
}

TEST_F(VendaVoucherJanelaTest, ShortCodesAndPlatesAndAMissingValueAreRefusedWhereTheyAreTyped)
{
    abre();
    // Five characters, on search and on leaving the field by Tab: refused, the focus stays.
    digita(QStringLiteral("AB12C"));
    ASSERT_EQ(mostradas.size(), 1u);
    EXPECT_EQ(mostradas[0].titulo, "DADOS INCORRETOS");
    EXPECT_EQ(mostradas[0].texto, "O CÓDIGO do voucher deve conter 6 CARACTERES.");
    EXPECT_EQ(foco(), pagina->txtCodigo());
    QTest::keyClick(pagina->txtCodigo(), Qt::Key_Tab);
    // Lets events posted by leaving the field run before the message count is checked.
    QCoreApplication::processEvents();
    ASSERT_EQ(mostradas.size(), 2u);
    EXPECT_EQ(mostradas[1].texto, "O CÓDIGO do voucher deve conter 6 CARACTERES.");
    EXPECT_EQ(foco(), pagina->txtCodigo());
    EXPECT_TRUE(pagina->txtCodigo()->isEnabled());

    // Six characters: the code is taken and the plate opens; a plate of six is refused.
    QTest::keyClick(pagina->txtCodigo(), Qt::Key_End);
    digita(QStringLiteral("D"));
    ASSERT_EQ(foco(), pagina->txtPlaca());
    EXPECT_EQ(pagina->txtCodigo()->text(), "AB12CD");
    // Six characters are refused as a plate, while the seven-character plates used in the other
    // tests are taken.
    digita(QStringLiteral("ABC123"));
    ASSERT_EQ(mostradas.size(), 3u);
    EXPECT_EQ(mostradas[2].texto, "Digite a PLACA corretamente.");
    EXPECT_EQ(foco(), pagina->txtPlaca());
    EXPECT_FALSE(pagina->txtDescricao()->isEnabled());
    QTest::keyClick(pagina->txtPlaca(), Qt::Key_Tab);
    QCoreApplication::processEvents();
    ASSERT_EQ(mostradas.size(), 4u);
    EXPECT_EQ(mostradas[3].texto, "Digite a PLACA corretamente.");
    EXPECT_EQ(foco(), pagina->txtPlaca());

    // No plate at all: a voucher without plate.
    QTest::keyClick(pagina->txtPlaca(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(pagina->txtPlaca(), Qt::Key_Backspace);
    digita(QString());
    EXPECT_EQ(foco(), pagina->txtDescricao());
    EXPECT_FALSE(pagina->txtSaldo()->isEnabled());
    digita(QString());
    // After Backspace the value is empty, so Enter asks for one.
    QTest::keyClick(pagina->txtValor(), Qt::Key_Backspace);
    digita(QString());
    ASSERT_EQ(mostradas.size(), 5u);
    EXPECT_EQ(mostradas[4].titulo, "FALTA DADOS");
    EXPECT_EQ(mostradas[4].texto, "Você deve digitar um VALOR.");
    EXPECT_EQ(foco(), pagina->txtValor());
    // A value written with a dot is refused as incorrect data, and the page stays open.
    digita(QStringLiteral("12.50"));
    ASSERT_EQ(mostradas.size(), 6u);
    EXPECT_EQ(mostradas[5].titulo, "DADOS INCORRETOS");
    EXPECT_EQ(janela->paginaAtual(), DeskKeys::VendaVoucher);

    // Esc returns to idle and forgets the sale.
    QTest::keyClick(pagina->txtValor(), Qt::Key_Escape);
    EXPECT_EQ(janela->paginaAtual(), DeskKeys::Entrada);
    EXPECT_TRUE(pagina->txtCodigo()->text().isEmpty());
    EXPECT_TRUE(pagina->txtValor()->text().isEmpty());
    EXPECT_EQ(pagina->idVoucher(), 0);
    EXPECT_EQ(foco(), janela->txtPlaca());
}

TEST_F(VendaVoucherJanelaTest, AVoucherFoundByCodeOrByPlateIsRecharged)
{
    // One voucher has no plate and is found by its code. The other is found by its plate.
    const int porCodigo = voucher("QW12ER", "", "10");
    const int porPlaca = voucher("TY34UI", "XYZ9K87", "2.5");

    abre();
    // Typed in lower case, the code still finds QW12ER.
    QTest::keyClicks(pagina->txtCodigo(), "qw12er");
    digita(QString());
    ASSERT_EQ(foco(), pagina->txtValor());
    EXPECT_EQ(pagina->idVoucher(), porCodigo);
    EXPECT_EQ(pagina->txtSaldo()->text(), "10,00");
    EXPECT_EQ(pagina->txtDescricao()->text(), "VALE");
    // A found voucher locks its code, plate and description, so only the value is typed.
    EXPECT_TRUE(desabilitados({pagina->txtCodigo(), pagina->txtPlaca(), pagina->txtDescricao()}));
    digita(QStringLiteral("5,50"));
    ASSERT_EQ(janela->paginaAtual(), DeskKeys::Pagamento);
    EXPECT_EQ(janela->paginaPagamento()->pagamento().Venda.IdVoucher, porCodigo);
    EXPECT_EQ(janela->paginaPagamento()->pagamento().Venda.Codigo, "QW12ER");
    // The amount due is the credit typed, 5,50, not the new balance.
    EXPECT_EQ(janela->paginaPagamento()->pagamento().valorDevido(), Money::fromUnitsAndCents(5, 50));
    QTest::keyClick(janela->paginaPagamento()->txtValor(), Qt::Key_Return);
    EXPECT_EQ(janela->paginaAtual(), DeskKeys::Entrada);
    // The credit is added to the balance; the voucher's original value stays.
    EXPECT_EQ(valor(QStringLiteral("SELECT CONCAT(SaldoAtual, '|', ValorTotal) FROM vouchers WHERE id=%1").arg(porCodigo))
                  .toString(),
              "15.50|10.00");
    // The recharge adds no voucher row: 10.00 + 5.50 = 15.50 lands on the existing one.
    EXPECT_EQ(valor("SELECT COUNT(*) FROM vouchers").toInt(), 2);
    EXPECT_EQ(valor("SELECT CONCAT(Tipo, '|', Valor) FROM caixa").toString(), "6|5.50");

    abre();
    // Enter on the fresh code opens the plate, and XYZ9K87 then finds voucher TY34UI.
    digita(QString());
    digita(QStringLiteral("XYZ9K87"));
    ASSERT_EQ(foco(), pagina->txtValor());
    EXPECT_EQ(pagina->idVoucher(), porPlaca);
    EXPECT_EQ(pagina->txtCodigo()->text(), "TY34UI");
    EXPECT_EQ(pagina->txtSaldo()->text(), "2,50");
    // The generate button starts a new voucher again.
    pagina->btnGerar()->click();
    EXPECT_EQ(pagina->idVoucher(), 0);
    EXPECT_EQ(foco(), pagina->txtCodigo());
    EXPECT_NE(pagina->txtCodigo()->text(), "TY34UI");
    EXPECT_TRUE(pagina->txtPlaca()->text().isEmpty());
    EXPECT_TRUE(mostradas.empty());
}

TEST_F(VendaVoucherJanelaTest, WithoutThePermissionF5DoesNothing)
{
    QSqlQuery query(conexao.database());
    ASSERT_TRUE(query.exec("UPDATE usuarios SET PermissaoVouchersVender='N' WHERE Usuario='ATENDENTE'"));
    // Reloads the permissions so the 'N' takes effect before F5.
    janela->CarregaPermissoesUsuario(janela->usuario().id);
    QTest::keyClick(janela->txtPlaca(), Qt::Key_F5);
    EXPECT_EQ(janela->paginaAtual(), DeskKeys::Entrada);
    EXPECT_TRUE(mostradas.empty());
}
