/*
 * Builds the agreements report's filter window and turns it into a RelatorioConvenios::Filtro. The
 * agreements combo is refilled from OpcoesFiltro each time the window is shown, so it lists the
 * removed agreements as well. Gerar stops early when lePeriodo rejects the range. It then queries
 * and hands the empty test, the title and the result to apresenta, templated on
 * DocumentoConvenios.
 */
#include "desk/reports/rel_convenios.h"

#include "desk/reports/documento_convenios.h"
#include "desk/reports/filtros_janela.h"
#include "desk/reports/opcoes_filtro.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>

TRelConvenios::TRelConvenios(const QSqlDatabase &db, QWidget *parent)
    : TJanelaRelatorio(db, tr("  RELATÓRIO DE CONVÊNIOS"), parent),
      m_chkNaoFaturados(new QCheckBox(tr("Somente convênios não faturados"), this)),
      m_chkPeriodo(new QCheckBox(tr("Intervalo de datas:"), this)), m_edtDe(campoData()), m_edtAte(campoData()),
      m_chkPlaca(new QCheckBox(tr("Placa:"), this)), m_edtPlaca(FiltrosJanela::campoPlaca(this)),
      m_chkConvenio(new QCheckBox(tr("Convênio:"), this)), m_cmbConvenio(new QComboBox(this))
{
    m_chkNaoFaturados->setObjectName(QStringLiteral("chkNaoFaturados"));
    m_chkPeriodo->setObjectName(QStringLiteral("chkPeriodo"));
    m_edtDe->setObjectName(QStringLiteral("edtDe"));
    m_edtAte->setObjectName(QStringLiteral("edtAte"));
    m_chkPlaca->setObjectName(QStringLiteral("chkPlaca"));
    m_chkConvenio->setObjectName(QStringLiteral("chkConvenio"));
    m_cmbConvenio->setObjectName(QStringLiteral("cmbConvenio"));
    campos()->addRow(m_chkNaoFaturados);
    campos()->addRow(m_chkPeriodo, FiltrosJanela::lado(m_edtDe, m_edtAte));
    campos()->addRow(m_chkPlaca, m_edtPlaca);
    campos()->addRow(m_chkConvenio, m_cmbConvenio);
    monta({m_chkNaoFaturados, m_chkPeriodo, m_edtDe, m_edtAte, m_chkPlaca, m_edtPlaca, m_chkConvenio, m_cmbConvenio});
}

void TRelConvenios::showEvent(QShowEvent *event)
{
    // Reloading on show picks up agreements created while the window was hidden.
    FiltrosJanela::recarrega(m_cmbConvenio, OpcoesFiltro(db()).convenios());
    TJanelaRelatorio::showEvent(event);
    m_chkNaoFaturados->setFocus();
}

void TRelConvenios::Gerar()
{
    RelatorioConvenios::Filtro filtro;
    filtro.somenteNaoFaturados = m_chkNaoFaturados->isChecked();
    if (!lePeriodo(m_chkPeriodo, m_edtDe, m_edtAte, filtro.de, filtro.ate))
        return;
    // An unticked box leaves filtro.placa at its default. A ticked box with spaces only gives an
    // empty string.
    if (m_chkPlaca->isChecked())
        filtro.placa = m_edtPlaca->text().trimmed();
    // If the combo is empty, currentData is an invalid QVariant and toInt yields 0, which becomes
    // the filter's id.
    if (m_chkConvenio->isChecked())
        filtro.convenio = m_cmbConvenio->currentData().toInt();

    const RelatorioConvenios::Resultado resultado = RelatorioConvenios(db()).consulta(filtro);
    // The combo's current text is passed whether or not the agreement filter is ticked; the title
    // is built from filtro and that text.
    apresenta<DocumentoConvenios>(resultado.linhas.isEmpty(),
                                 DocumentoConvenios::titulo(filtro, m_cmbConvenio->currentText()), resultado);
}
