/*
 * Runs the voucher sale page as a chain of fields that open one after another. Abre proposes a
 * fresh code. Busca either loads the voucher with that code (carrega) or opens the plate field.
 * confirmaPlaca either loads the voucher bound to that plate or opens the fields of a new voucher
 * (abreNovo). OK (confirma) turns the fields into a TPagamento through
 * VendaVoucherOperacoes::preparar and emits it. Refusals arrive as TFalhaCadastro, which recusa
 * shows before refocusing the field it names. While the page moves the focus itself, m_mudandoFoco
 * is set through MudancaDeFoco, so the event filter does not take those moves for the operator
 * leaving a field.
 */
#include "desk/panels/pagina_venda_voucher.h"

#include "common/widgets/tv_edit.h"
#include "desk/panels/venda_voucher_operacoes.h"

#include <QEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

namespace {

// Marks the page's own focus moves, so that leaving a field by them is not taken for the
// operator's.
class MudancaDeFoco
{
public:
    // The earlier value is saved and restored, so nested uses stay correct: Abre sets the flag
    // (before: false), its Limpa sets it again (before: true) and leaves it true, and only the end
    // of Abre restores false.
    explicit MudancaDeFoco(bool &marca) : m_marca(marca), m_antes(marca) { m_marca = true; }
    ~MudancaDeFoco() { m_marca = m_antes; }

private:
    bool &m_marca;
    bool m_antes;
};

} // namespace

TPaginaVendaVoucher::TPaginaVendaVoucher(QWidget *pagina, QObject *parent) : QObject(parent), m_pagina(pagina)
{
    const auto rotulo = [pagina](const QString &nome, const QString &texto) {
        auto *label = new QLabel(texto, pagina);
        label->setObjectName(nome);
        return label;
    };
    // The code and the plate refuse spaces; the description allows them.
    const auto campo = [pagina](const QString &nome, int maximo, bool espacos) {
        auto *edit = new TTVEdit(pagina);
        edit->setObjectName(nome);
        edit->setMaxLength(maximo);
        edit->setAllowSpaces(espacos);
        return edit;
    };
    const auto botao = [pagina](const QString &nome, const QString &texto) {
        auto *button = new QPushButton(texto, pagina);
        button->setObjectName(nome);
        // The keys drive the page; a click must not take the focus from the field being typed.
        button->setFocusPolicy(Qt::NoFocus);
        return button;
    };

    m_lblTitulo = rotulo(QStringLiteral("lblTituloVendaVoucher"), tr("VENDA DE VOUCHER"));
    m_lblCodigo = rotulo(QStringLiteral("lblVendaVoucherCodigo"), tr("Código"));
    // Six at most here, and conferirCodigo asks for six at least, so a code has exactly six
    // characters.
    m_txtCodigo = campo(QStringLiteral("txtVendaVoucherCodigo"), 6, false);
    m_btnBuscar = botao(QStringLiteral("btnVendaVoucherBuscar"), tr("Buscar"));
    m_btnGerar = botao(QStringLiteral("btnVendaVoucherGerar"), tr("Gerar código"));
    m_lblPlaca = rotulo(QStringLiteral("lblVendaVoucherPlaca"), tr("Placa (opcional)"));
    m_txtPlaca = campo(QStringLiteral("txtVendaVoucherPlaca"), 8, false);
    m_lblDescricao = rotulo(QStringLiteral("lblVendaVoucherDescricao"), tr("Descrição"));
    m_txtDescricao = campo(QStringLiteral("txtVendaVoucherDescricao"), 40, true);
    m_lblSaldo = rotulo(QStringLiteral("lblVendaVoucherSaldo"), tr("Saldo atual"));
    // The balance is for display only: it is never typed into and never focused.
    m_txtSaldo = new QLineEdit(pagina);
    m_txtSaldo->setObjectName(QStringLiteral("txtVendaVoucherSaldo"));
    m_txtSaldo->setReadOnly(true);
    m_txtSaldo->setFocusPolicy(Qt::NoFocus);
    m_txtSaldo->setAlignment(Qt::AlignRight);
    m_lblValor = rotulo(QStringLiteral("lblVendaVoucherValor"), tr("Valor"));
    m_txtValor = new QLineEdit(pagina);
    m_txtValor->setObjectName(QStringLiteral("txtVendaVoucherValor"));
    m_txtValor->setAlignment(Qt::AlignRight);
    m_txtValor->setMaxLength(20);
    m_btnOk = botao(QStringLiteral("btnVendaVoucherOk"), tr("OK"));

    connect(m_txtCodigo, &QLineEdit::returnPressed, this, &TPaginaVendaVoucher::Busca);
    connect(m_btnBuscar, &QPushButton::clicked, this, &TPaginaVendaVoucher::Busca);
    // Generating a code is a fresh start: Abre clears the whole sale before it proposes the code.
    connect(m_btnGerar, &QPushButton::clicked, this, &TPaginaVendaVoucher::Abre);
    connect(m_txtPlaca, &QLineEdit::returnPressed, this, &TPaginaVendaVoucher::confirmaPlaca);
    connect(m_txtDescricao, &QLineEdit::returnPressed, this, [this] {
        MudancaDeFoco propria(m_mudandoFoco);
        m_txtValor->setFocus();
        m_txtValor->selectAll();
    });
    // OK stays disabled until abreNovo or carrega, so Enter in the value field does nothing before
    // then.
    connect(m_txtValor, &QLineEdit::returnPressed, this, [this] {
        if (m_btnOk->isEnabled())
            m_btnOk->click();
    });
    connect(m_btnOk, &QPushButton::clicked, this, &TPaginaVendaVoucher::confirma);
    // Only these two fields advance the page when they are left, so only they are watched.
    m_txtCodigo->installEventFilter(this);
    m_txtPlaca->installEventFilter(this);
    // Every field starts empty and disabled until Abre runs.
    Limpa();
}

