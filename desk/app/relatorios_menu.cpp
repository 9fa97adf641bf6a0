#include "desk/app/relatorios_menu.h"

#include "desk/app/system_menu.h"
#include "desk/reports/janela_relatorio.h"

std::unique_ptr<TJanelaRelatorio> JanelaRelatorioDoMenu(int entrada, const QSqlDatabase &db, QWidget *parent)
{
    // One line per report: its menu entry and its window.
    switch (entrada) {
    default:
        break;
    }
    Q_UNUSED(db);
    Q_UNUSED(parent);
    return nullptr;
}
