/*
 * Builds and saves the error log of an unhandled exception. contextNow gathers this computer's and
 * program's details, deskLines or serviceLines turns a Context into lines, filePath names the file
 * from a prefix and the moment, and write stores the lines; logWindowCopy wraps them for the
 * on-screen log. The desk's labels stay in Portuguese, while the background program's pass through
 * translation.
 */
#include "common/error_log.h"

#include "common/system_functions.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace {

// A separator is added only when missing, so a folder given with or without a trailing one ends in
// exactly one.
QString folderWithSeparator(const QString &folder)
{
    QString native = QDir::toNativeSeparators(folder);
    if (!native.endsWith(QDir::separator()))
        native += QDir::separator();
    return native;
}

QString dateTimeText(const QDateTime &now) { return now.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")); }

// Windows line ends are folded to "\n" before splitting, so write's own "\r\n" leaves no stray CR
// inside a line.
QStringList messageLines(const QString &message)
{
    QString text = message;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return text.split('\n');
}

// The ": " is added after translating, so translators see only the bare label.
QString label(const char *word) { return QCoreApplication::translate("ErrorLog", word) + QStringLiteral(": "); }

} // namespace

ErrorLog::Context ErrorLog::contextNow(const QString &programFolder, const QString &server,
                                      const QString &exceptionClass, const QString &message)
{
    Context context;
    context.hostName = NomeComputador();
    context.applicationVersion = VersaoAplicativo();
    context.programFolder = programFolder;
    context.systemFolder = PastaWindows();
    context.now = QDateTime::currentDateTime();
    context.server = server;
    context.exceptionClass = exceptionClass;
    context.message = message;
    return context;
}

QStringList ErrorLog::deskLines(const Context &context)
{
    QStringList lines{
        "Hostname: " + context.hostName,
        QStringLiteral("Versão do aplicativo: ") + context.applicationVersion,
        QStringLiteral("Diretório: ") + folderWithSeparator(context.programFolder),
        separator(),
        "Windows: " + context.systemFolder,
        QStringLiteral("Formulário: ") + context.formName,
        "Controle: " + context.controlName,
        separator(),
    };
    // Without a logged-in user the line is left out rather than written empty.
    if (context.userLoggedIn)
        lines << QStringLiteral("Usuário: ") + context.userName;
    lines << QStringLiteral("Versão: ") + context.applicationVersion << "Data/Hora: " + dateTimeText(context.now)
          << "Servidor: " + context.server << separator() << "Classe: " + context.exceptionClass << separator();
    lines << messageLines(context.message);
    lines << "Servidor: " << separator();
    return lines;
}

QStringList ErrorLog::serviceLines(const Context &context)
{
    QStringList lines{
        label("Hostname") + context.hostName,
        label("Versão do aplicativo") + context.applicationVersion,
        label("Diretório") + folderWithSeparator(context.programFolder),
        separator(),
        label("Windows") + context.systemFolder,
        separator(),
        label("Versão") + context.applicationVersion,
        label("Data/Hora") + dateTimeText(context.now),
        label("Servidor") + context.server,
        separator(),
        label("Classe") + context.exceptionClass,
        separator(),
    };
    lines << messageLines(context.message);
    lines << label("Servidor") << separator();
    return lines;
}

QString ErrorLog::filePath(const QString &programFolder, const QString &prefix, const QDateTime &now)
{
    // The name goes down to seconds, so two logs with one prefix in the same second share a path
    // and the later replaces the earlier.
    return QDir(programFolder).filePath(
        QStringLiteral("logs/%1-%2.log").arg(prefix, now.toString(QStringLiteral("yyyyMMdd-HHmmss"))));
}

bool ErrorLog::write(const QString &path, const QStringList &lines, QString *error)
{
    const QString folder = QFileInfo(path).absolutePath();
    // mkpath also succeeds for a folder that already exists, so only a folder that cannot be made
    // stops the write.
    if (!QDir().mkpath(folder)) {
        if (error)
            *error = QCoreApplication::translate("ErrorLog", "Não foi possível criar a pasta %1.")
                         .arg(QDir::toNativeSeparators(folder));
        return false;
    }
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += line.toUtf8() + "\r\n";
    QSaveFile file(path);
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves an earlier file at the path as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        if (error)
            *error = QCoreApplication::translate("ErrorLog", "Não foi possível gravar o arquivo %1: %2")
                         .arg(QDir::toNativeSeparators(path), file.errorString());
        return false;
    }
    return true;
}

QStringList ErrorLog::logWindowCopy(const QDateTime &now, const QStringList &lines)
{
    // Both marker lines carry the same stamp, bracketing the log lines for one moment.
    const QString stamp = '[' + now.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + "] ";
    QStringList copy;
    copy << stamp + QStringLiteral(" ---------------- ")
                + QCoreApplication::translate("ErrorLog", "INICIO DA MENSAGEM DE ERRO") + QStringLiteral(" ---------------- ");
    copy << lines;
    copy << stamp + QStringLiteral(" +------------------- ") + QCoreApplication::translate("ErrorLog", "FINAL DA MENSAGEM")
                + QStringLiteral(" --------------------+ ");
    return copy;
}
