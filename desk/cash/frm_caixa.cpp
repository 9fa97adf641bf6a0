/*
 * Shows the logged-in user's open cash entries with their totals, records his supplies and
 * withdrawals in an inline panel, and closes the cash. ListarCaixa reads the entries through
 * TCaixaOperacoes and rebuilds the list, the summary and m_listados together, so the ids in
 * m_listados are exactly the rows on screen. A closing runs in a fixed order: the confirmation
 * question, the blind count when the setting is on, Encerra with the listed ids, the count
 * comparison, then the printing loop, and only then is the dialog accepted. Message, question and
 * count dialogs all go through the mensagem, pergunta and contagem members, so replacing them
 * drives the window without any boxes.
 */
#include "desk/cash/frm_caixa.h"

#include "common/caracteres_armazenaveis.h"
#include "common/database_connection.h"
#include "common/text_functions.h"
#include "common/widgets/mensagem.h"
#include "common/widgets/pergunta.h"
#include "common/widgets/window_behaviour.h"
#include "desk/cash/caixa_operacoes.h"
#include "desk/cash/demonstrativo_caixa.h"
#include "desk/cash/frm_contagem_caixa.h"
#include "common/widgets/frm_cadastro.h"
#include "desk/users/usuario_atual.h"

#include <QFontDatabase>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

