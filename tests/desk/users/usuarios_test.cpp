// The permission model, the current-user record and the statements of the login, the
// authorisation prompt, the password change and the user rules, against a real server.
#include "common/validacao_cadastro.h"
#include "desk/upgrade/adapta_db.h"
#include "desk/users/permissao.h"
#include "desk/users/usuario_atual.h"
#include "desk/users/usuarios_operacoes.h"
#include "desk/users/validacao_usuario.h"
#include "tests/desk/users/usuarios_fixture.h"

#include <QSqlRecord>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Builds a VersaoBancoInfo that carries only the schema version. The operations under test choose
// their SQL by that number, and every other field keeps its default.
VersaoBancoInfo versao(int v)
{
    VersaoBancoInfo info;
    info.versao = v;
    return info;
}

} // namespace

// The enum, its column names and its name lookup must agree with the schema. Columns of the
// current `usuarios` table that start with "Permissao" are collected in table order and compared
// with the columns in the order of Permissoes::todas(), so a reordering fails the test just as a
// missing column does.
TEST(Permissoes, EnumMatchesThePermissionColumnsOfTheTable)
{
    const TableDefinition usuarios = DatabaseSchema::table(DatabaseSchema::CurrentVersion, "usuarios");
    QStringList colunasDaTabela;
    for (const QString &coluna : usuarios.columnNames()) {
        // Skips Usuario, Nome, Senha, _active and every other non-permission column.
        if (coluna.startsWith("Permissao"))
            colunasDaTabela << coluna;
    }
    QStringList colunasDoEnum;
    for (const Permissao p : Permissoes::todas()) {
        colunasDoEnum << Permissoes::coluna(p);
        // Round trip: looking up the name of each permission must give that same permission back.
        EXPECT_EQ(Permissoes::porNome(Permissoes::nome(p)), p);
    }
    EXPECT_EQ(colunasDoEnum, colunasDaTabela);
    EXPECT_EQ(Permissoes::coluna(Permissao::AcessoCaixa), "PermissaoAcessoCaixa");
    // Neither the column form nor a lower-case spelling is found, so only the exact form that
    // nome() returns resolves.
    EXPECT_FALSE(Permissoes::porNome("PermissaoAdministrador").has_value());
    EXPECT_FALSE(Permissoes::porNome("administrador").has_value());
}

TEST(Permissoes, SystemMenuGuards)
{
    // Entries open to every user.
    for (const int entrada : {21, 23, 25, 0, 26}) {
        // Entry 0 lies below the 1..EntradasMenu range swept further down, and it is still treated
        // as open rather than guarded.
        EXPECT_FALSE(Permissoes::permissaoMenu(entrada).has_value()) << entrada;
        EXPECT_TRUE(Permissoes::textoNegacaoMenu(entrada).isEmpty()) << entrada;
    }
    // Administrator alone, each with its own text.
    QStringList textos;
    for (const int entrada : {4, 9, 15, 22, 24}) {
        EXPECT_EQ(Permissoes::permissaoMenu(entrada), Permissao::Administrador) << entrada;
        textos << Permissoes::textoNegacaoMenu(entrada);
    }
    // Removing duplicates and still counting 5 proves that the five administrator entries carry
    // five different denial texts.
    textos.removeDuplicates();
    EXPECT_EQ(textos.size(), 5);
    EXPECT_EQ(Permissoes::textoNegacaoMenu(24), "Você não possui permissão para acessar configurações.");
    // Every guarded entry has a denial text; both movement reports share one permission.
    for (int entrada = 1; entrada <= Permissoes::EntradasMenu; ++entrada) {
        // Sweeps every menu entry: wherever a guard exists, a denial text must exist too.
        if (Permissoes::permissaoMenu(entrada))
            EXPECT_FALSE(Permissoes::textoNegacaoMenu(entrada).isEmpty()) << entrada;
    }
    // Entries 10 and 11 are the two movement reports and map to the same permission.
    EXPECT_EQ(Permissoes::permissaoMenu(10), Permissao::RelatorioMovimentacao);
    EXPECT_EQ(Permissoes::permissaoMenu(11), Permissao::RelatorioMovimentacao);
    EXPECT_EQ(Permissoes::textoNegacaoMenu(14), "Você não possui permissão para acessar dados de mensalistas.");
    // The dialog title depends on the permission, and a permission may have no denial text at all
    // (VouchersVender).
    EXPECT_EQ(Permissoes::tituloNegacao(Permissao::AcessoCaixa), "ACESSO NEGADO");
    EXPECT_EQ(Permissoes::tituloNegacao(Permissao::Mensalistas), "PERMISSÃO");
    EXPECT_TRUE(Permissoes::textoNegacao(Permissao::VouchersVender).isEmpty());
}

