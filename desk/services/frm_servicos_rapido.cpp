/*
 * Runs the short service order dialog: customer, delivery, plate, one service type and notes. The
 * active types are read again each time the dialog is shown, and the dialog closes itself when
 * there are none. Gravar builds a new order from the fields and passes it, with the chosen type's
 * id and the notes, to gravarRapido. A failure names a field to focus; success offers the coupon
 * and accepts. perguntaImprimir is static and is also called by the full form after it saves.
 */
#include "desk/services/frm_servicos_rapido.h"

#include "common/caracteres_armazenaveis.h"
#include "common/database_connection.h"
#include "common/text_functions.h"
#include "common/widgets/mensagem.h"
#include "common/falha_cadastro.h"
#include "common/widgets/frm_cadastro.h"
#include "desk/services/campos_ordem_servico.h"
#include "desk/services/cupom_servicos.h"
#include "desk/services/ordens_servicos_operacoes.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

TFrmServicosRapido::TFrmServicosRapido(DatabaseConnection *conexao, QWidget *parent)
    : QDialog(parent), m_conexao(conexao), m_txtNome(new QLineEdit(this)), m_txtTelefone(new QLineEdit(this)),
      m_txtDataEntrega(new QLineEdit(this)), m_txtHoraEntrega(new QLineEdit(this)), m_txtPlaca(new QLineEdit(this)),
      m_cmbServico(new QComboBox(this)), m_txtObservacoes(new QLineEdit(this)),
      m_btnCancelar(new QPushButton(tr("&Cancelar"), this)), m_btnGravar(new QPushButton(tr("&Gravar"), this))
{
    setObjectName(QStringLiteral("FrmServicosRapido"));
    setWindowTitle(tr("SERVIÇO (SIMPLES)"));
    m_cmbServico->setObjectName(QStringLiteral("IdTipoServico"));
    m_txtObservacoes->setObjectName(QStringLiteral("Observacoes"));
    m_btnGravar->setObjectName(QStringLiteral("btnGravar"));

    auto *campos = new QFormLayout;
    CamposOrdemServico::cliente(campos, m_txtNome, m_txtTelefone, m_txtDataEntrega, m_txtHoraEntrega);
    CamposOrdemServico::placa(m_txtPlaca);
    campos->addRow(tr("Placa"), m_txtPlaca);
    campos->addRow(tr("Serviço"), m_cmbServico);
    campos->addRow(tr("Observações"), m_txtObservacoes);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(campos);
    layout->addLayout(CamposOrdemServico::botoes(m_btnCancelar, m_btnGravar));

    // Unlike the full form, the notes here also lose their accents while typed, before
    // MaiusculasArmazenaveis is applied.
    TFrmCadastro::normalizaAoDigitar(m_txtObservacoes, [](const QString &t) { return MaiusculasArmazenaveis(RemoveAcentos(t)); });
    // Enter in the notes goes to "Gravar"; Enter on "Gravar" saves.
    m_txtObservacoes->installEventFilter(this);
    // With autoDefault off, Enter does not reach a default button. Only the notes field and
    // "Gravar" are filtered, so Enter elsewhere keeps Qt's own behaviour.
    m_btnGravar->setAutoDefault(false);
    m_btnCancelar->setAutoDefault(false);
    connect(m_btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_btnGravar, &QPushButton::clicked, this, &TFrmServicosRapido::btnGravarClick);
    m_btnGravar->installEventFilter(this);
    resize(560, 320);
}

QWidget *TFrmServicosRapido::campo(const QString &nome) const { return findChild<QWidget *>(nome); }

void TFrmServicosRapido::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Read on every show, so types registered meanwhile appear the next time the dialog opens.
    m_tipos = OrdensServicosOperacoes(m_conexao->database()).tiposAtivos();
    CamposOrdemServico::tipos(m_cmbServico, m_tipos);
    if (m_tipos.isEmpty()) {
        // Deferred so the warning appears over the shown dialog, and reject then closes it.
        QTimer::singleShot(0, this, [this] {
            T_Mensagem::exibir(TitledDialog::Warning, tr("FALTA CADASTRAR"),
                               tr("Para incluir um serviço você precisa antes cadastrar os tipos de serviços."), this);
            reject();
        });
        return;
    }
    m_txtNome->setFocus();
}

bool TFrmServicosRapido::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent *>(event)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            if (watched == m_txtObservacoes) {
                m_btnGravar->setFocus();
                return true;
            }
            if (watched == m_btnGravar) {
                // Enter on "Gravar" saves directly instead of relying on the button's own key
                // handling.
                btnGravarClick();
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TFrmServicosRapido::mostraFalha(const TFalhaCadastro &falha)
{
    T_Mensagem::exibir(TitledDialog::Warning, falha.titulo, falha.texto, this);
    // Focus goes to the field the failure names when found, and to the customer name otherwise.
    QWidget *alvo = falha.campo.isEmpty() ? nullptr : campo(falha.campo);
    (alvo ? alvo : m_txtNome)->setFocus();
}

void TFrmServicosRapido::btnGravarClick()
{
    // A fresh order is built on every attempt. After gravarRapido it goes to the coupon as that
    // call left it.
    TOrdemServico ordem;
    ordem.NomeCliente = m_txtNome->text();
    ordem.Telefone = m_txtTelefone->text();
    ordem.DataEntrega = m_txtDataEntrega->text();
    ordem.HoraEntrega = m_txtHoraEntrega->text();
    ordem.Placa = m_txtPlaca->text();
    // With no type selected the id passed is 0, and gravarRapido decides what that means.
    const int idTipo = m_cmbServico->currentIndex() >= 0 ? m_cmbServico->currentData().toInt() : 0;
    if (auto falha = OrdensServicosOperacoes(m_conexao->database()).gravarRapido(ordem, idTipo, m_txtObservacoes->text())) {
        mostraFalha(*falha);
        return;
    }
    perguntaImprimir(m_conexao, ordem, this);
    accept();
}

void TFrmServicosRapido::perguntaImprimir(DatabaseConnection *conexao, const TOrdemServico &ordem, QWidget *parent)
{
    // Only an accepted message prints; ESC or any other result skips the coupon.
    if (T_Mensagem::exibir(TitledDialog::Warning, tr("IMPRESSÃO DO CUPOM"),
                           tr("Aperte ENTER para imprimir o cupom de serviços, para cancelar aperte ESC."), parent)
        != QDialog::Accepted)
        return;
    TCupomServicos cupom;
    // The result is not checked, so without a settings row the coupon prints with the settings it
    // already had.
    cupom.CarregarConfiguracoes(conexao->database());
    // The issue time comes from the database side, as for the item times.
    cupom.Preencher(ordem, OrdensServicosOperacoes(conexao->database()).agora());
    cupom.Execute();
    // A failed print shows the generic error text followed by the coupon's reason.
    if (cupom.Falhou())
        T_Mensagem::exibir(TitledDialog::Error, tr("IMPRESSÃO"), TrabalhoImpressao::Erro() + QStringLiteral("\n\n") + cupom.Motivo(),
                           parent);
}
