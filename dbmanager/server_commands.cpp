/*
 * Parses TVMAN's command line and turns the state of the installed database server into one
 * Outcome per command: a translated line, whether it is an error, and the exit status. parse picks
 * the command from the first argument alone, language finds a /LANG= argument anywhere, and
 * operands keeps the rest. start, stop and status all read the ServiceControl built for the
 * program folder and share the same not-installed and out-of-reach replies. start and stop refuse
 * through cannotAct before acting, while status reports those same states with isError false.
 */
#include "dbmanager/server_commands.h"

#include "common/translation.h"

#include <QDir>

namespace {

const QString LanguagePrefix = QStringLiteral("/LANG=");

// The prefix is matched without regard to case, so "/lang=en_US" counts too; only the prefix is
// checked, so a bare "/LANG=" also counts as a language.
bool isLanguage(const QString &argument)
{
    return argument.startsWith(LanguagePrefix, Qt::CaseInsensitive);
}

} // namespace

const char ServerCommands::Usage[] =
    "usage: tvman [install|uninstall] [/LANG=en_US|pt_AO]\n"
    "       tvman start|stop|status [/LANG=en_US|pt_AO]\n"
    "       tvman backup [FILE] [/LANG=en_US|pt_AO]\n"
    "       tvman restore FILE [--yes] [/LANG=en_US|pt_AO]\n"
    "       tvman audit verify [--head HASH] [/LANG=en_US|pt_AO]\n"
    "  install    install the database server of the program folder, start it, create the database\n"
    "             and write the server's port and password to CONFIG.ini\n"
    "  uninstall  stop and remove the database server (its data stay)\n"
    "  start      start the installed database server\n"
    "  stop       stop the installed database server (nothing to do when it is not running)\n"
    "  status     tell whether the database server is installed and running, and on which port\n"
    "  backup     copy the database that CONFIG.ini names into a .BKP archive (by default\n"
    "             backups/TORVANE<yyyymmdd-hhnnss>.BKP in the program folder)\n"
    "  restore    restore a .BKP archive into that database after asking (--yes: without asking);\n"
    "             the current tables are kept in the database <name>_antes_<yyyymmddhhnnss>\n"
    "  audit verify  walk the audit trail of that database line by line: \"ok\" with the number of\n"
    "             lines and the head's hash, or the first line where the chain breaks; --head HASH\n"
    "             also checks that a head printed earlier (on a cash statement) is in the chain\n"
    "  (none)     the manager's window\n"
    "exit status:\n"
    "  0  done; for status: the server is running\n"
    "  1  failed: the server could not be installed, removed, started or stopped, or its folder\n"
    "     or data directory cannot be used; the backup or the restore failed or was declined;\n"
    "     audit verify: the chain is broken, or the head given is not in it\n"
    "  2  the server is not installed (start, stop, status), or the command line was not understood\n"
    "  3  status: the server is installed but stopped\n"
    "  4  status: the server process is alive but does not answer yet\n"
    "The server lives in <program folder>/database. It is installed on port 6306, or on the port\n"
    "that TORVANE_DB_PORT names, and keeps that port until it is installed again;\n"
    "TORVANE_PROGRAM_FOLDER names another program folder.\n";

ServerCommands::Command ServerCommands::parse(const QStringList &arguments)
{
    const QString first = arguments.value(0);
    // No arguments, or a language first, opens the window; "tvman /LANG=en_US start" therefore
    // gives Window.
    if (first.isEmpty() || isLanguage(first))
        return Command::Window;
    // Names are compared exactly and with case, so "Start" is Unknown.
    static const QList<std::pair<QString, Command>> commands{
        {QStringLiteral("install"), Command::Install}, {QStringLiteral("uninstall"), Command::Uninstall},
        {QStringLiteral("start"), Command::Start},     {QStringLiteral("stop"), Command::Stop},
        {QStringLiteral("status"), Command::Status},   {QStringLiteral("backup"), Command::Backup},
        {QStringLiteral("restore"), Command::Restore}, {QStringLiteral("audit"), Command::Audit},
        {QStringLiteral("--help"), Command::Help},
        {QStringLiteral("-h"), Command::Help},
    };
    for (const auto &[name, command] : commands)
        if (first == name)
            return command;
    return Command::Unknown;
}

