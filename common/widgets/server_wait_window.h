#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

// The small window shown while the desk reconnects to a database server that dropped it. It
// blocks the desk's other windows; its button lets the operator give up and leave the program.
class ServerWaitWindow : public QWidget
{
    Q_OBJECT
public:
    explicit ServerWaitWindow(QWidget *parent = nullptr);

    // Shows how many times the server was tried and why the last try failed.
    void showAttempt(int attempt, const QString &reason);

signals:
    void quitRequested();

private:
    void fitAndCentre();

    QLabel *m_text;
    QLabel *m_attempt;
    QPushButton *m_quit;
};