// The fixture's first rows hold ADMINISTRADOR and ATENDENTE. OPERADOR is added with two flags set
// and every other flag 'N', and the fixture gives it the full name "OPERADOR DA SILVA".
TEST(UsuarioAtual, LoadsFlagsAndTheAdministratorPassesEverything)
{
    UsuariosFixture f;
    const int admin = f.id("ADMINISTRADOR");
    const int operador = f.adicionaUsuario("OPERADOR", "X", {Permissao::Mensalistas, Permissao::RelatorioCaixa});

    TUsuarioAtual usuario;
    // A default-constructed record is empty until carrega succeeds.
    EXPECT_TRUE(usuario.vazio());
    ASSERT_TRUE(usuario.carrega(f.db.connection(), operador));
    EXPECT_EQ(usuario.id, operador);
    EXPECT_EQ(usuario.Usuario, "OPERADOR");
    EXPECT_EQ(usuario.Nome, "OPERADOR DA SILVA");
    // For a non-administrator the stored flag (possui) and the decision (permite) agree on every
    // permission.
    for (const Permissao p : Permissoes::todas()) {
        const bool esperado = p == Permissao::Mensalistas || p == Permissao::RelatorioCaixa;
        EXPECT_EQ(usuario.possui(p), esperado) << Permissoes::coluna(p).toStdString();
        EXPECT_EQ(usuario.permite(p), esperado) << Permissoes::coluna(p).toStdString();
    }
    // Entries 1 and 16 pass, 2 and 24 do not (24 is administrator-only), and 21 is open to every
    // user.
    EXPECT_TRUE(usuario.permiteMenu(1));
    EXPECT_FALSE(usuario.permiteMenu(2));
    EXPECT_TRUE(usuario.permiteMenu(16));
    EXPECT_FALSE(usuario.permiteMenu(24));
    EXPECT_TRUE(usuario.permiteMenu(21));

    // An unknown id leaves the previous user in place.
    EXPECT_FALSE(usuario.carrega(f.db.connection(), 987654));
    // A failed carrega does not reset the record. Both the id and the flags of OPERADOR survive
    // it.
    EXPECT_EQ(usuario.id, operador);
    EXPECT_TRUE(usuario.possui(Permissao::Mensalistas));

    // The administrator row has only the Administrador flag set, so possui(Mensalistas) is false.
    // Even so, permite and permiteMenu grant everything to an administrator.
    ASSERT_TRUE(usuario.carrega(f.db.connection(), admin));
    EXPECT_EQ(usuario.Usuario, "ADMINISTRADOR");
    EXPECT_TRUE(usuario.possui(Permissao::Administrador));
    EXPECT_FALSE(usuario.possui(Permissao::Mensalistas));
    for (const Permissao p : Permissoes::todas())
        EXPECT_TRUE(usuario.permite(p)) << Permissoes::coluna(p).toStdString();
    for (int entrada = 1; entrada <= Permissoes::EntradasMenu; ++entrada)
        EXPECT_TRUE(usuario.permiteMenu(entrada)) << entrada;
}