void TPaginaVendaVoucher::Limpa()
{
    MudancaDeFoco propria(m_mudandoFoco);
    m_idVoucher = 0;
    m_placaConfirmada = false;
    // The casts give the initializer list a single element type, since it mixes TTVEdit and
    // QLineEdit pointers.
    for (QLineEdit *edit : {static_cast<QLineEdit *>(m_txtCodigo), static_cast<QLineEdit *>(m_txtPlaca),
                            static_cast<QLineEdit *>(m_txtDescricao), m_txtSaldo, m_txtValor}) {
        edit->clear();
        edit->setEnabled(false);
    }
    m_lblPlaca->setEnabled(false);
    m_btnBuscar->setEnabled(false);
    m_btnOk->setEnabled(false);
}

void TPaginaVendaVoucher::Abre()
{
    MudancaDeFoco propria(m_mudandoFoco);
    Limpa();
    m_txtCodigo->setEnabled(true);
    m_btnBuscar->setEnabled(true);
    m_txtCodigo->setText(VendaVoucherOperacoes(m_ambiente.conexao()).novoCodigo());
    // Both amounts start at Money's default value, shown through its own formatting.
    m_txtSaldo->setText(Money().toString());
    m_txtValor->setText(Money().toString());
    m_txtCodigo->setFocus();
    m_txtCodigo->selectAll();
}

void TPaginaVendaVoucher::Busca()
{
    // A search deferred by the event filter can arrive after Enter has already searched and locked
    // the code; a disabled field means there is nothing left to do.
    if (!m_txtCodigo->isEnabled())
        return;
    MudancaDeFoco propria(m_mudandoFoco);
    // A refused code leaves the field open, and recusa refocuses it.
    if (auto falha = VendaVoucherOperacoes::conferirCodigo(m_txtCodigo->text())) {
        recusa(*falha);
        return;
    }
    m_txtCodigo->setText(m_txtCodigo->text().trimmed());
    // A code that already exists means a recharge of that voucher; otherwise the code is kept for
    // a new voucher.
    if (const auto voucher = VendaVoucherOperacoes(m_ambiente.conexao()).buscarPorCodigo(m_txtCodigo->text())) {
        carrega(*voucher);
        return;
    }
    m_lblPlaca->setEnabled(true);
    m_txtPlaca->setEnabled(true);
    m_txtPlaca->setFocus();
    travaCodigo();
}

