#pragma once

#include "common/widgets/frm_cadastro.h"
#include "desk/registers/vouchers_operacoes.h"

#include <QList>

class DatabaseConnection;
class QLabel;
class QLineEdit;
class TCampoMoeda;
class TTVEdit;

// "VOUCHERS": create, correct and delete prepaid vouchers. A new voucher gets a proposed code
// the user may overwrite; its original value is its balance at creation.
class TFrmVouchers : public TFrmCadastro
{
    Q_OBJECT

public:
    TFrmVouchers(DatabaseConnection *conexao, QWidget *parent = nullptr);

    QWidget *campo(const QString &coluna) const override;
    QLabel *lblValorTotal() const { return m_lblValorTotal; }

protected:
    int quantidade() const override { return static_cast<int>(m_vouchers.size()); }
    QString textoLinha(int linha) const override;
    void mostra(int linha) override;
    void mostraNovo() override;
    void carrega() override;
    std::optional<TFalhaCadastro> grava(bool novo, int *linhaGravada) override;
    bool exclui(int linha) override;
    QList<QWidget *> ordemEnter() const override;

private:
    void mostraVoucher(const TVoucher &voucher, bool novo);

    DatabaseConnection *m_conexao;
    QList<TVoucher> m_vouchers;
    TTVEdit *m_txtCodigo;
    QLineEdit *m_txtDescricao;
    TTVEdit *m_txtPlaca;
    TCampoMoeda *m_txtSaldoAtual;
    QLabel *m_lblLegendaValorTotal;
    QLabel *m_lblValorTotal;
};
