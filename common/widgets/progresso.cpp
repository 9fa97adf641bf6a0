#include "common/widgets/progresso.h"

#include "common/widgets/shared_window.h"

#include <QEventLoop>
#include <QKeyEvent>
#include <QProgressBar>
#include <QThread>
#include <QVBoxLayout>

#include <memory>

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

void T_Progresso::keyPressEvent(QKeyEvent *event)
{
    // The window is no dialog to dismiss: Esc only gives up a work that may be given up.
    if (event->key() == Qt::Key_Escape) {
        if (m_cancelavel) {
            m_desistiu = true;
            emit cancelado();
        }
        return;
    }
    QDialog::keyPressEvent(event);
}

bool T_Progresso::executa(const std::function<void()> &trabalho, QWidget *parent, bool cancelavel)
{
    T_Progresso *janela = instancia();
    QThread *linha = QThread::create(trabalho);
    // The thread object belongs to this thread and deletes itself once the work has ended,
    // whether anyone still waits for it or not. A work still running when the desk quits is
    // waited for, so that no thread outlives the application.
    QObject::connect(linha, &QThread::finished, linha, &QObject::deleteLater);
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, linha,
                     [linha] { linha->wait(); });

    QEventLoop espera;
    bool terminou = false;
    QObject::connect(linha, &QThread::finished, &espera, [&] {
        terminou = true;
        espera.quit();
    });
    const QMetaObject::Connection desistencia =
        QObject::connect(janela, &T_Progresso::cancelado, &espera, &QEventLoop::quit);

    // A bar with no range moves on its own while the work cannot say how far it is.
    const Qt::WindowModality modalidade = janela->windowModality();
    janela->m_cancelavel = cancelavel;
    janela->setWindowModality(Qt::ApplicationModal);
    janela->exibir(0, 0, parent);
    janela->activateWindow();
    linha->start();
    espera.exec();
    QObject::disconnect(desistencia);
    janela->m_cancelavel = false;
    janela->fechar();
    janela->setWindowModality(modalidade);
    return terminou;
}

void T_Progresso::iniciaPassos(int total, QWidget *parent, bool cancelavel)
{
    m_cancelavel = cancelavel;
    m_desistiu = false;
    setWindowModality(Qt::ApplicationModal);
    exibir(0, total, parent);
    activateWindow();
    QCoreApplication::processEvents();
}

bool T_Progresso::passo(int feitos)
{
    setValue(feitos);
    QCoreApplication::processEvents();
    return !m_desistiu;
}

void T_Progresso::terminaPassos()
{
    m_cancelavel = false;
    fechar();
    setWindowModality(Qt::NonModal);
}
