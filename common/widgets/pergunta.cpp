#include "common/widgets/pergunta.h"

#include "common/widgets/single_instance.h"

#include <QPushButton>

#include <memory>

T_Pergunta::T_Pergunta()
{
    m_btnNao = addButton(QStringLiteral("btnNao"));
    m_btnSim = addButton(QStringLiteral("btnSim"));
    m_btnSim->setDefault(true);
    connect(m_btnNao, &QPushButton::clicked, this, [this] { done(Nao); });
    connect(m_btnSim, &QPushButton::clicked, this, [this] { done(Sim); });
    retranslate();
}

T_Pergunta *T_Pergunta::instancia()
{
    static QPointer<T_Pergunta> instance;
    return singleInstance(instance, [] { return new T_Pergunta(); });
}

int T_Pergunta::exibir(const QString &titulo, const QString &texto, QWidget *parent)
{
    // A question raised while the shared one is open gets a window of its own.
    T_Pergunta *dialog = instancia();
    std::unique_ptr<T_Pergunta> nested;
    if (dialog->isVisible()) {
        nested.reset(new T_Pergunta());
        dialog = nested.get();
    }
    dialog->setTitle(titulo);
    dialog->setText(texto);
    return dialog->execOver(parent);
}

void T_Pergunta::reject()
{
    done(Nao);
}

void T_Pergunta::showEvent(QShowEvent *event)
{
    TitledDialog::showEvent(event);
    m_btnNao->setFocus();
}

void T_Pergunta::retranslate()
{
    m_btnNao->setText(tr("&NÃO"));
    m_btnSim->setText(tr("&SIM"));
}
