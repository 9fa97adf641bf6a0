#pragma once

#include <QLocalServer>
#include <QObject>
#include <QString>

// One running copy of a program per user: the first copy listens on a local socket named
// after the program and the user; a later copy finds it there and asks it to come forward.
class SingleInstance : public QObject
{
    Q_OBJECT
public:
    explicit SingleInstance(const QString &name, QObject *parent = nullptr);
    ~SingleInstance() override;

    // True when no other copy runs; this copy then answers later ones.
    bool claim();
    // Asks the copy that runs to raise its window; true when it acknowledged.
    bool askFirstToRaise(int timeoutMs = 3000) const;

    QString serverName() const { return m_serverName; }

signals:
    void raiseRequested();

private:
    void answerConnection();

    QString m_serverName;
    QLocalServer m_server;
};
