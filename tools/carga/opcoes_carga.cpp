/*
 * Turns the load tool's command line into a filled OpcoesCarga, or into the text to print and the
 * exit status when the run should not start. ler registers every option on a QCommandLineParser,
 * checks each value's form and range, then checks the combinations that only work together. A
 * refusal gives the reason, the full help and the examples with status 2; --help gives the help
 * and examples with status 0; neither gives options. nomeFalhas maps each fault kind back to the
 * word --faults takes.
 */
#include "tools/carga/opcoes_carga.h"

#include <QCommandLineParser>
#include <QDir>
#include <QRegularExpression>

namespace {

// Appended after the parser's help, both for --help and for every refusal.
const char Exemplo[] =
    "\nExample:\n"
    "  torvane-carga --own-server --desks 4 --cycles 1000 --faults kill-server --seed 7\n"
    "  torvane-carga --cluster 3 --desks 6 --cycles 500 --faults kill-node\n"
    "  torvane-carga --config /opt/torvane/bin/CONFIG.ini --database carga1 --history 1000000 --desks 8\n"
    "\nThe database is dropped and created again at the start: never point it at a lot's own\n"
    "database. The verdict is printed as one JSON object; the exit status is 0 only when it is ok.\n";

// Accepts only text that is wholly a number no smaller than minimo: "12" with minimo 1 stores 12
// and gives true, while "0" or "12a" give false and leave *valor untouched. There is no upper
// bound here; each caller checks its own maximum.
bool inteiro(const QString &texto, qint64 minimo, qint64 *valor)
{
    bool ok = false;
    const qint64 lido = texto.toLongLong(&ok);
    if (!ok || lido < minimo)
        return false;
    *valor = lido;
    return true;
}

} // namespace

QString OpcoesCarga::nomeFalhas(Falhas falhas)
{
    // Each enumerator has its word; the empty text after the switch is reached only for a value
    // outside the enumeration.
    switch (falhas) {
    case Nenhuma: return QStringLiteral("none");
    case MataConexoes: return QStringLiteral("kill-connections");
    case MataServidor: return QStringLiteral("kill-server");
    case MataNo: return QStringLiteral("kill-node");
    }
    return QString();
}