void TPaginaVendaVoucher::confirmaPlaca()
{
    if (!m_txtPlaca->isEnabled())
        return;
    MudancaDeFoco propria(m_mudandoFoco);
    const QString placa = m_txtPlaca->text().trimmed();
    // An empty plate skips both the check and the lookup: the new voucher has no plate.
    if (!placa.isEmpty()) {
        if (auto falha = VendaVoucherOperacoes::conferirPlaca(placa)) {
            recusa(*falha);
            return;
        }
        // A plate already bound to a voucher leads to a recharge of that voucher rather than a
        // second voucher.
        if (const auto voucher = VendaVoucherOperacoes(m_ambiente.conexao()).buscarPorPlaca(placa)) {
            carrega(*voucher);
            return;
        }
    }
    m_txtPlaca->setText(placa);
    // Once the plate is confirmed, leaving the plate field no longer reruns confirmaPlaca.
    m_placaConfirmada = true;
    abreNovo();
}

void TPaginaVendaVoucher::abreNovo()
{
    // An id of 0 tells preparar the voucher is new, so the plate is checked again there.
    m_idVoucher = 0;
    m_txtDescricao->setEnabled(true);
    m_txtValor->setEnabled(true);
    m_btnOk->setEnabled(true);
    m_txtSaldo->setEnabled(false);
    // The focus moves to the description before the plate field, which may hold it, is disabled.
    m_txtDescricao->setFocus();
    m_txtDescricao->end(false);
    m_txtPlaca->setEnabled(false);
    m_lblPlaca->setEnabled(false);
    travaCodigo();
}

void TPaginaVendaVoucher::carrega(const TVoucher &voucher)
{
    // An existing voucher: its row fills the fields, and only the value and OK stay open. The
    // plate counts as confirmed.
    m_idVoucher = voucher.id;
    m_placaConfirmada = true;
    m_txtCodigo->setText(voucher.Codigo);
    m_txtPlaca->setText(voucher.Placa);
    m_txtDescricao->setText(voucher.Descricao);
    m_txtSaldo->setText(voucher.SaldoAtual.toString());
    m_txtSaldo->setEnabled(true);
    m_txtValor->setEnabled(true);
    m_btnOk->setEnabled(true);
    // The focus moves to the value before the fields that may hold it are disabled.
    m_txtValor->setFocus();
    m_txtValor->selectAll();
    travaCodigo();
    m_txtPlaca->setEnabled(false);
    m_lblPlaca->setEnabled(false);
    m_txtDescricao->setEnabled(false);
}

void TPaginaVendaVoucher::travaCodigo()
{
    m_txtCodigo->setEnabled(false);
    m_btnBuscar->setEnabled(false);
}

void TPaginaVendaVoucher::confirma()
{
    if (!m_btnOk->isEnabled())
        return;
    // The fields are read as they stand when OK is pressed; preparar writes to pagamento only when
    // nothing is refused.
    const VendaVoucherOperacoes::Venda venda{m_idVoucher, m_txtCodigo->text(), m_txtPlaca->text(),
                                             m_txtDescricao->text(), m_txtValor->text()};
    TPagamento pagamento;
    if (auto falha = VendaVoucherOperacoes::preparar(venda, pagamento)) {
        // Only the refusal moves the focus, so only it is marked as the page's own move.
        MudancaDeFoco propria(m_mudandoFoco);
        recusa(*falha);
        return;
    }
    emit pagamentoSolicitado(pagamento);
}

void TPaginaVendaVoucher::recusa(const TFalhaCadastro &falha)
{
    m_ambiente.mensagem(2, falha.titulo, falha.texto);
    // A field name other than the code or the plate falls back to the value field.
    QLineEdit *campo = falha.campo == QLatin1String(VendaVoucherOperacoes::CampoCodigo)  ? m_txtCodigo
                       : falha.campo == QLatin1String(VendaVoucherOperacoes::CampoPlaca) ? m_txtPlaca
                                                                                         : m_txtValor;
    // A locked field is not refocused; the focus stays where it is.
    if (!campo->isEnabled())
        return;
    campo->setFocus();
    campo->selectAll();
}

