#pragma once

#include <QStringList>
#include <QWidget>

class QPlainTextEdit;

// "Log": the lines the tasks report while the window is open. It starts empty each time it is
// shown; what was reported while it was hidden is in the day's log file, not here.
class TFrmLog : public QWidget
{
    Q_OBJECT

public:
    explicit TFrmLog(QWidget *parent = nullptr);

    QPlainTextEdit *txtLog() const { return m_txtLog; }

    // Appends the lines when the window is visible; drops them otherwise.
    void acrescenta(const QStringList &linhas);

protected:
    void showEvent(QShowEvent *event) override;

private:
    QPlainTextEdit *m_txtLog;
};
