#include "common/widgets/progresso.h"

#include "common/widgets/shared_window.h"

#include <QProgressBar>
#include <QVBoxLayout>

T_Progresso::T_Progresso()
    : QDialog(nullptr, Qt::Dialog | Qt::FramelessWindowHint)
{
    setFixedSize(320, 48);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    m_barra = new QProgressBar(this);
    m_barra->setObjectName(QStringLiteral("Barra"));
    m_barra->setTextVisible(false);
    layout->addWidget(m_barra);
}

T_Progresso *T_Progresso::instancia()
{
    static QPointer<T_Progresso> instance;
    return singleInstance(instance, [] { return new T_Progresso(); });
}

void T_Progresso::exibir(int minimo, int maximo, QWidget *parent)
{
    setRange(minimo, maximo);
    m_barra->setValue(minimo);
    if (parent && parent->window()->isVisible())
        move(parent->window()->frameGeometry().center() - rect().center());
    show();
    raise();
    repaint();
}

void T_Progresso::setRange(int minimo, int maximo)
{
    m_barra->setRange(minimo, maximo);
}

void T_Progresso::setValue(int valor)
{
    m_barra->setValue(valor);
    if (isVisible())
        m_barra->repaint();
}

int T_Progresso::value() const
{
    return m_barra->value();
}

int T_Progresso::minimum() const
{
    return m_barra->minimum();
}

int T_Progresso::maximum() const
{
    return m_barra->maximum();
}

void T_Progresso::fechar()
{
    close();
}
