#pragma once

#include "desk/checkout/pagamento.h"
#include "desk/panels/ambiente_painel.h"

#include <QList>
#include <QObject>

class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QWidget;
class TTVEdit;

// The subscriber fee page of the attendance window: the search by name or plate, the found
// list, the fee of the chosen subscriber (open posting or new one) with the fine typed, and
// the pay button that hands the fee to the payment page. The work is done by
// PagamentoMensalOperacoes; the window routes F4 and Esc.
class TPaginaPgtoMensal : public QObject
{
    Q_OBJECT

public:
    using Ambiente = TAmbientePainel;

    // Builds its controls on `pagina`, the window's fee page.
    explicit TPaginaPgtoMensal(QWidget *pagina, QObject *parent = nullptr);

    Ambiente &ambiente() { return m_ambiente; }

    // F4, once the window shows the page: the search field focused.
    void Abre();
    // The page's share of the return to idle: amounts "0,00", nothing found or chosen.
    void Limpa();
    // Lays the controls out in the page's width left of the logo.
    void Posiciona(int largura, int altura, int alturaLinha, int espaco);

    void Buscar();
    // Chooses the selected line of the found list.
    void Escolher();
    void RecalculaPgtoMensalista();
    void Pagar();

    // The fee chosen, as the page holds it.
    const TPagamentoMensalidade &mensal() const { return m_mensal; }
    const QList<int> &idsEncontrados() const { return m_ids; }

    TTVEdit *txtPgtoMensalistaNomePlaca() const { return m_txtBusca; }
    QListWidget *lstPgtoMensalistasLista() const { return m_lstLista; }
    QPlainTextEdit *txtPgtoMensalistasHistorico() const { return m_txtHistorico; }
    QLineEdit *txtPgtoMensalistaVencimento() const { return m_txtVencimento; }
    QLineEdit *txtPgtoMensalistasValor() const { return m_txtValor; }
    QLineEdit *txtPgtoMensalistasAcrescimo() const { return m_txtAcrescimo; }
    QLineEdit *txtPgtoMensalistasDesconto() const { return m_txtDesconto; }
    QLineEdit *txtPgtoMensalistasMulta() const { return m_txtMulta; }
    QLineEdit *txtPgtoMensalistasTotal() const { return m_txtTotal; }
    QPushButton *btnPagar() const { return m_btnPagar; }

    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    // The fee is ready: the payment page takes it as the payment in progress.
    void pagamentoSolicitado(const TPagamento &mensalidade);

private:
    void mensagem(const QString &titulo, const QString &texto);
    void mostraMensalidade();
    // Nothing found or chosen, the amounts "0,00".
    void limpaMensalidade();
    void focaMulta();
    void focaBusca();

    Ambiente m_ambiente;
    QList<int> m_ids;              // parallel to the found list
    TPagamentoMensalidade m_mensal; // the subscriber chosen and the fee to pay

    QWidget *m_painel;
    QLabel *m_lblTitulo;
    TTVEdit *m_txtBusca;
    QPushButton *m_btnBuscar;
    QListWidget *m_lstLista;
    QPlainTextEdit *m_txtHistorico;
    QLineEdit *m_txtVencimento;
    QLineEdit *m_txtValor;
    QLineEdit *m_txtAcrescimo;
    QLineEdit *m_txtDesconto;
    QLineEdit *m_txtMulta;
    QLineEdit *m_txtTotal;
    QPushButton *m_btnPagar;
};
