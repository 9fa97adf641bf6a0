#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QSqlDatabase>
#include <QString>

#include <functional>

// The guard against a desk's clock set back. Each tick either sets the desk's clock from the
// server's or compares the desk's clock with the latest reading this computer stored; a clock
// found behind that reading locks the desk until an administrator identifies himself, and
// otherwise ends the program. Readings are instants (UTC seconds): the end of daylight-saving
// time moves local clocks back an hour without moving time back, and locks nobody. Only the
// desk's own readings are compared, never the server's clock.
class ProtecaoRelogio
{
    Q_DECLARE_TR_FUNCTIONS(ProtecaoRelogio)

public:
    struct Ambiente
    {
        std::function<QDateTime()> agora;
        std::function<QString()> computador;
        // Sets the computer's clock to an instant; false with the reason when it cannot.
        std::function<bool(const QDateTime &instante, QString *erro)> acertaRelogio;
        // The lock window: 1 for OK, anything else for Esc or a close.
        std::function<int()> mostraBloqueio;
        // The authentication for the administrator: 10 when one identified himself, whose id
        // it then gives (the audit trail names who unlocked).
        std::function<int(int *idAdministrador)> autorizaAdministrador;
        // True while the login or the authentication dialog is on screen.
        std::function<bool()> outroDialogoAberto;
        std::function<void()> encerra;
        // Writes a line to the error log (a failed check, a clock that cannot be set).
        std::function<void(const QString &texto)> registraErro;
    };

    enum Resultado {
        Gravado,      // no reading yet: stored
        Avancou,      // the clock moved on: the reading follows it
        Desbloqueado, // locked, an administrator unlocked: reading stored again
        Encerrado,    // locked and refused: the program ends, the reading stays
        Adiado,       // locked, but another dialog is up or the lock window already is
        Sincronizado, // the clock was set from the server's
        SemAcerto,    // the clock could not be set from the server's
        Falhou,       // the check could not run (a failed query is no lock)
    };

    explicit ProtecaoRelogio(const Ambiente &ambiente) : m_ambiente(ambiente) {}

    Resultado verifica(const QSqlDatabase &db, bool sincronizar);

    // Why the clock could not be set from the server's, once it could not; empty otherwise.
    QString falhaAcerto() const { return m_falhaAcerto; }

private:
    Resultado compara(const QSqlDatabase &db);
    Resultado sincroniza(const QSqlDatabase &db);
    void grava(const QSqlDatabase &db, bool existe, const QString &computador, const QDateTime &leitura);

    Ambiente m_ambiente;
    bool m_bloqueado = false;
    QString m_falhaAcerto;
    bool m_falhaRegistrada = false;
};
