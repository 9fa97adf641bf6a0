// The users page's statements: saving users with their permissions and passwords, the login
// that checks them, the soft deletion and the last administrator, against a real server.
#include "desk/upgrade/adapta_db.h"
#include "desk/users/cadastro_usuarios.h"
#include "desk/users/usuarios_operacoes.h"
#include "tests/desk/users/usuarios_fixture.h"

#include <gtest/gtest.h>

namespace {

// The version is read from the same connection on every call, so the login uses the comparison
// rule for the server's current version.
std::optional<UsuarioIdentificado> login(const QSqlDatabase &db, const QString &usuario, const QString &senha)
{
    return UsuariosOperacoes::verificarLogin(db, VersaoBancoInfo::ler(db), usuario, senha);
}

// Returns the user only if listarAtivos includes the id; std::nullopt covers both a deleted user
// and one that was never stored.
std::optional<UsuarioCadastrado> ativo(const QSqlDatabase &db, int id)
{
    for (const UsuarioCadastrado &u : CadastroUsuarios::listarAtivos(db))
        if (u.id == id)
            return u;
    return std::nullopt;
}

} // namespace

TEST(CadastroUsuarios, AddedUserLogsInWithItsPasswordAndIsDeletedSoftly)
{
    UsuariosFixture f;
    const QSqlDatabase db = f.db.connection();
    RegistroUsuario novo;
    novo.Usuario = QStringLiteral("JOÃO");
    // The quotes, the "--" and the backslash in the name and the password must be stored and
    // compared unchanged, which the checks below confirm.
    novo.Nome = QStringLiteral("JOAO O'Brien\"-- \\");
    novo.senha = QStringLiteral(" segredo'\"-- ");
    novo.permissoes = {Permissao::Mensalistas, Permissao::AcessoCaixa};
    // gravar returns std::nullopt on success and fills in the new id.
    ASSERT_EQ(CadastroUsuarios::gravar(db, novo), std::nullopt);
    ASSERT_GT(novo.id, 0);

    const auto salvo = ativo(db, novo.id);
    ASSERT_TRUE(salvo);
    EXPECT_EQ(salvo->Usuario, "JOAO"); // stored without accents
    EXPECT_EQ(salvo->Nome, "JOAO O'Brien\"-- \\");
    EXPECT_EQ(salvo->permissoes, QSet<Permissao>({Permissao::Mensalistas, Permissao::AcessoCaixa}));

    // The login compares against the trimmed capitals of what was typed.
    EXPECT_EQ(login(db, "JOAO", "SEGREDO'\"--").value_or(UsuarioIdentificado{}).id, novo.id);
    // Dropping the quote characters fails, so the whole typed text is compared, not a prefix.
    EXPECT_FALSE(login(db, "JOAO", "SEGREDO"));

    ASSERT_EQ(ValidacaoUsuario::excluir(db, novo.id), std::nullopt);
    EXPECT_FALSE(ativo(db, novo.id));
    // Deletion only marks the row: it stays in the table with _active set to 'N'.
    EXPECT_EQ(f.valor(QStringLiteral("SELECT _active FROM usuarios WHERE id=%1").arg(novo.id)), "N");
    EXPECT_FALSE(login(db, "JOAO", "SEGREDO'\"--"));
}

TEST(CadastroUsuarios, PasswordChangesOnlyWhileItsFieldIsOpen)
{
    UsuariosFixture f;
    const QSqlDatabase db = f.db.connection();
    const int id = f.adicionaUsuario("CAIXA", "ANTIGA", {Permissao::AcessoCaixa});

    // With senhaAberta false the "IGNORADA" password is not written, while the permissions are
    // replaced as a whole: AcessoCaixa becomes Planos.
    RegistroUsuario registro{id, "CAIXA", "CAIXA DA SILVA", false, "IGNORADA", {Permissao::Planos}};
    ASSERT_EQ(CadastroUsuarios::gravar(db, registro), std::nullopt);
    EXPECT_TRUE(login(db, "CAIXA", "ANTIGA"));
    EXPECT_EQ(ativo(db, id)->permissoes, QSet<Permissao>({Permissao::Planos}));

    registro.senhaAberta = true;
    registro.senha = "nova";
    ASSERT_EQ(CadastroUsuarios::gravar(db, registro), std::nullopt);
    EXPECT_FALSE(login(db, "CAIXA", "ANTIGA"));
    // With the field open, "nova" is stored and must be typed as "NOVA" to log in.
    EXPECT_TRUE(login(db, "CAIXA", "NOVA"));
}

TEST(CadastroUsuarios, TheLastAdministratorKeepsThePermission)
{
    UsuariosFixture f;
    const QSqlDatabase db = f.db.connection();
    const int admin = f.id("ADMINISTRADOR");
    // Saving the fixture's ADMINISTRADOR with only AcessoCaixa would leave no active
    // administrator.
    RegistroUsuario registro{admin, "ADMINISTRADOR", "ADMINISTRADOR", false, {}, {Permissao::AcessoCaixa}};
    const auto falha = CadastroUsuarios::gravar(db, registro);
    ASSERT_TRUE(falha);
    EXPECT_EQ(falha->titulo, "ERRO DE INTEGRIDADE");
    EXPECT_EQ(falha->mensagem, "Você precisa manter pelo menos 1 usuário com privilégios de ADMINISTRADOR.");
    // The refused save leaves the stored permissions with Administrador still in them.
    EXPECT_EQ(ativo(db, admin)->permissoes.contains(Permissao::Administrador), true);

    // With a second administrator the first may give the permission up.
    f.adicionaUsuario("GERENTE", "X", {Permissao::Administrador});
    // The same record that was refused before is now accepted.
    EXPECT_EQ(CadastroUsuarios::gravar(db, registro), std::nullopt);
    EXPECT_FALSE(ativo(db, admin)->permissoes.contains(Permissao::Administrador));
}

TEST(CadastroUsuarios, ANameThatMatchesAnotherOnceItsAccentsGoIsADuplicate)
{
    UsuariosFixture f;
    const QSqlDatabase db = f.db.connection();
    f.adicionaUsuario("JOSE", "X");
    // "JOSÉ" becomes "JOSE" once its accent is removed, so it clashes with the user added above.
    RegistroUsuario novo{0, "JOSÉ", "OUTRO JOSE", false, "Y", {}};
    const auto falha = CadastroUsuarios::gravar(db, novo);
    ASSERT_TRUE(falha);
    EXPECT_EQ(falha->mensagem, "Você não pode cadastrar dois usuários com mesmo nome de USUÁRIO.");
    // The count stays at 1, so the refused save added no row.
    EXPECT_EQ(f.valor("SELECT COUNT(*) FROM usuarios WHERE Usuario LIKE 'JOS%'"), "1");
}
