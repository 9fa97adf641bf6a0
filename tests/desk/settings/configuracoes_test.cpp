// Reading and saving the settings row the settings window edits, against a real server.
#include "common/tv_exception.h"
#include "desk/settings/configuracoes_operacoes.h"
#include "tests/desk/users/usuarios_fixture.h"

#include <gtest/gtest.h>

namespace {

// Every edited column away from the first row's values; the texts carry quotes, a comment
// marker and a backslash, which must arrive as typed.
Configuracoes tudoAlterado(Configuracoes c)
{
    // TipoPessoa becomes "P" when it was "E" and "E" otherwise, so it never equals the value read,
    // whatever the first row holds.
    c.TipoPessoa = c.TipoPessoa == "E" ? "P" : "E";
    // The company name holds a single quote, a double quote, an SQL comment marker and a trailing
    // backslash. The check below compares this exact text after it goes to the server and back.
    c.RazaoSocial = "O'BRIEN\"-- ESTACIONAMENTOS\\";
    c.CpfCnpj = "11.222.333/0001-81";
    c.InscricaoMunicipal = "IM'1";
    c.CodigoCCMOB = "CC\"2";
    c.EnderecoCEP = "01310-100";
    c.EnderecoLogradouro = "AV. PAULISTA";
    c.EnderecoNumero = "1000";
    c.EnderecoComplemento = "SALA 1";
    c.EnderecoBairro = "BELA VISTA";
    c.EnderecoCidade = "SAO PAULO";
    c.EnderecoUF = "SP";
    // Each flag is negated rather than set to a fixed value, so it differs from the row read
    // whether that held true or false.
    c.HabilitarFiscal = !c.HabilitarFiscal;
    c.PermanenciaOrdem = !c.PermanenciaOrdem;
    c.SincronizarHorarioServidor = !c.SincronizarHorarioServidor;
    c.DescricaoOpcional = !c.DescricaoOpcional;
    c.MensalistaCorPatio = 5421664;
    c.LinhasExtrasCupom = 7;
    c.ImprimirLPT1 = !c.ImprimirLPT1;
    c.SempreImprimirSaida = !c.SempreImprimirSaida;
    c.CabecalhoCupom = "LINHA 1\nLINHA '2'";
    c.ImprimirCodigoBarrasTicket = !c.ImprimirCodigoBarrasTicket;
    c.ImprimirValoresTicket = !c.ImprimirValoresTicket;
    c.ImprimirCupomDuasVias = !c.ImprimirCupomDuasVias;
    c.MensalistaNaoImprimirTicket = !c.MensalistaNaoImprimirTicket;
    c.MensalistaAvisarEntrada = !c.MensalistaAvisarEntrada;
    c.TarifarMensalistaInadimplente = !c.TarifarMensalistaInadimplente;
    c.TarifarMensalistaInadimplenteDias = 12;
    c.MensagemInadimplente = "PAGUE \"JA\"";
    c.MensalistaExcedenteFatura = !c.MensalistaExcedenteFatura;
    c.MensalistaAposPagamento = !c.MensalistaAposPagamento;
    c.MensalistaAcrescimoDias = 5;
    // The percentages travel as text. The reread must give back "2.50" and "10.00" exactly, or
    // colunasAlteradas below would list them.
    c.MensalistaAcrescimoPercentual = "2.50";
    c.MensalistaDescontoDias = 3;
    c.MensalistaDescontoPercentual = "10.00";
    c.MensalistaDescontoExcedente = 15;
    c.MensalistaEmailVencimento = !c.MensalistaEmailVencimento;
    c.MensalistaEmailVencido = !c.MensalistaEmailVencido;
    c.MensalistaEmailVencimentoHistorico = !c.MensalistaEmailVencimentoHistorico;
    return c;
}

} // namespace

TEST(ConfiguracoesOperacoes, EveryEditedColumnRoundTripsWithQuotesIntact)
{
    UsuariosFixture f;
    const QSqlDatabase db = f.db.connection();
    // salvar takes both the row as read and the edited copy, and compares them to decide which
    // columns to write.
    const Configuracoes lido = ConfiguracoesOperacoes::ler(db);
    const Configuracoes editado = tudoAlterado(lido);
    // Every column of the struct differs, so each one is written.
    EXPECT_EQ(ConfiguracoesOperacoes::salvar(db, lido, editado).size(), 39);

    // Reading the row back and diffing it against editado checks each column at once. An empty
    // list means every written value came back unchanged.
    const Configuracoes relido = ConfiguracoesOperacoes::ler(db);
    EXPECT_EQ(ConfiguracoesOperacoes::colunasAlteradas(editado, relido), QStringList());
    EXPECT_EQ(relido.RazaoSocial, "O'BRIEN\"-- ESTACIONAMENTOS\\");
    // The save updates the single settings row; it never inserts a second one.
    EXPECT_EQ(f.valor("SELECT COUNT(*) FROM configuracoes"), "1");
}