// Versions 138 and up hide inactive users from the login list, while 137 lists them all. From 141
// the password is compared with the server hash, and at 140 it is compared as plain text.
TEST(UsuariosOperacoes, LoginListAndPasswordCheckFollowTheSchemaVersion)
{
    UsuariosFixture f;
    f.adicionaUsuario("ANTIGO", "VELHA", {}, false);
    f.adicionaUsuario("BETO", "B1");
    const QSqlDatabase db = f.db.connection();

    // The list is ordered by user name, not by insertion. At 137, ANTIGO (inserted after
    // ATENDENTE) still sorts between ADMINISTRADOR and ATENDENTE.
    EXPECT_EQ(UsuariosOperacoes::listarUsuariosLogin(db, versao(155)),
              QStringList({"ADMINISTRADOR", "ATENDENTE", "BETO"}));
    EXPECT_EQ(UsuariosOperacoes::listarUsuariosLogin(db, versao(138)),
              QStringList({"ADMINISTRADOR", "ATENDENTE", "BETO"}));
    // Before the `_active` column the list has no filter.
    EXPECT_EQ(UsuariosOperacoes::listarUsuariosLogin(db, versao(137)),
              QStringList({"ADMINISTRADOR", "ANTIGO", "ATENDENTE", "BETO"}));

    // A successful login returns the id and user name of the matched row.
    const auto entrou = UsuariosOperacoes::verificarLogin(db, versao(155), "ADMINISTRADOR", "KVORT");
    ASSERT_TRUE(entrou.has_value());
    EXPECT_EQ(entrou->id, f.id("ADMINISTRADOR"));
    EXPECT_EQ(entrou->Usuario, "ADMINISTRADOR");
    EXPECT_FALSE(UsuariosOperacoes::verificarLogin(db, versao(155), "ADMINISTRADOR", "BLUMS"));
    // An empty password never matches.
    EXPECT_FALSE(UsuariosOperacoes::verificarLogin(db, versao(155), "ADMINISTRADOR", ""));
    // An inactive user cannot log in once passwords are hashed.
    EXPECT_FALSE(UsuariosOperacoes::verificarLogin(db, versao(141), "ANTIGO", "VELHA"));
    // Names and passwords are values, never SQL.
    EXPECT_FALSE(UsuariosOperacoes::verificarLogin(db, versao(155), "ADMINISTRADOR\" OR \"1\"=\"1", "X"));
    // A password shaped to close the comparison and add an always-true condition is bound as a
    // value and so fails.
    EXPECT_FALSE(UsuariosOperacoes::verificarLogin(db, versao(155), "ADMINISTRADOR", "\") OR (\"1\"=\"1"));

    // Up to version 140 the column holds the plain password.
    f.db.exec("UPDATE usuarios SET Senha='SEGREDO' WHERE Usuario='ATENDENTE'");
    // At 140 the column is compared as written, so the plain 'SEGREDO' matches. At 141 the input
    // is hashed first and no longer equals the plain text.
    EXPECT_TRUE(UsuariosOperacoes::verificarLogin(db, versao(140), "ATENDENTE", "SEGREDO"));
    EXPECT_FALSE(UsuariosOperacoes::verificarLogin(db, versao(141), "ATENDENTE", "SEGREDO"));
    // ADMINISTRADOR's column still holds a hash, which the plain comparison at 140 cannot match
    // with the clear password.
    EXPECT_FALSE(UsuariosOperacoes::verificarLogin(db, versao(140), "ADMINISTRADOR", "KVORT"));
    // The plain-text path is also bound as a value, so the injection attempt fails there as well.
    EXPECT_FALSE(UsuariosOperacoes::verificarLogin(db, versao(140), "ATENDENTE", "\" OR \"1\"=\"1"));
}

