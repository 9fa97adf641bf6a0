// The vehicle type register's operations against a real server: the "TABELA" agreement kept in
// step with a type, the deletion checks, the refused values and a full round trip.
#include "common/valores_digitados.h"
#include "desk/registers/convenios_operacoes.h"
#include "desk/registers/tipos_veiculos_operacoes.h"
#include "tests/desk/registers/cadastros_fixture.h"

#include <QSqlQuery>

#include <atomic>
#include <functional>
#include <thread>

namespace {

// A valid type with an hourly price. Aplicacao defaults to "N".
TTipoVeiculo tipo(const QString &descricao, const QString &aplicacao = QStringLiteral("N"))
{
    TTipoVeiculo t;
    t.Descricao = descricao;
    t.Aplicacao = aplicacao;
    t.ValorHora = Money::fromUnits(10);
    return t;
}

// Counts of the agreements linked to one type through IdTabela, plus a description taken from
// them.
struct Tabela
{
    int quantas = 0;
    int ativas = 0;
    QString descricao;
};

// quantas counts rows in any state, while ativas counts only active rows of kind TABELA.
Tabela convenioTabela(CadastrosFixture &f, int idTipo)
{
    Tabela t;
    t.quantas = f.valor("SELECT COUNT(*) FROM convenios WHERE IdTabela=?", {idTipo}).toInt();
    t.ativas = f.valor("SELECT COUNT(*) FROM convenios WHERE IdTabela=? AND _active='Y' AND Tipo='TABELA'", {idTipo}).toInt();
    t.descricao = f.valor("SELECT Descricao FROM convenios WHERE IdTabela=?", {idTipo}).toString();
    return t;
}

// The desk's list of vehicle types at entry.
QStringList tiposDaEntrada(CadastrosFixture &f)
{
    QSqlQuery query(f.conexao());
    // Types whose Aplicacao is not "N" are left out of this list.
    query.exec("SELECT Descricao FROM tipos_veiculos WHERE _active=\"Y\" AND Aplicacao=\"N\"");
    QStringList nomes;
    while (query.next())
        nomes << query.value(0).toString();
    return nomes;
}

} // namespace

TEST(TiposVeiculos, AConvenioTypeKeepsExactlyOneAgreementInStep)
{
    CadastrosFixture f;
    const TiposVeiculosOperacoes ops(f.conexao());
    // Saving a type with Aplicacao "C" creates its TABELA agreement. The second save of the same
    // row must not add another.
    TTipoVeiculo t = tipo("TABELA LOJA", "C");
    ASSERT_FALSE(ops.gravar(t));
    ASSERT_GT(t.id, 0);
    ASSERT_FALSE(ops.gravar(t));
    Tabela c = convenioTabela(f, t.id);
    EXPECT_EQ(c.quantas, 1);
    EXPECT_EQ(c.ativas, 1);
    EXPECT_EQ(c.descricao, "TABELA LOJA");

    // Renaming the type renames its agreement. The type stays out of the entry list and out of the
    // agreement register.
    t.Descricao = "TABELA SHOPPING";
    ASSERT_FALSE(ops.gravar(t));
    c = convenioTabela(f, t.id);
    EXPECT_EQ(c.quantas, 1);
    EXPECT_EQ(c.descricao, "TABELA SHOPPING");
    EXPECT_FALSE(tiposDaEntrada(f).contains("TABELA SHOPPING"));
    // Hidden from the agreement register although active.
    for (const TConvenio &convenio : ConveniosOperacoes(f.conexao()).listar())
        EXPECT_NE(convenio.IdTabela, t.id);

    // Switching to "N" deactivates the agreement rather than deleting it, so quantas stays 1 and
    // ativas drops to 0. The type then appears in the entry list.
    t.Aplicacao = "N";
    ASSERT_FALSE(ops.gravar(t));
    c = convenioTabela(f, t.id);
    EXPECT_EQ(c.quantas, 1);
    EXPECT_EQ(c.ativas, 0);
    EXPECT_TRUE(tiposDaEntrada(f).contains("TABELA SHOPPING"));

    // Switching back to "C" reactivates that same agreement row instead of adding one.
    t.Aplicacao = "C";
    ASSERT_FALSE(ops.gravar(t));
    EXPECT_EQ(convenioTabela(f, t.id).ativas, 1);
    EXPECT_EQ(convenioTabela(f, t.id).quantas, 1);
}

