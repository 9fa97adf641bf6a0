/*
 * Drives the shared register frame as a state machine over Navegando, Editando and Inserindo,
 * which decides which of the list and the four buttons are enabled, while subclasses supply rows,
 * fields and storage through the pure virtuals. Data goes carrega, then quantidade and textoLinha
 * into the list, then mostra into the fields. Field changes reach campoAlterado, and Gravar,
 * Excluir and Cancelar end in recarrega, which reloads and returns to browsing. The window's own
 * field writes run inside preenchendo so they start no edit. Subclasses call instalaEnter once
 * their fields exist, and this same object then filters Enter in them.
 */
#include "common/widgets/frm_cadastro.h"

#include "common/validacao_cadastro.h"
#include "common/widgets/mensagem.h"
#include "common/widgets/pergunta.h"
#include "common/widgets/window_behaviour.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

TFrmCadastro::TFrmCadastro(const QString &titulo, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), m_lista(new QListWidget(this)),
      m_area(new QVBoxLayout), m_btnIncluir(new QPushButton(tr("&Incluir"), this)),
      m_btnExcluir(new QPushButton(tr("&Excluir"), this)), m_btnCancelar(new QPushButton(tr("&Cancelar"), this)),
      m_btnGravar(new QPushButton(tr("&Gravar"), this))
{
    setModal(true);
    auto *barra = new QLabel(titulo, this);
    barra->setObjectName(QStringLiteral("Titulo"));
    barra->setMinimumHeight(32);
    barra->setStyleSheet(QStringLiteral("background: #FCB913; color: black; font-weight: bold;"));
    // Only the window title is trimmed; the bar shows titulo as given.
    setWindowTitle(titulo.trimmed());
    WindowBehaviour::install(this, barra);

    m_lista->setObjectName(QStringLiteral("lstRegistros"));
    m_lista->setMinimumWidth(220);
    m_btnIncluir->setObjectName(QStringLiteral("btnIncluir"));
    m_btnExcluir->setObjectName(QStringLiteral("btnExcluir"));
    m_btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    m_btnGravar->setObjectName(QStringLiteral("btnGravar"));
    // Enter on a focused button presses it; Enter in a field is the fields' own rule.
    for (QPushButton *botao : {m_btnIncluir, m_btnExcluir, m_btnCancelar, m_btnGravar})
        botao->setAutoDefault(true);

    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    for (QPushButton *botao : {m_btnIncluir, m_btnExcluir, m_btnCancelar, m_btnGravar})
        botoes->addWidget(botao);
    auto *corpo = new QHBoxLayout;
    corpo->addWidget(m_lista);
    corpo->addLayout(m_area, 1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 12);
    layout->addWidget(barra);
    auto *interno = new QVBoxLayout;
    interno->setContentsMargins(12, 6, 12, 0);
    interno->addLayout(corpo, 1);
    interno->addLayout(botoes);
    layout->addLayout(interno, 1);

    connect(m_btnIncluir, &QPushButton::clicked, this, &TFrmCadastro::btnIncluirClick);
    connect(m_btnExcluir, &QPushButton::clicked, this, &TFrmCadastro::btnExcluirClick);
    connect(m_btnCancelar, &QPushButton::clicked, this, &TFrmCadastro::btnCancelarClick);
    connect(m_btnGravar, &QPushButton::clicked, this, &TFrmCadastro::btnGravarClick);
    connect(m_lista, &QListWidget::currentRowChanged, this, &TFrmCadastro::linhaEscolhida);
    // Runs inside the base constructor, so the virtual podeExcluir resolves to the base version
    // here; the subclass's answer applies from the defineEstado in recarrega at the first show.
    defineEstado(Estado::Navegando);
}

int TFrmCadastro::linhaAtual() const { return m_lista->currentRow(); }

void TFrmCadastro::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Every show reloads from the database and selects row 0, so reopening the window drops the
    // earlier selection and edits.
    recarrega(0);
    focaPrimeiro();
}

void TFrmCadastro::recarrega(int linha)
{
    carrega();
    defineEstado(Estado::Navegando);
    // Clearing the list and setCurrentRow emit currentRowChanged into linhaEscolhida, and mostra
    // writes the fields; inside preenchendo none of this reaches campoAlterado as an edit.
    preenchendo([&] {
        m_lista->clear();
        for (int i = 0; i < quantidade(); ++i)
            m_lista->addItem(textoLinha(i));
        // With 5 rows, linha 7 becomes 4 and linha -1 becomes 0; with no rows it is -1 and
        // mostraNovo shows blank fields.
        linha = quantidade() == 0 ? -1 : std::clamp(linha, 0, quantidade() - 1);
        m_lista->setCurrentRow(linha);
        if (linha >= 0)
            mostra(linha);
        else
            mostraNovo();
    });
}

