/*
 * Builds the exceptions report's filter window, with two day fields side by side and an
 * explanatory note, and generates the report from them. Gerar reads both days through leData,
 * queries RelatorioOcorrencias for that period, and passes the result, its emptiness and
 * DocumentoOcorrencias' title to apresenta.
 */
#include "desk/reports/rel_ocorrencias.h"

#include "desk/reports/documento_ocorrencias.h"
#include "desk/reports/filtros_janela.h"
#include "desk/reports/relatorio_ocorrencias.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

TRelOcorrencias::TRelOcorrencias(const QSqlDatabase &db, QWidget *parent)
    : TJanelaRelatorio(db, tr("  RELATÓRIO DE OCORRÊNCIAS"), parent), m_txtDe(campoData()), m_txtAte(campoData())
{
    m_txtDe->setObjectName(QStringLiteral("txtDe"));
    m_txtAte->setObjectName(QStringLiteral("txtAte"));
    campos()->addRow(tr("Período:"), FiltrosJanela::lado(m_txtDe, m_txtAte));
    auto *nota = new QLabel(tr("* Cancelamentos, saídas sem valor ou com desconto, preços digitados, diferenças de "
                               "caixa e os demais registros da trilha de auditoria, por dia e por usuário."),
                            this);
    nota->setWordWrap(true);
    campos()->addRow(nota);
    monta({m_txtDe, m_txtAte});
}

void TRelOcorrencias::showEvent(QShowEvent *event)
{
    TJanelaRelatorio::showEvent(event);
    m_txtDe->setFocus();
}

void TRelOcorrencias::Gerar()
{
    // Generation stops at the first day that does not read, and the last day is not read in that
    // case.
    const std::optional<QDate> de = leData(m_txtDe);
    if (!de)
        return;
    const std::optional<QDate> ate = leData(m_txtAte);
    if (!ate)
        return;
    const RelatorioOcorrencias::Filtro filtro{*de, *ate};
    const RelatorioOcorrencias::Resultado resultado = RelatorioOcorrencias(db()).consulta(filtro);
    // vazio() is what apresenta receives as the empty flag.
    apresenta<DocumentoOcorrencias>(resultado.vazio(), DocumentoOcorrencias::titulo(filtro), resultado);
}
