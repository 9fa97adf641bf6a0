// Two desks on two nodes of a private cluster selling one voucher code at the same moment make
// one voucher, as two desks on one server do: the guard of the code must hold across nodes,
// where a lock taken on one node is not seen on another.
#include "common/database_connection.h"
#include "common/tv_exception.h"
#include "desk/checkout/fechamento_pagamento.h"
#include "tools/carga/banco_carga.h"
#include "tools/carga/cluster_carga.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

#include <latch>
#include <thread>

namespace {

// The vouchers of `codigo` on a node, read once it has applied all the cluster committed.
int vouchersDoCodigo(const ConnectionSettings &no, const QString &codigo)
{
    const auto conexao = DatabaseConnection::create(no, true, QStringLiteral("leitura_voucher"));
    QSqlQuery q(conexao->database());
    q.exec(QStringLiteral("SET SESSION wsrep_sync_wait = 1"));
    q.prepare(QStringLiteral("SELECT COUNT(*) FROM vouchers WHERE Codigo = ?"));
    q.addBindValue(codigo);
    const int n = q.exec() && q.next() ? q.value(0).toInt() : -1;
    conexao->close();
    return n;
}

} // namespace

TEST(VoucherEmCluster, TwoDesksOnTwoNodesSellingOneCodeAtOnceMakeOneVoucher)
{
    if (const QString falta = ClusterCarga::falta(); !falta.isEmpty())
        GTEST_SKIP() << falta.toStdString();
    ClusterCarga cluster(3);
    QString erro;
    ASSERT_TRUE(cluster.inicia(&erro)) << erro.toStdString();
    BancoCarga banco(cluster.conexao(0), QStringLiteral("torvane_voucher"), 0, 2, 7);
    ASSERT_TRUE(banco.cria(&erro)) << erro.toStdString();
    QList<ConnectionSettings> nos;
    for (int n = 0; n < cluster.nos(); ++n) {
        nos.append(banco.conexao());
        nos.last().port = QString::number(cluster.porta(n));
    }
    const int idUsuario = banco.cadastros().operadores.first();

    for (int rodada = 0; rodada < 20; ++rodada) {
        const QString codigo = QStringLiteral("CL%1XY").arg(rodada, 2, 10, QLatin1Char('0'));
        TPagamento p;
        p.Modos = TPagamento::VendaVoucher;
        p.Venda.Codigo = codigo;
        p.Venda.Descricao = QStringLiteral("CLUSTER");
        p.Venda.Valor = Money::fromUnits(5);
        bool gravado[2] = {false, false};
        QString falhas[2];
        std::latch largada(2);
        std::thread guiches[2];
        for (int g = 0; g < 2; ++g) {
            // Desk g on node g; both close the sale at the same moment.
            guiches[g] = std::thread([&, g] {
                try {
                    const auto conexao = DatabaseConnection::create(nos.at(g), true, QStringLiteral("guiche_%1").arg(g));
                    TFechamentoPagamento::Entrada e;
                    e.ValorInformado = QStringLiteral("5");
                    e.IdUsuario = idUsuario;
                    largada.arrive_and_wait();
                    gravado[g] = TFechamentoPagamento(conexao->database()).Fechar(p, e).Gravado;
                    conexao->close();
                } catch (const TVException &ex) {
                    falhas[g] = ex.message();
                }
            });
        }
        for (std::thread &t : guiches)
            t.join();
        const std::string contexto = (codigo + QStringLiteral(": ") + falhas[0] + QStringLiteral(" | ") + falhas[1]).toStdString();
        // One sale went through; the other was refused as an operator sees it, never an error.
        EXPECT_NE(gravado[0], gravado[1]) << contexto;
        EXPECT_TRUE(falhas[0].isEmpty() && falhas[1].isEmpty()) << contexto;
        for (const ConnectionSettings &no : nos)
            EXPECT_EQ(vouchersDoCodigo(no, codigo), 1) << contexto << " on port " << no.port.toStdString();
    }
}
