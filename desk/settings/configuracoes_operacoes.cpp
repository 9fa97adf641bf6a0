/*
 * Maps the settings row to Configuracoes through one table of columns, each naming a column and
 * the member it fills. Reading, comparing and writing all walk that same list in the same order.
 * ler builds one SELECT from the table, and colunasAlteradas compares the bound form of each
 * member between two copies. salvar writes only the differing columns, together with an audit
 * event, in one transaction. A new setting needs a member in Configuracoes and an entry in
 * colunas, with the member spelled as the column.
 */
#include "desk/settings/configuracoes_operacoes.h"

#include "common/audit/autor_auditoria.h"
#include "common/audit/trilha_auditoria.h"
#include "common/sql.h"
#include "common/tv_exception.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include <variant>

namespace {

// A flag column: the struct's bool against "Y"/"N".
struct Flag
{
    // Flag and Percentual wrap a member pointer so the variant can tell these columns apart from
    // plain text and number members of the same type.
    bool Configuracoes::*membro;
};
// A percentage kept as decimal text with two places.
struct Percentual
{
    QString Configuracoes::*membro;
};
using Membro = std::variant<QString Configuracoes::*, int Configuracoes::*, Flag, Percentual>;

// nome is both the SQL column name and, through the macros, the member's spelling; it is put into
// statements as it stands, and comes only from the table below.
struct Coluna
{
    const char *nome;
    Membro membro;
};

// TEXTO and NUMERO expand alike; the member's type picks the variant's QString or int alternative.
#define TEXTO(c) Coluna{#c, &Configuracoes::c}
#define NUMERO(c) Coluna{#c, &Configuracoes::c}
#define FLAG(c) Coluna{#c, Flag{&Configuracoes::c}}
#define PERCENTUAL(c) Coluna{#c, Percentual{&Configuracoes::c}}

// This order is the order of colunasAlteradas' result, of the SET list in salvar and of its bound
// values.
const Coluna colunas[] = {
    TEXTO(TipoPessoa), TEXTO(RazaoSocial), TEXTO(CpfCnpj), TEXTO(InscricaoMunicipal), TEXTO(CodigoCCMOB),
    TEXTO(EnderecoCEP), TEXTO(EnderecoLogradouro), TEXTO(EnderecoNumero), TEXTO(EnderecoComplemento),
    TEXTO(EnderecoBairro), TEXTO(EnderecoCidade), TEXTO(EnderecoUF), FLAG(HabilitarFiscal),
    FLAG(PermanenciaOrdem), FLAG(SincronizarHorarioServidor), FLAG(DescricaoOpcional), NUMERO(MensalistaCorPatio),
    NUMERO(LinhasExtrasCupom), FLAG(ImprimirLPT1), FLAG(SempreImprimirSaida), TEXTO(CabecalhoCupom),
    FLAG(ImprimirCodigoBarrasTicket), FLAG(ImprimirValoresTicket), FLAG(ImprimirCupomDuasVias),
    FLAG(MensalistaNaoImprimirTicket), FLAG(MensalistaAvisarEntrada), FLAG(TarifarMensalistaInadimplente),
    NUMERO(TarifarMensalistaInadimplenteDias), TEXTO(MensagemInadimplente), FLAG(MensalistaExcedenteFatura),
    FLAG(MensalistaAposPagamento), NUMERO(MensalistaAcrescimoDias), PERCENTUAL(MensalistaAcrescimoPercentual),
    NUMERO(MensalistaDescontoDias), PERCENTUAL(MensalistaDescontoPercentual), NUMERO(MensalistaDescontoExcedente),
    FLAG(MensalistaEmailVencimento), FLAG(MensalistaEmailVencido), FLAG(MensalistaEmailVencimentoHistorico),
};

#undef TEXTO
#undef NUMERO
#undef FLAG
#undef PERCENTUAL

// Gathers the lambdas into one overloaded callable for std::visit; the deduction guide lets
// Visitante{...} take its base types from the lambdas.
template <class... F> struct Visitante : F... { using F::operator()...; };
template <class... F> Visitante(F...) -> Visitante<F...>;

// The column's value in `c` as it is bound in a statement.
QVariant valor(const Configuracoes &c, const Membro &membro)
{
    // Flags bind as "Y"/"N" and percentages as their text, so two copies compare equal exactly
    // when they would bind the same value.
    return std::visit(Visitante{
                          [&](QString Configuracoes::*m) { return QVariant(c.*m); },
                          [&](int Configuracoes::*m) { return QVariant(c.*m); },
                          [&](Flag f) { return QVariant(QString::fromLatin1(c.*f.membro ? "Y" : "N")); },
                          [&](Percentual p) { return QVariant(c.*p.membro); },
                      },
                      membro);
}

void atribui(Configuracoes &c, const Membro &membro, const QVariant &lido)
{
    // Any flag text other than "Y", NULL included, reads as false; a NULL percentage reads as
    // "0.00", the default Configuracoes starts with.
    std::visit(Visitante{
                   [&](QString Configuracoes::*m) { c.*m = lido.toString(); },
                   [&](int Configuracoes::*m) { c.*m = lido.toInt(); },
                   [&](Flag f) { c.*f.membro = lido.toString() == QLatin1String("Y"); },
                   // Read as the text of a DECIMAL cast, never through a binary double.
                   [&](Percentual p) { c.*p.membro = lido.isNull() ? QStringLiteral("0.00") : lido.toString(); },
               },
               membro);
}

bool ePercentual(const Membro &membro) { return std::holds_alternative<Percentual>(membro); }

} // namespace

