// Who may open the three registers from the desk's menu, and what the others are told.
#include "desk/app/system_menu.h"
#include "desk/users/usuario_atual.h"

#include <gtest/gtest.h>

TEST(PermissoesCadastros, EachRegisterOpensForItsPermissionOrTheAdministratorOnly)
{
    // Each case ties a menu entry to the one permission that opens it and to the text shown to
    // everyone else.
    struct Caso
    {
        int entrada;
        Permissao permissao;
        const char *negacao;
    };
    const Caso casos[] = {
        {SystemMenu::Convenios, Permissao::Convenios, "Você não possui permissão de acesso ao cadastro dos convênios."},
        {SystemMenu::TiposVeiculos, Permissao::TiposVeiculos, "Você não possui permissão de acesso aos tipos de veículos."},
        {SystemMenu::Vouchers, Permissao::VouchersEditar, "Você não possui permissão para editar vouchers."},
    };
    for (const Caso &caso : casos) {
        EXPECT_EQ(Permissoes::textoNegacaoMenu(caso.entrada), caso.negacao);
        // Each permission is granted alone to a fresh user. The entry must open only for its own
        // permission or for Administrador. On a failure the stream names the entry and the
        // permission's column.
        for (const Permissao outra : Permissoes::todas()) {
            TUsuarioAtual usuario;
            usuario.define(outra, true);
            const bool esperado = outra == caso.permissao || outra == Permissao::Administrador;
            EXPECT_EQ(usuario.permiteMenu(caso.entrada), esperado)
                << caso.entrada << " " << Permissoes::coluna(outra).toStdString();
        }
    }
}
