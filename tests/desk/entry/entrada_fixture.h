// Shared by the entry and yard tests: every table, the settings row, two vehicle types and
// helpers for subscribers, notes and stays.
#pragma once

#include "desk/entry/entrada_veiculo.h"
#include "schema/first_rows.h"
#include "schema/sql_statement.h"
#include "tests/desk/registers/cadastros_fixture.h"

class EntradaFixture : public CadastrosFixture
{
public:
    EntradaFixture()
    {
        QString erro;
        EXPECT_TRUE(SqlStatement::executeAll(FirstRows::forTable(QStringLiteral("configuracoes")), db.connection(), &erro))
            << erro.toStdString();
        carro = executa("INSERT INTO tipos_veiculos (Descricao, Cor, ValorHora) VALUES ('CARRO', 255, 10)");
        moto = executa("INSERT INTO tipos_veiculos (Descricao, Cor, ValorHora) VALUES ('MOTO', 65280, 5)");
    }

    int executa(const QString &sql, const QVariantList &valores = {})
    {
        QSqlQuery query(db.connection());
        EXPECT_TRUE(query.prepare(sql)) << query.lastError().text().toStdString();
        for (const QVariant &v : valores)
            query.addBindValue(v);
        EXPECT_TRUE(query.exec()) << query.lastError().text().toStdString() << " " << sql.toStdString();
        return query.lastInsertId().toInt();
    }

    TResultadoEntrada entra(const QString &placa, int tipo, const QString &descricao = QStringLiteral("GOL"))
    {
        TDadosEntrada dados;
        dados.Placa = placa;
        dados.IdTipoVeiculo = tipo;
        dados.Descricao = descricao;
        return EntradaVeiculo(conexao()).gravar(dados);
    }

    // A subscriber with one vehicle of `placa` under a plan of `vagas` spots and rule `regra`.
    int mensalista(const QString &placa, int vagas, const QString &regra, const QString &descricaoVeiculo = "CIVIC PRETO")
    {
        const int plano = executa("INSERT INTO planos (Descricao, ValorMensal, Configuracao, Vagas) VALUES ('DIURNO', 150, ?, ?)",
                                  {regra, vagas});
        const int id = executa("INSERT INTO mensalistas (NomeCliente, IdPlano) VALUES ('MARIA SOUZA', ?)", {plano});
        executa("INSERT INTO mensalistas_veiculos (Placa, IdMensalista, IdTipoVeiculo, Descricao) VALUES (?, ?, ?, ?)",
                {placa, id, moto, descricaoVeiculo});
        return id;
    }

    // A rule that covers every minute of the week, and one that covers none.
    static QString sempre()
    {
        QStringList dias;
        for (int d = 0; d < 7; ++d)
            dias << QStringLiteral("{\"D\":\"%1\",\"E\":\"00:00\",\"S\":\"23:59\"}").arg(d);
        return QStringLiteral("{\"TIPO\":\"DIAS_DA_SEMANA\",\"CONFIGURACAO\":[") + dias.join(',') + "]}";
    }
    static QString nunca() { return QStringLiteral("{\"TIPO\":\"DIAS_DA_SEMANA\",\"CONFIGURACAO\":[]}"); }

    int carro = 0;
    int moto = 0;
};
