// Shared by the cash register tests: every table with its indexes, the settings row with the
// establishment of the printing tests, users of each kind, and helpers to write entries and
// stays the way the desk does.
#pragma once

#include "desk/cash/lancamento_caixa.h"
#include "desk/users/usuario_atual.h"
#include "schema/first_rows.h"
#include "schema/sql_statement.h"
#include "tests/desk/registers/cadastros_fixture.h"

#include <QDateTime>

class CaixaFixture : public CadastrosFixture
{
public:
    CaixaFixture()
    {
        QString erro;
        EXPECT_TRUE(SqlStatement::executeAll(FirstRows::forTable(QStringLiteral("configuracoes")), db.connection(), &erro))
            << erro.toStdString();
        EXPECT_TRUE(SqlStatement::executeAll(DatabaseSchema::indexStatements(), db.connection(), &erro))
            << erro.toStdString();
        QSqlQuery query(db.connection());
        query.prepare(QStringLiteral(
            "UPDATE configuracoes SET ImprimirLPT1='Y', LinhasExtrasCupom=0, RazaoSocial=?, TipoPessoa='E', "
            "CpfCnpj=?, InscricaoMunicipal=?, CabecalhoCupom=?, UltimoFechamentoCaixa='2024-03-04 18:05:00', "
            "UltimoFechamentoIndice=40, NumeroCupom=57, NumeroOS=12, PermanenciaOrdem='N'"));
        query.addBindValue(QStringLiteral("ESTACIONAMENTO CENTRAL"));
        query.addBindValue(QStringLiteral("12.345.678/0001-90"));
        query.addBindValue(QStringLiteral("12345"));
        query.addBindValue(QStringLiteral("Rua das Flores, 100\nFone (11) 5555-0000"));
        EXPECT_TRUE(query.exec()) << query.lastError().text().toStdString();
    }

    // A user with the given id and name and the given cash permissions.
    static TUsuarioAtual usuario(int id, const QString &nome, std::initializer_list<Permissao> permissoes)
    {
        TUsuarioAtual u;
        u.id = id;
        u.Usuario = nome;
        u.Nome = nome;
        for (const Permissao p : permissoes)
            u.define(p, true);
        return u;
    }
    static TUsuarioAtual administrador(int id = 1)
    {
        return usuario(id, QStringLiteral("ADMINISTRADOR"), {Permissao::Administrador, Permissao::AcessoCaixa});
    }

    // A cash entry written by the shared writer, its time then set to `hora` of 05/03/2024
    // when given.
    int lancamento(int idUsuario, int tipo, Money valor, int formaPgto = 1, int convenio = 0, int idMovimento = 0,
                   const QString &descricao = QStringLiteral("PGTO"), const QString &hora = QString())
    {
        TLancamentoCaixa l;
        l.Descricao = descricao;
        l.Valor = valor;
        l.IdUsuario = idUsuario;
        l.Tipo = tipo;
        l.FormaPgto = formaPgto;
        l.Convenio = convenio;
        l.IdMovimento = idMovimento;
        const int id = l.grava(conexao());
        if (!hora.isEmpty())
            db.exec(QStringLiteral("UPDATE caixa SET DataHora='2024-03-05 %1:00' WHERE id=%2").arg(hora).arg(id));
        return id;
    }

    // A stay; open when `saida` is empty.
    int movimento(int numeroCupom, const QString &placa, const QString &descricao, const QString &entrada,
                  const QString &saida = QString())
    {
        QSqlQuery query(db.connection());
        query.prepare(QStringLiteral("INSERT INTO movimentos (NumeroCupom, Entrada, Saida, Placa, Descricao, TipoVeiculo)"
                                     " VALUES (?, ?, ?, ?, ?, 1)"));
        query.addBindValue(numeroCupom);
        query.addBindValue(entrada);
        query.addBindValue(saida.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(saida));
        query.addBindValue(placa);
        query.addBindValue(descricao);
        EXPECT_TRUE(query.exec()) << query.lastError().text().toStdString();
        return query.lastInsertId().toInt();
    }
};
