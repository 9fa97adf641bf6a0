// torvane-relatorio: a report written to an HTML, PDF or spreadsheet file from the command
// line, for scheduled jobs. See --help.
#include "common/config_ini.h"
#include "common/platform/fuso_horario.h"
#include "common/translation.h"
#include "tools/relatorio/comando_relatorio.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTextStream>

#include <cstring>
#include <memory>

namespace {

// Laying a PDF out needs fonts, hence a GUI application; the other forms do not.
bool pedePdf(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--formato=pdf") == 0)
            return true;
        if (std::strcmp(argv[i], "--formato") == 0 && i + 1 < argc && std::strcmp(argv[i + 1], "pdf") == 0)
            return true;
    }
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    FusoHorario::fixaDoSistema();
    std::unique_ptr<QCoreApplication> app;
    if (pedePdf(argc, argv)) {
        // The tool opens no window: the PDF is laid out on the offscreen platform, so that a job
        // run by cron, or with a display that has gone, works the same.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    // The language as the desk takes it, "/LANG=en_US" first; the report is written in it too.
    QStringList argumentos = QCoreApplication::arguments();
    if (argumentos.size() > 1 && argumentos.at(1).startsWith(QLatin1String("/LANG="), Qt::CaseInsensitive)) {
        InstalaTraducao(IdiomaDosArgumentos(argumentos, 1));
        argumentos.removeAt(1);
    }
    QTextStream saida(stdout);
    QTextStream erros(stderr);
    return ComandoRelatorio::executa(argumentos, ConfigIni::defaultProgramFolder(), saida, erros);
}