TEST(TiposVeiculos, TwoDesksSavingTheSameTypeLeaveOneAgreement)
{
    CadastrosFixture f;
    TTipoVeiculo t = tipo("MOTO");
    ASSERT_FALSE(TiposVeiculosOperacoes(f.conexao()).gravar(t));
    // The switch to "C" is made only in memory, so both threads save the same change to the stored
    // row.
    t.Aplicacao = "C";

    // Each desk has its own connection; both start together and save the same row.
    std::atomic<int> prontos = 0;
    // Each thread opens its own named connection. The counter holds both threads until they are
    // ready, so the saves race. The inner block destroys the QSqlDatabase handle before
    // removeDatabase, as Qt requires.
    const auto desk = [&](const QString &nome) {
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QMYSQL", nome);
            db.setHostName(f.db.host());
            db.setPort(f.db.port());
            db.setUserName(f.db.user());
            db.setPassword(f.db.password());
            db.setDatabaseName(f.db.name());
            ASSERT_TRUE(db.open());
            TTipoVeiculo copia = t;
            ++prontos;
            while (prontos < 2)
                std::this_thread::yield();
            EXPECT_FALSE(TiposVeiculosOperacoes(db).gravar(copia));
            db.close();
        }
        QSqlDatabase::removeDatabase(nome);
    };
    // Ten rounds raise the chance of hitting the race. After each round exactly one agreement must
    // exist.
    for (int rodada = 0; rodada < 10; ++rodada) {
        prontos = 0;
        std::thread a(desk, QStringLiteral("desk_a"));
        std::thread b(desk, QStringLiteral("desk_b"));
        a.join();
        b.join();
        ASSERT_EQ(convenioTabela(f, t.id).quantas, 1) << "round " << rodada;
    }
}

TEST(TiposVeiculos, DeletionIsRefusedWhileVehiclesOfTheTypeAreInTheYard)
{
    CadastrosFixture f;
    const TiposVeiculosOperacoes ops(f.conexao());
    TTipoVeiculo t = tipo("CAMINHAO", "C");
    ASSERT_FALSE(ops.gravar(t));
    // A movement with no exit time counts as a vehicle in the yard.
    f.db.exec(QStringLiteral("INSERT INTO movimentos (NumeroCupom, Placa, TipoVeiculo, Entrada) "
                             "VALUES (1, 'ABC1234', %1, NOW())").arg(t.id));

    auto falha = ops.excluir(t.id);
    ASSERT_TRUE(falha);
    EXPECT_EQ(falha->titulo, "EXCLUSÃO");
    EXPECT_EQ(falha->texto, "Não pode excluir o tipo de veículo porque tem veículos no pátio com esse tipo.");
    // A refused deletion leaves the type active.
    EXPECT_EQ(f.valor("SELECT _active FROM tipos_veiculos WHERE id=?", {t.id}).toString(), "Y");

    // A vehicle that has left does not hold the type; a subscriber's vehicle does.
    f.db.exec("UPDATE movimentos SET Saida=NOW()");
    f.db.exec(QStringLiteral("INSERT INTO mensalistas_veiculos (IdMensalista, IdTipoVeiculo, Placa) VALUES (1, %1, 'XYZ9876')")
                  .arg(t.id));
    falha = ops.excluir(t.id);
    ASSERT_TRUE(falha);
    EXPECT_EQ(falha->texto, "Não pode excluir o tipo de veículo porque tem mensalistas com veículos deste tipo.");

    f.db.exec("UPDATE mensalistas_veiculos SET _active='N'");
    // Once the subscriber's vehicle is inactive nothing holds the type. excluir then succeeds,
    // only marking the type 'N'.
    EXPECT_FALSE(ops.excluir(t.id));
    EXPECT_EQ(f.valor("SELECT _active FROM tipos_veiculos WHERE id=?", {t.id}).toString(), "N");
    EXPECT_EQ(convenioTabela(f, t.id).ativas, 1); // the agreement of a deleted type is left alone
    // A desk that still shows the deleted type cannot write into it.
    const auto falhaGravacao = ops.gravar(t);
    ASSERT_TRUE(falhaGravacao);
    EXPECT_EQ(falhaGravacao->titulo, "REGISTRO EXCLUÍDO");
    for (const TTipoVeiculo &ativo : ops.listar())
        EXPECT_NE(ativo.id, t.id);
}

