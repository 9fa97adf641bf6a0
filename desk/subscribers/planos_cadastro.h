#pragma once

#include "common/money.h"
#include "common/falha_cadastro.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>

#include <optional>

// A row of `planos`.
struct TPlano
{
    int id = 0; // 0 for a plan not saved yet
    QString Descricao;
    int Vagas = 0;
    Money ValorMensal;
    QString Configuracao;
};

// The statements of the plans register. Plans are never deleted: their row turns inactive and
// keeps naming the plan in the subscribers' listing.
class TPlanosCadastro
{
public:
    explicit TPlanosCadastro(const QSqlDatabase &conexao) : m_db(conexao) {}

    // The active plans by id, or every plan (for naming a subscriber's plan whatever its state).
    QList<TPlano> Listar(bool somenteAtivos = true) const;
    // Stores the plan (inserting when id is 0, then setting id). A refusal when the description is
    // empty or too long, the vacancies are out of range, or the fee is negative, has more than two
    // decimals or passes ValoresDigitados::ValorMaximo.
    std::optional<TFalhaCadastro> Gravar(TPlano &plano) const;
    // Deactivates the plan unless an active subscriber has it (then the refusal).
    std::optional<TFalhaCadastro> Excluir(int id) const;
    bool EmUso(int id) const;


private:
    QSqlDatabase m_db;
};
