// Shared by the checkout tests: a database with every table, the settings row and the audit
// trail's head, a tariff table priced by the hour, and helpers that put stays, vouchers,
// agreements, subscribers and service orders into it and read back what a checkout wrote.
#pragma once

#include "common/money.h"
#include "desk/checkout/detalhe_pagamento.h"
#include "desk/checkout/fechamento_pagamento.h"
#include "desk/checkout/pagamento.h"
#include "desk/checkout/preparacao_saida.h"
#include "schema/first_rows.h"
#include "schema/sql_statement.h"
#include "tests/desk/registers/cadastros_fixture.h"

#include <QMap>
#include <QThread>

#include <thread>
#include <QSqlRecord>

class CheckoutFixture : public CadastrosFixture
{
public:
    CheckoutFixture()
    {
        QString erro;
        for (const char *tabela : {"configuracoes", "usuarios", "auditoria_cadeia"})
            EXPECT_TRUE(SqlStatement::executeAll(FirstRows::forTable(QLatin1String(tabela)), db.connection(), &erro))
                << erro.toStdString();
        // Tolerance 5, first hour 10,00, further hours 5,00, daily 40,00 for 24 hours.
        idCarro = executa(QStringLiteral(
            "INSERT INTO tipos_veiculos (Descricao, Tolerancia, ValorHora, ValorHoraAdicional, ValorDiaria, HorasDiaria, "
            "ValorPernoite, HorasPernoite, PernoiteLimitar) VALUES ('CARRO', 5, 10, 5, 40, 24, 0, 12, 'N')"));
        idUsuario = valor(QStringLiteral("SELECT id FROM usuarios ORDER BY id LIMIT 1")).toInt();
    }

    int executa(const QString &sql, const QVariantList &valores = {})
    {
        QSqlQuery query(db.connection());
        EXPECT_TRUE(query.prepare(sql)) << query.lastError().text().toStdString();
        for (const QVariant &v : valores)
            query.addBindValue(v);
        EXPECT_TRUE(query.exec()) << query.lastError().text().toStdString() << " in " << sql.toStdString();
        return query.lastInsertId().toInt();
    }

    // A stay of the plate that entered that many minutes ago (at a whole minute).
    int estadia(const QString &placa, int minutos, int tipo = 0, int cupom = 42)
    {
        return executa(QStringLiteral("INSERT INTO movimentos (NumeroCupom, TipoVeiculo, Tabela, Placa, Descricao, Entrada) "
                                      "VALUES (?, ?, ?, ?, 'GOL PRATA', DATE_FORMAT(NOW() - INTERVAL ? MINUTE, '%Y-%m-%d %H:%i:00'))"),
                       {cupom, tipo ? tipo : idCarro, tipo ? tipo : idCarro, placa, minutos});
    }

    int voucher(const QString &codigo, const QString &placa, const QString &saldo)
    {
        return executa(QStringLiteral("INSERT INTO vouchers (Codigo, Placa, Descricao, SaldoAtual, ValorTotal) VALUES (?,?,?,?,?)"),
                       {codigo, placa.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(placa),
                        QStringLiteral("VALE PRESENTE"), saldo, saldo});
    }

    int convenio(const QString &descricao, const QString &tipo, int minutos, const QString &valor, int percentual,
                 const QString &desconto, bool prePago = false, int idTabela = 0, const QString &cobranca = "CLIENTE")
    {
        return executa(QStringLiteral("INSERT INTO convenios (Descricao, Tipo, Minutos, Valor, DescontoPercentual, "
                                      "DescontoValor, PrePago, IdTabela, Cobranca) VALUES (?,?,?,?,?,?,?,?,?)"),
                       {descricao, tipo, minutos, valor, percentual, desconto, prePago ? "Y" : "N", idTabela, cobranca});
    }

    // A subscriber of a plan covering every minute of the week, with the plates as vehicles
    // and one posting due in ten days.
    int mensalista(const QStringList &placas, int vagas = 1, bool comLancamento = true)
    {
        QStringList janelas;
        for (int dia = 0; dia < 7; ++dia)
            janelas << QStringLiteral("{\"D\":\"%1\",\"E\":\"00:00\",\"S\":\"23:59\"}").arg(dia);
        const int plano = executa(QStringLiteral("INSERT INTO planos (Descricao, ValorMensal, Configuracao, Vagas) VALUES (?,?,?,?)"),
                                  {QStringLiteral("LIVRE"), QStringLiteral("150.00"),
                                   QStringLiteral("{\"TIPO\":\"DIAS_DA_SEMANA\",\"CONFIGURACAO\":[%1]}").arg(janelas.join(',')),
                                   vagas});
        const int id = executa(QStringLiteral("INSERT INTO mensalistas (NomeCliente, IdPlano, TipoPessoa, CpfCnpj, EnderecoCEP, "
                                              "EnderecoLogradouro, EnderecoNumero, EnderecoBairro, EnderecoCidade, EnderecoUF) "
                                              "VALUES ('MARIA DAS DORES', ?, 'P', '123.456.789-09', '01310-100', 'AV PAULISTA', "
                                              "'1000', 'BELA VISTA', 'SAO PAULO', 'SP')"),
                               {plano});
        for (const QString &placa : placas)
            executa(QStringLiteral("INSERT INTO mensalistas_veiculos (Placa, IdMensalista, IdTipoVeiculo, Descricao) VALUES (?,?,?,'CARRO')"),
                    {placa, id, idCarro});
        if (comLancamento)
            executa(QStringLiteral("INSERT INTO mensalistas_pagamentos (IdMensalista, Historico, DataVencimento, ValorTotal) "
                                   "VALUES (?, 'MENSALIDADE', CURDATE() + INTERVAL 10 DAY, 150)"),
                    {id});
        return id;
    }

