// TVS32, the background program: a tray icon, a log, and the scheduled tasks (the hourly
// backup). Every exception it meets is logged, never shown.
#include "common/config_ini.h"
#include "common/platform/fuso_horario.h"
#include "common/platform/processes.h"
#include "common/platform/single_instance.h"
#include "common/translation.h"
#include "common/widgets/tv_application.h"
#include "service/frm_servico.h"
#include "service/service_exception_handler.h"

int main(int argc, char **argv)
{
    FusoHorario::fixaDoSistema();
    TVApplication app(argc, argv);
    TVApplication::setApplicationName(QStringLiteral("TVS32"));
    TVApplication::setApplicationVersion(QStringLiteral(TORVANE_VERSION));
    TVApplication::setQuitOnLastWindowClosed(false);

    if (app.arguments().value(1).compare(QLatin1String("uninstall"), Qt::CaseInsensitive) == 0) {
        // Ends every running copy, whatever folder it was started from.
        for (const Processes::Process &processo : Processes::findByExecutable(QStringLiteral("tvs32")))
            Processes::terminate(processo.pid);
        return 0;
    }

    // A second copy ends at once, silently.
    SingleInstance instancia(QStringLiteral("TVS32"));
    if (!instancia.claim())
        return 0;

    InstalaTraducao(IdiomaDosArgumentos(app.arguments(), 1));
    TVApplication::setApplicationDisplayName(QObject::tr("Serviços online do TORVANE"));

    const QString programFolder = ConfigIni::defaultProgramFolder();
    const ConfigIni config(programFolder);
    const ConnectionSettings settings = config.read();
    ServiceExceptionHandler handler(programFolder, settings.host);
    app.setExceptionHandler(&handler);

    TFrmServico servico(programFolder, settings, config.readWebService(), &handler);
    handler.appendToLogWindow = [&servico](const QStringList &linhas) { servico.registro().registraLinhas(linhas); };
    servico.inicia();

    return app.exec();
}