TFrmCaixa::TFrmCaixa(DatabaseConnection *conexao, const TUsuarioAtual *usuario, QWidget *parent)
    : QDialog(parent, Qt::FramelessWindowHint), m_conexao(conexao), m_usuario(usuario),
      m_lstLancamentos(new QListWidget(this)), m_lblResumo(new QLabel(this)),
      m_btnLancamento(new QPushButton(PreencheDireita(tr("Lançamento"), u' ', 12), this)),
      m_btnEncerramento(new QPushButton(PreencheDireita(tr("Encerramento"), u' ', 12), this)),
      m_pnlLancamento(new QWidget(this)), m_txtDescricao(new QLineEdit(m_pnlLancamento)),
      m_txtValor(new QLineEdit(m_pnlLancamento)),
      m_radSuprimento(new QRadioButton(tr("Suprimento (Crédito em caixa)"), m_pnlLancamento)),
      m_radSangria(new QRadioButton(tr("Sangria (Saque)"), m_pnlLancamento)),
      m_btnCancelar(new QPushButton(tr("&Cancelar"), m_pnlLancamento)),
      m_btnGravar(new QPushButton(tr("&Gravar"), m_pnlLancamento))
{
    setObjectName(QStringLiteral("FrmCaixa"));
    // The default dialogs are parented on this window; they are plain members, so they can be
    // replaced any time after construction and before the first click.
    mensagem = [this](int tipo, const QString &titulo, const QString &texto) {
        T_Mensagem::exibir(tipo, titulo, texto, this);
    };
    pergunta = [this](const QString &titulo, const QString &texto) { return T_Pergunta::exibir(titulo, texto, this); };
    // An empty result means the count window was left without "&Confirmar", and
    // btnEncerramentoClick treats that as giving up the closing.
    contagem = [this]() -> std::optional<TContagemCaixa> {
        TFrmContagemCaixa janela(this);
        if (janela.exec() != QDialog::Accepted)
            return std::nullopt;
        return janela.contagem();
    };

    auto *barra = new QLabel(QStringLiteral("  ") + tr("CAIXA"), this);
    barra->setObjectName(QStringLiteral("Titulo"));
    barra->setMinimumHeight(32);
    barra->setStyleSheet(QStringLiteral("background: #FCB913; color: black; font-weight: bold;"));
    setWindowTitle(tr("CAIXA"));
    WindowBehaviour::install(this, barra);

    const QFont fixa = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    m_lstLancamentos->setObjectName(QStringLiteral("lstLancamentos"));
    m_lstLancamentos->setFont(fixa);
    m_lblResumo->setObjectName(QStringLiteral("lblResumo"));
    m_lblResumo->setFont(fixa);
    m_lblResumo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_btnLancamento->setObjectName(QStringLiteral("btnLancamento"));
    m_btnEncerramento->setObjectName(QStringLiteral("btnEncerramento"));

    m_pnlLancamento->setObjectName(QStringLiteral("pnlLancamento"));
    m_txtDescricao->setObjectName(QStringLiteral("txtDescricao"));
    // The description is capped at the length the operations accept, and the text is passed
    // through MaiusculasArmazenaveis as it is typed.
    m_txtDescricao->setMaxLength(TCaixaOperacoes::LarguraDescricao);
    TFrmCadastro::normalizaAoDigitar(m_txtDescricao, &MaiusculasArmazenaveis);
    m_txtValor->setObjectName(QStringLiteral("txtValor"));
    m_txtValor->setMaxLength(13);
    m_txtValor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The validator lets through only digits, dots and commas, and it allows an empty field;
    // parsing and range checks are left to GravaLancamento.
    m_txtValor->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.,]*")), m_txtValor));
    m_radSuprimento->setObjectName(QStringLiteral("radSuprimento"));
    m_radSangria->setObjectName(QStringLiteral("radSangria"));
    m_btnGravar->setObjectName(QStringLiteral("btnGravar"));
    // Buttons never act as default, so Enter never presses a focused button on its own;
    // eventFilter decides what Enter does in the panel.
    for (QPushButton *botao : {m_btnLancamento, m_btnEncerramento, m_btnCancelar, m_btnGravar})
        botao->setAutoDefault(false);

    auto *campos = new QFormLayout;
    campos->addRow(tr("Descrição do lançamento"), m_txtDescricao);
    campos->addRow(tr("Valor"), m_txtValor);
    auto *tipos = new QHBoxLayout;
    tipos->addWidget(m_radSuprimento);
    tipos->addWidget(m_radSangria);
    tipos->addStretch();
    auto *botoesPainel = new QHBoxLayout;
    botoesPainel->addStretch();
    botoesPainel->addWidget(m_btnCancelar);
    botoesPainel->addWidget(m_btnGravar);
    auto *painel = new QVBoxLayout(m_pnlLancamento);
    painel->addLayout(campos);
    painel->addLayout(tipos);
    painel->addLayout(botoesPainel);
    m_pnlLancamento->setStyleSheet(QStringLiteral("#pnlLancamento { border: 1px solid #FCB913; }"));

    auto *botoes = new QHBoxLayout;
    botoes->addWidget(m_btnLancamento);
    botoes->addWidget(m_btnEncerramento);
    botoes->addStretch();
    auto *corpo = new QVBoxLayout;
    corpo->setContentsMargins(12, 6, 12, 0);
    corpo->addWidget(m_lstLancamentos, 1);
    corpo->addWidget(m_lblResumo);
    corpo->addWidget(m_pnlLancamento);
    corpo->addLayout(botoes);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 12);
    layout->addWidget(barra);
    layout->addLayout(corpo);
    resize(780, 600);

    // Enter in these widgets is intercepted so it moves the focus from the description to the
    // value, then to the type option, then to "&Gravar".
    for (QWidget *campo : {static_cast<QWidget *>(m_txtDescricao), static_cast<QWidget *>(m_txtValor),
                           static_cast<QWidget *>(m_radSuprimento), static_cast<QWidget *>(m_radSangria),
                           static_cast<QWidget *>(m_btnGravar)})
        campo->installEventFilter(this);
    connect(m_btnLancamento, &QPushButton::clicked, this, &TFrmCaixa::btnLancamentoClick);
    connect(m_btnEncerramento, &QPushButton::clicked, this, &TFrmCaixa::btnEncerramentoClick);
    connect(m_btnCancelar, &QPushButton::clicked, this, &TFrmCaixa::btnCancelarClick);
    connect(m_btnGravar, &QPushButton::clicked, this, &TFrmCaixa::btnGravarClick);
}

void TFrmCaixa::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The list is reloaded each time the window is shown, so reopening it picks up entries
    // recorded since. The panel starts hidden.
    ListarCaixa();
    escondePainel();
    // Administrators get both options. Otherwise each permission enables its own option; for
    // example, a user with only SangriaCaixa gets the button and the withdrawal option, but the
    // supply option stays disabled.
    const bool administrador = m_usuario->possui(Permissao::Administrador);
    const bool sangria = m_usuario->possui(Permissao::SangriaCaixa);
    const bool suprimento = m_usuario->possui(Permissao::SuprimentoCaixa);
    m_btnLancamento->setEnabled(administrador || sangria || suprimento);
    m_radSangria->setEnabled(administrador || sangria);
    m_radSuprimento->setEnabled(administrador || suprimento);
}

