// Two desks on two nodes of a private cluster working on one voucher at the same moment, as two
// desks on one server do: selling one code makes one voucher, and closing one stay with a
// voucher charges it once and whole. The guards must hold across nodes, where a lock taken on
// one node is not seen on another and a transaction can be refused by the others.
#include "common/database_connection.h"
#include "common/tv_exception.h"
#include "desk/checkout/fechamento_pagamento.h"
#include "desk/checkout/preparacao_saida.h"
#include "desk/entry/entrada_veiculo.h"
#include "tools/carga/banco_carga.h"
#include "tools/carga/cluster_carga.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

#include <functional>
#include <latch>
#include <thread>

// One cluster for the file's tests, with the load tool's database on it.
class VoucherEmCluster : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        if (!ClusterCarga::falta().isEmpty())
            return;
        cluster = new ClusterCarga(3);
        banco = new BancoCarga(cluster->conexao(0), QStringLiteral("torvane_voucher"), 0, 2, 7);
        if (!cluster->inicia(&erro) || !banco->cria(&erro))
            return;
        for (int n = 0; n < cluster->nos(); ++n) {
            nos.append(banco->conexao());
            nos.last().port = QString::number(cluster->porta(n));
        }
    }
    static void TearDownTestSuite()
    {
        delete banco;
        delete cluster;
        banco = nullptr;
        cluster = nullptr;
    }
    void SetUp() override
    {
        if (const QString falta = ClusterCarga::falta(); !falta.isEmpty())
            GTEST_SKIP() << falta.toStdString();
        ASSERT_EQ(nos.size(), 3) << erro.toStdString();
        idUsuario = banco->cadastros().operadores.first();
    }

    // One value read on node `no` once it has applied all the cluster committed.
    static QVariant le(int no, const QString &sql, const QVariantList &valores = {})
    {
        const auto conexao = DatabaseConnection::create(nos.at(no), true, QStringLiteral("leitura_no"));
        QSqlQuery q(conexao->database());
        q.exec(QStringLiteral("SET SESSION wsrep_sync_wait = 1"));
        q.prepare(sql);
        for (const QVariant &valor : valores)
            q.addBindValue(valor);
        const QVariant v = q.exec() && q.next() ? q.value(0) : QVariant();
        conexao->close();
        return v;
    }

    // Runs `fecha` for desk 0 on node 0 and desk 1 on node 1 at the same moment, each on a
    // connection of its own; gives what each closing wrote, and the errors they threw.
    struct Corrida
    {
        bool gravado[2] = {false, false};
        QString falhas[2];
        std::string contexto() const { return (falhas[0] + QStringLiteral(" | ") + falhas[1]).toStdString(); }
    };
    static Corrida corrida(const std::function<bool(const QSqlDatabase &, int)> &prepara,
                           const std::function<bool(const QSqlDatabase &, int)> &fecha)
    {
        Corrida c;
        std::latch largada(2);
        std::thread guiches[2];
        for (int g = 0; g < 2; ++g) {
            guiches[g] = std::thread([&, g] {
                bool esperou = false;
                try {
                    const auto conexao = DatabaseConnection::create(nos.at(g), true, QStringLiteral("guiche_%1").arg(g));
                    const bool pronto = prepara(conexao->database(), g);
                    largada.arrive_and_wait();
                    esperou = true;
                    if (pronto)
                        c.gravado[g] = fecha(conexao->database(), g);
                    conexao->close();
                } catch (const TVException &ex) {
                    c.falhas[g] = ex.message();
                    if (!esperou)
                        largada.arrive_and_wait();
                }
            });
        }
        for (std::thread &t : guiches)
            t.join();
        return c;
    }

    static inline ClusterCarga *cluster = nullptr;
    static inline BancoCarga *banco = nullptr;
    static inline QList<ConnectionSettings> nos;
    static inline QString erro;
    int idUsuario = 0;
};