// autorizar answers 10 for an administrator whatever the permission asked, 6 when the user holds
// the permission and 7 when he does not. A wrong password, a lower-case spelling of the
// administrator password, an inactive user or id 0 give no answer. An unknown permission name
// throws.
TEST(UsuariosOperacoes, AuthorisationAnswers)
{
    UsuariosFixture f;
    const QSqlDatabase db = f.db.connection();
    const int admin = f.id("ADMINISTRADOR");
    const int atendente = f.id("ATENDENTE"); // has PermissaoAcessoCaixa only
    const int caixa = f.adicionaUsuario("SEMCAIXA", "S", {Permissao::CancelarMovimentos});
    // An administrator who is inactive gets no answer at all, not 10.
    const int inativo = f.adicionaUsuario("INATIVO", "I", {Permissao::Administrador}, false);

    struct Caso
    {
        int id;
        const char *senha;
        const char *permissao;
        // std::nullopt means the credentials were refused outright.
        std::optional<int> resposta;
    };
    const Caso casos[] = {
        {admin, "KVORT", "AcessoCaixa", 10},
        {admin, "KVORT", "", 10},
        {admin, "KVORT", "Administrador", 10},
        {atendente, "BLUMS", "AcessoCaixa", 6},
        {atendente, "BLUMS", "CancelarMovimentos", 7},
        {atendente, "BLUMS", "Administrador", 7},
        {atendente, "BLUMS", "", 6},
        {caixa, "S", "AcessoCaixa", 7},
        {caixa, "S", "CancelarMovimentos", 6},
        {atendente, "KVORT", "", std::nullopt},
        {admin, "kvort", "", std::nullopt},
        {inativo, "I", "", std::nullopt},
        {0, "", "", std::nullopt},
    };
    for (const Caso &caso : casos)
        EXPECT_EQ(UsuariosOperacoes::autorizar(db, caso.id, caso.senha, caso.permissao), caso.resposta)
            << caso.id << " " << caso.senha << " " << caso.permissao;
    // The permission name is checked before use, so a string that is not a permission throws
    // std::invalid_argument instead of reaching the query.
    EXPECT_THROW(UsuariosOperacoes::autorizar(db, admin, "KVORT", "Caixa; DROP TABLE usuarios"), std::invalid_argument);

    // Only existing, active names are found.
    EXPECT_EQ(UsuariosOperacoes::buscarUsuarioAtivo(db, "ATENDENTE")->id, atendente);
    EXPECT_FALSE(UsuariosOperacoes::buscarUsuarioAtivo(db, "INATIVO"));
    EXPECT_FALSE(UsuariosOperacoes::buscarUsuarioAtivo(db, "NINGUEM"));
    QStringList nomes;
    for (const UsuarioIdentificado &u : UsuariosOperacoes::listarUsuariosAtivos(db))
        nomes << u.Usuario;
    // INATIVO is left out of the list of active users.
    EXPECT_EQ(nomes, QStringList({"ADMINISTRADOR", "ATENDENTE", "SEMCAIXA"}));
}

// Passwords are trimmed and upper-cased before the server's PASSWORD() hashes them. For example, "
// nova senha " is stored as PASSWORD('NOVA SENHA').
TEST(UsuariosOperacoes, PasswordIsStoredTrimmedAndUpperCasedAsTheServerHash)
{
    UsuariosFixture f;
    const QSqlDatabase db = f.db.connection();
    const int atendente = f.id("ATENDENTE");

    // conferirSenha returns the id of the matching user, or nothing when the password is wrong.
    EXPECT_EQ(UsuariosOperacoes::conferirSenha(db, "ATENDENTE", "BLUMS"), atendente);
    EXPECT_FALSE(UsuariosOperacoes::conferirSenha(db, "ATENDENTE", "KVORT"));

    EXPECT_TRUE(UsuariosOperacoes::alterarSenha(db, atendente, "  nova senha "));
    // The comparison runs on the server and yields "1" when the stored value equals the hash of
    // the normalised text.
    EXPECT_EQ(f.valor(QStringLiteral("SELECT Senha=PASSWORD('NOVA SENHA') FROM usuarios WHERE id=%1").arg(atendente)),
              "1");
    EXPECT_TRUE(UsuariosOperacoes::verificarLogin(db, versao(155), "ATENDENTE", "NOVA SENHA"));
    EXPECT_FALSE(UsuariosOperacoes::verificarLogin(db, versao(155), "ATENDENTE", "BLUMS"));
    // Setting the same password again still finds the user.
    EXPECT_TRUE(UsuariosOperacoes::alterarSenha(db, atendente, "NOVA SENHA"));
    // An id with no row reports false.
    EXPECT_FALSE(UsuariosOperacoes::alterarSenha(db, 987654, "X"));
    // Only the one row changes.
    EXPECT_TRUE(UsuariosOperacoes::verificarLogin(db, versao(155), "ADMINISTRADOR", "KVORT"));

    // hashSenha applies the same normalisation before hashing, so " abc " hashes as 'ABC'.
    EXPECT_EQ(UsuariosOperacoes::hashSenha(db, " abc "), f.valor("SELECT PASSWORD('ABC')"));
    // Only the outer blanks go. The inner space survives and letters are upper-cased.
    EXPECT_EQ(UsuariosOperacoes::normalizarSenha(" aBc 1 "), "ABC 1");
}

