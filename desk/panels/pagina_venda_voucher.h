#pragma once

#include "desk/checkout/pagamento.h"
#include "desk/panels/ambiente_painel.h"
#include "common/falha_cadastro.h"
#include "desk/registers/vouchers_operacoes.h"

#include <QObject>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
class TTVEdit;

// The voucher sale page of the desk: a new voucher under a fresh code, or credit added to the
// voucher found by its code or plate. The fields open one after the other as the operator
// moves on with Enter; OK hands the sale to the payment page. The checks and lookups are
// VendaVoucherOperacoes'; this page only enables, fills and focuses its fields.
class TPaginaVendaVoucher : public QObject
{
    Q_OBJECT

public:
    using Ambiente = TAmbientePainel;

    explicit TPaginaVendaVoucher(QWidget *pagina, QObject *parent = nullptr);

    Ambiente &ambiente() { return m_ambiente; }

    // The page as the key opens it: a fresh code, selected and focused; the rest closed.
    void Abre();
    // The code field's search (Enter or the search button).
    void Busca();
    // Empties every field; the sale is forgotten.
    void Limpa();
    void Posiciona(int largura, int alturaLinha, int espaco);

    // The voucher being recharged; 0 for a new voucher.
    int idVoucher() const { return m_idVoucher; }

    QLabel *lblTitulo() const { return m_lblTitulo; }
    TTVEdit *txtCodigo() const { return m_txtCodigo; }
    QPushButton *btnBuscar() const { return m_btnBuscar; }
    QPushButton *btnGerar() const { return m_btnGerar; }
    QLabel *lblPlaca() const { return m_lblPlaca; }
    TTVEdit *txtPlaca() const { return m_txtPlaca; }
    TTVEdit *txtDescricao() const { return m_txtDescricao; }
    QLineEdit *txtSaldo() const { return m_txtSaldo; }
    QLineEdit *txtValor() const { return m_txtValor; }
    QPushButton *btnOk() const { return m_btnOk; }

    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    // The sale is ready: the payment page takes it as the payment in progress.
    void pagamentoSolicitado(const TPagamento &venda);

private:
    void confirmaPlaca();
    void carrega(const TVoucher &voucher);
    // Opens the description, value and OK of a new voucher.
    void abreNovo();
    // The code is taken: neither typed nor searched again until a new code is generated.
    void travaCodigo();
    void confirma();
    void recusa(const TFalhaCadastro &falha);
    // Leaving a field by the operator's own move (not a dialog, not the page closing).
    bool saidaDoOperador(QObject *campo, QEvent *event) const;

    Ambiente m_ambiente;
    int m_idVoucher = 0;
    bool m_placaConfirmada = false;
    bool m_mudandoFoco = false; // the page is moving the focus itself
    QWidget *m_pagina;
    QLabel *m_lblTitulo;
    QLabel *m_lblCodigo;
    TTVEdit *m_txtCodigo;
    QPushButton *m_btnBuscar;
    QPushButton *m_btnGerar;
    QLabel *m_lblPlaca;
    TTVEdit *m_txtPlaca;
    QLabel *m_lblDescricao;
    TTVEdit *m_txtDescricao;
    QLabel *m_lblSaldo;
    QLineEdit *m_txtSaldo;
    QLabel *m_lblValor;
    QLineEdit *m_txtValor;
    QPushButton *m_btnOk;
};