void TFrmCadastro::linhaEscolhida(int linha)
{
    // -1, which the list emits while being cleared, is ignored, as is any row change while
    // editing.
    if (linha >= 0 && !editando())
        preenchendo([&] { mostra(linha); });
}

void TFrmCadastro::campoAlterado()
{
    if (m_preenchendo || editando())
        return;
    // With no rows there is nothing to edit, so the first change starts an insert.
    defineEstado(quantidade() == 0 ? Estado::Inserindo : Estado::Editando);
}

void TFrmCadastro::defineEstado(Estado estado)
{
    m_estado = estado;
    const bool edicao = editando();
    m_lista->setEnabled(!edicao);
    m_btnIncluir->setEnabled(!edicao);
    // podeExcluir is asked again at each change, so a register can tie deletion to its current
    // data.
    m_btnExcluir->setEnabled(!edicao && podeExcluir());
    m_btnCancelar->setEnabled(edicao);
    m_btnGravar->setEnabled(edicao);
}

void TFrmCadastro::btnIncluirClick()
{
    defineEstado(Estado::Inserindo);
    // The state is set before the blank fields are shown, and the showing runs inside preenchendo
    // so its writes do not switch the state to Editando.
    preenchendo([this] { mostraNovo(); });
    focaPrimeiro();
}

void TFrmCadastro::btnExcluirClick()
{
    const int linha = linhaAtual();
    if (quantidade() == 0 || linha < 0)
        return;
    // When exclui declines, nothing reloads and the state stays browsing; otherwise recarrega
    // keeps the same position, clamped when the last row went.
    if (exclui(linha))
        recarrega(linha);
    focaPrimeiro();
}

void TFrmCadastro::btnCancelarClick()
{
    // Cancelling discards the edits by reloading from the database and showing the row that was
    // current, clamped like any reload.
    recarrega(linhaAtual());
    focaPrimeiro();
}

void TFrmCadastro::btnGravarClick()
{
    if (!editando())
        return;
    int linhaGravada = linhaAtual();
    // grava may move linhaGravada, for example to the new row's position; on failure the state
    // stays editing so the user can correct the field.
    if (const auto falha = grava(m_estado == Estado::Inserindo, &linhaGravada)) {
        mostraFalha(*falha);
        return;
    }
    recarrega(linhaGravada);
    focaPrimeiro();
}

void TFrmCadastro::mostraFalha(const TFalhaCadastro &falha)
{
    T_Mensagem::exibir(2, falha.titulo, falha.texto, this);
    // A column with no field gives null, and then only the message is shown.
    if (QWidget *alvo = campo(falha.campo)) {
        if (auto *edit = qobject_cast<QLineEdit *>(alvo); edit && falha.limpaCampo)
            edit->clear();
        focaCampo(alvo);
    }
}

bool TFrmCadastro::confirmaExclusao(const QString &descricao)
{
    return T_Pergunta::exibir(tr("EXCLUSÃO"), ValidacaoCadastro::perguntaExclusao(descricao), this) == T_Pergunta::Sim;
}

void TFrmCadastro::focaCampo(QWidget *campo)
{
    campo->setFocus();
    if (auto *edit = qobject_cast<QLineEdit *>(campo))
        edit->selectAll();
}

void TFrmCadastro::focaPrimeiro()
{
    const QList<QWidget *> campos = ordemEnter();
    if (!campos.isEmpty())
        focaCampo(campos.first());
}

void TFrmCadastro::instalaEnter()
{
    for (QWidget *campo : ordemEnter())
        campo->installEventFilter(this);
}

bool TFrmCadastro::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            const QList<QWidget *> campos = ordemEnter();
            const qsizetype i = campos.indexOf(static_cast<QWidget *>(watched));
            // Only fields of the current ordemEnter are handled; Enter in any other watched object
            // passes to QDialog.
            if (i >= 0) {
                qsizetype j = i + 1;
                // Skips fields that are disabled or hidden within this dialog: with A, B, C and B
                // disabled, Enter in A goes to C.
                while (j < campos.size() && !(campos.at(j)->isEnabled() && campos.at(j)->isVisibleTo(this)))
                    ++j;
                if (j < campos.size())
                    focaCampo(campos.at(j));
                else if (editando())
                    m_btnGravar->setFocus();
                else
                    focaPrimeiro();
                // Consuming the key keeps it from also pressing an autoDefault button.
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TFrmCadastro::normalizaAoDigitar(QLineEdit *campo, QString (*normaliza)(const QString &))
{
    connect(campo, &QLineEdit::textEdited, campo, [campo, normaliza](const QString &texto) {
        // The cursor is clamped because normalising may shorten the text: a cursor at 5 in a text
        // that normalises to 3 characters ends at 3.
        const int cursor = campo->cursorPosition();
        const QString limpo = normaliza(texto);
        // setText does not emit textEdited, so this handler does not run again on its own change.
        campo->setText(limpo);
        campo->setCursorPosition(qMin(cursor, static_cast<int>(limpo.size())));
    });
}