QString ServerCommands::language(const QStringList &arguments)
{
    // IdiomaDosArgumentos counts the program's name as argument 0.
    const QStringList withProgram = QStringList{QString()} + arguments;
    // The first language argument wins, and its index is shifted by one to match withProgram.
    // Example: ["start", "/LANG=en_US"] finds it at i = 1 and passes 2, where withProgram also
    // holds "/LANG=en_US".
    for (qsizetype i = 0; i < arguments.size(); ++i)
        if (isLanguage(arguments.at(i)))
            return IdiomaDosArgumentos(withProgram, int(i) + 1);
    return IdiomaDosArgumentos(withProgram, 0);
}

// Skips argument 0 (the command) and every language argument, keeping the rest in order. Example:
// ["restore", "/LANG=pt_AO", "a.BKP", "--yes"] gives ["a.BKP", "--yes"].
QStringList ServerCommands::operands(const QStringList &arguments)
{
    QStringList found;
    for (const QString &argument : arguments.mid(1))
        if (!isLanguage(argument))
            found << argument;
    return found;
}

ServerCommands::ServerCommands(const ServiceControl::Location &location) : m_service(location) {}

QString ServerCommands::folder() const
{
    return QDir::toNativeSeparators(m_service.databaseFolder());
}

ServerCommands::Outcome ServerCommands::notInstalled(bool isError) const
{
    // Exit status 2; start and stop pass isError true and status passes false, which decides which
    // stream main prints to.
    return {NotInstalled, tr("O servidor do banco de dados não está instalado em %1.").arg(folder()), isError};
}

ServerCommands::Outcome ServerCommands::unreachable(bool isError) const
{
    return {Failure,
            tr("A pasta do programa %1 não está acessível.")
                .arg(QDir::toNativeSeparators(m_service.location().programFolder)),
            isError};
}

// isError keeps its default false and the exit status is 0, so a running server prints on standard
// output.
ServerCommands::Outcome ServerCommands::running() const
{
    return {Success,
            tr("O servidor do banco de dados em %1 está rodando na porta %2.").arg(folder()).arg(m_service.port())};
}

std::optional<ServerCommands::Outcome> ServerCommands::cannotAct() const
{
    // The state is read once; QueryFailed and every other state give nullopt here, so start and
    // stop go ahead.
    const int state = m_service.state();
    if (state == ServiceControl::NotInstalled)
        return notInstalled(true);
    if (state == ServiceControl::Unreachable)
        return unreachable(true);
    return std::nullopt;
}

ServerCommands::Outcome ServerCommands::start()
{
    if (const auto refused = cannotAct())
        return *refused;
    QString error;
    if (!m_service.startAsInstalled(&error))
        return {Failure, tr("Não foi possível iniciar o servidor do banco de dados: %1").arg(error), true};
    return running();
}

ServerCommands::Outcome ServerCommands::stop()
{
    if (const auto refused = cannotAct())
        return *refused;
    // The unit knows better than a pid file this user may not be able to read.
    if (!m_service.runsThroughSystemUnit() && m_service.server().runningPid() <= 0)
        return {Success, tr("O servidor do banco de dados em %1 não estava rodando.").arg(folder())};
    // Reached when the unit runs the server or a pid above zero was read.
    QString error;
    if (!m_service.stopAsInstalled(&error))
        return {Failure, tr("Não foi possível parar o servidor do banco de dados: %1").arg(error), true};
    return {Success, tr("O servidor do banco de dados em %1 foi parado.").arg(folder())};
}

ServerCommands::Outcome ServerCommands::status() const
{
    // Read before the switch and used by the starting and stopped lines.
    const int port = m_service.port();
    switch (m_service.state()) {
    case ServiceControl::Unreachable:
        return unreachable(false);
    case ServiceControl::NotInstalled:
        return notInstalled(false);
    case ServiceControl::QueryFailed:
        // Exit status 1, but isError stays false, so main prints this on standard output.
        return {Failure,
                tr("O servidor do banco de dados em %1 está instalado, mas sua pasta de dados não pode ser usada.")
                    .arg(folder())};
    case ServiceControl::Running:
        return running();
    case ServiceControl::StartPending:
        return {NotAnswering,
                tr("O servidor do banco de dados em %1 está iniciando na porta %2, mas ainda não responde.")
                    .arg(folder())
                    .arg(port)};
    default:
        // Every state not listed above is reported as stopped, with status 3.
        return {Stopped, tr("O servidor do banco de dados em %1 está parado (porta %2).").arg(folder()).arg(port)};
    }
}
