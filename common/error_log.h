#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

// The error log file each unhandled exception leaves in logs/ beside the programs:
// logs/GUICHE32-yyyymmdd-hhnnss.log or logs/TVS32-yyyymmdd-hhnnss.log, CR LF line ends.
class ErrorLog
{
public:
    struct Context
    {
        QString hostName;
        QString applicationVersion;
        QString programFolder;
        QString systemFolder;
        QString formName;    // desk only
        QString controlName; // desk only
        bool userLoggedIn = false;
        QString userName;
        QDateTime now;
        QString server;
        QString exceptionClass;
        QString message;
    };

    // A context for an exception of now: this computer, this program and its folders filled in.
    static Context contextNow(const QString &programFolder, const QString &server, const QString &exceptionClass,
                              const QString &message);

    static QString separator() { return QString(52, '-'); }

    static QStringList deskLines(const Context &context);
    // The background program's log: labels translated, no form, control or user lines.
    static QStringList serviceLines(const Context &context);

    // logs/<prefix>-yyyymmdd-hhnnss.log inside the program folder.
    static QString filePath(const QString &programFolder, const QString &prefix, const QDateTime &now);

    // Creates logs/ when missing and writes the file, replacing one of the same second.
    // False, with the reason in `error`, when the folder or the file cannot be written.
    static bool write(const QString &path, const QStringList &lines, QString *error);

    // What the background program appends to its open log window: the log between two markers.
    static QStringList logWindowCopy(const QDateTime &now, const QStringList &lines);
};
