/*
 * The desk's payment page lays out its controls on the given widget and shows a TPagamento through
 * TDetalhePagamento::Montar. It then tracks the chosen method in m_formaPgto and hands the payment
 * to TFechamentoPagamento when Enter is pressed in the amount. Mostra runs after the payment is
 * filled and starts the initial method through SelecionaForma, while Limpa resets everything to an
 * empty payment with cash chosen. Fecha checks first, asks its questions, writes in one
 * transaction, then calls the window's Ambiente callbacks to go idle, print and alert. mensagem,
 * pergunta, escolheAplicativo, voltaAoInicio, conexao, idUsuario and ofereceRecibo are called
 * without checking, so they must be set.
 */
#include "desk/checkout/pagina_pagamento.h"

#include "common/formas_pgto_model.h"
#include "common/widgets/windows_color.h"
#include "desk/checkout/detalhe_pagamento.h"
#include "desk/checkout/fechamento_pagamento.h"

#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVariant>

#include <algorithm>

namespace {

// Windows-style colours that colorFromWindows converts; pintaBotoes gives the chosen method the
// first, other enabled buttons the second and disabled ones the third.
constexpr int CorEscolhido = 16691168;
constexpr int CorHabilitado = 16768185;
constexpr int CorDesabilitado = 13158600;

// The methods whose amount is the amount due, not typed.
bool somenteLeitura(int codigo)
{
    // For these methods the field shows valorDevido read-only, and Fecha sends valorDevido instead
    // of the field's text, unless the price is typed by hand.
    return codigo == FormaPgto::Pix || codigo == FormaPgto::Cheque || codigo == FormaPgto::Aplicativo
        || codigo == FormaPgto::FaturaMensalista;
}

} // namespace

TPaginaPagamento::TPaginaPagamento(QWidget *pagina, const QList<QPushButton *> &botoes, QObject *parent)
    : QObject(parent), m_botoes(botoes)
{
    m_lblTitulo = new QLabel(pagina);
    m_lblTitulo->setObjectName(QStringLiteral("lblTituloPagamento"));
    m_lblTempo = new QLabel(pagina);
    m_lblTempo->setObjectName(QStringLiteral("lblTempo"));
    m_txtDetalhe = new QPlainTextEdit(pagina);
    m_txtDetalhe->setObjectName(QStringLiteral("txtDetalhe"));
    m_txtDetalhe->setReadOnly(true);
    m_txtDetalhe->setFocusPolicy(Qt::NoFocus);
    m_txtDetalhe->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_lblTotal = new QLabel(pagina);
    m_lblTotal->setObjectName(QStringLiteral("lblTotal"));
    m_lblTotal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_lblForma = new QLabel(pagina);
    m_lblForma->setObjectName(QStringLiteral("lblForma"));
    m_txtValor = new QLineEdit(pagina);
    m_txtValor->setObjectName(QStringLiteral("txtValor"));
    m_txtValor->setAlignment(Qt::AlignRight);
    // Fecha returns at once when no mode is set, so Enter on a cleared page does nothing.
    connect(m_txtValor, &QLineEdit::returnPressed, this, &TPaginaPagamento::Fecha);
    // Enter in the amount closes the payment; the page says so, as the services and receipts
    // pages say what their Enter does.
    m_lblDica = new QLabel(tr("ENTER para FINALIZAR") + QStringLiteral("   "), pagina);
    m_lblDica->setObjectName(QStringLiteral("lblDicaPagamento"));
    m_lblDica->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Starts the page empty, with cash chosen and every button enabled and painted.
    Limpa();
}

void TPaginaPagamento::Posiciona(int largura, int altura, int alturaBotoes, int espaco)
{
    QFont grande = m_lblTitulo->font();
    // Half a button's height, never under 12 px: alturaBotoes 40 gives 20 px, 18 gives 12.
    grande.setPixelSize(std::max(12, alturaBotoes / 2));
    grande.setBold(true);
    for (QWidget *w : {static_cast<QWidget *>(m_lblTitulo), static_cast<QWidget *>(m_lblTempo),
                       static_cast<QWidget *>(m_lblTotal), static_cast<QWidget *>(m_lblForma),
                       static_cast<QWidget *>(m_txtValor)})
        w->setFont(grande);
    const int metade = largura / 2;
    m_lblTitulo->setGeometry(0, 0, metade, alturaBotoes);
    m_lblTempo->setGeometry(0, alturaBotoes, metade, alturaBotoes);
    // Worked example: altura 600, alturaBotoes 40, espaco 8 give baixo 552; total at 392, method
    // at 432, amount at 472, hint at 512, detail from 88 with height 552-80-16=456.
    const int baixo = altura - alturaBotoes - espaco;
    m_txtDetalhe->setGeometry(0, 2 * alturaBotoes + espaco, metade, baixo - 2 * alturaBotoes - 2 * espaco);
    const int coluna = metade + espaco;
    const int larguraDireita = largura - coluna;
    m_lblTotal->setGeometry(coluna, baixo - 4 * alturaBotoes, larguraDireita, alturaBotoes);
    m_lblForma->setGeometry(coluna, baixo - 3 * alturaBotoes, larguraDireita, alturaBotoes);
    m_txtValor->setGeometry(coluna, baixo - 2 * alturaBotoes, larguraDireita, alturaBotoes);
    // Under the amount, clear of the method buttons below.
    m_lblDica->setGeometry(coluna, baixo - alturaBotoes, larguraDireita, alturaBotoes);
}

