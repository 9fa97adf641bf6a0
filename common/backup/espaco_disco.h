#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>

#include <functional>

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

    // The bytes free on the file system mounted at a root path.
    using Livre = std::function<qint64(const QString &raiz)>;

    // True when every file system has room; otherwise `erro` names the first that has not, with
    // what is needed and what is free. `livre` stands in for the file systems' own answer.
    static bool suficiente(const QList<Necessidade> &necessidades, QString *erro, const Livre &livre = {});
};