// The rules run in a fixed order and the first that fails is reported. The order is: blank user
// name, leading digit, spaces, blank full name, duplicate user name (case-insensitive), duplicate
// full name, then password. "1JOAO" with an empty full name still gets the digit message, which
// shows the order.
TEST(ValidacaoUsuario, RulesInOrder)
{
    UsuariosFixture f;
    const int atendente = f.id("ATENDENTE");
    // VELHO is inactive, so its user name and full name must be free for a new record.
    f.adicionaUsuario("VELHO", "V", {}, false, "NOME DE UM INATIVO");

    struct Caso
    {
        RegistroUsuario registro;
        // titulo also selects the check: nullptr means the record must pass, otherwise mensagem
        // and focarSenha describe the expected failure.
        const char *titulo; // nullptr: valid
        const char *mensagem;
        bool focarSenha;
    };
    const Caso casos[] = {
        {{0, "", "X", true, "S"}, "VALIDAÇÃO", "Você precisa especificar um nome de USUÁRIO.", false},
        {{0, "   ", "X", true, "S"}, "VALIDAÇÃO", "Você precisa especificar um nome de USUÁRIO.", false},
        {{0, "1JOAO", "", true, ""}, "VALIDAÇÃO", "Primeiro caracter do nome do USUÁRIO não pode ser um número.", false},
        {{0, "9", "X", true, "S"}, "VALIDAÇÃO", "Primeiro caracter do nome do USUÁRIO não pode ser um número.", false},
        {{0, "JOAO SILVA", "", true, ""}, "VALIDAÇÃO", "O usuário não pode conter ESPAÇOS.", false},
        {{0, "JOAO", " ", true, "S"}, "VALIDAÇÃO", "Você precisa especificar um NOME COMPLETO para o usuário.", false},
        {{0, "ATENDENTE", "OUTRO NOME", true, "S"}, "DADOS INCORRETOS",
         "Você não pode cadastrar dois usuários com mesmo nome de USUÁRIO.", false},
        {{0, "atendente", "OUTRO NOME", true, "S"}, "DADOS INCORRETOS",
         "Você não pode cadastrar dois usuários com mesmo nome de USUÁRIO.", false},
        {{0, "JOAO", "ATENDENTE", true, "S"}, "DADOS INCORRETOS",
         "Você não pode cadastrar dois usuários com mesmo NOME COMPLETO.", false},
        {{0, "JOAO", "JOAO", false, ""}, "VALIDAÇÃO", "Digite corretamente uma senha.", true},
        {{0, "JOAO", "JOAO", true, "   "}, "VALIDAÇÃO", "Digite corretamente uma senha.", true},
        {{atendente, "ATENDENTE", "ATENDENTE", true, ""}, "VALIDAÇÃO", "Digite corretamente uma senha.", true},
        // Valid: the user himself keeps his names; an inactive user's names are free again.
        {{atendente, "ATENDENTE", "ATENDENTE", false, ""}, nullptr, nullptr, false},
        {{0, "VELHO", "NOME DE UM INATIVO", true, "X"}, nullptr, nullptr, false},
        {{0, "J0A0", "JOAO", true, "X"}, nullptr, nullptr, false},
    };
    // When the fourth field is false and the password is empty, the record passes only for an
    // existing id. For id 0 the same record asks for a password.
    for (const Caso &caso : casos) {
        const auto falha = ValidacaoUsuario::validar(caso.registro, f.db.connection());
        const std::string rotulo = caso.registro.Usuario.toStdString() + "/" + caso.registro.Nome.toStdString();
        if (!caso.titulo) {
            // gtest evaluates the streamed message only on failure, that is, only when falha holds
            // a value, so the dereference there is sound.
            EXPECT_FALSE(falha.has_value()) << rotulo << ": " << falha->mensagem.toStdString();
            continue;
        }
        // ASSERT stops the test here, because the checks below dereference falha.
        ASSERT_TRUE(falha.has_value()) << rotulo;
        // The literals hold accented UTF-8 text, so they are converted with fromUtf8 before
        // comparing.
        EXPECT_EQ(falha->titulo, QString::fromUtf8(caso.titulo)) << rotulo;
        EXPECT_EQ(falha->mensagem, QString::fromUtf8(caso.mensagem)) << rotulo;
        EXPECT_EQ(falha->focarSenha, caso.focarSenha) << rotulo;
    }
}