TEST(TiposVeiculos, RefusedValuesNameTheirFieldAndWriteNothing)
{
    CadastrosFixture f;
    const TiposVeiculosOperacoes ops(f.conexao());
    // Each case breaks one field of an otherwise valid type. The failure must name that field,
    // carry a text and leave t.id at 0.
    struct Caso
    {
        const char *nome;
        std::function<void(TTipoVeiculo &)> altera;
        const char *campo;
    };
    const Caso casos[] = {
        {"empty description", [](TTipoVeiculo &t) { t.Descricao = "   "; }, "Descricao"},
        {"negative price", [](TTipoVeiculo &t) { t.ValorHora = Money::fromCents(-1); }, "ValorHora"},
        {"three decimals", [](TTipoVeiculo &t) { t.Valor15min = Money::fromTenThousandths(12345); }, "Valor15min"},
        {"beyond the column", [](TTipoVeiculo &t) { t.ValorDiaria = Money::fromUnits(1'000'000'000'000LL); }, "ValorDiaria"},
        {"hour 25", [](TTipoVeiculo &t) { t.TurnoManhaEntrada = "25:00"; }, "TurnoManhaEntrada"},
        {"minute 70", [](TTipoVeiculo &t) { t.PernoiteSaida = "06:70"; }, "PernoiteSaida"},
        {"incomplete mask", [](TTipoVeiculo &t) { t.TurnoTardeSaida = "1_:__"; }, "TurnoTardeSaida"},
        {"blank window of a limited overnight", [](TTipoVeiculo &t) { t.PernoiteLimitar = true; t.PernoiteSaida = ":"; },
         "PernoiteSaida"},
        {"tolerance of 3 digits", [](TTipoVeiculo &t) { t.Tolerancia = 100; }, "Tolerancia"},
        {"negative hours", [](TTipoVeiculo &t) { t.HorasDiaria = -1; }, "HorasDiaria"},
    };
    // Nothing may be written, neither a type nor an agreement, since every case starts from
    // Aplicacao "N".
    const int antes = f.valor("SELECT COUNT(*) FROM tipos_veiculos").toInt();
    for (const Caso &caso : casos) {
        TTipoVeiculo t = tipo("CARRO");
        caso.altera(t);
        const auto falha = ops.gravar(t);
        ASSERT_TRUE(falha) << caso.nome;
        EXPECT_EQ(falha->campo, caso.campo) << caso.nome;
        EXPECT_FALSE(falha->texto.isEmpty());
        EXPECT_EQ(t.id, 0);
    }
    EXPECT_EQ(f.valor("SELECT COUNT(*) FROM tipos_veiculos").toInt(), antes);
    EXPECT_EQ(f.valor("SELECT COUNT(*) FROM convenios").toInt(), 0);
}

TEST(TiposVeiculos, EveryFieldRoundTripsAsTyped)
{
    CadastrosFixture f;
    const TiposVeiculosOperacoes ops(f.conexao());
    TTipoVeiculo t;
    // Accents, quotes, slash, backslash and apostrophe are all stored exactly as given.
    t.Descricao = QStringLiteral("CAMINHÃO \"BAÚ\" 3/4 \\ d'água");
    t.Lotacao = 12;
    t.Cor = 12615935;
    t.Aplicacao = "N";
    t.CortesiaMinutos = 10;
    t.Tolerancia = 99;
    t.Valor15min = Money::fromCents(250);
    t.Valor15minAdicional = Money::fromCents(125);
    t.Valor30min = Money::fromCents(400);
    t.Valor30minAdicional = Money::fromCents(300);
    t.PrimeiraHoraMinutos = 90;
    t.PrimeiraHoraValor = Money::fromCents(1199);
    t.PrimeiraHoraImperativo = true;
    t.ValorHora = Money::fromCents(1000);
    t.ValorHoraAdicional = Money::fromCents(550);
    t.ValorPernoite = Money::fromCents(3000);
    t.HorasPernoite = 10;
    t.PernoiteLimitar = true;
    t.PernoiteEntrada = "20:00";
    t.PernoiteSaida = "7:30"; // one digit of hours, as the mask leaves it
    // The largest value accepted as typed must pass and come back unchanged.
    t.ValorDiaria = ValoresDigitados::ValorMaximo;
    t.HorasDiaria = 12;
    t.TurnoManhaEntrada = "06:15";
    t.TurnoManhaSaida = "11:45";
    t.TurnoManhaValor = Money::fromCents(1800);
    t.TurnoTardeEntrada = "12:00";
    t.TurnoTardeSaida = "23:59";
    t.TurnoTardeValor = Money::fromCents(2100);
    ASSERT_FALSE(ops.gravar(t));
    // gravar pads the single-digit hour in t itself, which lets the full comparison below succeed.
    EXPECT_EQ(t.PernoiteSaida, "07:30");

    TTipoVeiculo lido;
    for (const TTipoVeiculo &x : ops.listar())
        if (x.id == t.id)
            lido = x;
    // The whole struct is compared, so every field must come back as it was saved.
    EXPECT_EQ(lido, t);
    EXPECT_EQ(f.valor("SELECT Descricao FROM tipos_veiculos WHERE id=?", {t.id}).toString(), t.Descricao);
}

TEST(TiposVeiculos, ARowWithoutClockValuesSavesWithItsBlankFieldsKept)
{
    // The first rows of an installation leave the overnight window NULL.
    CadastrosFixture f;
    // Only four columns are given, leaving the clock columns NULL.
    f.db.exec("INSERT INTO tipos_veiculos (Descricao, ValorHora, ValorDiaria, HorasDiaria) VALUES ('CARRO', 1, 5, 24)");
    const TiposVeiculosOperacoes ops(f.conexao());
    TTipoVeiculo t = ops.listar().first();
    EXPECT_TRUE(t.PernoiteEntrada.isEmpty());
    t.TurnoTardeSaida = ":"; // a shift cleared on the form's mask
    ASSERT_FALSE(ops.gravar(t));
    // A NULL window read as empty is saved back as NULL. A shift cleared to ":" is stored as
    // "00:00".
    EXPECT_TRUE(f.valor("SELECT PernoiteEntrada FROM tipos_veiculos WHERE id=?", {t.id}).isNull());
    EXPECT_EQ(f.valor("SELECT TurnoTardeSaida FROM tipos_veiculos WHERE id=?", {t.id}).toString(), "00:00");
}
