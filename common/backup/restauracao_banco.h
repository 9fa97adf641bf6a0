#pragma once

#include "common/connection_settings.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QSqlDatabase>
#include <QString>

#include <functional>

// Restores a .BKP archive (written by the desk, TVMAN or the background program) into the
// suite's database.
//
// The archive is unpacked and checked to be a complete dump before anything in the server is
// touched. The dump is then loaded into a new database of its own (<db>_restauro_<time>),
// while the current database goes on serving the desks. Only when the load has succeeded does
// a single RENAME TABLE statement, which the server applies as a whole or not at all, move the
// current tables into <db>_antes_<time> and the restored ones into <db>. A failure at any step
// thus leaves the current database exactly as it was, and after a success the previous data
// are kept, not dropped, under the name the result gives.
class RestauracaoBanco
{
    Q_DECLARE_TR_FUNCTIONS(RestauracaoBanco)

public:
    using Progresso = std::function<void(const QString &)>;

    struct Resultado
    {
        bool ok = false;
        QString mensagem;     // what happened, for the user
        QString copiaAnterior; // the database now holding the previous tables (empty: there were none)
    };

    explicit RestauracaoBanco(const ConnectionSettings &conexao);

    // The client program: mariadb found in PATH by default.
    void setPrograma(const QString &caminho) { m_programa = caminho; }
    QString programa() const { return m_programa; }
    void setPastaTemporaria(const QString &pasta) { m_pastaTemporaria = pasta; }
    void setProgresso(const Progresso &progresso) { m_progresso = progresso; }

    Resultado restaura(const QString &arquivo, const QDateTime &momento = QDateTime::currentDateTime());

private:
    void informa(const QString &texto) const;
    // Loads the dump file into the database `banco` with the client program.
    // `servidor` is the one host that answered.
    bool carrega(const QString &dump, const QString &banco, const ConnectionSettings &servidor, QString *erro) const;
    // Moves the current tables aside and the restored ones in, in one statement.
    bool troca(QSqlDatabase &db, const QString &provisorio, const QString &anterior, bool *guardouAnterior,
               QString *erro) const;

    ConnectionSettings m_conexao;
    QString m_programa;
    QString m_pastaTemporaria;
    Progresso m_progresso;
};
