/*
 * Builds the cash report's filter window and turns its choices into a RelatorioCaixa::Filtro. The
 * window loads the users on every show and resets the choice to open boxes. Gerar reads the range
 * only for closed boxes and the user only when one is ticked and selected. It then queries, and
 * either reports that nothing was found or passes the title, the printable body and the table to
 * mostra. The open/closed radios drive whether the date controls are enabled, and the users combo
 * is kept index-aligned with m_idsUsuarios.
 */
#include "desk/reports/rel_caixa.h"

#include "common/sql.h"
#include "desk/reports/documento_caixa.h"
#include "desk/reports/relatorio_caixa.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSqlQuery>
#include <QVariant>

TRelCaixa::TRelCaixa(const QSqlDatabase &db, QWidget *parent)
    : TJanelaRelatorio(db, tr("  RELATÓRIO DE CAIXA"), parent), m_radAbertos(new QRadioButton(tr("Caixas abertos"), this)),
      m_radEncerrados(new QRadioButton(tr("Caixas encerrados"), this)),
      m_chkIntervalo(new QCheckBox(tr("Intervalo de datas:"), this)), m_txtDe(campoData()),
      m_lblAte(new QLabel(tr("até"), this)), m_txtAte(campoData()),
      m_chkAnalitico(new QCheckBox(tr("Relatório analítico (detalhado)"), this)),
      m_chkUsuario(new QCheckBox(tr("Usuário:"), this)), m_cmbUsuario(new QComboBox(this))
{
    m_radAbertos->setObjectName(QStringLiteral("radAbertos"));
    m_radEncerrados->setObjectName(QStringLiteral("radEncerrados"));
    m_chkIntervalo->setObjectName(QStringLiteral("chkIntervalo"));
    m_txtDe->setObjectName(QStringLiteral("txtDe"));
    m_txtAte->setObjectName(QStringLiteral("txtAte"));
    m_chkAnalitico->setObjectName(QStringLiteral("chkAnalitico"));
    m_chkUsuario->setObjectName(QStringLiteral("chkUsuario"));
    m_cmbUsuario->setObjectName(QStringLiteral("cmbUsuario"));
    // This runs before the toggled handler below is connected, so no signal fires here. The
    // initial disabled state of the dates is set by hand at habilitaDatas(false).
    m_radAbertos->setChecked(true);

    auto *radios = new QHBoxLayout;
    radios->addWidget(m_radAbertos);
    radios->addWidget(m_radEncerrados);
    radios->addStretch();
    campos()->addRow(radios);
    auto *datas = new QHBoxLayout;
    datas->addWidget(m_txtDe);
    datas->addWidget(m_lblAte);
    datas->addWidget(m_txtAte);
    campos()->addRow(m_chkIntervalo, datas);
    campos()->addRow(m_chkAnalitico);
    campos()->addRow(m_chkUsuario, m_cmbUsuario);
    auto *nota = new QLabel(tr("* Este relatório pode ser impresso na impressora térmica (80mm)"), this);
    nota->setObjectName(QStringLiteral("lblNota"));
    campos()->addRow(nota);

    // Checking the other radio unchecks this one, so this handler runs for both choices. Going
    // back to open boxes also unticks the range, so a range chosen for closed boxes cannot linger
    // out of sight.
    connect(m_radAbertos, &QRadioButton::toggled, this, [this](bool marcado) {
        if (marcado)
            m_chkIntervalo->setChecked(false);
        habilitaDatas(!marcado);
    });
    habilitaDatas(false);
    monta({m_radAbertos, m_radEncerrados, m_chkIntervalo, m_txtDe, m_txtAte, m_chkAnalitico, m_chkUsuario,
           m_cmbUsuario});
}

void TRelCaixa::habilitaDatas(bool encerrados)
{
    for (QWidget *controle : {static_cast<QWidget *>(m_chkIntervalo), static_cast<QWidget *>(m_txtDe),
                              static_cast<QWidget *>(m_lblAte), static_cast<QWidget *>(m_txtAte)})
        controle->setEnabled(encerrados);
}

void TRelCaixa::carregaUsuarios()
{
    // Both lists are cleared and refilled together, so the combo's row i always names the user
    // whose id is m_idsUsuarios[i].
    m_cmbUsuario->clear();
    m_idsUsuarios.clear();
    QSqlQuery query(db());
    query.setForwardOnly(true);
    Sql::exec(query, QStringLiteral("SELECT Id,Nome FROM usuarios ORDER BY id ASC"));
    while (query.next()) {
        m_idsUsuarios << query.value(0).toInt();
        m_cmbUsuario->addItem(query.value(1).toString());
    }
    // With no users the combo gets no selection (-1), and Gerar then leaves the user filter unset.
    m_cmbUsuario->setCurrentIndex(m_idsUsuarios.isEmpty() ? -1 : 0);
}

void TRelCaixa::showEvent(QShowEvent *event)
{
    // Users are reloaded on every show, so users added since the last show appear. The combo
    // returns to the first user.
    carregaUsuarios();
    // If open boxes was already checked, no toggled signal fires, but the dates are then already
    // disabled from the earlier toggle or from the constructor.
    m_radAbertos->setChecked(true);
    TJanelaRelatorio::showEvent(event);
    m_radAbertos->setFocus();
}

void TRelCaixa::Gerar()
{
    RelatorioCaixa::Filtro filtro;
    filtro.encerrados = m_radEncerrados->isChecked();
    // Open boxes have no closing moment to range over.
    if (filtro.encerrados && !lePeriodo(m_chkIntervalo, m_txtDe, m_txtAte, filtro.de, filtro.ate))
        return;
    filtro.analitico = m_chkAnalitico->isChecked();
    QString nomeUsuario;
    const int indice = m_cmbUsuario->currentIndex();
    // The bounds check covers index -1 and any drift between the combo and the id list. In either
    // case the report runs for all users with an empty name in the title.
    if (m_chkUsuario->isChecked() && indice >= 0 && indice < m_idsUsuarios.size()) {
        filtro.idUsuario = m_idsUsuarios.at(indice);
        nomeUsuario = m_cmbUsuario->currentText();
    }

    const RelatorioCaixa::Resultado resultado = RelatorioCaixa(db()).consulta(filtro);
    // No boxes matching the filter means no window and no document, only the no-records notice.
    if (resultado.caixas.isEmpty()) {
        semRegistros();
        return;
    }
    // One title string feeds both the printable body and the table, so they always carry the same
    // heading.
    const QString titulo = DocumentoCaixa::titulo(filtro, nomeUsuario);
    mostra(titulo, DocumentoCaixa::corpo(titulo, EmpresaRelatorio::carrega(db()), resultado, filtro.analitico),
           DocumentoCaixa::tabela(titulo, resultado));
}
