#include "desk/app/relatorios_menu.h"

#include "desk/app/system_menu.h"
#include "desk/reports/janela_relatorio.h"
#include "desk/reports/rel_movimento.h"
#include "desk/reports/rel_movimento_por_dia.h"

std::unique_ptr<TJanelaRelatorio> JanelaRelatorioDoMenu(int entrada, const QSqlDatabase &db, QWidget *parent)
{
    // One line per report: its menu entry and its window.
    switch (entrada) {
    case SystemMenu::Movimentacao:
        return std::make_unique<TRelMovimento>(db, parent);
    case SystemMenu::MovimentoPorDia:
        return std::make_unique<TRelMovimentoPorDia>(db, parent);
    default:
        break;
    }
    Q_UNUSED(db);
    Q_UNUSED(parent);
    return nullptr;
}
