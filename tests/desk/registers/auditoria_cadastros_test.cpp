// A change to a tariff table, an agreement, a plan or a user leaves its audit line with the
// fields that changed, before and after; a save that changes nothing or is refused leaves none.
#include "common/audit/autor_auditoria.h"
#include "common/audit/verificacao_auditoria.h"
#include "desk/registers/convenios_operacoes.h"
#include "desk/registers/tipos_veiculos_operacoes.h"
#include "desk/subscribers/planos_cadastro.h"
#include "desk/users/cadastro_usuarios.h"
#include "desk/users/validacao_usuario.h"
#include "tests/desk/registers/cadastros_fixture.h"

#include <functional>

namespace {

// Mixing in CadastrosFixture lets the test body call valor and conexao directly.
struct AuditoriaCadastrosTest : ::testing::Test, CadastrosFixture
{
};

} // namespace

TEST_F(AuditoriaCadastrosTest, EachRegisterChangeKeepsItsChangedFieldsBeforeAndAfter)
{
    // Every audit line below must carry this author, id 7 and "GERENTE". It is reset at the end so
    // later tests start without it.
    AutorAuditoria::define(7, QStringLiteral("GERENTE"));
    const QSqlDatabase db = conexao();
    TTipoVeiculo tipo;
    tipo.Descricao = QStringLiteral("MOTO");
    tipo.ValorHora = Money::fromUnits(10);
    TConvenio convenio;
    convenio.Descricao = QStringLiteral("LOJA");
    convenio.aplicaTipo(QStringLiteral("DESCONTO_PERCENTUAL"));
    convenio.DescontoPercentual = 10;
    TPlano plano{0, QStringLiteral("MENSAL"), 1, Money::fromUnits(150), QString()};
    RegistroUsuario usuario{0, QStringLiteral("CAIXA2"), QStringLiteral("CAIXA DOIS"), true, QStringLiteral("1234"),
                            {Permissao::AcessoCaixa}};

    // gravar and excluir return a failure, empty on success, so each action negates it to mean
    // "saved".
    struct Caso
    {
        const char *nome;
        std::function<bool()> acao; // true when the operation saved
        const char *tabela;         // nullptr: no line
        QString antes, depois;      // lines each text must hold ("" for an empty text)
    };
    // The cases run in order on shared records. Each save fills the id that later cases edit or
    // remove, and the price, discount, fee and password cases compare against the previous case's
    // values.
    const Caso casos[] = {
        {"a new tariff table", [&] { return !TiposVeiculosOperacoes(db).gravar(tipo); }, "tipos_veiculos", "", "Descricao=MOTO"},
        {"a tariff's price", [&] { tipo.ValorHora = Money::fromUnits(12); return !TiposVeiculosOperacoes(db).gravar(tipo); },
         "tipos_veiculos", "ValorHora=10.00", "ValorHora=12.00"},
        {"a tariff saved unchanged", [&] { return !TiposVeiculosOperacoes(db).gravar(tipo); }, nullptr, "", ""},
        {"a tariff table removed", [&] { return !TiposVeiculosOperacoes(db).excluir(tipo.id); }, "tipos_veiculos",
         "_active=Y", "_active=N"},
        {"a new agreement", [&] { return !ConveniosOperacoes(db).gravar(convenio); }, "convenios", "", "Descricao=LOJA"},
        {"an agreement's discount",
         [&] { convenio.DescontoPercentual = 50; return !ConveniosOperacoes(db).gravar(convenio); }, "convenios",
         "DescontoPercentual=10", "DescontoPercentual=50"},
        {"an agreement removed", [&] { ConveniosOperacoes(db).excluir(convenio.id); return true; }, "convenios",
         "_active=Y", "_active=N"},
        {"a new plan", [&] { return !TPlanosCadastro(db).Gravar(plano); }, "planos", "", "ValorMensal=150.00"},
        {"a plan's fee", [&] { plano.ValorMensal = Money::fromUnits(180); return !TPlanosCadastro(db).Gravar(plano); },
         "planos", "ValorMensal=150.00", "ValorMensal=180.00"},
        {"a plan refused", [&] { TPlano vazio = plano; vazio.Descricao.clear(); return !TPlanosCadastro(db).Gravar(vazio); },
         nullptr, "", ""},
        {"a new user", [&] { return !CadastroUsuarios::gravar(db, usuario); }, "usuarios", "", "Usuario=CAIXA2"},
        {"a user's permission and password",
         [&] {
             // Adding the Convenios permission makes its flag the changed field in the before
             // text, and the password is expected only masked in the after text.
             usuario.permissoes.insert(Permissao::Convenios);
             usuario.senha = QStringLiteral("4321");
             return !CadastroUsuarios::gravar(db, usuario);
         },
         "usuarios", "PermissaoConvenios=N", "Senha=***"},
        {"a user removed", [&] { return !ValidacaoUsuario::excluir(db, usuario.id); }, "usuarios", "_active=Y", "_active=N"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        const int antes = valor("SELECT COUNT(*) FROM auditoria").toInt();
        const bool gravou = c.acao();
        // Every case with a table must have saved. The unchanged tariff also saves but leaves no
        // line, and the refused plan neither saves nor logs. The agreement removal always reports
        // true.
        EXPECT_EQ(gravou, c.tabela != nullptr || QString::fromLatin1(c.nome).contains("unchanged"));
        // Counting the growth, not the total, lets each case be checked against the table left by
        // the earlier ones.
        const int linhas = valor("SELECT COUNT(*) FROM auditoria").toInt() - antes;
        if (!c.tabela) {
            EXPECT_EQ(linhas, 0);
            continue;
        }
        ASSERT_EQ(linhas, 1);
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec("SELECT Tipo, Tabela, Referencia, IdUsuario, Usuario, Antes, Depois FROM auditoria "
                           "ORDER BY id DESC LIMIT 1") && q.next());
        EXPECT_EQ(q.value(0).toString(), "CADASTRO_ALTERADO");
        EXPECT_EQ(q.value(1).toString(), QLatin1String(c.tabela));
        EXPECT_GT(q.value(2).toInt(), 0);
        EXPECT_EQ(q.value(3).toInt(), 7);
        EXPECT_EQ(q.value(4).toString(), "GERENTE");
        const QString textoAntes = q.value(5).toString(), textoDepois = q.value(6).toString();
        // An empty expected before text means the record is new, so the whole before text must be
        // empty.
        EXPECT_TRUE(c.antes.isEmpty() ? textoAntes.isEmpty() : textoAntes.contains(c.antes)) << textoAntes.toStdString();
        EXPECT_TRUE(textoDepois.contains(c.depois)) << textoDepois.toStdString();
        // Only what changed: a field the change did not touch is in neither text.
        if (!c.antes.isEmpty())
            EXPECT_FALSE(textoDepois.contains("Descricao=")) << textoDepois.toStdString();
        // The first password "1234" never appears in an after text.
        EXPECT_FALSE(textoDepois.contains("1234"));
    }
    // The audit table must pass verification after the eleven lines written above.
    EXPECT_TRUE(VerificacaoAuditoria::verifica(db).intacta);
    AutorAuditoria::define(0, QString());
}
