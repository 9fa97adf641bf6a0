/*
 * Builds the services report's filter window, where each filter (date range, plate, subscriber) is
 * switched on by its own check box, and generates the report. Each show reloads the subscriber
 * list. Gerar reads the range through lePeriodo, adds the plate and subscriber only when they are
 * checked, queries RelatorioServicos and passes the result to apresenta.
 */
#include "desk/reports/rel_servicos.h"

#include "desk/reports/documento_servicos.h"
#include "desk/reports/filtros_janela.h"
#include "desk/reports/opcoes_filtro.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>

TRelServicos::TRelServicos(const QSqlDatabase &db, QWidget *parent)
    : TJanelaRelatorio(db, tr("  RELATÓRIO DE SERVIÇOS"), parent),
      m_chkPeriodo(new QCheckBox(tr("Intervalo de datas:"), this)), m_edtDe(campoData()), m_edtAte(campoData()),
      m_chkPlaca(new QCheckBox(tr("Placa:"), this)), m_edtPlaca(FiltrosJanela::campoPlaca(this)),
      m_chkMensalista(new QCheckBox(tr("Mensalista:"), this)), m_cmbMensalista(new QComboBox(this))
{
    m_chkPeriodo->setObjectName(QStringLiteral("chkPeriodo"));
    m_edtDe->setObjectName(QStringLiteral("edtDe"));
    m_edtAte->setObjectName(QStringLiteral("edtAte"));
    m_chkPlaca->setObjectName(QStringLiteral("chkPlaca"));
    m_chkMensalista->setObjectName(QStringLiteral("chkMensalista"));
    m_cmbMensalista->setObjectName(QStringLiteral("cmbMensalista"));
    campos()->addRow(m_chkPeriodo, FiltrosJanela::lado(m_edtDe, m_edtAte));
    campos()->addRow(m_chkPlaca, m_edtPlaca);
    campos()->addRow(m_chkMensalista, m_cmbMensalista);
    monta({m_chkPeriodo, m_edtDe, m_edtAte, m_chkPlaca, m_edtPlaca, m_chkMensalista, m_cmbMensalista});
}

void TRelServicos::showEvent(QShowEvent *event)
{
    // The list is reloaded on every show, so it includes subscribers added since the window was
    // built.
    FiltrosJanela::recarrega(m_cmbMensalista, OpcoesFiltro(db()).mensalistas());
    TJanelaRelatorio::showEvent(event);
    m_chkPeriodo->setFocus();
}

void TRelServicos::Gerar()
{
    RelatorioServicos::Filtro filtro;
    // lePeriodo fills de and ate, and a false return ends generation before any query.
    if (!lePeriodo(m_chkPeriodo, m_edtDe, m_edtAte, filtro.de, filtro.ate))
        return;
    if (m_chkPlaca->isChecked())
        filtro.placa = m_edtPlaca->text().trimmed();
    if (m_chkMensalista->isChecked())
        filtro.mensalista = m_cmbMensalista->currentData().toInt();

    const RelatorioServicos::Resultado resultado = RelatorioServicos(db()).consulta(filtro);
    apresenta<DocumentoServicos>(resultado.ordens.isEmpty(),
                                DocumentoServicos::titulo(filtro, m_cmbMensalista->currentText()), resultado);
}
