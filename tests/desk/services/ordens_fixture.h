// Shared by the service order tests: a database with every table and the settings row, and
// short helpers to make service types and orders.
#pragma once

#include "common/money.h"
#include "desk/services/ordens_servicos_operacoes.h"
#include "schema/first_rows.h"
#include "schema/sql_statement.h"
#include "tests/desk/registers/cadastros_fixture.h"

// Adds the settings row that order numbering reads and writes on top of the registers fixture. Its
// NumeroOS starts at 0, as the refusal test reads it back.
class OrdensFixture : public CadastrosFixture
{
public:
    OrdensFixture()
    {
        QString erro;
        // If seeding fails, the error text is printed and the test goes on.
        EXPECT_TRUE(SqlStatement::executeAll(FirstRows::forTable(QStringLiteral("configuracoes")), db.connection(), &erro))
            << erro.toStdString();
    }

    // Inserts a type and returns it with the id from the insert, so items can refer to it.
    // PorTamanho is stored as "Y" or "N".
    TTipoServico tipo(const QString &descricao, Money valor, bool porTamanho = false)
    {
        QSqlQuery query(db.connection());
        query.prepare(QStringLiteral("INSERT INTO tipos_servicos (Descricao, Valor, PorTamanho) VALUES (?, ?, ?)"));
        query.addBindValue(descricao);
        query.addBindValue(valor.toSqlValue());
        query.addBindValue(QString::fromLatin1(porTamanho ? "Y" : "N"));
        EXPECT_TRUE(query.exec()) << query.lastError().text().toStdString();
        return TTipoServico{query.lastInsertId().toInt(), descricao, valor, porTamanho};
    }

    // The size is kept only for sized types. The total is unit price × size, or the unit price
    // alone when the size is empty: Total(10, 2,50) = 25 and Total(10, empty) = 10.
    static TServicoItemModel item(const TTipoServico &tipo, Money tamanho = Money())
    {
        TServicoItemModel i;
        i.IdTipoServico = tipo.id;
        i.Descricao = tipo.Descricao;
        i.ValorUnitario = tipo.Valor;
        i.Tamanho = tipo.PorTamanho ? tamanho : Money();
        i.ValorTotal = TServicoItemModel::Total(i.ValorUnitario, i.Tamanho);
        return i;
    }

    // Only the name and the items are set; everything else keeps its default.
    static TOrdemServico ordem(const QString &nome, const QList<TServicoItemModel> &itens)
    {
        TOrdemServico o;
        o.NomeCliente = nome;
        o.Itens = itens;
        return o;
    }
};
