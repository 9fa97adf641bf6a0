// TVMAN, the database server manager: without a command its window; `tvman --help` lists the
// commands and exit statuses (ServerCommands::Usage).
#include "common/platform/service_control.h"
#include "common/translation.h"
#include "dbmanager/audit_commands.h"
#include "dbmanager/backup_commands.h"
#include "dbmanager/frm_manager.h"
#include "dbmanager/server_commands.h"

#include <QApplication>
#include <QCoreApplication>

#include <cstdio>
#include <iostream>
#include <string>
#include <unistd.h>

namespace {

using Command = ServerCommands::Command;

// True when an X11 or Wayland display is named in the environment; a variable that is set but
// empty counts as unset.
bool hasDisplay()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

// Errors go to standard error with a "tvman: " prefix and everything else to standard output;
// either way the outcome's exit code becomes the process's status, so status can print a plain
// line and still exit 3 or 4.
int report(const ServerCommands::Outcome &outcome)
{
    if (outcome.isError)
        std::fprintf(stderr, "tvman: %s\n", outcome.text.toLocal8Bit().constData());
    else
        std::printf("%s\n", outcome.text.toLocal8Bit().constData());
    return outcome.exitCode;
}

// start, stop and status: no window, one line, the exit status.
int runCommand(Command command, const QStringList &arguments, int argc, char **argv)
{
    // A QCoreApplication rather than a QApplication, so these commands run without any display;
    // translate() and the translator need an application object to exist first.
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tvman"));
    // Installed before ServerCommands is built, because every Outcome carries a line that is
    // already translated.
    InstalaTraducao(ServerCommands::language(arguments));
    ServerCommands commands(ServiceControl::Location::fromEnvironment());
    // Any command other than Start or Stop is taken as Status; main only sends these three here.
    const ServerCommands::Outcome outcome = command == Command::Start  ? commands.start()
                                            : command == Command::Stop ? commands.stop()
                                                                       : commands.status();
    return report(outcome);
}

// A yes on the terminal: "s", "sim", "y" or "yes", in any case.
bool askOnTerminal(const QString &question)
{
    std::printf("%s [s/N] ", question.toLocal8Bit().constData());
    std::fflush(stdout);
    std::string answer;
    // End of input or a read error counts as no, so a closed standard input never answers yes.
    if (!std::getline(std::cin, answer))
        return false;
    // getline drops the newline; for example "  SIM \n" becomes "sim" after trimming and lowering,
    // which is a yes.
    const QString text = QString::fromLocal8Bit(answer).trimmed().toLower();
    return text == "s" || text == "sim" || text == "y" || text == "yes";
}

// backup and restore: a line per step, then the outcome.
int runBackupCommand(Command command, const QStringList &arguments, int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tvman"));
    InstalaTraducao(ServerCommands::language(arguments));
    QStringList operands = ServerCommands::operands(arguments);
    // Every "--yes" is removed and counted wherever it stands, so "restore --yes a.BKP" and
    // "restore a.BKP --yes" both leave operands ["a.BKP"].
    const bool yes = operands.removeAll(QStringLiteral("--yes")) > 0;
    // At most one file, restore needs one, and backup takes no --yes. For example "backup a.BKP
    // b.BKP" leaves two operands and exits 2 with the usage.
    if (operands.size() > 1 || (command == Command::Restore && operands.isEmpty())
        || (command == Command::Backup && yes)) {
        std::fputs(ServerCommands::Usage, stderr);
        return ServerCommands::BadUsage;
    }
    // Without a terminal to ask on, a restore goes ahead only when told to.
    if (command == Command::Restore && !yes && !::isatty(STDIN_FILENO)) {
        std::fprintf(stderr, "tvman: %s\n",
                     QCoreApplication::translate("BackupCommands", "Sem um terminal para a pergunta, use --yes para "
                                                                   "restaurar.")
                         .toLocal8Bit()
                         .constData());
        return ServerCommands::BadUsage;
    }
    // Each step line is flushed at once, so output read through a pipe shows the steps as they
    // happen rather than at exit.
    const auto progress = [](const QString &line) {
        std::printf("%s\n", line.toLocal8Bit().constData());
        std::fflush(stdout);
    };
    BackupCommands commands(ServiceControl::Location::fromEnvironment().programFolder);
    // With no FILE, value(0) gives an empty string for backup; restore always has one by now.
    return report(command == Command::Backup ? commands.backup(operands.value(0), progress)
                                             : commands.restore(operands.value(0), yes, askOnTerminal, progress));
}

// audit verify [--head HASH]: the verdict, the exit status.
int runAuditCommand(const QStringList &arguments, int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tvman"));
    InstalaTraducao(ServerCommands::language(arguments));
    const QStringList operands = ServerCommands::operands(arguments);
    // Only the exact shape "verify --head HASH" qualifies; "verify HASH --head" fails both tests
    // and gets the usage.
    const bool withHead = operands.size() == 3 && operands.at(1) == QLatin1String("--head");
    if (operands.value(0) != QLatin1String("verify") || (operands.size() != 1 && !withHead)) {
        std::fputs(ServerCommands::Usage, stderr);
        return ServerCommands::BadUsage;
    }
    AuditCommands commands(ServiceControl::Location::fromEnvironment().programFolder);
    // The hash is passed only with --head; otherwise nullopt, and only the chain is checked.
    return report(commands.verify(withHead ? std::optional<QString>(operands.at(2)) : std::nullopt));
}

} // namespace

int main(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // parse returns Unknown only for a non-empty first argument, so argv[1] exists when it is
    // printed below.
    const Command command = ServerCommands::parse(arguments);
    switch (command) {
    case Command::Help:
        std::fputs(ServerCommands::Usage, stdout);
        return ServerCommands::Success;
    case Command::Unknown:
        std::fprintf(stderr, "tvman: unknown command \"%s\"\n", argv[1]);
        std::fputs(ServerCommands::Usage, stderr);
        return ServerCommands::BadUsage;
    case Command::Start:
    case Command::Stop:
    case Command::Status:
        return runCommand(command, arguments, argc, argv);
    case Command::Backup:
    case Command::Restore:
        return runBackupCommand(command, arguments, argc, argv);
    case Command::Audit:
        return runAuditCommand(arguments, argc, argv);
    case Command::Window:
    case Command::Install:
    case Command::Uninstall:
        break;
    }

    // Install and Uninstall open the same window as no command, in a mode that carries the action
    // out by itself.
    const TFrmManager::Modo modo = command == Command::Install     ? TFrmManager::Modo::Instalar
                                   : command == Command::Uninstall ? TFrmManager::Modo::Desinstalar
                                                                   : TFrmManager::Modo::Normal;
    // The unattended actions also run where there is no display.
    if (modo != TFrmManager::Modo::Normal && !hasDisplay() && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tvman"));
    // app.arguments() includes the program's name, which mid(1) drops to match what language()
    // expects.
    InstalaTraducao(ServerCommands::language(app.arguments().mid(1)));

    TFrmManager window(ServiceControl::Location::fromEnvironment(), modo);
    // Queued, so exit runs from the event loop; a finished emitted before exec() starts is still
    // delivered once exec() runs, where a direct call would find no loop to leave.
    QObject::connect(&window, &TFrmManager::finished, &app, &QCoreApplication::exit, Qt::QueuedConnection);
    window.show();
    return app.exec();
}