void TFrmCaixa::ListarCaixa()
{
    // The list, m_listados and the summary are filled in one pass over the same entries. Row i of
    // the list is therefore entry m_listados[i], and the totals follow the listing order.
    const TCaixaOperacoes operacoes(m_conexao->database());
    const QList<TLancamentoAberto> lancamentos = operacoes.ListarCaixa(m_usuario->id);
    // With a blind count the operator sees what was recorded but no amount nor total until the
    // drawer has been counted.
    const bool cega = operacoes.ConferenciaCega();
    m_lstLancamentos->clear();
    m_listados.clear();
    TResumoCaixa resumo;
    for (const TLancamentoAberto &l : lancamentos) {
        // With a blind count, LinhaLista leaves out the amount, so the operator sees what was
        // recorded but not what the drawer should hold.
        m_lstLancamentos->addItem(TResumoCaixa::LinhaLista(l, !cega));
        m_listados << l.id;
        resumo.adiciona(l);
    }
    // Texto ends every line with CR LF; trimmed drops the last one so the label shows no trailing
    // blank line.
    m_lblResumo->setText(cega ? tr("Conferência cega: os valores aparecem depois da contagem, no encerramento.")
                              : resumo.Texto().trimmed());
}

void TFrmCaixa::reject()
{
    // Esc while typing an entry only cancels the entry and leaves the window open.
    if (m_pnlLancamento->isVisible()) {
        escondePainel();
        return;
    }
    QDialog::reject();
}

void TFrmCaixa::keyPressEvent(QKeyEvent *event)
{
    // F3 and F4 work only without modifiers and only while the panel is hidden, so the closing
    // cannot start while an entry is being typed. F3 also respects the button's disabled state
    // when the user has no entry permission.
    if (event->modifiers() == Qt::NoModifier && !m_pnlLancamento->isVisible()) {
        if (event->key() == Qt::Key_F3) {
            if (m_btnLancamento->isEnabled())
                btnLancamentoClick();
            return;
        }
        if (event->key() == Qt::Key_F4) {
            btnEncerramentoClick();
            return;
        }
    }
    QDialog::keyPressEvent(event);
}

bool TFrmCaixa::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent *>(event)->key();
        // Return and keypad Enter are consumed, so the dialog never treats them as accept. Every
        // other key goes to the normal handling.
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            if (watched == m_txtDescricao) {
                m_txtValor->setFocus();
            } else if (watched == m_txtValor) {
                (m_radSuprimento->isEnabled() ? m_radSuprimento : m_radSangria)->setFocus();
            } else if (watched == m_radSuprimento || watched == m_radSangria) {
                m_btnGravar->setFocus();
            } else if (watched == m_btnGravar) {
                btnGravarClick();
            }
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TFrmCaixa::btnLancamentoClick()
{
    // The fields are cleared on every opening, so the text of a cancelled entry does not carry
    // over.
    m_txtDescricao->clear();
    m_txtValor->clear();
    // The option the user may record is chosen; supplies first.
    (m_radSuprimento->isEnabled() ? m_radSuprimento : m_radSangria)->setChecked(true);
    m_pnlLancamento->show();
    // No closing while an entry is being typed.
    m_btnEncerramento->setEnabled(false);
    m_txtDescricao->setFocus();
}

void TFrmCaixa::btnCancelarClick()
{
    escondePainel();
}

void TFrmCaixa::escondePainel()
{
    m_pnlLancamento->hide();
    m_btnEncerramento->setEnabled(true);
    m_lstLancamentos->setFocus();
}

void TFrmCaixa::btnGravarClick()
{
    // GravaLancamento parses and checks the typed text itself and reports a failure naming the
    // field at fault. A checked withdrawal option records a withdrawal; anything else records a
    // supply.
    const std::optional<TFalhaCadastro> falha = TCaixaOperacoes(m_conexao->database())
        .GravaLancamento(*m_usuario, m_txtDescricao->text(), m_txtValor->text(), m_radSangria->isChecked());
    if (falha) {
        mensagem(TitledDialog::Warning, falha->titulo, falha->texto);
        // The focus goes to the field the failure names. Any other field name leaves the focus
        // where it is. In both cases the panel stays open with the typed text intact.
        if (falha->campo == QLatin1String("Descricao"))
            m_txtDescricao->setFocus();
        else if (falha->campo == QLatin1String("Valor"))
            m_txtValor->setFocus();
        return;
    }
    // The list is reloaded before the panel hides, so m_listados includes the new entry before any
    // closing can run.
    ListarCaixa();
    escondePainel();
}

