// A database with the tables the subscribers' report and the overview read, and helpers that put
// stays with their own entry, exit, length and amount into it.
#pragma once

#include "tests/desk/subscribers/mensalistas_fixture.h"

#include <QDateTime>

class RelatoriosMensalistasFixture : public MensalistasFixture
{
public:
    RelatoriosMensalistasFixture()
    {
        db.exec(DatabaseSchema::table(DatabaseSchema::CurrentVersion, QStringLiteral("configuracoes")).createStatement());
        executa(QStringLiteral("INSERT INTO tipos_veiculos (id, Descricao) VALUES (1, 'CARRO')"));
    }

    // A stay; a null amount, entry or exit is stored as NULL.
    void movimento(const QString &placa, const QDateTime &entrada, const QDateTime &saida, const QVariant &valorPago,
                   const QString &tempo = QStringLiteral("00:00:00"))
    {
        const auto momento = [](const QDateTime &m) { return m.isValid() ? QVariant(m) : QVariant(QMetaType(QMetaType::QDateTime)); };
        executa(QStringLiteral("INSERT INTO movimentos (Placa, Entrada, Saida, ValorPago, Tempo) VALUES (?,?,?,?,?)"),
                {placa, momento(entrada), momento(saida), valorPago, tempo});
    }

    int ano() { return hoje().year(); }
};
