#pragma once

#include <QSqlDatabase>
#include <QSqlRecord>
#include <QString>

// A register's row before and after a save, for the audit trail's CadastroAlterado line: only
// the fields that changed, one "Campo=valor" a line (a new row has nothing before, a row
// removed nothing after). Read and written in the caller's transaction, so the change and its
// line are kept or lost together.
class AlteracaoCadastro
{
public:
    // Reads the row as it is now (locked until the transaction ends); id 0 for a row yet to
    // be inserted.
    AlteracaoCadastro(const QSqlDatabase &db, const QString &tabela, int id);

    // Reads the row again (`id` of a row just inserted, 0 to keep the one given) and writes
    // the line when a field changed. Throws DatabaseException when the line cannot be written.
    void registra(int id = 0, const QString &descricao = QString());

    // Deactivates a register's row (_active "N") with its line, in a transaction of its own run
    // again when refused for a conflict. `condicao` narrows the rows that may be deactivated
    // (" AND ..."; fixed text of the caller, never typed input).
    static void desativa(const QSqlDatabase &db, const QString &tabela, int id, const QString &condicao = QString());

    // The changed fields of two readings of a row, as the line keeps them.
    static void diferenca(const QSqlRecord &antes, const QSqlRecord &depois, QString *textoAntes, QString *textoDepois);

private:
    QSqlRecord le(int id) const;

    QSqlDatabase m_db;
    QString m_tabela;
    int m_id = 0;
    QSqlRecord m_antes;
};
