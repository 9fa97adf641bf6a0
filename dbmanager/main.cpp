// TVMAN, the database server manager: without a command its window; `tvman --help` lists the
// commands and exit statuses (ServerCommands::Usage).
#include "common/platform/service_control.h"
#include "common/translation.h"
#include "dbmanager/frm_manager.h"
#include "dbmanager/server_commands.h"

#include <QApplication>
#include <QCoreApplication>

#include <cstdio>

namespace {

using Command = ServerCommands::Command;

bool hasDisplay()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

// start, stop and status: no window, one line, the exit status.
int runCommand(Command command, const QStringList &arguments, int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tvman"));
    InstalaTraducao(ServerCommands::language(arguments));
    ServerCommands commands(ServiceControl::Location::fromEnvironment());
    const ServerCommands::Outcome outcome = command == Command::Start  ? commands.start()
                                            : command == Command::Stop ? commands.stop()
                                                                       : commands.status();
    if (outcome.isError)
        std::fprintf(stderr, "tvman: %s\n", outcome.text.toLocal8Bit().constData());
    else
        std::printf("%s\n", outcome.text.toLocal8Bit().constData());
    return outcome.exitCode;
}

} // namespace

int main(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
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
    case Command::Window:
    case Command::Install:
    case Command::Uninstall:
        break;
    }

    const TFrmManager::Modo modo = command == Command::Install     ? TFrmManager::Modo::Instalar
                                   : command == Command::Uninstall ? TFrmManager::Modo::Desinstalar
                                                                   : TFrmManager::Modo::Normal;
    // The unattended actions also run where there is no display.
    if (modo != TFrmManager::Modo::Normal && !hasDisplay() && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tvman"));
    InstalaTraducao(ServerCommands::language(app.arguments().mid(1)));

    TFrmManager window(ServiceControl::Location::fromEnvironment(), modo);
    QObject::connect(&window, &TFrmManager::finished, &app, &QCoreApplication::exit, Qt::QueuedConnection);
    window.show();
    return app.exec();
}