void TPaginaPagamento::Limpa()
{
    // A default TPagamento has Modos 0, which keeps Fecha inert until a new payment is prepared.
    m_pagamento = TPagamento();
    m_detalhe.clear();
    m_lblTitulo->clear();
    m_lblTempo->clear();
    m_txtDetalhe->clear();
    m_lblTotal->clear();
    m_txtValor->clear();
    m_formaPgto = FormaPgto::Dinheiro;
    m_lblForma->setText(TFormasPgtoModel::nome(m_formaPgto));
    m_txtValor->setReadOnly(false);
    for (QPushButton *botao : std::as_const(m_botoes))
        botao->setEnabled(true);
    pintaBotoes();
}

void TPaginaPagamento::Mostra()
{
    // m_detalhe keeps the text with its CRLF line ends for the closing step; only the displayed
    // copy is converted to LF.
    const TDetalhePagamento d = TDetalhePagamento::Montar(m_pagamento);
    m_detalhe = d.Texto;
    m_lblTitulo->setText(d.Titulo);
    m_lblTempo->setText(tr("Tempo") + QStringLiteral(": ") + d.Tempo);
    m_lblTempo->setVisible(!d.Tempo.isEmpty());
    m_txtDetalhe->setPlainText(QString(d.Texto).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    // A stay that could not be priced shows no price: the operator types the amount to charge.
    m_lblTotal->setText(m_pagamento.PrecoManual ? tr("VALOR A COBRAR")
                                                : QStringLiteral("R$ ") + d.Total.toString());
    // SelecionaForma leaves the field alone for a typed price, so the operator starts from an
    // empty field.
    if (m_pagamento.PrecoManual)
        m_txtValor->clear();
    // A fee or a voucher sale is money taken now: it cannot go on the subscriber's invoice.
    const bool semFatura = m_pagamento.tem(TPagamento::Mensalidade) || m_pagamento.tem(TPagamento::VendaVoucher);
    // Enabling is recomputed on each Mostra, so a previous payment's disabled invoice button does
    // not carry over.
    for (QPushButton *botao : std::as_const(m_botoes))
        botao->setEnabled(!semFatura || botao->property("formaPgto").toInt() != FormaPgto::FaturaMensalista);
    // The initial method is always one the payment allows.
    const int inicial = m_pagamento.FormaPgtoInicial == FormaPgto::FaturaMensalista && m_pagamento.Mensalista.Id == 0
                            ? int(FormaPgto::Dinheiro)
                            : m_pagamento.FormaPgtoInicial;
    SelecionaForma(inicial);
}

void TPaginaPagamento::SelecionaForma(int codigo)
{
    // A method whose button is disabled is ignored silently and the current method stays chosen.
    for (QPushButton *botao : std::as_const(m_botoes)) {
        if (botao->property("formaPgto").toInt() == codigo && !botao->isEnabled())
            return;
    }
    if (codigo == FormaPgto::FaturaMensalista && m_pagamento.Mensalista.Id == 0) {
        m_ambiente.mensagem(2, tr("DÉBITO NA FATURA"), tr("O cliente da operação não corresponde a um mensalista."));
        m_txtValor->setFocus();
        return;
    }
    m_formaPgto = codigo;
    m_lblForma->setText(TFormasPgtoModel::nome(codigo));
    // With a typed price the field keeps what the operator entered across method changes and stays
    // editable.
    if (!m_pagamento.PrecoManual)
        m_txtValor->setText(m_pagamento.valorDevido().toString());
    m_txtValor->setReadOnly(!m_pagamento.PrecoManual && somenteLeitura(codigo));
    pintaBotoes();
    m_txtValor->setFocus();
    m_txtValor->selectAll();
}

void TPaginaPagamento::pintaBotoes()
{
    for (QPushButton *botao : std::as_const(m_botoes)) {
        const int cor = botao->property("formaPgto").toInt() == m_formaPgto ? CorEscolhido
                        : botao->isEnabled()                                  ? CorHabilitado
                                                                              : CorDesabilitado;
        // The whole stylesheet is replaced on each call, so only the latest state's colour
        // remains.
        botao->setStyleSheet(QStringLiteral("QPushButton { background: %1; }").arg(colorFromWindows(cor).name()));
    }
}

QString TPaginaPagamento::HtmlTroco(Money troco)
{
    return QStringLiteral("<div style=\"background:#2E7D32;color:white;font-weight:bold;padding:4px\">%1</div>"
                          "<p style=\"font-size:x-large\">R$ %2</p><p><a href=\"tv:close\">%3</a></p>")
        .arg(tr("TROCO"), troco.toString(), tr("ESCONDER ALERTA"));
}

void TPaginaPagamento::Fecha()
{
    if (m_pagamento.Modos == 0)
        return;
    TFechamentoPagamento::Entrada entrada;
    entrada.FormaPgto = m_formaPgto;
    // A read-only method takes the amount due whatever the field shows; a price typed by hand
    // is taken as typed.
    entrada.ValorInformado = somenteLeitura(m_formaPgto) && !m_pagamento.PrecoManual
                                 ? m_pagamento.valorDevido().toString()
                                 : m_txtValor->text();
    entrada.IdUsuario = m_ambiente.idUsuario();
    entrada.Usuario = m_ambiente.usuario ? m_ambiente.usuario() : QString();
    entrada.Detalhe = m_detalhe;

    // A refusal with VoltaAoInicio drops the payment and returns to idle; otherwise the amount is
    // selected for retyping.
    const auto recusa = [this](const TFechamentoPagamento::Resultado &r) {
        m_ambiente.mensagem(2, r.Titulo, r.Texto);
        if (r.VoltaAoInicio) {
            m_ambiente.voltaAoInicio();
            return;
        }
        m_txtValor->setFocus();
        m_txtValor->selectAll();
    };
    // Only when Conferir asks for authorization and an administrator identifies himself is it run
    // again with ZeroAutorizado; the second result replaces the first.
    TFechamentoPagamento::Resultado conferido = TFechamentoPagamento::Conferir(m_pagamento, entrada);
    if (conferido.PedeAutorizacao && m_ambiente.autorizaAdministrador && m_ambiente.autorizaAdministrador()) {
        entrada.ZeroAutorizado = true;
        conferido = TFechamentoPagamento::Conferir(m_pagamento, entrada);
    }
    if (!conferido.Titulo.isEmpty()) {
        recusa(conferido);
        return;
    }
    // Questions come before the transaction.
    if (m_formaPgto == FormaPgto::Aplicativo && !m_ambiente.escolheAplicativo())
        return;
    // pergunta answers 6 for yes; any other answer still takes the payment but leaves the services
    // unfinished.
    if (m_pagamento.tem(TPagamento::OrdemServico) && m_pagamento.ItensNaoEntreguesOS > 0)
        entrada.FinalizarServicos = m_ambiente.pergunta(tr("FINALIZAÇÃO DE SERVIÇOS"),
                                                        tr("Existem serviços não finalizados na OS, deseja finalizá-los agora?"))
                                    == 6;

    // Taken before Fechar and the return to idle, so the receipt decision does not read
    // m_pagamento afterwards.
    const bool mensalidade = m_pagamento.tem(TPagamento::Mensalidade);
    // A new closing object per call on the window's connection; the whole transaction happens
    // inside Fechar.
    const TFechamentoPagamento::Resultado r = TFechamentoPagamento(m_ambiente.conexao()).Fechar(m_pagamento, entrada);
    // Not recorded means nothing was committed, so the refusal is shown and the page stays as it
    // was.
    if (!r.Gravado) {
        recusa(r);
        return;
    }
    // Committed: the return to idle and the receipt come after.
    m_ambiente.voltaAoInicio();
    // A fee's receipt is always offered: the subscriber takes it as the proof of payment.
    if (mensalidade || m_ambiente.ofereceRecibo(r.ValorDevido))
        m_ambiente.imprimeRecibo(r.IdRecibo);
    // The change last: an alert shown before the receipt question would slide up behind it
    // and spend its time there; after it, nothing covers the amount while it is counted out.
    if (r.Troco > Money())
        m_ambiente.alerta(HtmlTroco(r.Troco));
}
