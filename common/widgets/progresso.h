#pragma once

#include <QDialog>

#include <functional>

class QProgressBar;

// The progress window of long report generations: one smooth bar ("Barra"). Created once and
// reused; shown without blocking while the work runs and closed when it ends.
class T_Progresso : public QDialog
{
    Q_OBJECT

public:
    static T_Progresso *instancia();

    // Runs `trabalho` on a thread of its own while the window shows over `parent`'s window with
    // its bar moving and the desk's events flowing. Returns true when the work has ended. With
    // `cancelavel`, Esc on the window gives up waiting at once and returns false: the work then
    // ends on its own and `trabalho` must leave nothing behind for the caller.
    static bool executa(const std::function<void()> &trabalho, QWidget *parent, bool cancelavel);

    // A work done here in steps: the window shows over `parent`'s window, modal, its bar going
    // from 0 to `total`; each passo() moves it and lets the desk's events through, and says
    // whether to go on (no, once Esc gave a `cancelavel` work up). terminaPassos() closes it.
    void iniciaPassos(int total, QWidget *parent, bool cancelavel);
    bool passo(int feitos);
    void terminaPassos();

    // Shows the window over `parent`'s window with the bar at `minimo` and the given range.
    void exibir(int minimo = 0, int maximo = 100, QWidget *parent = nullptr);
    void setRange(int minimo, int maximo);
    // Moves the bar and repaints it at once (the work runs on the same thread).
    void setValue(int valor);
    int value() const;
    int minimum() const;
    int maximum() const;
    void fechar();

    QProgressBar *barra() const { return m_barra; }

signals:
    // Esc while a cancellable work runs.
    void cancelado();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool m_cancelavel = false;
    bool m_desistiu = false;
    T_Progresso();
    QProgressBar *m_barra;
};
