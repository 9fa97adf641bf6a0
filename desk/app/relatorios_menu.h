#pragma once

#include <QSqlDatabase>

#include <memory>

class QDialog;
class QWidget;
class TJanelaRelatorio;

// The report window behind a menu entry (9 to 16); none for the other entries. The caller
// checks the permission first and shows the window modally.
std::unique_ptr<TJanelaRelatorio> JanelaRelatorioDoMenu(int entrada, const QSqlDatabase &db, QWidget *parent);
// The chart window behind a menu entry (17 to 20); none for the other entries. The caller
// checks the permission first and shows the window modally.
std::unique_ptr<QDialog> JanelaGraficoDoMenu(int entrada, const QSqlDatabase &db, QWidget *parent);
