/*
 * Builds the movement report's filter window and turns it into a FiltroMovimento. The plate is
 * forced to capitals as it is typed and again when read. The subscribers combo is refilled from
 * OpcoesFiltro on each show, removed subscribers included. Gerar stops when lePeriodo rejects the
 * range or when the query returns no lines. Otherwise it passes the title, the printable body and
 * the table to mostra.
 */
#include "desk/reports/rel_movimento.h"

#include "desk/reports/documento_movimento.h"
#include "desk/reports/filtros_janela.h"
#include "desk/reports/opcoes_filtro.h"
#include "desk/reports/relatorio_movimento.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>

TRelMovimento::TRelMovimento(const QSqlDatabase &db, QWidget *parent)
    : TJanelaRelatorio(db, tr("  RELATÓRIO DE MOVIMENTAÇÃO"), parent), m_cmbReferencia(new QComboBox(this)),
      m_chkIntervalo(new QCheckBox(tr("Intervalo de datas:"), this)), m_txtDe(campoData()), m_txtAte(campoData()),
      m_txtPlaca(new QLineEdit(this)), m_chkMensalista(new QCheckBox(tr("Mensalista:"), this)),
      m_cmbMensalista(new QComboBox(this)), m_chkConvenios(new QCheckBox(tr("Somente convênios"), this)),
      m_chkPatio(new QCheckBox(tr("Somente veículos no pátio"), this)),
      m_chkAnotacoes(new QCheckBox(tr("Mostrar anotações"), this)),
      m_chkEtiquetas(new QCheckBox(tr("Mostrar etiquetas"), this))
{
    // The items' positions matter: Gerar maps index 1 to Saida and every other index to Entrada.
    m_cmbReferencia->addItems({tr("ENTRADA"), tr("SAÍDA")});
    m_txtPlaca->setMaxLength(8);
    // The plate is matched in capitals, as it is stored.
    connect(m_txtPlaca, &QLineEdit::textEdited, this, [this](const QString &texto) {
        // setText puts the cursor at the end, so the position is saved and restored to let the
        // user edit in the middle. setText does not emit textEdited, so this handler does not run
        // again.
        const int cursor = m_txtPlaca->cursorPosition();
        m_txtPlaca->setText(texto.toUpper());
        m_txtPlaca->setCursorPosition(cursor);
    });

    auto *datas = new QHBoxLayout;
    datas->addWidget(m_txtDe);
    datas->addWidget(m_txtAte);
    campos()->addRow(tr("Referência:"), m_cmbReferencia);
    campos()->addRow(m_chkIntervalo, datas);
    campos()->addRow(tr("Placa:"), m_txtPlaca);
    campos()->addRow(m_chkMensalista, m_cmbMensalista);
    // An empty label places the checkbox in the field column, lined up under the other fields.
    campos()->addRow(QString(), m_chkConvenios);
    campos()->addRow(QString(), m_chkPatio);
    campos()->addRow(QString(), m_chkAnotacoes);
    campos()->addRow(QString(), m_chkEtiquetas);
    monta({m_cmbReferencia, m_chkIntervalo, m_txtDe, m_txtAte, m_txtPlaca, m_chkMensalista, m_cmbMensalista,
           m_chkConvenios, m_chkPatio, m_chkAnotacoes, m_chkEtiquetas});
}

void TRelMovimento::showEvent(QShowEvent *event)
{
    // Reloading on show picks up subscribers added while the window was hidden.
    FiltrosJanela::recarrega(m_cmbMensalista, OpcoesFiltro(db()).mensalistas());
    TJanelaRelatorio::showEvent(event);
    m_cmbReferencia->setFocus();
}

void TRelMovimento::Gerar()
{
    FiltroMovimento filtro;
    filtro.referencia = m_cmbReferencia->currentIndex() == 1 ? FiltroMovimento::Saida : FiltroMovimento::Entrada;
    if (!lePeriodo(m_chkIntervalo, m_txtDe, m_txtAte, filtro.de, filtro.ate))
        return;
    // The text is upper-cased again here so the filter holds capitals even when it was set in
    // code, which bypasses textEdited. Spaces alone give an empty plate.
    filtro.placa = m_txtPlaca->text().trimmed().toUpper();
    QString nomeMensalista;
    // An empty combo has index -1, which leaves idMensalista at its default and the title's name
    // empty.
    if (m_chkMensalista->isChecked() && m_cmbMensalista->currentIndex() >= 0) {
        filtro.idMensalista = m_cmbMensalista->currentData().toInt();
        nomeMensalista = m_cmbMensalista->currentText();
    }
    filtro.somenteConvenios = m_chkConvenios->isChecked();
    filtro.somentePatio = m_chkPatio->isChecked();
    filtro.mostrarAnotacoes = m_chkAnotacoes->isChecked();
    filtro.mostrarEtiquetas = m_chkEtiquetas->isChecked();

    const ResultadoMovimento resultado = RelatorioMovimento::consulta(db(), filtro);
    // Nothing found ends with the no-records notice, and no document is built.
    if (resultado.linhas.isEmpty()) {
        semRegistros();
        return;
    }
    const QString titulo = DocumentoMovimento::titulo(filtro, nomeMensalista);
    mostra(titulo, DocumentoMovimento::corpo(titulo, EmpresaRelatorio::carrega(db()), filtro, resultado),
           DocumentoMovimento::tabela(titulo, filtro, resultado));
}
