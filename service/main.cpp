// TVS32, the background program. Its tasks (backups, subscriber notices) and its log window
// run on this application object; every exception it meets is logged, never shown.
#include "common/config_ini.h"
#include "common/widgets/tv_application.h"
#include "service/service_exception_handler.h"

int main(int argc, char **argv)
{
    TVApplication app(argc, argv);
    TVApplication::setApplicationName(QStringLiteral("TVS32"));
    TVApplication::setApplicationVersion(QStringLiteral(TORVANE_VERSION));
    TVApplication::setQuitOnLastWindowClosed(false);

    const QString programFolder = ConfigIni::defaultProgramFolder();
    const ConnectionSettings settings = ConfigIni(programFolder).read();
    ServiceExceptionHandler handler(programFolder, settings.host);
    app.setExceptionHandler(&handler);

    return app.exec();
}
