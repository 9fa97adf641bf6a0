#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>

// Checks, before a long copy starts, that the file systems it writes to have room for it. Each
// need is a folder and the bytes it will receive; needs on the same file system add up.
class EspacoDisco
{
    Q_DECLARE_TR_FUNCTIONS(EspacoDisco)

public:
    struct Necessidade
    {
        QString pasta;
        qint64 bytes = 0;
    };

    // True when every file system has room; otherwise `erro` names the first that has not, with
    // what is needed and what is free.
    static bool suficiente(const QList<Necessidade> &necessidades, QString *erro);
};
