#pragma once

#include "desk/registers/vouchers_operacoes.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QString>

// Finds the voucher an operator typed the code of. Whether it may pay for the vehicle (its
// plate, its balance) is decided at the exit, not here.
class VouchersSelecao
{
    Q_DECLARE_TR_FUNCTIONS(VouchersSelecao)

public:
    enum class Resultado { Encontrado, FaltaDados, NaoEncontrado };

    static constexpr int TamanhoMinimo = 6;

    explicit VouchersSelecao(const QSqlDatabase &db) : m_db(db) {}

    // Looks the code up (trimmed; shorter than six characters is refused before any query) and
    // fills `voucher` when found.
    Resultado buscar(const QString &codigo, TVoucher &voucher) const;

    // The message dialog's title and text for a refusal.
    static QString titulo(Resultado resultado);
    static QString texto(Resultado resultado);

private:
    QSqlDatabase m_db;
};
