#pragma once

#include "common/platform/service_control.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <optional>

// TVMAN's command line: which action the arguments ask for, and the commands that act on the
// installed server of the program folder without any window (start, stop, status). Each
// command gives one line for the user and the program's exit status.
class ServerCommands
{
    Q_DECLARE_TR_FUNCTIONS(ServerCommands)

public:
    enum class Command {
        Window,    // no command (or only a language): the manager's window
        Install,   // the window, installing by itself
        Uninstall, // the window, removing by itself
        Start,
        Stop,
        Status,
        Backup,  // backup [FILE]
        Restore, // restore FILE [--yes]
        Audit,   // audit verify [--head HASH]
        Help,
        Unknown,
    };

    // Exit statuses of the program.
    static constexpr int Success = 0;      // done; for status: the server is running
    static constexpr int Failure = 1;      // could not be done, or the state cannot be read
    static constexpr int NotInstalled = 2; // start, stop, status: no server installed
    static constexpr int BadUsage = 2;     // the command line was not understood
    static constexpr int Stopped = 3;      // status: installed but stopped
    static constexpr int NotAnswering = 4; // status: the server process is alive but does not answer

    static const char Usage[];

    // `arguments` without the program's name. The first selects the command; the language
    // ("/LANG=en_US" or "/LANG=pt_AO") follows it, or stands alone for the window.
    static Command parse(const QStringList &arguments);
    // The language the arguments select ("pt_BR" when none).
    static QString language(const QStringList &arguments);
    // What follows the command, without the language.
    static QStringList operands(const QStringList &arguments);

    struct Outcome
    {
        int exitCode = Success;
        QString text;         // one line for the user, already translated
        bool isError = false; // for standard error rather than standard output
    };

    explicit ServerCommands(const ServiceControl::Location &location);

    // Starts the installed server and waits until it answers; a running server is left alone.
    // Where the installed package's unit runs the server, start and stop go through it.
    Outcome start();
    // Stops the installed server and waits until it is gone; one that is not running is
    // reported as such, and that is a success too.
    Outcome stop();
    // Whether the server is installed and whether it runs, with its port.
    Outcome status() const;

private:
    QString folder() const;
    Outcome notInstalled(bool isError) const;
    Outcome unreachable(bool isError) const;
    Outcome running() const;
    // Why start and stop cannot act (no server installed, the folder out of reach); none when
    // they can.
    std::optional<Outcome> cannotAct() const;

    ServiceControl m_service;
};
