#pragma once

#include <QWidget>

class QLabel;

// The small window shown while the desk reconnects to a database server that dropped it.
class ServerWaitWindow : public QWidget
{
    Q_OBJECT
public:
    explicit ServerWaitWindow(QWidget *parent = nullptr);

private:
    QLabel *m_text;
};
