#pragma once

#include <QDialog>

class QProgressBar;

// The progress window of long report generations: one smooth bar ("Barra"). Created once and
// reused; shown without blocking while the work runs and closed when it ends.
class T_Progresso : public QDialog
{
    Q_OBJECT

public:
    static T_Progresso *instancia();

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

private:
    T_Progresso();
    QProgressBar *m_barra;
};
