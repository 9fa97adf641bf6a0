/*
 * Takes a voucher code typed into a large centred field, looks it up through VouchersSelecao on
 * Enter, and keeps the voucher found as the dialog's result. Each showing clears the field and the
 * earlier voucher.
 */
#include "desk/selection/frm_vouchers_selecao.h"

#include "common/caracteres_armazenaveis.h"
#include "common/database_connection.h"
#include "common/widgets/mensagem.h"
#include "desk/selection/vouchers_selecao.h"

#include <QLineEdit>

TFrmVouchersSelecao::TFrmVouchersSelecao(DatabaseConnection *conexao, QWidget *parent)
    : TFrmSelecao(tr("DIGITE O VOUCHER"), parent), m_conexao(conexao)
{
    setObjectName(QStringLiteral("FrmVouchersSelecao"));
    m_codigo = new QLineEdit(this);
    m_codigo->setObjectName(QStringLiteral("txtCodigo"));
    m_codigo->setAlignment(Qt::AlignCenter);
    QFont fonte = m_codigo->font();
    fonte.setPointSize(fonte.pointSize() * 2);
    fonte.setBold(true);
    m_codigo->setFont(fonte);
    defineControle(m_codigo);
    // Codes are kept in capitals; what is typed is shown that way at once.
    connect(m_codigo, &QLineEdit::textEdited, this, [this](const QString &texto) {
        // setText moves the cursor to the end, so the cursor is put back, and typing in the middle
        // of a code does not jump. setText does not emit textEdited, so this handler does not call
        // itself.
        const int cursor = m_codigo->cursorPosition();
        m_codigo->setText(MaiusculasArmazenaveis(texto));
        m_codigo->setCursorPosition(cursor);
    });
}

void TFrmVouchersSelecao::preenche()
{
    m_voucher = TVoucher();
    m_codigo->clear();
    m_codigo->setFocus();
}

void TFrmVouchersSelecao::confirma()
{
    // The lookup fills a local copy, so a failed lookup leaves m_voucher as it was.
    TVoucher achado;
    const auto resultado = VouchersSelecao(m_conexao->database()).buscar(m_codigo->text(), achado);
    if (resultado != VouchersSelecao::Resultado::Encontrado) {
        T_Mensagem::exibir(2, VouchersSelecao::titulo(resultado), VouchersSelecao::texto(resultado), this);
        m_codigo->setFocus();
        return;
    }
    m_voucher = achado;
    accept();
}
