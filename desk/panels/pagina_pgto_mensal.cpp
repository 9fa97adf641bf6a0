/*
 * The subscriber fee page of the desk. It is a QObject that builds its panel inside the page
 * widget it is given and gets its connection and message dialog from m_ambiente. A search fills
 * the list and m_ids row by row. Choosing a row loads the fee into m_mensal and shows it. Typing
 * the fine recomputes the total, and Pay checks everything through PagamentoMensalOperacoes before
 * emitting pagamentoSolicitado with the filled payment. An event filter drives the keyboard flow:
 * search, list, history, fine, pay.
 */
#include "desk/panels/pagina_pgto_mensal.h"

#include "common/database_connection.h"
#include "common/widgets/tv_edit.h"
#include "common/widgets/windows_color.h"
#include "desk/panels/pagamento_mensal_operacoes.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// The background of a history that belongs to a posting already stored.
constexpr int CorSomenteLeitura = 16316664;

// Accepts both the main Return key and the keypad Enter.
bool ehEnter(const QKeyEvent *tecla) { return tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter; }

// Amount fields are right-aligned. Read-only ones also refuse focus so that Tab skips them; the
// fine is the one field built editable.
QLineEdit *campoValor(const QString &nome, QWidget *pai, bool somenteLeitura = true)
{
    auto *campo = new QLineEdit(pai);
    campo->setObjectName(nome);
    campo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    campo->setReadOnly(somenteLeitura);
    if (somenteLeitura)
        campo->setFocusPolicy(Qt::NoFocus);
    return campo;
}

} // namespace

