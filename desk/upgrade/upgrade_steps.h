#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QVariantList>

#include <initializer_list>
#include <stdexcept>
#include <vector>

class QSqlQuery;

// A statement of the upgrade failed; what() holds the server's text and the statement.
class UpgradeError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Step 132 found no municipality file in the program folder.
class MissingMunicipiosFile : public UpgradeError
{
public:
    using UpgradeError::UpgradeError;
};

// What a step works with: the upgrade's own connection and the program folder.
class UpgradeSession
{
public:
    UpgradeSession(QSqlDatabase db, QString programFolder);

    // Runs one statement; values go as bound parameters. Throws UpgradeError on failure.
    void exec(const QString &sql, const QVariantList &values = {});
    // Runs a SELECT and returns the active query positioned before its first row.
    QSqlQuery select(const QString &sql);

    QSqlDatabase database() const { return m_db; }
    QString programFolder() const { return m_programFolder; }

private:
    QSqlDatabase m_db;
    QString m_programFolder;
};

// One action of a step: a fixed statement or a data conversion written in C++.
struct UpgradeAction
{
    using Conversion = void (*)(UpgradeSession &);

    UpgradeAction(const char *statement) : sql(statement) {}
    UpgradeAction(Conversion function) : conversion(function) {}

    const char *sql = nullptr;
    Conversion conversion = nullptr;
};

// The actions that take the schema from `version` to `version + 1`, in order.
struct UpgradeStep
{
    int version;
    std::vector<UpgradeAction> actions;
};

// The ordered list of every step, 100 to 154, and the conversions that need code.
class UpgradeSteps
{
public:
    static const std::vector<UpgradeStep> &all();
    static const UpgradeStep *find(int version);

    // Runs every action of one step on the session.
    static void run(const UpgradeStep &step, UpgradeSession &session);

    // Step 137: the schedule of an old plan, from its entry and exit times, as the JSON text
    // of one window list per weekday "0" to "6".
    static QString planScheduleJson(const QString &horaEntrada, const QString &horaSaida);
    // Step 141: the typed form of a plan's rule text; returns the text unchanged when it is
    // not a JSON object or has no member that decides the kind.
    static QString typedPlanRule(const QString &configuracao);
};
