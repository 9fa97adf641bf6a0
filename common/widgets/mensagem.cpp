#include "common/widgets/mensagem.h"

#include "common/widgets/single_instance.h"

#include <QPushButton>

#include <memory>

T_Mensagem::T_Mensagem()
{
    m_btnOk = addButton(QStringLiteral("btnOk"));
    m_btnOk->setDefault(true);
    connect(m_btnOk, &QPushButton::clicked, this, &QDialog::accept);
    retranslate();
}

T_Mensagem *T_Mensagem::instancia()
{
    static QPointer<T_Mensagem> instance;
    return singleInstance(instance, [] { return new T_Mensagem(); });
}

int T_Mensagem::exibir(int tipo, const QString &titulo, const QString &texto, QWidget *parent)
{
    // A message raised while the shared one is open (by a timer, say) gets a window of its
    // own instead of taking over the open one.
    T_Mensagem *dialog = instancia();
    std::unique_ptr<T_Mensagem> nested;
    if (dialog->isVisible()) {
        nested.reset(new T_Mensagem());
        dialog = nested.get();
    }
    dialog->setKind(tipo);
    dialog->setTitle(titulo);
    dialog->setText(texto);
    dialog->m_btnOk->setFocus();
    return dialog->execOver(parent);
}

void T_Mensagem::retranslate()
{
    m_btnOk->setText(tr("&OK"));
}