// The grid has rows for the title, search with its button, the list, the history label, the
// history, six amount labels, their fields, and finally the Pay button spanning the last two
// columns.
TPaginaPgtoMensal::TPaginaPgtoMensal(QWidget *pagina, QObject *parent) : QObject(parent)
{
    m_painel = new QWidget(pagina);
    m_painel->setObjectName(QStringLiteral("pnlPgtoMensal"));

    m_lblTitulo = new QLabel(tr("PAGAMENTO DE MENSALISTAS"), m_painel);
    m_lblTitulo->setObjectName(QStringLiteral("lblTituloPgtoMensal"));
    m_txtBusca = new TTVEdit(m_painel);
    m_txtBusca->setObjectName(QStringLiteral("txtPgtoMensalistaNomePlaca"));
    m_txtBusca->setAllowSpaces(true);
    m_txtBusca->setPlaceholder(tr("NOME OU PLACA"));
    m_btnBuscar = new QPushButton(tr("Buscar"), m_painel);
    m_btnBuscar->setObjectName(QStringLiteral("btnPgtoMensalistaBuscar"));
    m_btnBuscar->setFocusPolicy(Qt::NoFocus);
    m_lstLista = new QListWidget(m_painel);
    m_lstLista->setObjectName(QStringLiteral("lstPgtoMensalistasLista"));
    m_txtHistorico = new QPlainTextEdit(m_painel);
    m_txtHistorico->setObjectName(QStringLiteral("txtPgtoMensalistasHistorico"));
    m_txtHistorico->setTabChangesFocus(true);
    m_txtVencimento = new QLineEdit(m_painel);
    m_txtVencimento->setObjectName(QStringLiteral("txtPgtoMensalistaVencimento"));
    // The mask matches the dd/MM text that mostraMensalidade writes.
    m_txtVencimento->setInputMask(QStringLiteral("99/99"));
    m_txtVencimento->setReadOnly(true);
    m_txtValor = campoValor(QStringLiteral("txtPgtoMensalistasValor"), m_painel);
    // This overrides the NoFocus from campoValor; limpaMensalidade and mostraMensalidade set this
    // field's focus policy again later.
    m_txtValor->setFocusPolicy(Qt::StrongFocus);
    m_txtAcrescimo = campoValor(QStringLiteral("txtPgtoMensalistasAcrescimo"), m_painel);
    m_txtDesconto = campoValor(QStringLiteral("txtPgtoMensalistasDesconto"), m_painel);
    m_txtMulta = campoValor(QStringLiteral("txtPgtoMensalistasMulta"), m_painel, false);
    m_txtTotal = campoValor(QStringLiteral("txtPgtoMensalistasTotal"), m_painel);
    m_btnPagar = new QPushButton(tr("Pagar"), m_painel);
    m_btnPagar->setObjectName(QStringLiteral("btnPgtoMensalistaPagar"));

    auto *grade = new QGridLayout(m_painel);
    grade->setContentsMargins(0, 0, 0, 0);
    grade->addWidget(m_lblTitulo, 0, 0, 1, 6);
    grade->addWidget(m_txtBusca, 1, 0, 1, 5);
    grade->addWidget(m_btnBuscar, 1, 5);
    grade->addWidget(m_lstLista, 2, 0, 1, 6);
    grade->addWidget(new QLabel(tr("Histórico") + QStringLiteral(" ") + tr("(Shift + Enter: Nova linha)"), m_painel), 3, 0, 1, 6);
    grade->addWidget(m_txtHistorico, 4, 0, 1, 6);
    const QList<QPair<QString, QLineEdit *>> valores{
        {tr("Vencimento"), m_txtVencimento}, {tr("Valor"), m_txtValor}, {tr("Acréscimo"), m_txtAcrescimo},
        {tr("Desconto"), m_txtDesconto},     {tr("Multa"), m_txtMulta}, {tr("Total"), m_txtTotal}};
    // Each label sits above its field, in columns 0 to 5 in the order of the list.
    for (int i = 0; i < valores.size(); ++i) {
        grade->addWidget(new QLabel(valores[i].first, m_painel), 5, i);
        grade->addWidget(valores[i].second, 6, i);
    }
    grade->addWidget(m_btnPagar, 7, 4, 1, 2);
    // Extra height is shared between the list and the history in a 3 to 2 ratio.
    grade->setRowStretch(2, 3);
    grade->setRowStretch(4, 2);

    // The event filter below handles these objects' keys: Enter in each of them, and the character
    // filter of the fine.
    for (QObject *campo : {static_cast<QObject *>(m_txtBusca), static_cast<QObject *>(m_lstLista),
                           static_cast<QObject *>(m_txtHistorico), static_cast<QObject *>(m_txtMulta),
                           static_cast<QObject *>(m_btnPagar)})
        campo->installEventFilter(this);
    connect(m_btnBuscar, &QPushButton::clicked, this, &TPaginaPgtoMensal::Buscar);
    connect(m_lstLista, &QListWidget::itemDoubleClicked, this, &TPaginaPgtoMensal::Escolher);
    // The total follows both each keystroke and the end of editing in the fine field.
    connect(m_txtMulta, &QLineEdit::textChanged, this, &TPaginaPgtoMensal::RecalculaPgtoMensalista);
    connect(m_txtMulta, &QLineEdit::editingFinished, this, &TPaginaPgtoMensal::RecalculaPgtoMensalista);
    connect(m_btnPagar, &QPushButton::clicked, this, &TPaginaPgtoMensal::Pagar);
    // Starting empty puts the zero text in every amount field.
    Limpa();
}

// Sizes follow the row height. For example, alturaLinha 48 gives a 16 px body font, a 24 px bold
// title and 32 px minimum heights; alturaLinha 30 gives 12 px (the floor) and 15 px. The grid
// spacing is half of espaco.
void TPaginaPgtoMensal::Posiciona(int largura, int altura, int alturaLinha, int espaco)
{
    QFont fonte = m_painel->font();
    fonte.setPixelSize(std::max(12, alturaLinha / 3));
    m_painel->setFont(fonte);
    QFont titulo = fonte;
    titulo.setPixelSize(std::max(12, alturaLinha / 2));
    titulo.setBold(true);
    m_lblTitulo->setFont(titulo);
    for (QWidget *w : {static_cast<QWidget *>(m_txtBusca), static_cast<QWidget *>(m_btnBuscar),
                       static_cast<QWidget *>(m_btnPagar)})
        w->setMinimumHeight(alturaLinha * 2 / 3);
    static_cast<QGridLayout *>(m_painel->layout())->setSpacing(espaco / 2);
    m_painel->setGeometry(0, 0, largura, altura);
}

