#pragma once

#include "common/connection_settings.h"
#include "desk/registers/convenio.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <functional>

// The database of a load run, made fresh: the tables and first rows of a new installation
// brought to the current schema by the desk's own upgrade (or, with a history, the history
// filler's current tables and years of stays), then the registers a busy lot has — through the
// registers' own operations: full tariff tables and one type priced by hand past its first
// hour, agreements of every kind, vouchers loose and bound to a plate, plans and subscribers
// with vehicles — and one operator per desk.
class BancoCarga
{
public:
    struct Cadastros
    {
        QList<int> tiposVeiculos;     // active vehicle types with full tables
        int tipoSoPrimeiraHora = 0;   // the type whose longer stays are priced by hand
        QList<int> convenios;         // one of each kind
        int convenioPercentual = 0;   // the percentage discount among them
        QList<int> conveniosPrePagos; // the prepaid ones among them
        QList<int> vouchersLivres;    // vouchers without a plate
        QStringList placasVoucher;    // plates bound to a voucher
        QStringList placasMensalistas;
        QList<int> operadores;        // one user id per desk
        QStringList nomesOperadores;
        QString senhaOperadores;      // the operators' password (random per run)
    };

    // `servidor` reaches the server without a database chosen; the database `nome` is dropped
    // and created again. `historico` closed stays are written first when above 0.
    BancoCarga(const ConnectionSettings &servidor, const QString &nome, qint64 historico, int guiches, quint32 semente);

    // Does it all; false with the reason in *erro. `progresso` receives a line per stage.
    bool cria(QString *erro, const std::function<void(const QString &)> &progresso = {});

    // The agreements a run registers, one of every kind (without ids).
    static QList<TConvenio> modelosConvenio();

    ConnectionSettings conexao() const;
    const Cadastros &cadastros() const { return m_cadastros; }

private:
    bool recriaBanco(QString *erro);
    bool criaTabelas(const QSqlDatabase &db, QString *erro, const std::function<void(const QString &)> &progresso);
    void preencheTabelas(const QSqlDatabase &db);
    void preencheCadastros(const QSqlDatabase &db);
    void criaOperadores(const QSqlDatabase &db);

    ConnectionSettings m_servidor;
    QString m_nome;
    qint64 m_historico;
    int m_guiches;
    quint32 m_semente;
    Cadastros m_cadastros;
};
