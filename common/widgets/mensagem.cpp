/*
 * Shows messages through one shared dialog built on first use; exibir takes an instance from
 * freeInstance, and an extra one it may build is held by a unique_ptr and deleted when exibir
 * returns.
 */
#include "common/widgets/mensagem.h"

#include "common/widgets/shared_window.h"

#include <QPushButton>

#include <memory>

T_Mensagem::T_Mensagem()
{
    m_btnOk = addButton(QStringLiteral("btnOk"));
    // OK is the default button and accepts, so Enter gives QDialog::Accepted.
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
    std::unique_ptr<T_Mensagem> extra;
    T_Mensagem *dialog = freeInstance(instancia(), extra, [] { return new T_Mensagem(); });
    dialog->setKind(tipo);
    dialog->setTitle(titulo);
    dialog->setText(texto);
    // Focus goes to OK before exec, so Enter presses it.
    dialog->m_btnOk->setFocus();
    return dialog->execOver(parent);
}

void T_Mensagem::retranslate()
{
    m_btnOk->setText(tr("&OK"));
}
