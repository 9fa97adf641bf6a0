#pragma once

#include <QDateTime>
#include <QSqlDatabase>
#include <QString>

#include <optional>

class TTermoExtravio;

// What the lost-ticket declaration reads: the stay of a plate still in the yard and the
// settings row of the printout.
class TTermoExtravioConsulta
{
public:
    struct Permanencia
    {
        QString descricao;   // movimentos.Descricao
        QDateTime entrada;
        QString tipoVeiculo; // tipos_veiculos.Descricao
        int id = 0;          // the stay
        // The declaration's description: the stay's description, a blank and the type in
        // parentheses.
        QString descricaoCompleta() const;
    };

    explicit TTermoExtravioConsulta(const QSqlDatabase &db) : m_db(db) {}

    // The open stay of the plate; none when the vehicle is not in the yard. Throws a
    // DatabaseException when the statement fails.
    std::optional<Permanencia> PermanenciaNoPatio(const QString &placa);
    // Mode, extra lines and header of the job from the settings row.
    void CarregaConfiguracoes(TTermoExtravio &termo);
    // The audit trail's line of a declaration printed for the stay: who declared, with which
    // document. Throws a DatabaseException when it cannot be written.
    void RegistraDeclaracao(const QString &placa, const Permanencia &permanencia, const QString &nome,
                            const QString &documento);

private:
    QSqlDatabase m_db;
};
