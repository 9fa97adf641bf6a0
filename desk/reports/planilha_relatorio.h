#pragma once

#include <QCoreApplication>
#include <QString>

struct TabelaRelatorio;

// Writes a report's table as an .xlsx workbook of one sheet: the title, the header row, one
// row per record with typed cells (money as numbers formatted "#,##0.00", dates as dates),
// then the counters and totals. Rows are streamed to the file as they are written, so a year
// of records is never held twice. The file appears only when complete.
class PlanilhaRelatorio
{
    Q_DECLARE_TR_FUNCTIONS(PlanilhaRelatorio)

public:
    static bool grava(const QString &caminho, const TabelaRelatorio &tabela, QString *erro);
};