TEST(ConfiguracoesOperacoes, SavesOnlyTheEditedColumnsSoCountersDrawnMeanwhileStay)
{
    UsuariosFixture f;
    // These counters are set through the fixture's connection before ler, so lido holds 10, 3, 4
    // and 8.
    f.db.exec("UPDATE configuracoes SET NumeroCupom=10, NumeroOS=3, UltimoFechamentoIndice=4, IndiceRPS=8");
    const QSqlDatabase db = f.db.connection();
    const Configuracoes lido = ConfiguracoesOperacoes::ler(db);

    // Another desk draws numbers while the window is open.
    QSqlQuery outra(f.db.connection("outra_estacao"));
    // A second named connection moves the counters to 57, 9, 5 and 11 after ler, so lido is now
    // stale for exactly those columns.
    ASSERT_TRUE(outra.exec("UPDATE configuracoes SET NumeroCupom=57, NumeroOS=9, UltimoFechamentoIndice=5, IndiceRPS=11"));

    Configuracoes editado = lido;
    editado.RazaoSocial = "NOVA RAZAO";
    editado.MensalistaDescontoPercentual = "1.25";
    // Only the two edited fields differ between lido and editado, so salvar names only these two,
    // in this order.
    EXPECT_EQ(ConfiguracoesOperacoes::salvar(db, lido, editado),
              QStringList({"RazaoSocial", "MensalistaDescontoPercentual"}));
    // The counters read 57,9,5,11 and not lido's 10,3,4,8. This shows the UPDATE set only the two
    // listed columns and left the other desk's draws alone.
    EXPECT_EQ(f.valor("SELECT CONCAT_WS(',', NumeroCupom, NumeroOS, UltimoFechamentoIndice, IndiceRPS, RazaoSocial, "
                      "MensalistaDescontoPercentual) FROM configuracoes"),
              "57,9,5,11,NOVA RAZAO,1.25");
    // The audit line keeps the edited settings before and after, and nothing else.
    EXPECT_EQ(f.valor("SELECT CONCAT_WS('|', Tipo, Tabela, Descricao, Antes, Depois) FROM auditoria"),
              "CONFIGURACAO_ALTERADA|configuracoes|RazaoSocial, MensalistaDescontoPercentual|RazaoSocial=" + lido.RazaoSocial
                  + "\nMensalistaDescontoPercentual=" + lido.MensalistaDescontoPercentual
                  + "|RazaoSocial=NOVA RAZAO\nMensalistaDescontoPercentual=1.25");

    // A line that cannot be written: the setting is not changed either.
    f.db.exec("RENAME TABLE auditoria TO auditoria_fora");
    // editado now matches the stored row, so RazaoSocial is the only difference in this second
    // save.
    Configuracoes outraVez = editado;
    outraVez.RazaoSocial = "OUTRA RAZAO";
    // With the audit table renamed, writing the audit line fails and salvar throws
    // DatabaseException. The next check shows the settings change did not stay behind either.
    EXPECT_THROW(ConfiguracoesOperacoes::salvar(db, editado, outraVez), DatabaseException);
    EXPECT_EQ(f.valor("SELECT RazaoSocial FROM configuracoes"), "NOVA RAZAO");
}

TEST(ConfiguracoesOperacoes, NothingEditedWritesNothing)
{
    UsuariosFixture f;
    const QSqlDatabase db = f.db.connection();
    const Configuracoes lido = ConfiguracoesOperacoes::ler(db);
    // Any statement would now fail and throw.
    f.db.exec("DROP TABLE configuracoes");
    // Comparing lido with itself yields no changed column, so salvar returns an empty list.
    // Because the table is gone, getting here without an exception proves no statement ran.
    EXPECT_TRUE(ConfiguracoesOperacoes::salvar(db, lido, lido).isEmpty());
}
