/*
 * Runs the desk's exception handler the way the running program does. Each test throws from inside
 * a nested event loop, so the exception reaches the handler installed on the TVApplication, whose
 * message and end-program hooks are swapped for recorders. The fixture opens a desk connection to
 * a fresh test database and points the handler's logs at a temporary folder. Tests kill the desk's
 * server session, point its settings at a port with no listener, or stop one node of a host list.
 * They then check the waiting window, the single message, the log file and the new session, and
 * likewise plain errors, field errors and an unwritable log folder.
 */
#include "common/database_connection.h"
#include "common/platform/mariadb_server.h"
#include "common/sql.h"
#include "common/tv_exception.h"
#include "common/widgets/mensagem.h"
#include "common/widgets/tv_application.h"
#include "desk/app/desk_exception_handler.h"
#include "tests/support/test_server.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QVariant>

#include <gtest/gtest.h>

namespace {

// One call of the handler's showMessage hook, kept in call order so a test can count the messages
// of one step and read each.
struct Shown
{
    // The kind exactly as the handler passed it; the tests in this file check only titles and
    // texts.
    int kind;
    QString title;
    QString text;
};

// A desk connection to a fresh database, the handler installed on the application, and
// what the handler showed or did recorded instead of shown.
class DeskExceptionHandlerTest : public ::testing::Test
{
protected:
    // The hooks are replaced before the handler is installed, so no exception raised during a test
    // can open a real dialog or end the test program.
    void SetUp() override
    {
        // The handler writes its logs under this folder, so without a valid directory every log
        // check below would be meaningless.
        ASSERT_TRUE(folder.isValid());
        connection.setSettings(database.connectionSettings());
        connection.open();
        // Captures `this`; the fixture owns both the handler and `shown`, so the lambda never
        // outlives what it writes to.
        handler.showMessage = [this](int kind, const QString &title, const QString &text) {
            shown.push_back({kind, title, text});
        };
        // Counting instead of ending lets a test assert whether, and how often, the handler would
        // have closed the desk.
        handler.endProgram = [this] { ++ended; };
        // From here on, an exception that escapes an event handler goes to `handler`.
        application()->setExceptionHandler(&handler);
    }

    // Uninstalled so that the application keeps no pointer to a handler that is destroyed with the
    // fixture.
    void TearDown() override { application()->setExceptionHandler(nullptr); }

    // qobject_cast gives null if the running application is not a TVApplication; SetUp and
    // TearDown call through this pointer, so the test program must create one.
    static TVApplication *application() { return qobject_cast<TVApplication *>(QCoreApplication::instance()); }

    // Runs `action` from the event loop, so that what it throws takes the program's path.
    static void runInEventLoop(const std::function<void()> &action)
    {
        // A local loop, so the action runs inside event dispatch, the path on which the
        // application hands exceptions to its handler.
        QEventLoop loop;
        // Both zero-delay timers are queued in order, the action before the quit, so exec returns
        // only after the action and any waiting or retrying it set off have returned.
        QTimer::singleShot(0, [&] { action(); });
        QTimer::singleShot(0, &loop, &QEventLoop::quit);
        loop.exec();
    }

    // The server's id for the desk's session; a different id after an error shows the handler
    // opened a new session rather than keeping the old one.
    qint64 connectionId()
    {
        QSqlQuery query(connection.database());
        // The tests wrap a later call in EXPECT_NO_THROW: when the desk has no working session
        // this query can throw instead of returning an id.
        Sql::exec(query, "SELECT CONNECTION_ID()");
        query.next();
        return query.value(0).toLongLong();
    }

    // Ends the desk's server session with KILL on a separate administrator connection; the desk's
    // next query on this connection is the one that fails.
    void killDeskConnection()
    {
        const qint64 id = connectionId();
        QSqlQuery admin(TestServer::instance().adminConnection());
        ASSERT_TRUE(admin.exec(QStringLiteral("KILL %1").arg(id)));
    }

    // Bare file names in the logs folder; an absent folder lists nothing.
    QStringList logFiles() const { return QDir(folder.filePath("logs")).entryList(QDir::Files); }

    // Reads only the first file by name, so tests that check log text either expect a single file
    // or remove the folder before the error.
    QString logText() const
    {
        const QStringList files = logFiles();
        // No log yet reads as empty text, so contains() checks fail cleanly instead of crashing.
        if (files.isEmpty())
            return QString();
        QFile file(folder.filePath("logs/" + files.first()));
        file.open(QIODevice::ReadOnly);
        return QString::fromUtf8(file.readAll());
    }

