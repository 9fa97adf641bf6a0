/*
 * Builds the suite database on a newly installed server in a fixed order. preparaSenha settles the
 * password in m_senha. criaBanco then writes a marker file, connects as root with the empty
 * password to create the database and replace the default accounts through criaContas, and
 * reconnects with the new password to run the installation statements. Finally it fills and then
 * empties the client section of the option file. The marker is removed only at the very end, so a
 * failure anywhere in between leaves it for criacaoInterrompida to find.
 */
#include "dbmanager/database_installer.h"

#include "common/config_ini.h"
#include "common/connection_defaults.h"
#include "common/database_connection.h"
#include "common/tv_exception.h"
#include "common/system_functions.h"
#include "schema/database_schema.h"
#include "schema/sql_statement.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QVariant>

namespace {

const QString DatabaseName = QString::fromLatin1(ConnectionDefaults::Name);
const QString RootUser = QString::fromLatin1(ConnectionDefaults::User);

// The privileges of the suite's root account.
const char RootGrant[] =
    "GRANT EXECUTE, PROCESS, SELECT, SHOW DATABASES, SHOW VIEW, ALTER, ALTER ROUTINE, CREATE, CREATE ROUTINE, "
    "CREATE TABLESPACE, CREATE TEMPORARY TABLES, CREATE VIEW, DELETE, DROP, EVENT, INDEX, INSERT, REFERENCES, "
    "TRIGGER, UPDATE, CREATE USER, FILE, LOCK TABLES, RELOAD, REPLICATION CLIENT, REPLICATION SLAVE, SHUTDOWN, "
    "SUPER ON *.* TO 'root'@'%' WITH GRANT OPTION;";

// The default accounts of a new server, dropped first in this order; whatever other default
// accounts the server made (host-name and anonymous ones) follow.
const std::pair<const char *, const char *> DefaultAccounts[] = {
    {"", "localhost"}, {"root", "localhost"}, {"root", "::1"}, {"root", "127.0.0.1"}};

// A connection as root to the server of the location, on 127.0.0.1.
std::unique_ptr<DatabaseConnection> rootConnection(const QString &name, int port, const QString &password,
                                                   const QString &database)
{
    ConnectionSettings settings;
    settings.host = QStringLiteral("127.0.0.1");
    settings.port = QString::number(port);
    settings.user = RootUser;
    settings.password = password;
    settings.databaseName = database;
    return DatabaseConnection::create(settings, false, name);
}

// Turns the DatabaseException thrown by open into false plus its message, so callers can chain
// opens and statements with ||.
bool open(DatabaseConnection &connection, QString *error)
{
    try {
        connection.open();
        return true;
    } catch (const DatabaseException &e) {
        if (error)
            *error = e.message();
        return false;
    }
}

// 'user'@'host' with both parts written as escaped string literals.
QString account(const QSqlDatabase &db, const QString &user, const QString &host)
{
    // formatValue quotes and escapes each part as the driver writes string literals; for user root
    // and host ::1 the result is 'root'@'::1'.
    QSqlField field(QStringLiteral("v"), QMetaType(QMetaType::QString));
    field.setValue(user);
    const QString userLiteral = db.driver()->formatValue(field);
    field.setValue(host);
    return userLiteral + "@" + db.driver()->formatValue(field);
}

bool run(const QSqlDatabase &db, const QString &sql, QString *error)
{
    QSqlQuery query(db);
    if (query.exec(sql))
        return true;
    if (error)
        *error = query.lastError().text();
    return false;
}

} // namespace

DatabaseInstaller::DatabaseInstaller(const ServiceControl::Location &location) : m_location(location) {}

bool DatabaseInstaller::preparaSenha(QString *error)
{
    ConfigIni config(m_location.programFolder);
    const QString configured = config.configuredPassword();
    if (!configured.isEmpty()) {
        m_senha = configured;
        return true;
    }
    const QString drawn = novaSenha();
    // m_senha is set only after writePassword succeeded, so a failed write leaves it empty and
    // criaBanco's assertion catches a caller that went on anyway.
    if (!config.writePassword(drawn, error))
        return false;
    m_senha = drawn;
    return true;
}

QString DatabaseInstaller::novaSenha()
{
    static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    constexpr quint32 size = sizeof(alphabet) - 1;
    // Values from the top incomplete run of the alphabet are drawn again, so that every
    // character is equally likely.
    constexpr quint32 limit = 256 - 256 % size;
    QRandomGenerator *source = QRandomGenerator::system();
    QString password;
    while (password.size() < 24) {
        // Only the low byte of each draw is used. With 62 characters the limit is 248, so 0..247
        // cover each character exactly four times: 100 gives 100 % 62 = 38, alphabet[38], 'm',
        // while 250 is discarded and the loop draws again.
        const quint32 byte = source->generate() & 0xFF;
        if (byte < limit)
            password += QLatin1Char(alphabet[byte % size]);
    }
    return password;
}

int DatabaseInstaller::port() const
{
    return ServiceControl(m_location).port();
}

QString DatabaseInstaller::markerFile() const
{
    return ServiceControl(m_location).databaseFolder() + "/" + DatabaseName + ".creating";
}