Configuracoes ConfiguracoesOperacoes::ler(const QSqlDatabase &db)
{
    QStringList lista;
    for (const Coluna &coluna : colunas) {
        const QString nome = QLatin1String(coluna.nome);
        // A percentage is cast to DECIMAL(19,2) and back to text under its own name, so a stored
        // 2.5 arrives as "2.50" and query.value finds it by the column's name like the rest.
        lista << (ePercentual(coluna.membro)
                      ? QStringLiteral("CAST(CAST(%1 AS DECIMAL(19,2)) AS CHAR) AS %1").arg(nome)
                      : nome);
    }
    QSqlQuery query(db);
    query.setForwardOnly(true);
    Sql::exec(query, QStringLiteral("SELECT %1 FROM configuracoes LIMIT 1").arg(lista.join(QStringLiteral(", "))));
    // An empty table is an error rather than a set of defaults.
    if (!query.next())
        throw TVException(QCoreApplication::translate("ConfiguracoesOperacoes",
                                                      "A tabela de configurações está vazia."));
    Configuracoes c;
    for (const Coluna &coluna : colunas)
        atribui(c, coluna.membro, query.value(QLatin1String(coluna.nome)));
    return c;
}

QStringList ConfiguracoesOperacoes::colunasAlteradas(const Configuracoes &lido, const Configuracoes &editado)
{
    QStringList alteradas;
    // A percentage left untouched in the window comes back from coleta as "2.50" and equals the
    // read text, so it is not listed.
    for (const Coluna &coluna : colunas)
        if (valor(lido, coluna.membro) != valor(editado, coluna.membro))
            alteradas << QLatin1String(coluna.nome);
    return alteradas;
}

QStringList ConfiguracoesOperacoes::salvar(const QSqlDatabase &db, const Configuracoes &lido,
                                           const Configuracoes &editado)
{
    const QStringList alteradas = colunasAlteradas(lido, editado);
    // Nothing changed: no statement and no audit line.
    if (alteradas.isEmpty())
        return alteradas;
    // The change and its audit line, with each changed setting before and after, are one write.
    return Sql::repete(db, [&]() -> QStringList {
        Sql::Transaction transacao(db);
        EventoAuditoria evento = AutorAuditoria::evento(TipoAuditoria::ConfiguracaoAlterada);
        evento.tabela = QStringLiteral("configuracoes");
        evento.descricao = alteradas.join(QStringLiteral(", "));
        QStringList antes, depois;
        QSqlQuery query(db);
        // With alteradas {RazaoSocial, ImprimirLPT1} the join gives "UPDATE configuracoes SET
        // RazaoSocial=?, ImprimirLPT1=?".
        Sql::prepare(query, QStringLiteral("UPDATE configuracoes SET %1=?").arg(alteradas.join(QStringLiteral("=?, "))));
        // Walking colunas again keeps the bind order equal to the placeholder order, since
        // alteradas was built in this same order.
        for (const Coluna &coluna : colunas)
            if (alteradas.contains(QLatin1String(coluna.nome))) {
                query.addBindValue(valor(editado, coluna.membro));
                const QString campo = QString::fromLatin1(coluna.nome) + QLatin1Char('=');
                // The audit keeps one "name=value" line per changed column, before and after, in
                // the bound form (flags as Y or N).
                antes << campo + valor(lido, coluna.membro).toString();
                depois << campo + valor(editado, coluna.membro).toString();
            }
        Sql::exec(query);
        evento.antes = antes.join(QLatin1Char('\n'));
        evento.depois = depois.join(QLatin1Char('\n'));
        TrilhaAuditoria::registra(db, evento);
        // Committed only after both the update and the audit record went through; an exception
        // before this point skips the commit.
        transacao.commit();
        return alteradas;
    });
}