    // Members are built in declaration order and `handler` takes the connection's address and the
    // folder's path, so `folder` and `connection` must stay declared above it.
    TestDatabase database;
    QTemporaryDir folder;
    // A named Qt connection; the other connection opened in these tests uses a different name so
    // the two never clash.
    DatabaseConnection connection{QStringLiteral("desk_main")};
    DeskExceptionHandler handler{&connection, folder.path()};
    // Filled by the showMessage hook; tests clear it between steps so each count covers one step.
    std::vector<Shown> shown;
    int ended = 0;
};

} // namespace

TEST_F(DeskExceptionHandlerTest, KilledConnectionIsLoggedReconnectedBehindTheWaitingWindowAndTheOperatorTold)
{
    // Three wait steps before reconnecting give the 200 ms probe below time to see the waiting
    // window while it is up.
    handler.reconnectWaitSteps = 3;
    const qint64 before = connectionId();
    // Killed before the loop starts, so the SELECT in the action meets a dead session.
    killDeskConnection();

    bool waitingWindowSeen = false;
    // The probe keeps firing inside whatever loop the handler runs while it waits, since timers
    // are still served there.
    QTimer probe;
    QObject::connect(&probe, &QTimer::timeout, [&] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (widget->objectName() == "AguardandoServidor" && widget->isVisible()) {
                auto *text = widget->findChild<QLabel *>("Texto");
                // Reassigned on every tick that finds the window visible, so it holds what the
                // last sighting showed.
                waitingWindowSeen = text && text->text() == "  AGUARDANDO SERVIDOR...";
            }
        }
    });
    probe.start(200);

    // The SELECT throws out of Sql::exec and, being inside event dispatch, lands in the handler,
    // which waits, reconnects and then returns.
    runInEventLoop([&] {
        QSqlQuery query(connection.database());
        Sql::exec(query, "SELECT 1");
    });
    probe.stop();

    EXPECT_TRUE(waitingWindowSeen);
    // The step that met the lost connection did not happen: the operator hears so, once.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, QStringLiteral("CONEXÃO RESTABELECIDA"));
    EXPECT_EQ(shown[0].text,
              QStringLiteral("A conexão com o servidor caiu e a última operação não foi gravada. Repita a operação."));
    // A connection that comes back does not end the desk.
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(logFiles().size(), 1);
    // Log lines end in CRLF; the class line names the type of the caught exception.
    EXPECT_TRUE(logText().contains("Classe: DatabaseException\r\n")) << logText().toStdString();
    EXPECT_TRUE(logText().contains("\r\nSQL Error: ")) << logText().toStdString();
    ASSERT_TRUE(connection.isOpen());
    // A new server session, not the killed one.
    EXPECT_NE(connectionId(), before);
    // Once the connection is back, the waiting window must no longer be visible.
    for (QWidget *widget : QApplication::topLevelWidgets())
        EXPECT_FALSE(widget->objectName() == "AguardandoServidor" && widget->isVisible());
}

TEST_F(DeskExceptionHandlerTest, ServerAwayKeepsTheDeskWaitingUntilItAnswersAgain)
{
    // No initial wait and a one-step pause between attempts, so the attempt counter climbs
    // quickly.
    handler.reconnectWaitSteps = 0;
    handler.retryPauseSteps = 1;
    // Kept so the probe can point the connection back at the live server.
    const ConnectionSettings reachable = connection.settings();
    killDeskConnection();
    // Nothing listens on a free port: the server is away until the settings point back.
    ConnectionSettings away = reachable;
    // freePort gives a port with no listener, so every reconnection attempt is refused until the
    // settings are restored.
    away.port = QString::number(MariaDbServer::freePort());
    connection.setSettings(away);

    // A timer of the desk keeps querying while the server is away; its failures belong to
    // the same outage and add no dialog of their own.
    QTimer deskTimer;
    QObject::connect(&deskTimer, &QTimer::timeout, [&] {
        QSqlQuery query(connection.database());
        Sql::exec(query, "SELECT 1");
    });
    // Every 30 ms, so its queries fail in the middle of the outage while the handler is still
    // waiting.
    deskTimer.start(30);

    int attemptsSeen = 0;
    QTimer probe;
    // The window and its attempt label must both be visible and the label must name the third
    // attempt before the server is made reachable again.
    QObject::connect(&probe, &QTimer::timeout, [&] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *attempt = widget->findChild<QLabel *>("Tentativa");
            if (widget->objectName() == "AguardandoServidor" && widget->isVisible() && attempt
                && attempt->isVisible() && attempt->text().contains("(tentativa 3)"))
                ++attemptsSeen;
        }
        // Once the settings are restored, the next attempt connects, the handler closes its window
        // and the action below returns.
        if (attemptsSeen > 0)
            connection.setSettings(reachable);
    });
    probe.start(20);

    runInEventLoop([&] {
        QSqlQuery query(connection.database());
        Sql::exec(query, "SELECT 1");
    });
    probe.stop();
    deskTimer.stop();

    EXPECT_GT(attemptsSeen, 0);
    EXPECT_EQ(ended, 0);
    // One message for the whole outage, failures of the desk timer included.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, QStringLiteral("CONEXÃO RESTABELECIDA"));
    EXPECT_TRUE(connection.isOpen());
    EXPECT_NO_THROW(connectionId());
}

