#pragma once

#include <QSqlDatabase>

#include <functional>
#include <map>
#include <memory>

class QDialog;
class QWidget;
class TJanelaRelatorio;

// The report window behind a menu entry (9 to 16, and 26 the exceptions report); none for the
// other entries. The caller
// checks the permission first and shows the window modally.
std::unique_ptr<TJanelaRelatorio> JanelaRelatorioDoMenu(int entrada, const QSqlDatabase &db, QWidget *parent);
// The chart window behind a menu entry (17 to 20); none for the other entries. The caller
// checks the permission first and shows the window modally.
std::unique_ptr<QDialog> JanelaGraficoDoMenu(int entrada, const QSqlDatabase &db, QWidget *parent);
// The same, asking `db` for the connection only when the entry has a chart.
std::unique_ptr<QDialog> JanelaGraficoDoMenu(int entrada, const std::function<QSqlDatabase()> &db, QWidget *parent);

// The desk's report windows, each made when its menu entry is first opened and kept for the
// run, so that a report opened again finds its filters as the operator left them (the dates
// back to today, the lists read again when it shows).
class JanelasRelatorioMenu
{
public:
    // `db` gives the reports' connection: asked for each time a window is opened, since the desk
    // connects only after its login, well after this is set up, and a connection dropped after a
    // loss is opened again there (a window keeps its handle, which follows the reopening).
    JanelasRelatorioMenu(std::function<QSqlDatabase()> db, QWidget *parent);
    ~JanelasRelatorioMenu();

    // The window of a menu entry (9 to 16, 26); none for the other entries.
    TJanelaRelatorio *janela(int entrada);

private:
    std::function<QSqlDatabase()> m_db;
    QWidget *m_parent;
    std::map<int, std::unique_ptr<TJanelaRelatorio>> m_janelas;
};
