// The load tool's verdict on the audit trail: a cancellation, voucher use or agreement use of
// the run without exactly one line, a line without its action and a chain edited by hand are
// each counted against the run.
#include "common/audit/trilha_auditoria.h"
#include "schema/database_schema.h"
#include "tests/support/test_server.h"
#include "tools/carga/verificacao_carga.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Every test gets its own database, with every table of the current schema created in SetUp.
struct CargaAuditoriaTest : ::testing::Test
{
    TestDatabase banco;

    void SetUp() override
    {
        for (const TableDefinition &tabela : DatabaseSchema::tables(DatabaseSchema::CurrentVersion))
            banco.exec(tabela.createStatement());
    }

    // A stay the run closed: with a voucher's share and an agreement, or cancelled.
    void estadia(int id, bool voucher, bool convenio)
    {
        // The id serves as both the ticket number and the plate suffix. For example, estadia(2,
        // false, true) inserts plate CGA2 with ValorVoucher 0 and Convenio 1.
        banco.exec(QStringLiteral("INSERT INTO movimentos (id, NumeroCupom, Placa, Descricao, TipoVeiculo, Entrada, Saida, ValorVoucher, Convenio) "
                                  "VALUES (%1, %1, 'CGA%1', '', 1, NOW(), NOW(), %2, %3)")
                       .arg(id).arg(voucher ? 5 : 0).arg(convenio ? 1 : 0));
    }

    void linha(const char *tipo, int referencia)
    {
        EventoAuditoria e;
        e.tipo = QString::fromLatin1(tipo);
        e.tabela = QStringLiteral("movimentos");
        e.referencia = referencia;
        // Each call records one event of `tipo` against stay `referencia` of the movimentos table.
        TrilhaAuditoria::registraSozinho(banco.connection(), e);
    }
};

} // namespace

TEST_F(CargaAuditoriaTest, EachActionNeedsExactlyOneLineAndTheChainMustBeWhole)
{
    struct Caso
    {
        const char *nome;
        std::function<void(CargaAuditoriaTest &)> estraga; // nullptr: the run as it should be
        int divergentes;
        bool cadeiaOk;
    };
    const Caso casos[] = {
        {"every action with its line", nullptr, 0, true},
        {"a cancellation without its line", [](auto &t) { t.banco.exec("DELETE FROM auditoria WHERE Tipo='ESTADIA_CANCELADA'"); }, 1, false},
        {"a voucher use with two lines", [](auto &t) { t.linha(TipoAuditoria::VoucherAplicado, 1); }, 1, true},
        {"an agreement line on a stay without one", [](auto &t) { t.linha(TipoAuditoria::ConvenioAplicado, 1); }, 1, true},
        {"a line edited by hand", [](auto &t) { t.banco.exec("UPDATE auditoria SET Referencia=2 WHERE id=1"); }, 2, false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // Emptying the tables and resetting the chain head makes every case start from an empty
        // trail.
        for (const char *tabela : {"movimentos", "auditoria"})
            banco.exec(QStringLiteral("DELETE FROM ") + QLatin1String(tabela));
        banco.exec("UPDATE auditoria_cadeia SET UltimoId=0, Hash=REPEAT('0', 64)");
        // The marks are taken before the stays are inserted, so the check weighs only what this
        // case adds.
        const VerificacaoCarga::Marcas marcas = VerificacaoCarga::marca(banco.connection());
        RazaoCarga::Retrato razao;
        estadia(1, true, false);
        estadia(2, false, true);
        estadia(3, false, false);
        // The book agrees with the rows: stays 1 and 2 closed and stay 3 cancelled.
        razao.saidasPorMovimento.insert(1, {});
        razao.saidasPorMovimento.insert(2, {});
        razao.cancelados.insert(3);
        linha(TipoAuditoria::VoucherAplicado, 1);
        linha(TipoAuditoria::ConvenioAplicado, 2);
        linha(TipoAuditoria::EstadiaCancelada, 3);
        if (c.estraga)
            c.estraga(*this);

        VerificacaoCarga::Veredito v;
        VerificacaoCarga::verificaAuditoria(banco.connection(), marcas, razao, v);
        EXPECT_EQ(v.auditoriaDivergente, c.divergentes) << v.detalhes.join('\n').toStdString();
        EXPECT_EQ(v.cadeiaAuditoriaOk, c.cadeiaOk);
        // The use counts stay at 1 in every case, even when a second voucher line is added.
        EXPECT_EQ(v.usosVoucher, 1);
        EXPECT_EQ(v.usosConvenio, 1);
    }
}
