/*
 * Dialog that collects a customer's name, document, plate and vehicle description and prints the
 * lost-ticket declaration for a vehicle currently in the yard. Enter moves through the fields to
 * the print button, and Enter on the plate also looks the vehicle up and fills in its description.
 * Printing checks again that the vehicle is in the yard, loads the settings into the declaration
 * and prints it. Only when printing succeeds does it register the declaration and close the
 * dialog.
 */
#include "desk/printing/frm_termo_extravio_cupom.h"

#include "common/database_connection.h"
#include "common/widgets/mensagem.h"
#include "common/widgets/tv_edit.h"
#include "common/widgets/enter_avanca.h"
#include "common/widgets/formulario_titulado.h"
#include "desk/printing/termo_extravio.h"
#include "desk/printing/termo_extravio_consulta.h"

#include <QFormLayout>
#include <QKeyEvent>
#include <QPushButton>

// The child widgets get this dialog as parent, so Qt deletes them with it. The connection pointer
// is only kept and must stay valid while the dialog queries the database.
TFrmTermoExtravioCupom::TFrmTermoExtravioCupom(DatabaseConnection *conexao, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), m_conexao(conexao), m_txtNome(new TTVEdit(this)),
      m_txtDocumento(new TTVEdit(this)), m_txtPlaca(new TTVEdit(this)), m_txtDescricao(new TTVEdit(this)),
      m_btnImprimir(new QPushButton(tr("&Imprimir"), this)), m_btnCancelar(new QPushButton(tr("&Cancelar"), this))
{
    setObjectName(QStringLiteral("FrmTermoExtravioCupom"));
    setModal(true);
    m_txtNome->setObjectName(QStringLiteral("txtNome"));
    m_txtNome->setAllowSpaces(true);
    m_txtNome->setMaxLength(50);
    m_txtDocumento->setObjectName(QStringLiteral("txtDocumento"));
    m_txtDocumento->setMaxLength(13);
    m_txtPlaca->setObjectName(QStringLiteral("txtPlaca"));
    m_txtPlaca->setMaxLength(8);
    m_txtDescricao->setObjectName(QStringLiteral("txtDescricao"));
    m_txtDescricao->setAllowSpaces(true);
    m_txtDescricao->setMaxLength(50);
    m_btnImprimir->setObjectName(QStringLiteral("btnImprimir"));
    m_btnCancelar->setObjectName(QStringLiteral("btnCancelar"));

    auto *campos = new QFormLayout;
    campos->addRow(tr("Nome do cliente"), m_txtNome);
    campos->addRow(tr("RG/CPF"), m_txtDocumento);
    campos->addRow(tr("Placa"), m_txtPlaca);
    campos->addRow(tr("Descrição do veículo"), m_txtDescricao);
    MontaFormularioTitulado(this, tr("  TERMO DE EXTRAVIO DO CUPOM"), campos, {m_btnImprimir, m_btnCancelar}, 480);
    EnterAvanca::instala({m_txtNome, m_txtDocumento, m_txtPlaca, m_txtDescricao}, [this] { m_btnImprimir->setFocus(); });
    // Installed after the Enter rule, so it sees the plate's Enter first.
    m_txtPlaca->installEventFilter(this);

    connect(m_btnImprimir, &QPushButton::clicked, this, &TFrmTermoExtravioCupom::btnImprimirClick);
    connect(m_btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

void TFrmTermoExtravioCupom::showEvent(QShowEvent *event)
{
    // The fields are cleared on every show, so a dialog that is shown again starts empty, with
    // focus on the name.
    for (TTVEdit *campo : {m_txtNome, m_txtDocumento, m_txtPlaca, m_txtDescricao})
        campo->clear();
    QDialog::showEvent(event);
    m_txtNome->setFocus();
}

bool TFrmTermoExtravioCupom::eventFilter(QObject *watched, QEvent *event)
{
    // The filter only watches and does not consume the key, so the press still reaches the plate
    // field and the Enter rule.
    if (watched == m_txtPlaca && event->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent *>(event)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter)
            txtPlacaEnter();
    }
    return QDialog::eventFilter(watched, event);
}

void TFrmTermoExtravioCupom::txtPlacaEnter()
{
    // A plate not found in the yard leaves the description untouched, so a typed description
    // survives.
    const auto permanencia = TTermoExtravioConsulta(m_conexao->database()).PermanenciaNoPatio(m_txtPlaca->text());
    if (permanencia)
        m_txtDescricao->setText(permanencia->descricaoCompleta());
}

void TFrmTermoExtravioCupom::btnImprimirClick()
{
    TTermoExtravioConsulta consulta(m_conexao->database());
    // The lookup is repeated here because the plate may have been edited after its Enter lookup,
    // or never looked up at all.
    const auto permanencia = consulta.PermanenciaNoPatio(m_txtPlaca->text());
    if (!permanencia) {
        T_Mensagem::exibir(2, tr("VEÍCULO NÃO ENCONTRADO"),
                           tr("O veículo precisa estar na permanência para realizar o procedimento."), this);
        m_txtPlaca->setFocus();
        return;
    }
    TTermoExtravio termo;
    consulta.CarregaConfiguracoes(termo);
    termo.SetNome(m_txtNome->text());
    termo.SetDocumento(m_txtDocumento->text());
    termo.SetPlaca(m_txtPlaca->text());
    termo.SetDescricao(m_txtDescricao->text());
    // The entry time comes from the stay that was found, not from the form.
    termo.SetEntrada(permanencia->entrada);
    termo.Execute();
    if (termo.Falhou()) {
        // Nothing was stored: the operator may fix the printer and print again, or cancel.
        T_Mensagem::exibir(0, tr("IMPRESSÃO"), TTermoExtravio::Erro() + QStringLiteral("\n\n") + termo.Motivo(), this);
        return;
    }
    // The declaration is registered only after a successful print, with the stay just read, so a
    // failed print leaves no record.
    consulta.RegistraDeclaracao(m_txtPlaca->text(), *permanencia, m_txtNome->text(), m_txtDocumento->text());
    accept();
}
