#pragma once

#include "common/money.h"
#include "tools/carga/razao_carga.h"

#include <QHash>
#include <QJsonObject>
#include <QSqlDatabase>
#include <QStringList>

// The verdict of a load run: the database read after the desks stopped, held against the
// tool's own book. Every count of faults must be 0 for the run to be ok.
class VerificacaoCarga
{
public:
    // Where the run's rows begin, and the vouchers' balances before it.
    struct Marcas
    {
        qint64 movimentos = 0;
        qint64 caixa = 0;
        qint64 recibos = 0;
        qint64 lancamentosMensalidade = 0;
        qint64 auditoria = 0;
        QList<int> mensalidadesAbertas; // postings unpaid at the start
        QHash<int, Money> saldosVoucher;
    };
    static Marcas marca(const QSqlDatabase &db);

    // What a look at the yard finds at one moment: ticket numbers and plates held by more than
    // one open stay. Taken now and then during the run and once at the end.
    struct Amostra
    {
        int cuponsDuplicados = 0;
        int placasDuplicadas = 0;
    };
    static Amostra amostra(const QSqlDatabase &db);

    struct Veredito
    {
        int cuponsDuplicados = 0;
        int placasAbertasDuasVezes = 0;
        int saidasDuplicadas = 0;
        int saidasParciais = 0;
        int divergenciasValores = 0;
        int caixasFechadosDuasVezes = 0;
        int tabelasSemPreco = 0; // exits the full tables should have priced
        // The audit trail after the run: the chain walked whole, and the lines of the run's
        // cancellations, voucher uses and agreement uses, each of which must have exactly one.
        bool cadeiaAuditoriaOk = false;
        qint64 linhasAuditoria = 0;
        int cancelamentosAuditados = 0, usosVoucherAuditados = 0, usosConvenioAuditados = 0;
        int usosVoucher = 0, usosConvenio = 0;
        int auditoriaDivergente = 0; // actions without exactly one line, and lines without their action
        QStringList detalhes; // one line per fault found, for whoever reads the run
        bool ok() const;
    };
    // `piorAmostra` holds the worst counts seen during the run.
    static Veredito verifica(const QSqlDatabase &db, const Marcas &marcas, const RazaoCarga::Retrato &razao,
                             const Amostra &piorAmostra);

    // The JSON object the tool prints: counts done (exits among them: paid above zero, priced
    // by hand, rounded to cents after a percentage discount), retries, fault counts, latency
    // percentiles and "ok".
    static QJsonObject json(const Veredito &veredito, const RazaoCarga::Retrato &razao, const QJsonObject &execucao);

    // The chain walked whole, and one line for each cancellation, voucher use and agreement use.
    static void verificaAuditoria(const QSqlDatabase &db, const Marcas &marcas, const RazaoCarga::Retrato &razao,
                                  Veredito &v);

    // The p-th percentile (0-100) of the values, by the nearest rank; 0 for none.
    static double percentil(std::vector<double> valores, double p);
};
