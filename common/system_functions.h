#pragma once

#include <QString>
#include <QStringList>

// The folder for temporary files, ending with "/" so that a file name can follow directly.
QString PastaTemporaria();
// The folder of the operating system's own configuration ("/etc" on Linux), the counterpart of
// the Windows folder.
QString PastaWindows();
// This computer's host name, at most 15 characters.
QString NomeComputador();
// "major.minor" of QCoreApplication::applicationVersion() (set by each program from
// TORVANE_VERSION); empty when the application has no version.
QString VersaoAplicativo();

// Runs `arquivo` with the argument list `parametros` (never through a shell) and waits until it
// exits, processing events every 100 ms so that the windows stay responsive. When
// `arquivoSaida` is given, the program's standard output is written to that file. False when
// the program could not be started; *codigoSaida (when given) receives the exit code, or -1
// when the program crashed or could not be started.
bool ExecutaEEspera(const QString &arquivo, const QStringList &parametros,
                    const QString &arquivoSaida = QString(), int *codigoSaida = nullptr);
// True when another running process of this user has the executable `nomeArquivo`, compared
// upper-cased with the process's file name and with its full path.
bool ProcessoAtivo(const QString &nomeArquivo);
// Terminates every other running process of this user with the executable `nomeArquivo`
// (compared as in ProcessoAtivo). Returns how many were ended.
int EncerraProcessos(const QString &nomeArquivo);
// Waits n tenths of a millisecond (Pausa(5000) is half a second), processing events meanwhile.
void Pausa(int n);

// a when the condition holds, else b.
template <typename T>
T SeSenao(bool condicao, const T &a, const T &b)
{
    return condicao ? a : b;
}
