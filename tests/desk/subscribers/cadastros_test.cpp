// The statements of the plans and subscriber registers against a real server.
#include "desk/subscribers/mensalistas_adapter.h"
#include "desk/subscribers/mensalistas_cadastro.h"
#include "desk/subscribers/planos_cadastro.h"
#include "common/valores_digitados.h"
#include "tests/desk/subscribers/mensalistas_fixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>

#include <gtest/gtest.h>

// Saving trims the description; a plan held by an active subscriber refuses deletion; once
// deleted, the plan leaves the default listing while its row and values stay readable.
TEST(PlanosCadastro, APlanInUseCannotBeDeletedAndADeletedPlanKeepsItsRow)
{
    MensalistasFixture f;
    TPlanosCadastro planos(f.conexao());
    // Id 0 marks a new plan. The description carries outer spaces and double quotes, so the check
    // below shows the spaces trimmed and the quotes stored as typed.
    TPlano plano{0, QStringLiteral("  NOTURNO \"VIP\"  "), 2, Money::fromUnitsAndCents(89, 90), QStringLiteral("{}")};
    // Gravar answers with an empty optional on success and fills plano.id in place; a refusal
    // comes back as the optional's value.
    ASSERT_FALSE(planos.Gravar(plano).has_value());
    ASSERT_GT(plano.id, 0);
    EXPECT_EQ(plano.Descricao, QStringLiteral("NOTURNO \"VIP\""));

    // The subscriber is active and points at the new plan, which is what blocks the deletion
    // below.
    const int usuario = f.mensalista(QStringLiteral("USUARIO"), plano.id);
    const auto recusa = planos.Excluir(plano.id);
    ASSERT_TRUE(recusa.has_value());
    EXPECT_EQ(recusa->titulo, QStringLiteral("EXCLUSÃO"));
    EXPECT_EQ(recusa->texto, QStringLiteral("Não pode excluir o plano porque tem mensalistas que utilizam ele."));
    EXPECT_EQ(planos.Listar().size(), 1);

    // An inactive subscriber no longer holds the plan.
    f.executa(QStringLiteral("UPDATE mensalistas SET _active='N' WHERE id=?"), {usuario});
    // With its only subscriber inactive, the same plan now deletes, and the default listing no
    // longer shows it.
    EXPECT_FALSE(planos.Excluir(plano.id).has_value());
    EXPECT_TRUE(planos.Listar().isEmpty());
    // Listar(false) also returns deleted plans, so the row survives deletion with its description
    // and monthly value unchanged.
    const QList<TPlano> todos = planos.Listar(false);
    ASSERT_EQ(todos.size(), 1);
    EXPECT_EQ(todos.first().Descricao, QStringLiteral("NOTURNO \"VIP\""));
    EXPECT_EQ(todos.first().ValorMensal, Money::fromUnitsAndCents(89, 90));

    // A description of spaces alone trims to nothing and is refused; the id stays 0 because
    // nothing was inserted.
    TPlano semNome{0, QStringLiteral("  "), 0, Money(), QString()};
    ASSERT_TRUE(planos.Gravar(semNome).has_value());
    EXPECT_EQ(semNome.id, 0);
}

