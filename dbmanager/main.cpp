// TVMAN, the database server manager.
//   tvman [install|uninstall] [/LANG=en_US|pt_AO]   the window; install/uninstall act unattended
//   tvman start                                      starts the installed server, no window
// TORVANE_PROGRAM_FOLDER and TORVANE_DB_PORT put the server in another folder and port.
#include "common/platform/service_control.h"
#include "common/translation.h"
#include "dbmanager/frm_manager.h"

#include <QApplication>
#include <QCoreApplication>

#include <cstdio>
#include <cstring>

namespace {

const char Usage[] =
    "usage: tvman [install|uninstall] [/LANG=en_US|pt_AO]\n"
    "       tvman start\n"
    "  install    install the database server of the program folder, start it and create the database\n"
    "  uninstall  stop and remove the database server (its data stay)\n"
    "  start      start the installed database server (exit status 2 when it is not installed)\n"
    "  (none)     the manager's window\n"
    "The server lives in <program folder>/database on port 6306; the environment variables\n"
    "TORVANE_PROGRAM_FOLDER and TORVANE_DB_PORT name another folder and port.\n";

bool hasDisplay()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

int startServer(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    ServiceControl service(ServiceControl::Location::fromEnvironment());
    if (service.state() == ServiceControl::NotInstalled) {
        std::fprintf(stderr, "tvman: %s\n", ServiceControl::MissingText);
        return 2;
    }
    QString error;
    if (!service.start(&error)) {
        std::fprintf(stderr, "tvman: %s\n", error.toLocal8Bit().constData());
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    const char *first = argc > 1 ? argv[1] : "";
    if (std::strcmp(first, "--help") == 0 || std::strcmp(first, "-h") == 0) {
        std::fputs(Usage, stdout);
        return 0;
    }
    if (std::strcmp(first, "start") == 0)
        return startServer(argc, argv);

    TFrmManager::Modo modo = TFrmManager::Modo::Normal;
    if (std::strcmp(first, "install") == 0)
        modo = TFrmManager::Modo::Instalar;
    else if (std::strcmp(first, "uninstall") == 0)
        modo = TFrmManager::Modo::Desinstalar;
    // The unattended actions also run where there is no display.
    if (modo != TFrmManager::Modo::Normal && !hasDisplay() && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tvman"));
    InstalaTraducao(IdiomaDosArgumentos(app.arguments(), 2));

    TFrmManager window(ServiceControl::Location::fromEnvironment(), modo);
    QObject::connect(&window, &TFrmManager::finished, &app, &QCoreApplication::exit, Qt::QueuedConnection);
    window.show();
    return app.exec();
}
