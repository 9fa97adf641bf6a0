/*
 * Builds the daily movement report window: a range of days and whether subscribers' movement is
 * counted. Gerar builds a FiltroMovimentoPorDia, stopping when lePeriodo rejects the range. It
 * then asks RelatorioMovimentoPorDia for the months and passes the title, the body and the table
 * to mostra.
 */
#include "desk/reports/rel_movimento_por_dia.h"

#include "desk/reports/documento_movimento_por_dia.h"
#include "desk/reports/relatorio_movimento_por_dia.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>

TRelMovimentoPorDia::TRelMovimentoPorDia(const QSqlDatabase &db, QWidget *parent)
    : TJanelaRelatorio(db, tr("  RELATÓRIO DE MOVIMENTAÇÃO POR DIA"), parent),
      m_chkIntervalo(new QCheckBox(tr("Intervalo de datas:"), this)), m_txtDe(campoData()), m_txtAte(campoData()),
      m_chkMensalistas(new QCheckBox(tr("Incluir movimentação de mensalistas"), this))
{
    auto *datas = new QHBoxLayout;
    datas->addWidget(m_txtDe);
    datas->addWidget(m_txtAte);
    campos()->addRow(m_chkIntervalo, datas);
    campos()->addRow(QString(), m_chkMensalistas);
    monta({m_chkIntervalo, m_txtDe, m_txtAte, m_chkMensalistas});
}

void TRelMovimentoPorDia::showEvent(QShowEvent *event)
{
    // There is no list to reload here, so the show only moves focus to the range checkbox after
    // the base class has handled the event.
    TJanelaRelatorio::showEvent(event);
    m_chkIntervalo->setFocus();
}

void TRelMovimentoPorDia::Gerar()
{
    FiltroMovimentoPorDia filtro;
    if (!lePeriodo(m_chkIntervalo, m_txtDe, m_txtAte, filtro.de, filtro.ate))
        return;
    filtro.incluirMensalistas = m_chkMensalistas->isChecked();
    const QList<MesMovimento> meses = RelatorioMovimentoPorDia::consulta(db(), filtro);
    // An empty list of months means nothing matched, so only the no-records notice appears.
    if (meses.isEmpty()) {
        semRegistros();
        return;
    }
    const QString titulo = DocumentoMovimentoPorDia::titulo(filtro);
    mostra(titulo, DocumentoMovimentoPorDia::corpo(titulo, EmpresaRelatorio::carrega(db()), meses),
           DocumentoMovimentoPorDia::tabela(titulo, meses));
}
