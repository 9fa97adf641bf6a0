/*
 * Register form for prepaid vouchers: code, description, plate and balance edits, plus a read-only
 * original value. mostraVoucher fills the fields inside preenchendo, and grava reads them back
 * directly. Every text change calls campoAlterado, and typing in the description is first
 * rewritten to storable upper case. A new voucher gets a proposed code only while the form is
 * inserting, and its original value stays hidden until it is saved.
 */
#include "desk/registers/frm_vouchers.h"

#include "common/caracteres_armazenaveis.h"
#include "common/database_connection.h"
#include "common/validacao_cadastro.h"
#include "common/widgets/tv_edit.h"
#include "desk/registers/campo_moeda.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

TFrmVouchers::TFrmVouchers(DatabaseConnection *conexao, QWidget *parent)
    : TFrmCadastro(tr("  VOUCHERS"), parent), m_conexao(conexao), m_txtCodigo(new TTVEdit(this)),
      m_txtDescricao(new QLineEdit(this)), m_txtPlaca(new TTVEdit(this)), m_txtSaldoAtual(new TCampoMoeda(this)),
      m_lblLegendaValorTotal(new QLabel(tr("Valor original"), this)), m_lblValorTotal(new QLabel(this))
{
    setObjectName(QStringLiteral("FrmVouchers"));
    // Object names double as column names, because campo() finds fields with findChild by this
    // name.
    m_txtCodigo->setObjectName(QStringLiteral("Codigo"));
    m_txtCodigo->setMaxLength(6);
    m_txtDescricao->setObjectName(QStringLiteral("Descricao"));
    m_txtDescricao->setMaxLength(40);
    m_txtPlaca->setObjectName(QStringLiteral("Placa"));
    m_txtPlaca->setMaxLength(8);
    m_txtSaldoAtual->setObjectName(QStringLiteral("SaldoAtual"));
    m_txtSaldoAtual->setMaximumWidth(140);
    m_lblValorTotal->setObjectName(QStringLiteral("lblValorTotal"));

    auto *campos = new QFormLayout;
    campos->addRow(tr("Código do voucher:"), m_txtCodigo);
    campos->addRow(tr("Descrição"), m_txtDescricao);
    campos->addRow(tr("Placa"), m_txtPlaca);
    campos->addRow(tr("Saldo atual"), m_txtSaldoAtual);
    campos->addRow(m_lblLegendaValorTotal, m_lblValorTotal);
    areaCampos()->addLayout(campos);
    areaCampos()->addStretch();

    // Every text of the form is upper case.
    connect(m_txtDescricao, &QLineEdit::textEdited, this, [this](const QString &texto) {
        // textEdited fires only on user typing, not on the setText below, so the rewrite does not
        // loop. The cursor is restored because setText moves it to the end.
        const int cursor = m_txtDescricao->cursorPosition();
        m_txtDescricao->setText(MaiusculasArmazenaveis(texto));
        m_txtDescricao->setCursorPosition(cursor);
    });
    // All four widgets are QLineEdit subclasses, so one textChanged connection covers them.
    // textChanged also fires on setText, including the upper-case rewrite.
    for (QLineEdit *edit : {static_cast<QLineEdit *>(m_txtCodigo), m_txtDescricao, static_cast<QLineEdit *>(m_txtPlaca),
                            static_cast<QLineEdit *>(m_txtSaldoAtual)})
        connect(edit, &QLineEdit::textChanged, this, &TFrmVouchers::campoAlterado);
    instalaEnter();
    resize(640, 300);
}

// Returns the child whose object name equals the column, or nullptr when there is none.
QWidget *TFrmVouchers::campo(const QString &coluna) const { return findChild<QWidget *>(coluna); }

QString TFrmVouchers::textoLinha(int linha) const
{
    const TVoucher &v = m_vouchers.at(linha);
    // The list shows "code - description".
    return v.Codigo + QStringLiteral(" - ") + v.Descricao;
}

void TFrmVouchers::carrega() { m_vouchers = VouchersOperacoes(m_conexao->database()).listar(); }

void TFrmVouchers::mostra(int linha) { mostraVoucher(m_vouchers.at(linha), false); }

void TFrmVouchers::mostraNovo()
{
    TVoucher v;
    // With an empty table the form only waits for "Incluir"; the code is drawn then.
    if (estado() == Estado::Inserindo)
        v.Codigo = VouchersOperacoes(m_conexao->database()).proporCodigo();
    // A new voucher hides the original value even when a code was proposed.
    mostraVoucher(v, true);
}

void TFrmVouchers::mostraVoucher(const TVoucher &v, bool novo)
{
    preenchendo([&] {
        m_txtCodigo->setText(v.Codigo);
        m_txtDescricao->setText(v.Descricao);
        m_txtPlaca->setText(v.Placa);
        m_txtSaldoAtual->setValor(v.SaldoAtual);
        // Set even while hidden, so the label never keeps the previous voucher's value.
        m_lblValorTotal->setText(v.ValorTotal.toString());
        // The original value exists once the voucher has been saved.
        m_lblLegendaValorTotal->setVisible(!novo);
        m_lblValorTotal->setVisible(!novo);
    });
}

std::optional<TFalhaCadastro> TFrmVouchers::grava(bool novo, int *linhaGravada)
{
    // When editing, v starts from the stored voucher, so id and ValorTotal are kept. Code,
    // description and plate are taken exactly as typed.
    TVoucher v = novo || linhaAtual() < 0 ? TVoucher{} : m_vouchers.at(linhaAtual());
    v.Codigo = m_txtCodigo->text();
    v.Descricao = m_txtDescricao->text();
    v.Placa = m_txtPlaca->text();
    const std::optional<Money> saldo = m_txtSaldoAtual->valor();
    // An unreadable balance stops the save before the database is touched, and the failure names
    // the SaldoAtual column.
    if (!saldo)
        return ValidacaoCadastro::valorInvalido(tr("Saldo atual"), QStringLiteral("SaldoAtual"));
    v.SaldoAtual = *saldo;
    if (auto falha = VouchersOperacoes(m_conexao->database()).gravar(v))
        return falha;
    carrega();
    *linhaGravada = posicaoDoId(m_vouchers, v.id);
    return std::nullopt;
}

// Returns true once the user confirms, after excluir is called.
bool TFrmVouchers::exclui(int linha)
{
    const TVoucher &v = m_vouchers.at(linha);
    if (!confirmaExclusao(v.Descricao))
        return false;
    VouchersOperacoes(m_conexao->database()).excluir(v.id);
    return true;
}

QList<QWidget *> TFrmVouchers::ordemEnter() const
{
    // Enter follows the form's top-to-bottom order.
    return {m_txtCodigo, m_txtDescricao, m_txtPlaca, m_txtSaldoAtual};
}
