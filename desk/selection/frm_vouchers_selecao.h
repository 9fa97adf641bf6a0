#pragma once

#include "desk/selection/frm_selecao.h"
#include "desk/registers/vouchers_operacoes.h"

class DatabaseConnection;
class QLineEdit;

// "DIGITE O VOUCHER": the operator types a voucher's code and Enter; a voucher found closes the
// dialog with it, a short or unknown code gives its message and the field keeps the focus.
class TFrmVouchersSelecao : public TFrmSelecao
{
    Q_OBJECT

public:
    TFrmVouchersSelecao(DatabaseConnection *conexao, QWidget *parent = nullptr);

    QLineEdit *txtCodigo() const { return m_codigo; }
    // The chosen voucher; its id is 0 until one is found in this showing.
    const TVoucher &voucher() const { return m_voucher; }
    int idEscolhido() const { return m_voucher.id; }

protected:
    void preenche() override;
    // Looks the typed code up.
    void confirma() override;

private:

    DatabaseConnection *m_conexao;
    QLineEdit *m_codigo;
    TVoucher m_voucher;
};