TEST(MensalistasCadastro, SavesRefusesWithoutPlanAndDeletesEverythingForGood)
{
    MensalistasFixture f;
    TMensalistasCadastro cadastro(f.conexao());
    TMensalista m;
    // The apostrophe, backslash and double quotes in the name must come back exactly as written,
    // while the notes are the field shown to be uppercased on save.
    m.NomeCliente = QStringLiteral("MARIA D'ÁGUA \\ \"ÇÃO\"");
    m.TipoPessoa = QStringLiteral("E");
    m.Observacoes = QStringLiteral("cliente antigo ção");
    // The refusal names the field IdPlano and leaves m.id at 0.
    const auto recusa = cadastro.Gravar(m);
    ASSERT_TRUE(recusa.has_value());
    EXPECT_EQ(recusa->texto, QStringLiteral("Você deve selecionar o PLANO do mensalista."));
    EXPECT_EQ(recusa->campo, QStringLiteral("IdPlano"));
    EXPECT_EQ(m.id, 0);

    m.IdPlano = f.plano();
    // The validity is saved once as a date and once as an invalid QDate, which must read back
    // invalid rather than as some default date.
    m.Validade = QDate(2026, 3, 31);
    ASSERT_FALSE(cadastro.Gravar(m).has_value());
    const auto lido = cadastro.Carregar(m.id);
    ASSERT_TRUE(lido.has_value());
    EXPECT_EQ(lido->NomeCliente, m.NomeCliente);
    EXPECT_EQ(lido->TipoPessoa, QStringLiteral("E"));
    EXPECT_EQ(lido->Observacoes, QStringLiteral("CLIENTE ANTIGO ÇÃO"));
    EXPECT_EQ(lido->Validade, QDate(2026, 3, 31));
    m.Validade = QDate();
    ASSERT_FALSE(cadastro.Gravar(m).has_value());
    EXPECT_FALSE(cadastro.Carregar(m.id)->Validade.isValid());

    // The plate goes in lowercase with a hyphen, and GravarVeiculo rewrites v.Placa in place to
    // ABC1234. QString() as the second argument marks a new vehicle, as opposed to the plate of a
    // vehicle being changed.
    TMensalistaVeiculo v{QStringLiteral("abc-1234"), 1, QStringLiteral("GOL")};
    ASSERT_FALSE(cadastro.GravarVeiculo(m.id, QString(), v).has_value());
    EXPECT_EQ(v.Placa, QStringLiteral("ABC1234"));
    TMensalistaLancamento l;
    // The history keeps its CRLF break while its letters, ç included, are uppercased.
    l.Historico = QStringLiteral("mensalidade\r\nmarço");
    l.DataVencimento = QDate(2026, 1, 10);
    l.ValorTotal = Money::fromUnits(150);
    // The empty posting passed before the edited one stands for a posting not yet read from the
    // table, so this call inserts.
    ASSERT_FALSE(cadastro.GravarLancamento(m.id, {}, l).has_value());
    EXPECT_EQ(cadastro.ListarLancamentos(m.id).first().Historico, QStringLiteral("MENSALIDADE\r\nMARÇO"));
    TMensalistaLancamento semData;
    // A default posting has no due date and is refused.
    EXPECT_TRUE(cadastro.GravarLancamento(m.id, {}, semData).has_value());

    // Deleting a subscriber removes its postings and vehicles outright, unlike the inactive marks
    // that plan and posting deletion leave.
    cadastro.Excluir(m.id);
    EXPECT_FALSE(cadastro.Carregar(m.id).has_value());
    EXPECT_EQ(f.valor(QStringLiteral("SELECT COUNT(*) FROM mensalistas_pagamentos")).toInt(), 0);
    EXPECT_EQ(f.valor(QStringLiteral("SELECT COUNT(*) FROM mensalistas_veiculos")).toInt(), 0);
    // The plate is free again.
    const int outro = f.mensalista(QStringLiteral("OUTRO"), m.IdPlano);
    TMensalistaVeiculo mesma{QStringLiteral("ABC1234"), 1, QStringLiteral("GOL")};
    EXPECT_FALSE(cadastro.GravarVeiculo(outro, QString(), mesma).has_value());
}

