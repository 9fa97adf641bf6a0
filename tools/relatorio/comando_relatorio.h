#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class QTextStream;

// torvane-relatorio as a whole, without its process: reads the command line, connects with the
// settings file's server, user and password, runs the report's operation and writes its
// document as the viewer saves it. Gives the exit status: 0 written, 3 nothing to report,
// 2 bad options, 1 any other failure.
class ComandoRelatorio
{
    Q_DECLARE_TR_FUNCTIONS(ComandoRelatorio)

public:
    enum Status { Gravado = 0, Falha = 1, OpcoesInvalidas = 2, SemRegistros = 3 };

    // The arguments with the program's name first; `pastaPrograma` holds the default CONFIG.ini.
    // A PDF is laid out with fonts, so it needs a QGuiApplication; the other forms a QCoreApplication.
    static int executa(const QStringList &argumentos, const QString &pastaPrograma, QTextStream &saida,
                       QTextStream &erros);
};