// A desk on a host list whose node stops: the waiting window reconnects it to the next node,
// the error log names the node that failed, and the desk's other connections are told.
TEST_F(DeskExceptionHandlerTest, ADeskWhoseNodeStopsGoesOnToTheNextNodeOfTheList)
{
    // A second server holding the same database: the first node of the list.
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    // A second server in its own folder on a free port; the && chain stops at the first failing
    // step, so `erro` holds that step's text.
    MariaDbServer primeiro(pasta.path(), MariaDbServer::freePort());
    QString erro;
    ASSERT_TRUE(primeiro.writeOptionFile(&erro) && primeiro.initialize(&erro) && primeiro.start(&erro))
        << erro.toStdString();
    // Stops the extra server on every exit from the test, including the early return of a failed
    // ASSERT.
    const auto paraNoFim = qScopeGuard([&primeiro] { primeiro.stop(nullptr); });
    {
        // Added, used and closed in its own block so that no QSqlDatabase handle is alive when
        // removeDatabase runs, which Qt needs in order to drop the connection without warning.
        QSqlDatabase admin = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), QStringLiteral("primeiro_no"));
        admin.setHostName(QStringLiteral("127.0.0.1"));
        admin.setPort(primeiro.port());
        admin.setUserName(QStringLiteral("root"));
        ASSERT_TRUE(admin.open());
        // The same database name as the test database, so the desk's settings open on either node;
        // only SELECT 1 is run there.
        QSqlQuery(admin).exec(QStringLiteral("CREATE DATABASE `%1`").arg(database.name()));
        admin.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("primeiro_no"));

    const QString noQueCai = QStringLiteral("127.0.0.1:%1").arg(primeiro.port());
    const QString proximo = QStringLiteral("127.0.0.1:%1").arg(database.port());
    ConnectionSettings lista = database.connectionSettings();
    // A comma-separated host list with the node about to stop listed first.
    lista.host = noQueCai + QLatin1Char(',') + proximo;
    connection.setSettings(lista);
    connection.open();
    // The desk opened on the first node of the list.
    ASSERT_EQ(connection.hostEmUso(), noQueCai);
    int avisados = 0;
    handler.reconnected = [&avisados] { ++avisados; };
    handler.reconnectWaitSteps = 0;
    // Stopped after the desk connected, so its next query fails on a connection that still looks
    // open.
    primeiro.stop(nullptr);

    runInEventLoop([&] {
        QSqlQuery query(connection.database());
        Sql::exec(query, "SELECT 1");
    });

    EXPECT_EQ(ended, 0);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, QStringLiteral("CONEXÃO RESTABELECIDA"));
    EXPECT_EQ(connection.hostEmUso(), proximo);
    EXPECT_NO_THROW(connectionId());
    // The reconnected hook runs exactly once for the one successful reconnection.
    EXPECT_EQ(avisados, 1);
    // The log names the node in use when the error happened, not the node reached afterwards.
    EXPECT_TRUE(logText().contains("Servidor: " + noQueCai + "\r\n")) << logText().toStdString();
}

TEST_F(DeskExceptionHandlerTest, TheOperatorCanLeaveWhileTheServerIsAway)
{
    // Short pauses, so the waiting window keeps retrying while the operator timer acts on it.
    handler.retryPauseSteps = 1;
    killDeskConnection();
    ConnectionSettings away = connection.settings();
    // The desk can never reconnect here; only the operator's Sair button can end the wait.
    away.port = QString::number(MariaDbServer::freePort());
    connection.setSettings(away);

    bool enterIgnored = false;
    QTimer operatorAtTheDesk;
    QObject::connect(&operatorAtTheDesk, &QTimer::timeout, [&] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (widget->objectName() != "AguardandoServidor" || !widget->isVisible())
                continue;
            // Enter, pressed out of habit, does not leave; the button does.
            QTest::keyClick(widget, Qt::Key_Return);
            // Read between the two clicks: Enter alone must not have ended the desk.
            enterIgnored = ended == 0;
            // Sair runs the handler's endProgram, which the fixture counts.
            QTest::mouseClick(widget->findChild<QPushButton *>("Sair"), Qt::LeftButton);
        }
    });
    operatorAtTheDesk.start(50);

    runInEventLoop([&] {
        QSqlQuery query(connection.database());
        Sql::exec(query, "SELECT 1");
    });
    operatorAtTheDesk.stop();

    EXPECT_TRUE(enterIgnored);
    EXPECT_EQ(ended, 1);
    // Leaving while the server is away shows no message.
    EXPECT_TRUE(shown.empty());
}