    TPagamento prepara(const QString &placa, int idConvenio = 0, int idVoucher = 0)
    {
        TPagamento p;
        EXPECT_TRUE(TPreparacaoSaida(db.connection()).Preparar(placa, idConvenio, idVoucher, p)) << placa.toStdString();
        return p;
    }

    // What the payment page hands the closing step for `p`.
    TFechamentoPagamento::Entrada entrada(const TPagamento &p, const QString &valor, int forma = 1)
    {
        TFechamentoPagamento::Entrada e;
        e.FormaPgto = forma;
        e.ValorInformado = valor;
        e.IdUsuario = idUsuario;
        e.Detalhe = TDetalhePagamento::Montar(p).Texto;
        return e;
    }

    TFechamentoPagamento::Resultado fecha(const TPagamento &p, const QString &valor, int forma = 1,
                                          const QSqlDatabase &conexao = QSqlDatabase())
    {
        return TFechamentoPagamento(conexao.isValid() ? conexao : db.connection()).Fechar(p, entrada(p, valor, forma));
    }

    // A second desk closing `p` while `primeiro` is inside its own closing: when `primeiro` reaches
    // step `etapa` the second desk starts in a thread of its own and must come to wait on its
    // statement ending in `espera`, for a row `primeiro` holds. Join `thread` after `primeiro`
    // has closed; the second desk's answer is then in `resultado`.
    struct OutroGuiche
    {
        std::thread thread;
        TFechamentoPagamento::Resultado resultado;
    };
    void fechaEmOutroGuiche(TFechamentoPagamento &primeiro, const QString &etapa, const QString &espera, const TPagamento &p,
                            const TFechamentoPagamento::Entrada &e, OutroGuiche &outro)
    {
        primeiro.DefinirObservador([this, etapa, espera, &p, e, &outro](const QString &passo) {
            if (passo != etapa)
                return;
            outro.thread = std::thread([this, &p, e, &outro] {
                {
                    QSqlDatabase c = db.threadConnection(QStringLiteral("outro_guiche"));
                    outro.resultado = TFechamentoPagamento(c).Fechar(p, e);
                }
                QSqlDatabase::removeDatabase(QStringLiteral("outro_guiche"));
            });
            if (!outraConexaoExecuta(espera))
                ADD_FAILURE() << "the other desk never waited on " << espera.toStdString();
        });
    }

    // Every row of a query as "column=value" texts, for comparing rows field by field.
    QList<QMap<QString, QString>> linhas(const QString &sql, const QVariantList &valores = {})
    {
        QSqlQuery query(db.connection());
        query.setNumericalPrecisionPolicy(QSql::HighPrecision);
        query.prepare(sql);
        for (const QVariant &v : valores)
            query.addBindValue(v);
        EXPECT_TRUE(query.exec()) << query.lastError().text().toStdString();
        QList<QMap<QString, QString>> resultado;
        while (query.next()) {
            QMap<QString, QString> linha;
            for (int i = 0; i < query.record().count(); ++i)
                linha.insert(query.record().fieldName(i), query.value(i).isNull() ? QStringLiteral("NULL") : query.value(i).toString());
            resultado << linha;
        }
        return resultado;
    }

    int conta(const QString &tabela) { return valor(QStringLiteral("SELECT COUNT(*) FROM ") + tabela).toInt(); }

    int idCarro = 0;
    int idUsuario = 0;

private:
    // Whether another connection comes to run a statement ending in `fim` (a desk waiting for a
    // row this one holds) within a minute, however busy the machine.
    bool outraConexaoExecuta(const QString &fim)
    {
        QSqlDatabase observador = db.connection(QStringLiteral("observador"));
        for (int i = 0; i < 2400; ++i) {
            QSqlQuery q(observador);
            q.prepare(QStringLiteral("SELECT COUNT(*) FROM information_schema.PROCESSLIST WHERE ID <> CONNECTION_ID() "
                                     "AND INFO LIKE CONCAT('%', ?)"));
            q.addBindValue(fim);
            if (q.exec() && q.next() && q.value(0).toInt() > 0)
                return true;
            QThread::msleep(25);
        }
        return false;
    }
};

inline void PrintTo(const QString &texto, std::ostream *os)
{
    *os << '"' << QString(texto).replace(QStringLiteral("\r\n"), QStringLiteral("<CRLF>\n")).toStdString() << '"';
}
