#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QVariantList>

// A lease on one background task, so that of the computers running the background program only
// one runs the task at a time. The lease is a row of tarefas_servico with its holder and an
// expiry on the server's clock: taken when free or expired, renewed while the work goes on,
// released at the end. A computer that stops mid-run leaves a lease that simply expires. Each
// step is one short statement (no transaction held over the work, no named lock, which a
// cluster would not share); a statement the server refuses for a conflict with another
// computer's is run again, and the row then tells who won.
class GuardaTarefa
{
public:
    GuardaTarefa(const QSqlDatabase &db, const QString &tarefa);
    // Releases a lease still held; a failure then is left to the expiry.
    ~GuardaTarefa();
    GuardaTarefa(const GuardaTarefa &) = delete;
    GuardaTarefa &operator=(const GuardaTarefa &) = delete;

    // Takes the lease for `minutos` when no one holds it or its holder's has expired.
    bool toma(int minutos);
    // Extends a held lease by `minutos` from now; false when it had expired and another took it.
    bool renova(int minutos);
    void libera();

    bool tomada() const { return m_tomada; }
    QString dono() const { return m_dono; }

private:
    void grava(const QString &sql, const QVariantList &valores);
    bool eDono();

    QSqlDatabase m_db;
    QString m_tarefa;
    QString m_dono; // this computer's name and a token of this run
    bool m_tomada = false;
};