TEST(ValidacaoUsuario, TheLastAdministratorCannotBeDeleted)
{
    UsuariosFixture f;
    const QSqlDatabase db = f.db.connection();
    const int admin = f.id("ADMINISTRADOR");
    const int atendente = f.id("ATENDENTE");
    // EXADMIN holds the administrator flag but is inactive, so it must not count toward the
    // last-administrator rule.
    f.adicionaUsuario("EXADMIN", "E", {Permissao::Administrador}, false);

    EXPECT_EQ(ValidacaoCadastro::perguntaExclusao("ATENDENTE"), "Deseja realmente excluir o registro de \"ATENDENTE\" ?");
    EXPECT_EQ(ValidacaoUsuario::tituloExclusao(), "EXCLUSÃO");

    // The only active administrator (an inactive one does not count).
    auto falha = ValidacaoUsuario::verificarExclusao(db, admin);
    // With ADMINISTRADOR as the only active administrator, deleting it is refused with an
    // integrity error.
    ASSERT_TRUE(falha.has_value());
    EXPECT_EQ(falha->titulo, "ERRO DE INTEGRIDADE");
    EXPECT_EQ(falha->mensagem, "Você precisa manter pelo menos 1 usuário com privilégios de ADMINISTRADOR.");
    // excluir applies the same check and refuses, and the row stays active.
    EXPECT_TRUE(ValidacaoUsuario::excluir(db, admin).has_value());
    EXPECT_EQ(f.valor(QStringLiteral("SELECT _active FROM usuarios WHERE id=%1").arg(admin)), "Y");

    // A user who is no administrator goes at once, softly.
    EXPECT_FALSE(ValidacaoUsuario::verificarExclusao(db, atendente).has_value());
    // The deletion is soft: the row remains with _active set to 'N'.
    EXPECT_FALSE(ValidacaoUsuario::excluir(db, atendente).has_value());
    EXPECT_EQ(f.valor(QStringLiteral("SELECT _active FROM usuarios WHERE id=%1").arg(atendente)), "N");

    // With two administrators one may go, and then the other is the last.
    const int segundo = f.adicionaUsuario("CHEFE", "C", {Permissao::Administrador});
    // Once CHEFE is an active administrator, ADMINISTRADOR may go.
    EXPECT_FALSE(ValidacaoUsuario::verificarExclusao(db, admin).has_value());
    EXPECT_FALSE(ValidacaoUsuario::excluir(db, admin).has_value());
    EXPECT_EQ(f.valor(QStringLiteral("SELECT _active FROM usuarios WHERE id=%1").arg(admin)), "N");
    // After that deletion CHEFE is the last active administrator, so its own deletion is refused.
    EXPECT_TRUE(ValidacaoUsuario::excluir(db, segundo).has_value());
    EXPECT_EQ(f.valor("SELECT COUNT(*) FROM usuarios WHERE _active='Y' AND PermissaoAdministrador='Y'"), "1");
    // The deletions are committed: another connection sees them.
    QSqlQuery outra(f.db.connection("segunda"));
    // The connection named "segunda" is separate, so seeing 'N' here shows that excluir committed
    // its change.
    ASSERT_TRUE(outra.exec(QStringLiteral("SELECT _active FROM usuarios WHERE id=%1").arg(admin)));
    ASSERT_TRUE(outra.next());
    EXPECT_EQ(outra.value(0).toString(), "N");
}
