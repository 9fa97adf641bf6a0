#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>

// What the login needs to know about the schema version of the database it connected to.
struct VersaoBancoInfo
{
    int versao = 0;

    // Reads `VersaoBanco` of the first `configuracoes` row (0 when there is none or it is
    // NULL). Throws DatabaseException when the query fails.
    static VersaoBancoInfo ler(const QSqlDatabase &db);

    // The database is newer than this program: the login refuses it.
    bool maisRecente() const;
    // The user list can filter on `_active` (the column exists from version 138 on).
    bool usuariosTemAtivo() const;
    // Passwords are stored as PASSWORD() hashes (from version 141 on); before, as plain text.
    bool senhaComPassword() const;
};

// Brings the schema of the database up to the current version, one step per version, every
// time a user logs in. The login builds it with its main connection and calls Execute() on
// its own thread; the upgrade works on its own connection with the same parameters.
class TAdaptaDB
{
public:
    static constexpr int VersaoAtual = 155;
    static constexpr int VersaoRecusada = 156;
    static constexpr int PrimeiraVersao = 100;

    enum Erro {
        SemErro = 0,
        ErroConexao = 2, // the own connection could not be opened
        ErroPasso = 4,   // a statement of a step failed
    };

    // Copies the parameters of `conexao` into a connection of its own; does not connect.
    // `pastaPrograma` is the folder of the executables, where step 132 finds its file;
    // empty means the folder of the running program.
    explicit TAdaptaDB(const QSqlDatabase &conexao, const QString &pastaPrograma = QString());
    ~TAdaptaDB();
    TAdaptaDB(const TAdaptaDB &) = delete;
    TAdaptaDB &operator=(const TAdaptaDB &) = delete;

    // The whole upgrade. Returns when done; errorCode() tells the outcome.
    void Execute();

    bool isFinished() const { return m_finished; }
    int errorCode() const { return m_errorCode; }

    // The version read at the start and the version stored at the end of the run.
    int startVersion() const { return m_startVersion; }
    int finalVersion() const { return m_finalVersion; }
    // The steps that ran to their end, in order.
    QList<int> stepsRun() const { return m_stepsRun; }
    // The step that failed (0 when none) and the server's or the file's text.
    int failedStep() const { return m_failedStep; }
    QString errorDetail() const { return m_errorDetail; }
    // Step 132 stopped because the municipality file is missing from the program folder.
    bool municipiosFileMissing() const { return m_municipiosFileMissing; }

    // The dialog the login shows before ending the program when errorCode() > 0.
    QString errorTitle() const;
    QString errorText() const;

    // Runs the steps only up to (not including) `version`; the default runs them all. Lets a
    // caller take a database one step at a time.
    void setStopVersion(int version) { m_stopVersion = version; }
    // How long a run waits for another desk's run on the same database to end.
    void setLockWaitSeconds(int seconds) { m_lockWaitSeconds = seconds; }

private:
    void run();

    QString m_connectionName;
    QString m_programFolder;
    bool m_finished = false;
    int m_errorCode = SemErro;
    int m_startVersion = 0;
    int m_finalVersion = 0;
    int m_stopVersion = VersaoAtual;
    int m_lockWaitSeconds = 600;
    int m_failedStep = 0;
    QString m_errorDetail;
    bool m_municipiosFileMissing = false;
    QList<int> m_stepsRun;
};
