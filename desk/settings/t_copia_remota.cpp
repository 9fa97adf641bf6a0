/*
 * Shows a modal, borderless waiting box while a cloud backup runs. The timer started from
 * showEvent calls executa once the box is on screen. executa runs the copy through ExecutaEmFundo,
 * relays each step to the status label by queued calls, reports the outcome in a message and
 * closes the dialog, accepted only when the backup was sent.
 */
#include "desk/settings/t_copia_remota.h"

#include "common/executa_em_fundo.h"
#include "common/widgets/mensagem.h"
#include "desk/settings/frm_copia_seguranca.h"

#include <QLabel>
#include <QVBoxLayout>

T_CopiaRemota::T_CopiaRemota(CopiaRemota *copia, QWidget *parent)
    : DialogoOcupavel(parent, Qt::Dialog | Qt::FramelessWindowHint), m_copia(copia),
      m_status(new QLabel(QStringLiteral(" ") + tr("VERIFICANDO..."), this))
{
    setObjectName(QStringLiteral("CopiaRemota"));
    setModal(true);
    // Busy from the start: showEvent starts the copy only while busy, and busy is cleared only
    // after the outcome has been shown.
    setOcupado(true);
    m_status->setObjectName(QStringLiteral("Status"));
    QFont fonte = m_status->font();
    fonte.setBold(true);
    fonte.setPointSize(12);
    m_status->setFont(fonte);
    m_status->setFrameShape(QFrame::Panel);
    m_status->setFrameShadow(QFrame::Sunken);
    m_status->setMinimumSize(360, 40);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->addWidget(m_status);
    setStyleSheet(QStringLiteral("T_CopiaRemota { background: #FFFFE1; border: 1px solid #808080; }"));
    setAttribute(Qt::WA_StyledBackground);

    // Single shot after 100 ms, so the copy starts after the show event returns and the window has
    // had a chance to paint.
    m_inicio.setSingleShot(true);
    m_inicio.setInterval(100);
    connect(&m_inicio, &QTimer::timeout, this, &T_CopiaRemota::executa);
}

void T_CopiaRemota::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The isActive check stops a repeated show from pushing back a start that is already pending.
    if (ocupado() && !m_inicio.isActive())
        m_inicio.start();
}

void T_CopiaRemota::mostraEtapa(CopiaRemota::Etapa etapa)
{
    m_status->setText(QStringLiteral(" ")
                      + (etapa == CopiaRemota::Etapa::GerandoBackup ? tr("GERANDO BACKUP...") : tr("ENVIANDO BACKUP...")));
}

void T_CopiaRemota::executa()
{
    // The copy runs on another thread; its steps reach the status line through this window's.
    m_copia->setAvisoEtapa([this](CopiaRemota::Etapa etapa) {
        // Queued so the label is changed on this window's thread rather than on the copy's thread.
        QMetaObject::invokeMethod(this, [this, etapa] { mostraEtapa(etapa); }, Qt::QueuedConnection);
    });
    // Kept as the outcome if the callable never assigns a result.
    CopiaRemota::Resultado resultado = CopiaRemota::Resultado::FalhaNaCopia;
    QString erro;
    ExecutaEmFundo([&] { resultado = m_copia->executa(&erro); });
    // The step callback captures this, so it is removed before the window can close.
    m_copia->setAvisoEtapa({});

    switch (resultado) {
    case CopiaRemota::Resultado::Enviada:
        T_Mensagem::exibir(2, TFrmCopiaSeguranca::tr("CÓPIA COMPLETA"), tr("Sua CÓPIA de SEGURANÇA foi enviada ao servidor."),
                           this);
        break;
    case CopiaRemota::Resultado::FalhaNaCopia:
        TFrmCopiaSeguranca::informaFalhaNaCopia(erro, this);
        break;
    case CopiaRemota::Resultado::FalhaNoEnvio:
        T_Mensagem::exibir(0, tr("CÓPIA"),
                           tr("Não foi possível enviar uma cópia de segurança para o servidor.") + QStringLiteral("\n\n") + erro,
                           this);
        break;
    }
    setOcupado(false);
    done(resultado == CopiaRemota::Resultado::Enviada ? QDialog::Accepted : QDialog::Rejected);
}
