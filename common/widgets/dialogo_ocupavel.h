#pragma once

#include <QDialog>

// A dialog that refuses to close while it is busy: Esc, a double click on the title and the
// window manager's close are ignored until setOcupado(false). Closing it from code with done()
// or accept() still works, so the work that ends can end the window.
class DialogoOcupavel : public QDialog
{
    Q_OBJECT

public:
    using QDialog::QDialog;

    bool ocupado() const { return m_ocupado; }
    void setOcupado(bool sim) { m_ocupado = sim; }

public slots:
    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    bool m_ocupado = false;
};