bool TPaginaVendaVoucher::saidaDoOperador(QObject *campo, QEvent *event) const
{
    if (event->type() != QEvent::FocusOut || m_mudandoFoco)
        return false;
    // A dialog taking the focus, or the page going away, is no leaving of the field.
    const Qt::FocusReason motivo = static_cast<QFocusEvent *>(event)->reason();
    // Losing the focus to another window or a popup, such as the refusal message, is not the
    // operator leaving.
    if (motivo == Qt::ActiveWindowFocusReason || motivo == Qt::PopupFocusReason)
        return false;
    auto *widget = static_cast<QWidget *>(campo);
    return widget->isEnabled() && widget->isVisible() && m_pagina->isVisible();
}

bool TPaginaVendaVoucher::eventFilter(QObject *watched, QEvent *event)
{
    // Leaving the code or the plate field takes the step Enter takes, so that the page never
    // stands with every field closed; a refusal brings the focus back. Run once the focus has
    // settled, not inside its change.
    if (saidaDoOperador(watched, event)) {
        // singleShot(0) runs the step after the focus change has finished. The plate is acted on
        // only while it is not yet confirmed.
        if (watched == m_txtCodigo)
            QTimer::singleShot(0, this, &TPaginaVendaVoucher::Busca);
        else if (watched == m_txtPlaca && !m_placaConfirmada)
            QTimer::singleShot(0, this, &TPaginaVendaVoucher::confirmaPlaca);
    }
    return QObject::eventFilter(watched, event);
}

void TPaginaVendaVoucher::Posiciona(int largura, int alturaLinha, int espaco)
{
    QFont grande = m_lblTitulo->font();
    // Example: alturaLinha 30 gives a 15 px bold title, 10 px labels and 12 px field text.
    grande.setPixelSize(std::max(12, alturaLinha / 2));
    grande.setBold(true);
    m_lblTitulo->setFont(grande);
    QFont texto = grande;
    texto.setBold(false);
    texto.setPixelSize(std::max(10, alturaLinha / 3));
    QFont campo = grande;
    campo.setPixelSize(std::max(10, alturaLinha * 2 / 5));

    m_lblTitulo->setGeometry(0, 0, largura, alturaLinha);
    // Example: width 900 gives 300 px fields; the label height is max(14, 15) = 15, and each row
    // then advances 15 + 30 + espaco.
    const int larguraCampo = std::max(120, largura / 3);
    const int alturaRotulo = std::max(14, alturaLinha / 2);
    int topo = alturaLinha + espaco;
    const auto linha = [&](QLabel *rotulo, QWidget *edit, int larguraEdit) {
        rotulo->setFont(texto);
        rotulo->setGeometry(0, topo, larguraCampo, alturaRotulo);
        edit->setFont(campo);
        edit->setGeometry(0, topo + alturaRotulo, larguraEdit, alturaLinha);
        topo += alturaRotulo + alturaLinha + espaco;
    };
    // All three buttons share one width: at least a third of a field, widened to the longest
    // caption plus espaco on each side.
    int larguraBotao = std::max(80, larguraCampo / 3);
    for (QPushButton *b : {m_btnBuscar, m_btnGerar, m_btnOk}) {
        b->setFont(texto);
        larguraBotao = std::max(larguraBotao, QFontMetrics(texto).horizontalAdvance(b->text()) + 2 * espaco);
    }
    // Taken before linha advances topo, so the buttons line up with the code field rather than
    // with its label.
    const int topoCodigo = topo + alturaRotulo;
    linha(m_lblCodigo, m_txtCodigo, larguraCampo / 2);
    m_btnBuscar->setGeometry(larguraCampo / 2 + espaco, topoCodigo, larguraBotao, alturaLinha);
    // right() is the last pixel of Buscar, so + 1 starts just past it.
    m_btnGerar->setGeometry(m_btnBuscar->geometry().right() + 1 + espaco, topoCodigo, larguraBotao, alturaLinha);
    linha(m_lblPlaca, m_txtPlaca, larguraCampo / 2);
    // The description is twice a field's width to take its 40 characters.
    linha(m_lblDescricao, m_txtDescricao, larguraCampo * 2);
    linha(m_lblSaldo, m_txtSaldo, larguraCampo / 2);
    // Taken the same way, so OK sits beside the value field.
    const int topoValor = topo + alturaRotulo;
    linha(m_lblValor, m_txtValor, larguraCampo / 2);
    m_btnOk->setGeometry(larguraCampo / 2 + espaco, topoValor, larguraBotao, alturaLinha);
}