void TFrmCaixa::btnEncerramentoClick()
{
    // Only T_Pergunta::Sim continues; any other answer, including closing the question box,
    // cancels the closing.
    if (pergunta(tr("ROTINA DE FECHAMENTO"), tr("Esta rotina irá ZERAR o caixa, e imprimir o demonstrativo de caixa, CONFIRMA?"))
        != T_Pergunta::Sim)
        return;
    const TCaixaOperacoes operacoes(m_conexao->database());
    std::optional<TContagemCaixa> contado;
    // The blind-count setting is read again at closing time instead of reusing what ListarCaixa
    // saw.
    if (operacoes.ConferenciaCega()) {
        contado = contagem();
        if (!contado)
            return; // the count was given up: nothing closed
    }
    // Encerra receives the ids that were listed. If another desk closed this cash meanwhile, it
    // reports JaEncerrado and changes nothing.
    const TFechamentoCaixa fechamento = operacoes.Encerra(*m_usuario, m_listados, contado);
    if (fechamento.situacao == TFechamentoCaixa::JaEncerrado) {
        mensagem(TitledDialog::Warning, tr("CAIXA JÁ ENCERRADO"),
                 tr("Este caixa já foi encerrado em outro guichê; nada foi alterado. A lista foi atualizada."));
        // Reloading makes m_listados match the entries open now, so a second F4 closes what is
        // actually on screen.
        ListarCaixa();
        return;
    }
    // The comparison is shown before printing. The dialog is accepted once the print loop ends,
    // whether the statement printed or the operator stopped retrying.
    mostraConferencia(fechamento);
    imprimeDemonstrativo(fechamento);
    accept();
}

void TFrmCaixa::mostraConferencia(const TFechamentoCaixa &fechamento)
{
    // Without a blind count there is nothing to compare. The difference is counted minus expected:
    // for example, an expected 150 with 140 counted shows a difference of -10, so a negative value
    // means the drawer is short.
    if (!fechamento.Contagem)
        return;
    const auto linha = [](const QString &nome, const Money &esperado, const Money &contado) {
        return tr("%1: esperado %2, contado %3, diferença %4")
            .arg(nome, esperado.toString(), contado.toString(), (contado - esperado).toString());
    };
    QString texto = linha(tr("Dinheiro"), fechamento.EsperadoDinheiro(), fechamento.Contagem->Dinheiro);
    // The card line appears only when the operator typed the slips; a blank slips field means they
    // were not counted.
    if (fechamento.Contagem->Cartoes)
        texto += QLatin1Char('\n') + linha(tr("Cartões"), fechamento.EsperadoCartoes(), *fechamento.Contagem->Cartoes);
    mensagem(TitledDialog::Warning, tr("CONFERÊNCIA CEGA"), texto);
}

void TFrmCaixa::imprimeDemonstrativo(const TFechamentoCaixa &fechamento)
{
    // The closing is committed: a printer that fails loses no data, and the statement can be
    // printed again from what the closing read.
    for (;;) {
        // Each attempt builds a fresh statement from the same committed closing, so a reprint
        // shows exactly the closed entries. A null m_impressora is passed on unchanged.
        TDemonstrativoCaixa demonstrativo;
        demonstrativo.SetFechamento(fechamento);
        demonstrativo.SetImpressora(m_impressora);
        demonstrativo.Execute();
        if (!demonstrativo.Falhou())
            return;
        // After each failure the reason is shown and then the operator is asked; only Sim tries
        // the print again.
        mensagem(TitledDialog::Error, tr("IMPRESSÃO"), TrabalhoImpressao::Erro() + QStringLiteral("\n\n") + demonstrativo.Motivo());
        if (pergunta(tr("IMPRESSÃO"), tr("O caixa foi encerrado. Deseja imprimir o demonstrativo de caixa novamente?"))
            != T_Pergunta::Sim)
            return;
    }
}
