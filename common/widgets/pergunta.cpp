/*
 * Asks yes/no through a shared dialog obtained like the message dialog. Both buttons end it with
 * done(Sim) or done(Nao), and closing or Esc goes through reject to Nao, so the result is always
 * one of the two answers.
 */
#include "common/widgets/pergunta.h"

#include "common/widgets/shared_window.h"

#include <QPushButton>

#include <memory>

T_Pergunta::T_Pergunta()
{
    m_btnNao = addButton(QStringLiteral("btnNao"));
    m_btnSim = addButton(QStringLiteral("btnSim"));
    m_btnSim->setDefault(true);
    // Each button ends the dialog with its own Resposta value as the result of execOver.
    connect(m_btnNao, &QPushButton::clicked, this, [this] { done(Nao); });
    connect(m_btnSim, &QPushButton::clicked, this, [this] { done(Sim); });
    retranslate();
}

T_Pergunta *T_Pergunta::instancia()
{
    static QPointer<T_Pergunta> instance;
    return singleInstance(instance, [] { return new T_Pergunta(); });
}

int T_Pergunta::exibir(const QString &titulo, const QString &texto, QWidget *parent, Resposta respostaEnter)
{
    std::unique_ptr<T_Pergunta> extra;
    T_Pergunta *dialog = freeInstance(instancia(), extra, [] { return new T_Pergunta(); });
    dialog->setTitle(titulo);
    dialog->setText(texto);
    // Stored on the instance and read in showEvent, so it has to be set before execOver shows the
    // dialog.
    dialog->m_respostaEnter = respostaEnter;
    return dialog->execOver(parent);
}

void T_Pergunta::reject()
{
    done(Nao);
}

void T_Pergunta::showEvent(QShowEvent *event)
{
    TitledDialog::showEvent(event);
    (m_respostaEnter == Sim ? m_btnSim : m_btnNao)->setFocus();
}

void T_Pergunta::retranslate()
{
    m_btnNao->setText(tr("&NÃO"));
    m_btnSim->setText(tr("&SIM"));
}