TEST_F(VoucherEmCluster, TwoDesksOnTwoNodesSellingOneCodeAtOnceMakeOneVoucher)
{
    for (int rodada = 0; rodada < 20; ++rodada) {
        const QString codigo = QStringLiteral("CL%1XY").arg(rodada, 2, 10, QLatin1Char('0'));
        TPagamento p;
        p.Modos = TPagamento::VendaVoucher;
        p.Venda.Codigo = codigo;
        p.Venda.Descricao = QStringLiteral("CLUSTER");
        p.Venda.Valor = Money::fromUnits(5);
        TFechamentoPagamento::Entrada e;
        e.ValorInformado = QStringLiteral("5");
        e.IdUsuario = idUsuario;
        const Corrida c = corrida([](const QSqlDatabase &, int) { return true; },
                                  [&](const QSqlDatabase &db, int) { return TFechamentoPagamento(db).Fechar(p, e).Gravado; });
        const std::string contexto = codigo.toStdString() + ": " + c.contexto();
        // One sale went through; the other was refused as an operator sees it, never an error.
        EXPECT_NE(c.gravado[0], c.gravado[1]) << contexto;
        EXPECT_TRUE(c.falhas[0].isEmpty() && c.falhas[1].isEmpty()) << contexto;
        for (int no = 0; no < nos.size(); ++no)
            EXPECT_EQ(le(no, QStringLiteral("SELECT COUNT(*) FROM vouchers WHERE Codigo = ?"), {codigo}).toInt(), 1)
                << contexto << " on node " << no + 1;
    }
}

TEST_F(VoucherEmCluster, TwoDesksOnTwoNodesClosingOneStayWithAVoucherChargeItOnceAndWhole)
{
    const BancoCarga::Cadastros &c = banco->cadastros();
    ASSERT_FALSE(c.vouchersLivres.isEmpty());
    for (int rodada = 0; rodada < 40; ++rodada) {
        const QString placa = QStringLiteral("CLV%1").arg(rodada, 4, 10, QLatin1Char('0'));
        const int idVoucher = c.vouchersLivres.at(rodada % c.vouchersLivres.size());
        {
            // The stay entered two hours ago, so that it has something to charge.
            const auto conexao = DatabaseConnection::create(nos.at(0), true, QStringLiteral("entrada"));
            TDadosEntrada dados;
            dados.Placa = placa;
            dados.IdTipoVeiculo = c.tiposVeiculos.first();
            dados.Descricao = QStringLiteral("CLUSTER");
            const TResultadoEntrada entrada = EntradaVeiculo(conexao->database()).gravar(dados);
            ASSERT_EQ(entrada.situacao, TResultadoEntrada::Gravada);
            QSqlQuery recua(conexao->database());
            ASSERT_TRUE(recua.exec(QStringLiteral("UPDATE movimentos SET Entrada = Entrada - INTERVAL 2 HOUR WHERE id = %1")
                                       .arg(entrada.IdMovimento)));
            conexao->close();
        }
        const Money saldoAntes = Money::fromSqlValue(le(0, QStringLiteral("SELECT SaldoAtual FROM vouchers WHERE id = ?"), {idVoucher}));
        TPagamento pagamentos[2];
        const Corrida corrida_ = corrida(
            [&](const QSqlDatabase &db, int g) { return TPreparacaoSaida(db).Preparar(placa, 0, idVoucher, pagamentos[g]); },
            [&](const QSqlDatabase &db, int g) {
                TFechamentoPagamento::Entrada e;
                e.FormaPgto = 1;
                e.IdUsuario = idUsuario;
                e.ValorInformado = pagamentos[g].valorDevido().toString();
                return TFechamentoPagamento(db).Fechar(pagamentos[g], e).Gravado;
            });
        const std::string contexto = placa.toStdString() + ": " + corrida_.contexto();
        EXPECT_FALSE(corrida_.gravado[0] && corrida_.gravado[1]) << contexto;
        // Whatever each desk was told, the stay is closed once, with one receipt, one voucher
        // entry of what the stay says the voucher paid, and the voucher debited by that once.
        const int idMovimento = le(0, QStringLiteral("SELECT MAX(id) FROM movimentos WHERE Placa = ?"), {placa}).toInt();
        for (int no = 0; no < nos.size(); ++no) {
            const std::string onde = contexto + " on node " + std::to_string(no + 1);
            const Money voucher = Money::fromSqlValue(le(no, QStringLiteral("SELECT ValorVoucher FROM movimentos WHERE id = ?"), {idMovimento}));
            EXPECT_EQ(le(no, QStringLiteral("SELECT COUNT(*) FROM recibos WHERE VeiculoPlaca = ?"), {placa}).toInt(),
                      corrida_.gravado[0] || corrida_.gravado[1] ? 1 : 0) << onde;
            EXPECT_EQ(le(no, QStringLiteral("SELECT COUNT(*) FROM caixa WHERE IdMovimento = ? AND FormaPgto = 2"), {idMovimento}).toInt(),
                      voucher > Money() ? 1 : 0) << onde;
            EXPECT_EQ(Money::fromSqlValue(le(no, QStringLiteral("SELECT SaldoAtual FROM vouchers WHERE id = ?"), {idVoucher})).toString(),
                      (saldoAntes - voucher).toString()) << onde;
        }
    }
}