void TPaginaPgtoMensal::Abre()
{
    focaBusca();
}

// Clears the search text as well as the chosen fee, the list and the amounts.
void TPaginaPgtoMensal::Limpa()
{
    m_txtBusca->clear();
    limpaMensalidade();
}

// Empties the list and m_ids together so that list rows and ids stay aligned. It also makes the
// history editable again with the panel's own colours and restores focus to the fields that an
// open posting had locked.
void TPaginaPgtoMensal::limpaMensalidade()
{
    m_ids.clear();
    m_mensal = TPagamentoMensalidade();
    m_lstLista->clear();
    m_txtHistorico->clear();
    m_txtHistorico->setReadOnly(false);
    m_txtHistorico->setPalette(m_painel->palette());
    m_txtVencimento->clear();
    for (QWidget *campo : {static_cast<QWidget *>(m_txtHistorico), static_cast<QWidget *>(m_txtVencimento),
                           static_cast<QWidget *>(m_txtValor)})
        campo->setFocusPolicy(Qt::StrongFocus);
    // Every amount field, the fine included, shows the text of a zero Money.
    const QString zero = Money().toString();
    for (QLineEdit *campo : {m_txtValor, m_txtAcrescimo, m_txtDesconto, m_txtMulta, m_txtTotal})
        campo->setText(zero);
}

// Every message of this page goes out with the same first argument, 2.
void TPaginaPgtoMensal::mensagem(const QString &titulo, const QString &texto)
{
    m_ambiente.mensagem(2, titulo, texto);
}

void TPaginaPgtoMensal::focaBusca()
{
    m_txtBusca->setFocus();
    m_txtBusca->selectAll();
}

void TPaginaPgtoMensal::focaMulta()
{
    m_txtMulta->setFocus();
    m_txtMulta->selectAll();
}

// A new search drops the fee chosen before, so only a subscriber it finds can be paid.
void TPaginaPgtoMensal::Buscar()
{
    // A new search drops the fee chosen before: only a subscriber it finds can be paid.
    limpaMensalidade();
    const QList<TMensalistaEncontrado> encontrados =
        PagamentoMensalOperacoes(m_ambiente.conexao()).Buscar(m_txtBusca->text());
    // With nothing found, the search text is cleared so the next try starts fresh.
    if (encontrados.isEmpty()) {
        mensagem(tr("BUSCA"), tr("Nenhum mensalista ativo encontrado."));
        m_txtBusca->clear();
        m_txtBusca->setFocus();
        return;
    }
    for (const TMensalistaEncontrado &e : encontrados) {
        m_lstLista->addItem(e.linha());
        // m_ids gets the id of each row in list order; Escolher reads it by the current row.
        m_ids << e.Id;
    }
    m_lstLista->setCurrentRow(0);
    // A single match is chosen at once without waiting for Enter or a double-click.
    if (encontrados.size() == 1) {
        Escolher();
        return;
    }
    m_lstLista->setFocus();
}

void TPaginaPgtoMensal::Escolher()
{
    const int linha = m_lstLista->currentRow();
    // With no valid current row the id is 0, and Escolher in the operations refuses it with its
    // select-subscriber message.
    const int id = linha >= 0 && linha < m_ids.size() ? m_ids.at(linha) : 0;
    TPagamentoMensalidade escolhido;
    const auto recusa = PagamentoMensalOperacoes(m_ambiente.conexao()).Escolher(id, escolhido);
    // On refusal m_mensal keeps whatever it held before; it is replaced only by a successful
    // choice.
    if (recusa) {
        mensagem(recusa->Titulo, recusa->Texto);
        m_txtBusca->setFocus();
        return;
    }
    m_mensal = escolhido;
    mostraMensalidade();
}

