#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// What one run of the load tool is asked to do, read from its command line.
struct OpcoesCarga
{
    enum Falhas { Nenhuma, MataConexoes, MataServidor, MataNo };

    QString arquivoConfig;   // CONFIG.ini with host, port, user and password
    QString banco = QStringLiteral("torvane_carga");
    qint64 historico = 0;    // closed stays of history written before the run
    int guiches = 4;
    int ciclos = 500;        // per desk
    quint32 semente = 0;     // 0: drawn from the clock
    Falhas falhas = Nenhuma;
    bool servidorProprio = false;
    int nosCluster = 0; // a private cluster of so many nodes instead of one server (0: none)
    // The tool's own self-test: the desks draw ticket numbers without the lock, so the verdict
    // must find duplicates.
    bool quebraTravaCupom = false;

    // Reads the arguments (the program's name first). Gives the options, or nothing with the
    // text to show in *saida and the exit status in *status: the help (0) or a usage error (2).
    static std::optional<OpcoesCarga> ler(const QStringList &argumentos, const QString &pastaPrograma, QString *saida,
                                          int *status);

    static QString nomeFalhas(Falhas falhas);
};