// Amounts of plans and postings are money owed, paid or given: never negative, never finer
// than a cent, never beyond what the columns hold exactly.
TEST(MensalistasCadastro, AmountsOfPlansAndPostingsAreWholeCentsAndNeverNegative)
{
    MensalistasFixture f;
    TPlanosCadastro planos(f.conexao());
    TMensalistasCadastro cadastro(f.conexao());
    // The plan made here is the only row in planos, which the count after the loop relies on.
    const int id = f.mensalista(QStringLiteral("ANA"), f.plano());
    // The refused amounts are minus 150.00, minus one cent, 15.0010 (150010 ten-thousandths, a
    // fraction of a cent past 15.00) and one cent above ValoresDigitados::ValorMaximo.
    const Money recusados[] = {Money::fromUnitsAndCents(-150, 0), Money::fromCents(-1), Money::fromTenThousandths(15'0010),
                               ValoresDigitados::ValorMaximo + Money::fromCents(1)};
    for (const Money valor : recusados) {
        // Each refused amount is tried first as a plan's monthly value; the refusal points at
        // ValorMensal and the plan keeps id 0.
        TPlano plano{0, QStringLiteral("PLANO"), 1, valor, QStringLiteral("{}")};
        const auto recusa = planos.Gravar(plano);
        ASSERT_TRUE(recusa.has_value()) << valor.toString().toStdString();
        EXPECT_EQ(recusa->titulo, QStringLiteral("DADOS INCORRETOS"));
        EXPECT_EQ(recusa->campo, QStringLiteral("ValorMensal"));
        EXPECT_EQ(plano.id, 0);

        // A pointer to member walks the four amount columns of a posting, so each refused value is
        // tried in each column while the total stays a valid 150.00. For ValorTotal itself, the
        // refused value replaces that total.
        for (Money TMensalistaLancamento::*coluna : {&TMensalistaLancamento::ValorTotal, &TMensalistaLancamento::ValorPago,
                                                     &TMensalistaLancamento::ValorAcrescimo,
                                                     &TMensalistaLancamento::ValorDesconto}) {
            TMensalistaLancamento l;
            l.DataVencimento = QDate(2026, 1, 10);
            l.ValorTotal = Money::fromUnits(150);
            l.*coluna = valor;
            const auto falha = cadastro.GravarLancamento(id, {}, l);
            ASSERT_TRUE(falha.has_value()) << valor.toString().toStdString();
            EXPECT_EQ(falha->titulo, QStringLiteral("DADOS INCORRETOS"));
            // The field blamed differs by column, so the check asks only that a field is named.
            EXPECT_FALSE(falha->campo.isEmpty());
            EXPECT_EQ(l.id, 0);
        }
    }
    // None of the four plans and sixteen postings tried was written.
    EXPECT_EQ(f.valor(QStringLiteral("SELECT COUNT(*) FROM planos")).toInt(), 1);
    EXPECT_EQ(f.valor(QStringLiteral("SELECT COUNT(*) FROM mensalistas_pagamentos")).toInt(), 0);

    // One cent is the smallest accepted amount: a 150.00 posting with a 0.01 discount saves, and
    // the columns read back as 150.00 and 0.01.
    TMensalistaLancamento l;
    l.DataVencimento = QDate(2026, 1, 10);
    l.ValorTotal = Money::fromUnitsAndCents(150, 0);
    l.ValorDesconto = Money::fromUnitsAndCents(0, 1);
    ASSERT_FALSE(cadastro.GravarLancamento(id, {}, l).has_value());
    EXPECT_EQ(f.valor(QStringLiteral("SELECT CONCAT(ValorTotal, '|', ValorDesconto) FROM mensalistas_pagamentos")).toString(),
              QStringLiteral("150.00|0.01"));
}

// The desks pay postings and post parking to the open one while the register may hold the same
// posting on screen: the register writes a posting only while it is as read, and only the
// columns edited, so that what a desk wrote is never undone.
TEST(MensalistasCadastro, APostingADeskWroteMeanwhileIsNotWrittenBack)
{
    // Each case is one desk action done through a second connection between the register's read
    // and its save, with the row's expected total and whether it ends paid.
    struct Caso
    {
        const char *nome;
        std::function<void(TMensalistasAdapter &, int idMensalista, int idLancamento)> guiche;
        const char *valorTotal;
        bool pago;
    };
    const Caso casos[] = {
        {"paid at a desk",
         [](TMensalistasAdapter &a, int, int l) { ASSERT_TRUE(a.PagarLancamento(l, Money::fromUnits(150), Money(), Money())); },
         "150.00", true},
        {"parking posted to it",
         [](TMensalistasAdapter &a, int m, int) {
             // LancarNaFatura adds 12.50 of parking to the subscriber's open posting, so its total
             // goes from 150.00 to 162.50 and it stays unpaid.
             TMensalistaLancamentoMensalidadeResult r;
             ASSERT_TRUE(a.LancarNaFatura(m, QStringLiteral("PGTO ESTAC ABC1234 10/01"), Money::fromUnitsAndCents(12, 50), r));
         },
         "162.50", false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // A fresh fixture per case keeps the two desk actions from seeing each other's rows.
        MensalistasFixture f;
        TMensalistasCadastro cadastro(f.conexao());
        // The desk adapter uses its own connection named guiche, so its writes come from another
        // session than the register's.
        TMensalistasAdapter guiche(f.db.connection(QStringLiteral("guiche")));
        const int id = f.mensalista(QStringLiteral("ANA"), f.plano());
        const int lancamento = f.lancamento(id, QDate(2026, 1, 10), "150");
        // A mixed-case history is set directly in SQL, so a later read can tell whether the
        // register rewrote it in capitals.
        f.executa(QStringLiteral("UPDATE mensalistas_pagamentos SET Historico='Mensalidade de janeiro' WHERE id=?"), {lancamento});

        // The administrator moves the due date of the posting on screen; a desk writes it first.
        const TMensalistaLancamento lido = cadastro.ListarLancamentos(id).first();
        // lido is the snapshot the register holds; editado differs from it only in the due date,
        // and the desk writes between the read and the save.
        TMensalistaLancamento editado = lido;
        editado.DataVencimento = QDate(2026, 1, 15);
        c.guiche(guiche, id, lancamento);
        // The save compares the row with lido, finds the desk's change, and refuses with
        // LANÇAMENTO ALTERADO and no field to focus.
        const auto recusa = cadastro.GravarLancamento(id, lido, editado);
        ASSERT_TRUE(recusa.has_value());
        EXPECT_EQ(recusa->titulo, QStringLiteral("LANÇAMENTO ALTERADO"));
        EXPECT_TRUE(recusa->campo.isEmpty());
        // Deleting from the same stale snapshot is refused the same way.
        const auto excluir = cadastro.ExcluirLancamento(lido);
        ASSERT_TRUE(excluir.has_value());
        EXPECT_EQ(excluir->titulo, QStringLiteral("LANÇAMENTO ALTERADO"));
        // The row still holds what the desk left: active, due on 2026-01-10, the case's total, and
        // either today's payment date with 150.00 paid or no date with 0.00. IFNULL turns a
        // missing date into the text NULL in the joined string.
        const QString desk = f.valor(QStringLiteral("SELECT CONCAT_WS('|', _active, DataVencimento, ValorTotal, "
                                                    "IFNULL(DataPagamento, 'NULL'), ValorPago) FROM mensalistas_pagamentos "
                                                    "WHERE id=?"), {lancamento}).toString();
        EXPECT_EQ(desk, QStringLiteral("Y|2026-01-10|%1|%2|%3")
                            .arg(QLatin1String(c.valorTotal), c.pago ? f.hoje().toString(Qt::ISODate) : QStringLiteral("NULL"),
                                 QLatin1String(c.pago ? "150.00" : "0.00")));

        // Read again, the same edit keeps what the desk wrote and writes the due date alone.
        const TMensalistaLancamento relido = cadastro.ListarLancamentos(id).first();
        // relido already carries the desk's values, so only the due date differs and the save goes
        // through.
        TMensalistaLancamento corrigido = relido;
        corrigido.DataVencimento = QDate(2026, 1, 15);
        ASSERT_FALSE(cadastro.GravarLancamento(id, relido, corrigido).has_value());
        EXPECT_EQ(f.valor(QStringLiteral("SELECT CONCAT_WS('|', DataVencimento, ValorTotal, IFNULL(DataPagamento, 'NULL'), "
                                         "ValorPago) FROM mensalistas_pagamentos WHERE id=?"), {lancamento}).toString(),
                  QStringLiteral("2026-01-15|%1|%2|%3")
                      .arg(QLatin1String(c.valorTotal), c.pago ? f.hoje().toString(Qt::ISODate) : QStringLiteral("NULL"),
                           QLatin1String(c.pago ? "150.00" : "0.00")));
        // The history the desk left is not rewritten in capitals by an edit that did not touch it.
        EXPECT_TRUE(f.valor(QStringLiteral("SELECT Historico FROM mensalistas_pagamentos WHERE id=?"), {lancamento})
                        .toString().startsWith(QStringLiteral("Mensalidade de janeiro")));
        // And the posting as it is now can be deleted.
        EXPECT_FALSE(cadastro.ExcluirLancamento(cadastro.ListarLancamentos(id).first()).has_value());
        // Deleting a posting only marks _active as N; the row stays.
        EXPECT_EQ(f.valor(QStringLiteral("SELECT _active FROM mensalistas_pagamentos WHERE id=?"), {lancamento}).toString(), "N");
    }
}

TEST(MensalistasCadastro, APlateBelongsToOneActiveSubscriberAndARemovedOneMovesSilently)
{
    MensalistasFixture f;
    TMensalistasCadastro cadastro(f.conexao());
    const int plano = f.plano();
    // The owner's name carries double quotes and an apostrophe, which the refusal must repeat
    // exactly.
    const int dono = f.mensalista(QStringLiteral("JOSÉ \"ZÉ\" D'ÁVILA"), plano);
    const int outro = f.mensalista(QStringLiteral("OUTRO"), plano);
    f.veiculo(QStringLiteral("ABC1234"), dono);
    // The false argument adds REM0001 as an inactive vehicle row under dono.
    f.veiculo(QStringLiteral("REM0001"), dono, false);

    TMensalistaVeiculo v{QStringLiteral("ABC1234"), 2, QStringLiteral("UNO")};
    const auto recusa = cadastro.GravarVeiculo(outro, QString(), v);
    ASSERT_TRUE(recusa.has_value());
    EXPECT_EQ(recusa->titulo, QStringLiteral("PLACA JÁ CADASTRADA"));
    EXPECT_EQ(recusa->texto, QStringLiteral("Esta placa já se encontra cadastrada para: JOSÉ \"ZÉ\" D'ÁVILA."));
    // The refused save leaves ABC1234 under dono.
    EXPECT_EQ(f.valor(QStringLiteral("SELECT IdMensalista FROM mensalistas_veiculos WHERE Placa='ABC1234'")).toInt(), dono);

    // Active under a subscriber who is no longer active: the same message, never a key error.
    const int inativo = f.mensalista(QStringLiteral("ANTIGO"), plano, QDate(), false);
    f.veiculo(QStringLiteral("OLD0001"), inativo);
    TMensalistaVeiculo antiga{QStringLiteral("OLD0001"), 1, QStringLiteral("FUSCA")};
    const auto doInativo = cadastro.GravarVeiculo(outro, QString(), antiga);
    ASSERT_TRUE(doInativo.has_value());
    EXPECT_EQ(doInativo->texto, QStringLiteral("Esta placa já se encontra cadastrada para: ANTIGO."));

    // Typed in lowercase, the removed plate is taken over by outro with no refusal, and it lists
    // under outro with the new type and description.
    TMensalistaVeiculo removida{QStringLiteral("rem0001"), 2, QStringLiteral("UNO BRANCO")};
    ASSERT_FALSE(cadastro.GravarVeiculo(outro, QString(), removida).has_value());
    const QList<TMensalistaVeiculo> veiculos = cadastro.ListarVeiculos(outro);
    ASSERT_EQ(veiculos.size(), 1);
    EXPECT_EQ(veiculos.first().Placa, QStringLiteral("REM0001"));
    EXPECT_EQ(veiculos.first().IdTipoVeiculo, 2);
    EXPECT_EQ(veiculos.first().Descricao, QStringLiteral("UNO BRANCO"));

    // Removing keeps the row inactive; the owner may change its own vehicle and its plate.
    cadastro.ExcluirVeiculo(QStringLiteral("REM0001"));
    EXPECT_TRUE(cadastro.ListarVeiculos(outro).isEmpty());
    EXPECT_EQ(f.valor(QStringLiteral("SELECT _active FROM mensalistas_veiculos WHERE Placa='REM0001'")).toString(), "N");
    TMensalistaVeiculo trocada{QStringLiteral("XYZ9876"), 1, QStringLiteral("GOL")};
    // Passing ABC1234 as the plate being changed lets dono switch to XYZ9876; dono still has one
    // vehicle, so the row was replaced rather than added.
    ASSERT_FALSE(cadastro.GravarVeiculo(dono, QStringLiteral("ABC1234"), trocada).has_value());
    EXPECT_EQ(cadastro.ListarVeiculos(dono).size(), 1);
    EXPECT_EQ(cadastro.ListarVeiculos(dono).first().Placa, QStringLiteral("XYZ9876"));

    // Each case trips one check. AB-1 and the nine-character ABCD1234X are refused as plates,
    // while ABCD123 passes, so the later cases reach the type and the description.
    struct Caso { const char *placa; int tipo; const char *descricao; const char *mensagem; };
    const Caso faltas[] = {
        {"AB-1", 1, "GOL", "Você deve digitar a PLACA do veículo."},
        {"ABCD1234X", 1, "GOL", "Você deve digitar a PLACA do veículo."},
        {"ABCD123", 0, "GOL", "Você deve escolher qual o TIPO DE VEÍCULO."},
        {"ABCD123", 1, "  ", "Você deve digitar uma DESCRIÇÃO para o veículo."},
    };
    for (const Caso &c : faltas) {
        TMensalistaVeiculo falta{QLatin1String(c.placa), c.tipo, QLatin1String(c.descricao)};
        const auto r = cadastro.GravarVeiculo(dono, QString(), falta);
        ASSERT_TRUE(r.has_value()) << c.placa;
        EXPECT_EQ(r->titulo, QStringLiteral("FALTA DADOS"));
        EXPECT_EQ(r->texto, QString::fromUtf8(c.mensagem));
    }
}

TEST(MensalistasCadastro, SearchByIdNameOrTaxNumberWithTypedWildcardsTakenLiterally)
{
    MensalistasFixture f;
    TMensalistasCadastro cadastro(f.conexao());
    const int plano = f.plano();
    // novo creates a subscriber on the shared plan, optionally inactive, then sets its tax number
    // directly in SQL.
    const auto novo = [&](const char *nome, const char *cpf, bool ativo = true) {
        const int id = f.mensalista(QString::fromUtf8(nome), plano, QDate(), ativo);
        f.executa(QStringLiteral("UPDATE mensalistas SET CpfCnpj=? WHERE id=?"), {QLatin1String(cpf), id});
        return id;
    };
    const int ana = novo("ANA 100% SILVA", "12345678901");
    const int bia = novo("BIA_SOUZA", "98765432100");
    const int caio = novo("CAIO", "11122233344", false);
    const int tres = novo("LOJA 3", "3");

    // ids runs the search ordered by name and keeps only the ids, so each expectation also fixes
    // the order.
    const auto ids = [&](const QString &texto) {
        QList<int> lista;
        for (const TMensalista &m : cadastro.Buscar(texto, TMensalistasCadastro::TOrdem::Nome))
            lista << m.id;
        return lista;
    };
    // The numeric searches rely on these ids: 2 is BIA and 3 is CAIO.
    ASSERT_EQ(QList<int>({ana, bia, caio, tres}), QList<int>({1, 2, 3, 4})); // a fresh table
    // "2" finds only BIA, by id; the tax numbers that contain a 2 do not count, since a tax number
    // must match whole.
    EXPECT_EQ(ids(QStringLiteral("2")), QList<int>{bia});
    // % and _ are taken as typed: "%" matches only the name with a percent sign and "_" only
    // BIA_SOUZA, not every name.
    EXPECT_EQ(ids(QStringLiteral("100%")), QList<int>{ana});
    EXPECT_EQ(ids(QStringLiteral("%")), QList<int>{ana});
    EXPECT_EQ(ids(QStringLiteral("_")), QList<int>{bia});
    EXPECT_EQ(ids(QStringLiteral("98765432100")), QList<int>{bia});
    EXPECT_TRUE(ids(QStringLiteral("9876543210")).isEmpty()); // the tax number must match whole
    // The spaces are trimmed, the case is ignored, and inactive CAIO is still found.
    EXPECT_EQ(ids(QStringLiteral(" caio ")), QList<int>{caio}); // inactive subscribers are searched too
    // Text that only begins with an id's digits is not an id.
    EXPECT_TRUE(ids(QStringLiteral("2X")).isEmpty());
    // "3" finds CAIO by id and LOJA 3 by name and by its tax number 3, with CAIO first in name
    // order; ANA's tax number contains a 3 but does not match whole.
    EXPECT_EQ(ids(QStringLiteral("3")), QList<int>({caio, tres})); // the id, the name and the tax number

    // ListarAtivos leaves out inactive CAIO, while Listar returns all four.
    EXPECT_EQ(cadastro.ListarAtivos().size(), 3);
    EXPECT_EQ(cadastro.Listar(TMensalistasCadastro::TOrdem::Nome).size(), 4);
}

TEST(MensalistasCadastro, ExpiredOnlyAfterTheLastDay)
{
    const QDate hoje(2026, 3, 1);
    // An invalid date means no validity and is never expired; today and later are not expired, and
    // only a day already past is.
    EXPECT_FALSE(TMensalistasCadastro::Vencido(QDate(), hoje));
    EXPECT_FALSE(TMensalistasCadastro::Vencido(hoje, hoje));
    EXPECT_FALSE(TMensalistasCadastro::Vencido(hoje.addDays(1), hoje));
    EXPECT_TRUE(TMensalistasCadastro::Vencido(hoje.addDays(-1), hoje));
}

TEST(MensalistasCadastro, StatesFileOfTheKnownLanguageOnly)
{
    QTemporaryDir pasta;
    // escreve creates the parent folders under the temporary folder and writes the bytes; the file
    // is flushed when the QFile goes out of scope.
    const auto escreve = [&](const QString &caminho, const QByteArray &texto) {
        QDir().mkpath(QFileInfo(QDir(pasta.path()).filePath(caminho)).path());
        QFile arquivo(QDir(pasta.path()).filePath(caminho));
        ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
        arquivo.write(texto);
    };
    // With no states file for pt_BR, the call returns 27 entries.
    EXPECT_EQ(TMensalistasCadastro::ListaUFs(pasta.path(), QStringLiteral("pt_BR")).size(), 27);
    // The file uses CRLF and ends with a blank line; the CRs and the empty line are dropped, which
    // leaves LUA and BGO in file order.
    escreve(QStringLiteral("locale/pt_AO/states.psf"), "LUA\r\nBGO\r\n\r\n");
    escreve(QStringLiteral("elsewhere/states.psf"), "XX\n");
    EXPECT_EQ(TMensalistasCadastro::ListaUFs(pasta.path(), QStringLiteral("pt_AO")), QStringList({"LUA", "BGO"}));
    // en_US, which has no file, falls back to the same 27 entries.
    EXPECT_EQ(TMensalistasCadastro::ListaUFs(pasta.path(), QStringLiteral("en_US")).size(), 27);
    // Read as a path, locale/../elsewhere/states.psf would reach the XX file, yet the call still
    // returns the 27 entries, so that file is not read.
    EXPECT_EQ(TMensalistasCadastro::ListaUFs(pasta.path(), QStringLiteral("../elsewhere")).size(), 27);
}
