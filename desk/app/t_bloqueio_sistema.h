#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// The lock of a desk whose clock went back: "PROTEÇÃO DO SISTEMA". OK closes it with 1; Esc, a
// double click on the title or the window manager's close give 2, which ends the program.
class T_BloqueioSistema : public QDialog
{
    Q_OBJECT

public:
    explicit T_BloqueioSistema(QWidget *parent = nullptr);

    QPushButton *btnOk() const { return m_btnOk; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLabel *m_titulo;
    QPushButton *m_btnOk;
    bool m_ok = false;
};