void TPaginaPgtoMensal::mostraMensalidade()
{
    const bool emAberto = m_mensal.IdLancamento > 0;
    // Stored histories use \r\n line breaks and the editor uses \n, so the breaks are converted
    // for display.
    m_txtHistorico->setPlainText(QString(m_mensal.Historico).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    m_txtHistorico->setReadOnly(emAberto);
    QPalette cores = m_painel->palette();
    if (emAberto)
        cores.setColor(QPalette::Base, colorFromWindows(CorSomenteLeitura));
    m_txtHistorico->setPalette(cores);
    m_txtVencimento->setText(m_mensal.Vencimento.toString(QStringLiteral("dd/MM")));
    m_txtValor->setText(m_mensal.Valor.toString());
    m_txtAcrescimo->setText(m_mensal.Acrescimo.toString());
    m_txtDesconto->setText(m_mensal.Desconto.toString());
    // The fine restarts at zero for each chosen fee, and the total shown comes from total() of the
    // fee.
    m_txtMulta->setText(Money().toString());
    m_txtTotal->setText(m_mensal.total().toString());
    // An open posting is paid as it stands: only the fine is typed.
    const Qt::FocusPolicy politica = emAberto ? Qt::NoFocus : Qt::StrongFocus;
    for (QWidget *campo : {static_cast<QWidget *>(m_txtHistorico), static_cast<QWidget *>(m_txtVencimento),
                           static_cast<QWidget *>(m_txtValor)})
        campo->setFocusPolicy(politica);
    if (emAberto) {
        focaMulta();
    } else {
        m_txtHistorico->setFocus();
        m_txtHistorico->moveCursor(QTextCursor::End);
    }
}

void TPaginaPgtoMensal::RecalculaPgtoMensalista()
{
    const std::optional<Money> total = PagamentoMensalOperacoes::RecalculaPgtoMensalista(
        m_txtValor->text(), m_txtMulta->text(), m_txtAcrescimo->text(), m_txtDesconto->text());
    // When any text is not an amount, the total keeps its previous value rather than showing a
    // wrong sum.
    if (total)
        m_txtTotal->setText(total->toString());
}

void TPaginaPgtoMensal::Pagar()
{
    TPagamento pagamento;
    const auto recusa = PagamentoMensalOperacoes(m_ambiente.conexao())
                            .Pagar(m_mensal, m_txtHistorico->toPlainText(), m_txtMulta->text(), pagamento);
    if (recusa) {
        mensagem(recusa->Titulo, recusa->Texto);
        // A bad fine sends the focus back to the fine with its text selected; every other refusal
        // returns the focus to the search.
        if (recusa->Campo == PagamentoMensalOperacoes::Recusa::Multa)
            focaMulta();
        else
            m_txtBusca->setFocus();
        return;
    }
    // The page is not cleared here; the chosen fee stays on screen after the request is emitted.
    emit pagamentoSolicitado(pagamento);
}

bool TPaginaPgtoMensal::eventFilter(QObject *watched, QEvent *event)
{
    // Only key presses are handled; every other event goes to the base filter.
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    auto *tecla = static_cast<QKeyEvent *>(event);
    const bool enter = ehEnter(tecla);
    if (watched == m_txtBusca && enter) {
        Buscar();
        return true;
    }
    if (watched == m_lstLista && enter) {
        Escolher();
        return true;
    }
    if (watched == m_txtHistorico && enter) {
        // Enter moves on to the fine; Shift+Enter breaks the line.
        if (tecla->modifiers() & Qt::ShiftModifier) {
            // On a read-only history, Shift+Enter is still consumed but inserts nothing.
            if (!m_txtHistorico->isReadOnly())
                m_txtHistorico->textCursor().insertText(QStringLiteral("\n"));
        } else {
            focaMulta();
        }
        return true;
    }
    if (watched == m_btnPagar && enter) {
        Pagar();
        return true;
    }
    if (watched == m_txtMulta) {
        if (enter) {
            Pagar();
            return true;
        }
        // Only digits and the separators are typed; editing and moving keys pass.
        const QString texto = tecla->text();
        // Any printable character other than a digit, ',' or '.' is swallowed, so "a" never
        // reaches the fine while "5" does. Keys with no text, such as the arrows, pass.
        if (!texto.isEmpty() && texto.at(0).isPrint() && !texto.at(0).isDigit() && texto.at(0) != u','
            && texto.at(0) != u'.')
            return true;
    }
    return QObject::eventFilter(watched, event);
}