TEST_F(DeskExceptionHandlerTest, ServerThatIsDownGivesConnectionErrorAndEnds)
{
    ConnectionSettings down = connection.settings();
    down.port = QString::number(MariaDbServer::freePort());
    // A second connection that has never opened, so the failure happens in open rather than in a
    // query.
    DatabaseConnection other(QStringLiteral("desk_down"));
    other.setSettings(down);

    // open throws inside the loop; a server that cannot be reached at all gives a message and the
    // end of the desk.
    runInEventLoop([&] { other.open(); });

    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "ERRO DE CONEXÃO");
    EXPECT_EQ(shown[0].text, "Não foi possível conectar no banco de dados.");
    EXPECT_EQ(ended, 1);
    // This kind of failure writes no log.
    EXPECT_TRUE(logFiles().isEmpty());
}

TEST_F(DeskExceptionHandlerTest, OtherErrorsAreLoggedAndShownFieldErrorsOnlyShown)
{
    // A query on a missing table: the server's error becomes the message text, prefixed with "SQL
    // Error: ".
    runInEventLoop([&] {
        QSqlQuery query(connection.database());
        Sql::exec(query, "SELECT * FROM missing_table");
    });
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "ERRO NO SISTEMA - SYSTEM ERROR");
    EXPECT_TRUE(shown[0].text.startsWith("SQL Error: Table ")) << shown[0].text.toStdString();
    EXPECT_EQ(logFiles().size(), 1);
    // No currentUserName hook is set yet, so the log has no user line.
    EXPECT_FALSE(logText().contains(QStringLiteral("Usuário:")));

    shown.clear();
    // With the hook set, the next log carries the user's name.
    handler.currentUserName = [] { return QStringLiteral("Maria da Silva"); };
    // Removing the folder leaves only the next error's log for logText to read.
    QDir(folder.filePath("logs")).removeRecursively();
    runInEventLoop([] { throw std::runtime_error("plain failure"); });
    EXPECT_TRUE(logText().contains(QStringLiteral("\r\nUsuário: Maria da Silva\r\n"))) << logText().toStdString();
    // A non-database error logs its what() text and an empty server line.
    EXPECT_TRUE(logText().contains("\r\nplain failure\r\nServidor: \r\n")) << logText().toStdString();

    shown.clear();
    QDir(folder.filePath("logs")).removeRecursively();
    // A field error is shown in Portuguese under FALTA DADOS and is not logged.
    runInEventLoop([] { throw TVException("Field 'Placa' must have a value"); });
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "FALTA DADOS");
    EXPECT_EQ(shown[0].text, "O campo PLACA é obrigatório.");
    EXPECT_TRUE(logFiles().isEmpty());
    EXPECT_EQ(ended, 0);
}

TEST_F(DeskExceptionHandlerTest, UnwritableLogFolderIsSaidNotSilent)
{
    // A file where the logs folder should be makes the folder impossible to create.
    QFile blocker(folder.filePath("logs"));
    // An empty file named "logs" stands where the folder would be created.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    runInEventLoop([] { throw std::runtime_error("boom"); });
    // The failed log write is reported first, then the error itself.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].title, "REGISTRO DE ERRO");
    EXPECT_EQ(shown[1].title, "ERRO NO SISTEMA - SYSTEM ERROR");
}

TEST_F(DeskExceptionHandlerTest, TheRealMessageDialogShowsTheFriendlyText)
{
    // The real dialog replaces the recorder; it is modal, so the throw's handling blocks until the
    // dialog is answered.
    handler.showMessage = [](int kind, const QString &title, const QString &text) {
        T_Mensagem::exibir(kind, title, text);
    };
    QString seenTitle, seenText;
    // 100 ms lets the dialog come up; a failed ASSERT inside the lambda leaves only the lambda, so
    // the checks after the loop still decide the test.
    QTimer::singleShot(100, [&] {
        QWidget *dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        seenTitle = dialog->findChild<QLabel *>("Titulo")->text();
        seenText = dialog->findChild<QLabel *>("Texto")->text();
        // Return closes the dialog, so the handler and the loop can finish.
        QTest::keyClick(dialog, Qt::Key_Return);
    });
    // An invalid-date error reaches the operator as short Portuguese text, not the exception's own
    // wording.
    runInEventLoop([] { throw TVException("'31/02/2026' is not a valid date"); });
    EXPECT_EQ(seenTitle, "FALTA DADOS");
    EXPECT_EQ(seenText, "DATA inválida.");
}
