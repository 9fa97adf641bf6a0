#pragma once

#include "dbmanager/frm_manager.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QStringList>

#include <string>
#include <utility>

struct TvmanRun
{
    int code = -1;
    QString out;
    QString err;
};

// Runs the tvman program on a program folder and port with no display at all (the unattended
// actions must manage by themselves); its exit code (-1 when it hung) and what it printed.
inline TvmanRun runTvmanFully(const QStringList &arguments, const QString &folder, int port)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("TORVANE_PROGRAM_FOLDER", folder);
    environment.insert("TORVANE_DB_PORT", QString::number(port));
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(name);
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(TORVANE_BIN_DIR "/tvman"), arguments);
    if (!process.waitForFinished(180000)) {
        process.kill();
        process.waitForFinished();
        return {-1, QString(), QStringLiteral("tvman did not end")};
    }
    return {process.exitCode(), QString::fromLocal8Bit(process.readAllStandardOutput()),
            QString::fromLocal8Bit(process.readAllStandardError())};
}

// The same, with its exit code and error output only.
inline std::pair<int, QString> runTvman(const QStringList &arguments, const QString &folder, int port)
{
    const TvmanRun run = runTvmanFully(arguments, folder, port);
    return {run.code, run.err};
}

// The files under a folder (relative paths) whose bytes contain the text.
inline QStringList filesContaining(const QString &folder, const QByteArray &text)
{
    QStringList found;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (file.open(QIODevice::ReadOnly) && file.readAll().contains(text))
            found << QDir(folder).relativeFilePath(file.fileName());
    }
    return found;
}

// The object names of the window's enabled buttons, in their order.
inline std::string enabledButtons(const TFrmManager &window)
{
    QStringList names;
    for (const QPushButton *b : {window.btnIniciar(), window.btnParar(), window.btnReinstalar(), window.btnInstalar(),
                                 window.btnRemover()})
        if (b->isEnabled())
            names << b->objectName();
    return names.join(' ').toStdString();
}