bool DatabaseInstaller::criacaoInterrompida() const
{
    return QFileInfo::exists(markerFile());
}

bool DatabaseInstaller::servidorNovo() const
{
    // The open succeeds only while root still logs in with an empty password; the probe uses its
    // own connection name.
    const auto probe = rootConnection(QStringLiteral("tvman_install_probe"), port(), QString(), QString());
    return open(*probe, nullptr);
}

bool DatabaseInstaller::contaDoSistema(const QString &user, const QString &host)
{
    return user == QLatin1String("mariadb.sys") && host == QLatin1String("localhost");
}

bool DatabaseInstaller::criaBanco(QString *error)
{
    // The marker is written before any change to the server; every early return below leaves it in
    // place, which is how an interrupted creation is recognised later.
    QFile marker(markerFile());
    if (!marker.open(QIODevice::WriteOnly)) {
        if (error)
            *error = QStringLiteral("Cannot write %1: %2").arg(marker.fileName(), marker.errorString());
        return false;
    }
    marker.close();

    Q_ASSERT(!m_senha.isEmpty()); // preparaSenha comes first
    const QString &password = m_senha;
    {
        // This connection uses the empty password, which still works because the default accounts
        // are dropped only inside criaContas; the block destroys it before the suite connection is
        // opened.
        const auto admin = rootConnection(QStringLiteral("tvman_install_admin"), port(), QString(),
                                          QStringLiteral("mysql"));
        if (!open(*admin, error) || !run(admin->database(), "CREATE DATABASE IF NOT EXISTS `" + DatabaseName + "`;", error)
            || !criaContas(admin->database(), error))
            return false;
    }
    {
        // From here on the only root login left is 'root'@'%' with m_senha, so this connection
        // already uses the new account.
        const auto suite = rootConnection(QStringLiteral("tvman_install"), port(), password, DatabaseName);
        if (!open(*suite, error)
            || !SqlStatement::executeAll(DatabaseSchema::installationStatements(), suite->database(), error))
            return false;
    }

    // The client section carries the login only around the installation.
    const MariaDbServer server = ServiceControl(m_location).server();
    // The client section holds the root login at localhost during the pause below and is then
    // written back with empty values.
    if (!server.writeClientSection(error, RootUser, QStringLiteral("localhost"), password,
                                   QString::number(server.port())))
        return false;
    Pausa(20000);
    QFile::remove(m_location.programFolder + "/instala.sql");
    if (!server.writeClientSection(error, QString(), QString(), QString(), QString()))
        return false;
    // Reached only when every step succeeded, so only a complete creation removes the marker.
    marker.remove();
    return true;
}

bool DatabaseInstaller::criaContas(const QSqlDatabase &db, QString *error)
{
    // The four fixed defaults come first in their order. Rows of mysql.global_priv, sorted by host
    // and user, follow unless already listed or the mariadb.sys system account, so a 'root'@'%'
    // already on the server is dropped too and created anew below.
    QList<std::pair<QString, QString>> accounts;
    for (const auto &[user, host] : DefaultAccounts)
        accounts.append({QString::fromLatin1(user), QString::fromLatin1(host)});
    {
        QSqlQuery query(db);
        if (!query.exec(QStringLiteral("SELECT User, Host FROM mysql.global_priv ORDER BY Host, User"))) {
            if (error)
                *error = query.lastError().text();
            return false;
        }
        while (query.next()) {
            const std::pair<QString, QString> found{query.value(0).toString(), query.value(1).toString()};
            if (!accounts.contains(found) && !contaDoSistema(found.first, found.second))
                accounts.append(found);
        }
    }
    for (const auto &[user, host] : accounts) {
        // IF EXISTS: a server need not have every default account.
        if (!run(db, "DROP USER IF EXISTS " + account(db, user, host) + ";", error))
            return false;
    }

    // The password goes to the server as a bound value; the statement carries only its hash.
    QSqlQuery hashQuery(db);
    if (!hashQuery.prepare(QStringLiteral("SELECT PASSWORD(?)"))) {
        if (error)
            *error = hashQuery.lastError().text();
        return false;
    }
    hashQuery.addBindValue(m_senha);
    if (!hashQuery.exec() || !hashQuery.next()) {
        if (error)
            *error = hashQuery.lastError().text();
        return false;
    }
    const QString hash = hashQuery.value(0).toString();
    // Only a hash of the form '*' plus 40 uppercase hexadecimal digits is pasted into CREATE USER,
    // so the statement text carries nothing else from the query result.
    static const QRegularExpression hashForm(QStringLiteral("^\\*[0-9A-F]{40}$"));
    if (!hashForm.match(hash).hasMatch()) {
        if (error)
            *error = QStringLiteral("The server gave no usable password hash.");
        return false;
    }
    // The statements run in order and stop at the first failure, whose text lands in *error.
    return run(db, "CREATE USER 'root'@'%' IDENTIFIED BY PASSWORD '" + hash + "';", error)
        && run(db, QString::fromLatin1(RootGrant), error) && run(db, QStringLiteral("FLUSH PRIVILEGES;"), error);
}
