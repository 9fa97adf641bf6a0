/*
 * Implements the notes-per-plate window on the TFrmCadastro frame. The frame lists rows through
 * carrega(), quantidade() and textoLinha(), shows one through mostra() or mostraNovo(), and writes
 * through grava() and exclui(). m_anotacoes is the cached list whose positions are the frame's
 * rows. It is reloaded after every save. The current user's notes right is read again on each use.
 * It sets whether the two check boxes can be changed, whether a delete is allowed, and it is
 * passed to every AnotacoesOperacoes object.
 */
#include "desk/registers/frm_anotacoes.h"

#include "common/caracteres_armazenaveis.h"
#include "common/database_connection.h"
#include "common/valores_digitados.h"
#include "desk/users/usuario_atual.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLineEdit>

TFrmAnotacoes::TFrmAnotacoes(DatabaseConnection *conexao, const TUsuarioAtual *usuario, QWidget *parent)
    : TFrmCadastro(tr("  ANOTAÇÕES"), parent), m_conexao(conexao), m_usuario(usuario), m_txtPlaca(new QLineEdit(this)),
      m_txtMensagem(new QLineEdit(this)), m_chkImpedirEntrada(new QCheckBox(tr("Não permitir entrada"), this)),
      m_chkImprimirNoCupom(new QCheckBox(tr("Imprimir mensagem no cupom"), this))
{
    setObjectName(QStringLiteral("FrmAnotacoes"));
    m_txtPlaca->setObjectName(QStringLiteral("Placa"));
    // Eight characters at most for a plate.
    m_txtPlaca->setMaxLength(8);
    m_txtMensagem->setObjectName(QStringLiteral("Mensagem"));
    m_txtMensagem->setMaxLength(50);
    m_chkImpedirEntrada->setObjectName(QStringLiteral("ImpedirEntrada"));
    m_chkImprimirNoCupom->setObjectName(QStringLiteral("ImprimirNoCupom"));

    auto *campos = new QFormLayout;
    campos->addRow(tr("Placa"), m_txtPlaca);
    campos->addRow(tr("Mensagem"), m_txtMensagem);
    campos->addRow(QString(), m_chkImpedirEntrada);
    campos->addRow(QString(), m_chkImprimirNoCupom);
    areaCampos()->addLayout(campos);
    areaCampos()->addStretch();

    // The plate is rewritten by ValoresDigitados::placa and the message by MaiusculasArmazenaveis
    // as the user types.
    normalizaAoDigitar(m_txtPlaca, &ValoresDigitados::placa);
    normalizaAoDigitar(m_txtMensagem, &MaiusculasArmazenaveis);
    // Every edit and toggle marks the record as changed.
    for (QLineEdit *edit : {m_txtPlaca, m_txtMensagem})
        connect(edit, &QLineEdit::textChanged, this, &TFrmAnotacoes::campoAlterado);
    for (QCheckBox *caixa : {m_chkImpedirEntrada, m_chkImprimirNoCupom})
        connect(caixa, &QCheckBox::toggled, this, &TFrmAnotacoes::campoAlterado);
    instalaEnter();
    resize(640, 320);
}

bool TFrmAnotacoes::restringe() const
{
    // With no user it returns false, so the boxes stay greyed and deletes are refused.
    return m_usuario && m_usuario->permite(Permissao::Anotacoes);
}

// A new operations object is made on each call, so it always carries the right as it stands now.
AnotacoesOperacoes TFrmAnotacoes::operacoes() const { return AnotacoesOperacoes(m_conexao->database(), restringe()); }

void TFrmAnotacoes::showEvent(QShowEvent *event)
{
    // The user may have changed since the window was made.
    for (QCheckBox *caixa : {m_chkImpedirEntrada, m_chkImprimirNoCupom})
        caixa->setEnabled(restringe());
    TFrmCadastro::showEvent(event);
}

QWidget *TFrmAnotacoes::campo(const QString &coluna) const { return findChild<QWidget *>(coluna); }

QString TFrmAnotacoes::textoLinha(int linha) const
{
    // The row must be a valid index into m_anotacoes.
    const TAnotacao &a = m_anotacoes.at(linha);
    return a.Placa + QStringLiteral(" - ") + a.Mensagem;
}

void TFrmAnotacoes::carrega() { m_anotacoes = operacoes().listar(); }

void TFrmAnotacoes::mostra(int linha) { mostraAnotacao(m_anotacoes.at(linha)); }

void TFrmAnotacoes::mostraNovo() { mostraAnotacao(TAnotacao{}); }

void TFrmAnotacoes::mostraAnotacao(const TAnotacao &a)
{
    // Filled inside preenchendo(), so that the frame can tell these changes from typing.
    preenchendo([&] {
        m_txtPlaca->setText(a.Placa);
        m_txtMensagem->setText(a.Mensagem);
        m_chkImpedirEntrada->setChecked(a.ImpedirEntrada);
        m_chkImprimirNoCupom->setChecked(a.ImprimirNoCupom);
    });
}

std::optional<TFalhaCadastro> TFrmAnotacoes::grava(bool novo, int *linhaGravada)
{
    // An existing row is copied first, so that its id goes to the update. A new note, or a save
    // with no row selected, starts from a blank note.
    TAnotacao a = novo || linhaAtual() < 0 ? TAnotacao{} : m_anotacoes.at(linhaAtual());
    a.Placa = m_txtPlaca->text();
    a.Mensagem = m_txtMensagem->text();
    a.ImpedirEntrada = m_chkImpedirEntrada->isChecked();
    a.ImprimirNoCupom = m_chkImprimirNoCupom->isChecked();
    if (auto falha = operacoes().gravar(a))
        return falha;
    // After the reload the saved note is found again by its id, and its row is handed back for the
    // frame to select.
    carrega();
    *linhaGravada = posicaoDoId(m_anotacoes, a.id);
    return std::nullopt;
}

bool TFrmAnotacoes::exclui(int linha)
{
    const TAnotacao &a = m_anotacoes.at(linha);
    // The rights check comes first, so that users without the right never see the confirmation.
    if (!restringe() || !confirmaExclusao(a.Placa))
        return false;
    return operacoes().excluir(a.id);
}

// The check boxes are on the Enter path only while they are enabled (the frame skips them).
QList<QWidget *> TFrmAnotacoes::ordemEnter() const
{
    return {m_txtPlaca, m_txtMensagem, m_chkImpedirEntrada, m_chkImprimirNoCupom};
}