// Gives options only when the run should start; otherwise it fills *saida and *status and gives
// nullopt, so the caller prints saida and exits with that status.
std::optional<OpcoesCarga> OpcoesCarga::ler(const QStringList &argumentos, const QString &pastaPrograma,
                                            QString *saida, int *status)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Runs several simulated desks at once on one database through the desk's own operations, "
        "optionally under faults, and checks that no number was drawn twice, no stay was charged "
        "twice and no money was lost."));
    const QCommandLineOption ajuda({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Shows this help."));
    const QCommandLineOption config(QStringLiteral("config"),
                                    QStringLiteral("CONFIG.ini with the server's host, port, user and password "
                                                   "(default: the program folder's)."),
                                    QStringLiteral("FILE"));
    const QCommandLineOption banco(QStringLiteral("database"),
                                   QStringLiteral("Database to create for the run (default torvane_carga)."),
                                   QStringLiteral("NAME"));
    const QCommandLineOption historico(QStringLiteral("history"),
                                       QStringLiteral("Closed stays of history written first (default 0)."),
                                       QStringLiteral("N"));
    const QCommandLineOption guiches(QStringLiteral("desks"), QStringLiteral("Desks running at once (default 4)."),
                                     QStringLiteral("N"));
    const QCommandLineOption ciclos(QStringLiteral("cycles"), QStringLiteral("Cycles per desk (default 500)."),
                                    QStringLiteral("N"));
    const QCommandLineOption semente(QStringLiteral("seed"), QStringLiteral("Seed that makes a run repeatable."),
                                     QStringLiteral("S"));
    const QCommandLineOption falhas(QStringLiteral("faults"),
                                    QStringLiteral("none, kill-connections, kill-server or kill-node (default none)."),
                                    QStringLiteral("KIND"));
    const QCommandLineOption proprio(QStringLiteral("own-server"),
                                     QStringLiteral("Runs a private database server on a free port in a temporary "
                                                    "folder instead of the configured one."));
    const QCommandLineOption cluster(QStringLiteral("cluster"),
                                     QStringLiteral("Runs a private cluster of N database nodes on this computer "
                                                    "(3 to 7) instead of one server; desk i works on node i mod N, "
                                                    "and the verdict is read on every node."),
                                     QStringLiteral("N"));
    const QCommandLineOption quebra(QStringLiteral("break-ticket-lock"),
                                    QStringLiteral("For testing the tool itself: the desks draw ticket numbers "
                                                   "without the lock, and the verdict must say so."));
    parser.addOptions({ajuda, config, banco, historico, guiches, ciclos, semente, falhas, proprio, cluster, quebra});

    // Every refusal has the same shape: the reason, a blank line, the help and the examples, with
    // status 2.
    const auto recusa = [&](const QString &texto) -> std::optional<OpcoesCarga> {
        *saida = texto + QStringLiteral("\n\n") + parser.helpText() + QLatin1String(Exemplo);
        *status = 2;
        return std::nullopt;
    };
    // Parsing fails on an unknown option or one missing its value, and errorText names which.
    if (!parser.parse(argumentos))
        return recusa(parser.errorText());
    if (parser.isSet(ajuda)) {
        *saida = parser.helpText() + QLatin1String(Exemplo);
        *status = 0;
        return std::nullopt;
    }
    if (!parser.positionalArguments().isEmpty())
        return recusa(QStringLiteral("Unexpected argument: %1").arg(parser.positionalArguments().first()));

    OpcoesCarga opcoes;
    // Without --config the file is sought in the program's folder: a pastaPrograma of /opt/x gives
    // /opt/x/CONFIG.ini.
    opcoes.arquivoConfig = parser.isSet(config) ? parser.value(config)
                                                : QDir(pastaPrograma).filePath(QStringLiteral("CONFIG.ini"));
    if (parser.isSet(banco)) {
        opcoes.banco = parser.value(banco);
        // The name goes into CREATE/DROP DATABASE, where it cannot be bound.
        static const QRegularExpression nomeValido(QStringLiteral("^[A-Za-z0-9_]{1,64}$"));
        if (!nomeValido.match(opcoes.banco).hasMatch())
            return recusa(QStringLiteral("--database takes letters, digits and _ only."));
    }
    // valor is shared by every numeric option; each branch copies it out before the next parse
    // overwrites it.
    qint64 valor = 0;
    if (parser.isSet(historico)) {
        if (!inteiro(parser.value(historico), 0, &valor))
            return recusa(QStringLiteral("--history takes a whole number, 0 or more."));
        opcoes.historico = valor;
    }
    if (parser.isSet(guiches)) {
        // "65" passes inteiro, whose minimum is 1, but fails this maximum and is refused.
        if (!inteiro(parser.value(guiches), 1, &valor) || valor > 64)
            return recusa(QStringLiteral("--desks takes a whole number from 1 to 64."));
        opcoes.guiches = int(valor);
    }
    if (parser.isSet(ciclos)) {
        // The maximum keeps the value inside int, so the cast below cannot overflow.
        if (!inteiro(parser.value(ciclos), 1, &valor) || valor > 10'000'000)
            return recusa(QStringLiteral("--cycles takes a whole number, 1 or more."));
        opcoes.ciclos = int(valor);
    }
    if (parser.isSet(semente)) {
        // A seed of 0 is refused; 4294967295 is the largest quint32, so the cast loses nothing.
        if (!inteiro(parser.value(semente), 1, &valor) || valor > 0xffffffffLL)
            return recusa(QStringLiteral("--seed takes a whole number from 1 to 4294967295."));
        opcoes.semente = quint32(valor);
    }
    if (parser.isSet(falhas)) {
        const QString tipo = parser.value(falhas);
        // Matching is exact and case-sensitive: "Kill-Node" falls through to the refusal.
        if (tipo == QLatin1String("none"))
            opcoes.falhas = Nenhuma;
        else if (tipo == QLatin1String("kill-connections"))
            opcoes.falhas = MataConexoes;
        else if (tipo == QLatin1String("kill-server"))
            opcoes.falhas = MataServidor;
        else if (tipo == QLatin1String("kill-node"))
            opcoes.falhas = MataNo;
        else
            return recusa(QStringLiteral("--faults takes none, kill-connections, kill-server or kill-node."));
    }
    opcoes.servidorProprio = parser.isSet(proprio);
    // These checks need --faults and --own-server already read, which is why this branch comes
    // after both.
    if (parser.isSet(cluster)) {
        // Fewer than three nodes lose their majority when one is killed.
        if (!inteiro(parser.value(cluster), 3, &valor) || valor > 7)
            return recusa(QStringLiteral("--cluster takes a whole number from 3 to 7."));
        opcoes.nosCluster = int(valor);
        // nosCluster is already stored, but the refusal drops the whole options object, so nothing
        // half-set escapes.
        if (opcoes.servidorProprio)
            return recusa(QStringLiteral("--cluster and --own-server exclude each other."));
        if (opcoes.falhas != Nenhuma && opcoes.falhas != MataNo)
            return recusa(QStringLiteral("--cluster takes --faults none or kill-node."));
    }
    opcoes.quebraTravaCupom = parser.isSet(quebra);
    // These checks run after every option is read, so they hold whatever order the options came
    // in; kill-server with --cluster was already refused above.
    if (opcoes.falhas == MataServidor && !opcoes.servidorProprio)
        return recusa(QStringLiteral("--faults kill-server needs --own-server: the tool kills only a server it started."));
    // nosCluster still 0 here means --cluster stored nothing, since that branch only keeps 3 to 7.
    if (opcoes.falhas == MataNo && opcoes.nosCluster == 0)
        return recusa(QStringLiteral("--faults kill-node needs --cluster: the tool kills only a node it started."));
    return opcoes;
}
