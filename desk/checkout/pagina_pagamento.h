#pragma once

#include "desk/checkout/pagamento.h"

#include <QCoreApplication>
#include <QList>
#include <QObject>
#include <QSqlDatabase>

#include <functional>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;

// The payment page of the desk: title, time, detail text, total, the payment method and the
// amount given, over the preparation, detail and closing operations. It lays its controls on
// the page it is given and paints the window's payment buttons; the window routes the keys.
class TPaginaPagamento : public QObject
{
    Q_OBJECT

public:
    // What the page asks of the window around it.
    struct Ambiente
    {
        std::function<void(int tipo, const QString &titulo, const QString &texto)> mensagem;
        std::function<int(const QString &titulo, const QString &texto)> pergunta; // 6 yes
        std::function<bool()> escolheAplicativo; // the application of method 7; false: cancelled
        std::function<void(const QString &html)> alerta;
        std::function<void()> voltaAoInicio;     // idle, yard list refreshed
        std::function<void(int idRecibo)> imprimeRecibo;
        std::function<QSqlDatabase()> conexao;
        std::function<int()> idUsuario;
        std::function<QString()> usuario; // the login
        // Whether the receipt is offered after a payment of that amount (the settings).
        std::function<bool(Money valorPago)> ofereceRecibo;
        // An administrator identifies himself to let a stay that could not be priced leave
        // for 0,00; false when nobody did.
        std::function<bool()> autorizaAdministrador;
    };

    // `botoes` are the window's payment buttons, each with its method code in the property
    // "formaPgto".
    TPaginaPagamento(QWidget *pagina, const QList<QPushButton *> &botoes, QObject *parent = nullptr);

    Ambiente &ambiente() { return m_ambiente; }
    TPagamento &pagamento() { return m_pagamento; }
    int formaPgto() const { return m_formaPgto; }

    // Fills the page from the payment in progress and starts with its initial method.
    void Mostra();
    // Chooses a payment method: refused for the subscriber's invoice without a subscriber.
    void SelecionaForma(int codigo);
    // The closing step with the amount in the field.
    void Fecha();
    // Back to nothing in progress.
    void Limpa();
    void Posiciona(int largura, int altura, int alturaBotoes, int espaco);

    QLabel *lblTitulo() const { return m_lblTitulo; }
    QLabel *lblTempo() const { return m_lblTempo; }
    QPlainTextEdit *txtDetalhe() const { return m_txtDetalhe; }
    QLabel *lblTotal() const { return m_lblTotal; }
    QLabel *lblForma() const { return m_lblForma; }
    QLineEdit *txtValor() const { return m_txtValor; }
    QLabel *lblDica() const { return m_lblDica; }

    // The change alert's HTML for the assistant panel.
    static QString HtmlTroco(Money troco);

private:
    void pintaBotoes();

    Ambiente m_ambiente;
    TPagamento m_pagamento;
    QString m_detalhe;
    int m_formaPgto = 1;
    QList<QPushButton *> m_botoes;
    QLabel *m_lblTitulo;
    QLabel *m_lblTempo;
    QPlainTextEdit *m_txtDetalhe;
    QLabel *m_lblTotal;
    QLabel *m_lblForma;
    QLineEdit *m_txtValor;
    QLabel *m_lblDica;
};
