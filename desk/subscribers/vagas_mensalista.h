#pragma once

#include <QSqlDatabase>

// The spots of a subscriber's plan in the yard. The subscriber's vehicles inside hold the plan's
// spots in entry order; the others wait, and when a vehicle holding a spot leaves the yard (by
// its exit or by the cancellation of its stay) the first one waiting takes the spot over from
// that moment. Give it the connection, call it; database errors are thrown as DatabaseException.
class TVagasMensalista
{
public:
    // Where one stay stands: whether it holds a spot, and the stay that takes its spot over when
    // it leaves (0 for none).
    struct Situacao
    {
        bool OcupaVaga = false;
        int Proximo = 0;
    };

    explicit TVagasMensalista(const QSqlDatabase &db) : m_db(db) {}

    // Stay `idMovimento` among the open stays of subscriber `idMensalista`, with a plan of `vagas`
    // spots. While the vehicles inside are no more than the spots, every one holds a spot.
    Situacao Posicao(int idMensalista, int vagas, int idMovimento) const;

    // The open stay `idMovimento` takes a spot over from the server's clock on: the plan covers
    // it from then (movimentos.MultivagasEntrada).
    void OcupaVaga(int idMovimento) const;

private:
    QSqlDatabase m_db;
};
