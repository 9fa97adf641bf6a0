#include "desk/entry/pagina_entrada.h"

#include "common/database_connection.h"
#include "common/widgets/tv_combo_box.h"
#include "common/widgets/tv_edit.h"
#include "common/widgets/windows_color.h"
#include "desk/app/frm_atendimento.h"
#include "desk/entry/alerta_entrada.h"
#include "desk/entry/cancelamento_movimento.h"
#include "desk/entry/conferencia_patio.h"
#include "desk/entry/patio_delegate.h"
#include "desk/entry/patio_operacoes.h"
#include "desk/entry/sugestoes_descricao.h"
#include "desk/printing/cupom.h"
#include "desk/printing/tarifa_cupom.h"
#include "desk/registers/convenios_operacoes.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QTime>
#include <QTimer>

namespace {

// The glyphs of the bicycle and entry/exit buttons, drawn so that no symbol font is needed.
QIcon desenhaIcone(bool bicicleta)
{
    QPixmap pixmap(96, 96);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QPen pen(QColor(0x20, 0x20, 0x20), 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    if (bicicleta) {
        p.drawEllipse(QPointF(24, 62), 18, 18);
        p.drawEllipse(QPointF(72, 62), 18, 18);
        QPainterPath quadro;
        quadro.moveTo(24, 62);
        quadro.lineTo(40, 34);
        quadro.lineTo(66, 34);
        quadro.lineTo(72, 62);
        quadro.moveTo(24, 62);
        quadro.lineTo(48, 62);
        quadro.lineTo(66, 34);
        quadro.moveTo(40, 34);
        quadro.lineTo(48, 62);
        quadro.moveTo(34, 24);
        quadro.lineTo(46, 24);
        quadro.moveTo(66, 34);
        quadro.lineTo(62, 20);
        quadro.lineTo(72, 20);
        p.drawPath(quadro);
    } else {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x20, 0x20, 0x20));
        const QPointF seta[] = {{10, 38}, {52, 38}, {52, 16}, {88, 48}, {52, 80}, {52, 58}, {10, 58}};
        p.drawPolygon(seta, 7);
    }
    return QIcon(pixmap);
}

} // namespace

TPaginaEntrada::TPaginaEntrada(TFrmAtendimento *janela) : QObject(janela), m_janela(janela)
{
    qRegisterMetaType<QList<TEtiquetaModel>>();
    QListWidget *patio = janela->lstPatio();
    patio->setItemDelegate(new TPatioDelegate(janela->layoutGrade().topBarFontSize(), patio));
    patio->installEventFilter(this);
    connect(patio, &QListWidget::itemDoubleClicked, this, &TPaginaEntrada::linhaEscolhida);

    janela->txtPlaca()->setMaxLength(EntradaVeiculo::TamanhoPlaca);
    janela->txtDescricao()->setMaxLength(EntradaVeiculo::TamanhoDescricao);
    for (QObject *campo : {static_cast<QObject *>(janela->txtPlaca()), static_cast<QObject *>(janela->cmbTipoVeiculo()),
                           static_cast<QObject *>(janela->txtDescricao())})
        campo->installEventFilter(this);
    connect(janela->txtDescricao(), &QLineEdit::textEdited, this, [this](const QString &texto) {
        const QChar ultimo = texto.isEmpty() ? QChar() : texto.back();
        if (ultimo == u' ')
            m_sugestoesLigadas = true;
        if (!texto.contains(u' ') || (ultimo.isLetterOrNumber() && texto.size() > 1))
            m_janela->tmrSugestao()->start();
        else
            escondeSugestoes();
    });

    // Suggestions run half a second after the last key.
    janela->tmrSugestao()->setInterval(500);
    janela->tmrSugestao()->setSingleShot(true);
    connect(janela->tmrSugestao(), &QTimer::timeout, this, &TPaginaEntrada::executaSugestao);
    m_lstSugestoes = new QListWidget(janela);
    m_lstSugestoes->setObjectName(QStringLiteral("lstSugestoes"));
    m_lstSugestoes->hide();
    m_lstSugestoes->installEventFilter(this);
    connect(m_lstSugestoes, &QListWidget::itemDoubleClicked, this, &TPaginaEntrada::aplicaSugestao);

    m_lblContador = new QLabel(QStringLiteral("0"), patio->parentWidget());
    m_lblContador->setObjectName(QStringLiteral("lblContador"));
    m_lblContador->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_lblContador->setToolTip(tr("Veículos no pátio"));
    m_lblContador->installEventFilter(this);

    QWidget *topo = janela->lblRelogio()->parentWidget();
    for (int i = 0; i < 4; ++i) {
        auto *indicador = new QLabel(topo);
        indicador->setObjectName(QStringLiteral("lblTempoEstimado%1").arg(i + 1));
        m_indicadores << indicador;
    }
    apagaIndicadores();
    janela->tmrTempoEstimado()->setSingleShot(true);
    connect(janela->tmrTempoEstimado(), &QTimer::timeout, this, &TPaginaEntrada::apagaIndicadores);
    janela->lblRelogio()->installEventFilter(this);

    janela->btnBicicleta()->setText(QString());
    janela->btnBicicleta()->setIcon(desenhaIcone(true));
    janela->btnBicicleta()->setToolTip(tr("Entrada de bicicleta"));
    janela->btnEntradaSaida()->setText(QString());
    janela->btnEntradaSaida()->setIcon(desenhaIcone(false));
    janela->btnEntradaSaida()->setToolTip(tr("Entrada ou saída"));
    for (QPushButton *botao : {janela->btnBicicleta(), janela->btnEntradaSaida()})
        botao->installEventFilter(this);
    connect(janela->btnBicicleta(), &QPushButton::clicked, this, &TPaginaEntrada::entradaBicicleta);
}

QSqlDatabase TPaginaEntrada::db() const { return m_janela->conexao()->database(); }

void TPaginaEntrada::mensagem(int tipo, const QString &titulo, const QString &texto)
{
    m_janela->ambiente().mensagem(tipo, titulo, texto);
}

void TPaginaEntrada::posicionaControles()
{
    // The window lays its controls out after this page has made its own.
    if (!m_lstSugestoes || !m_lblContador || m_indicadores.size() < 4)
        return;
    TTVEdit *descricao = m_janela->txtDescricao();
    const int altura = std::max(QFontMetrics(m_lstSugestoes->font()).height() + 6, 20);
    const int linhas = std::clamp(m_lstSugestoes->count(), 1, 10);
    m_lstSugestoes->setGeometry(descricao->x(), descricao->geometry().bottom() + 1, descricao->width(),
                                altura * linhas + 4);

    QListWidget *patio = m_janela->lstPatio();
    const int largura = m_janela->layoutGrade().columns(1);
    m_lblContador->setFont(patio->font());
    m_lblContador->setGeometry(patio->geometry().right() + 1 - largura, 0, largura, std::max(patio->y(), 1));

    QLabel *relogio = m_janela->lblRelogio();
    const int lado = std::max(relogio->height() / 3, 6);
    int x = relogio->x() - relogio->height() - 4 * (lado + lado / 3);
    for (QLabel *indicador : std::as_const(m_indicadores)) {
        indicador->setGeometry(x, (relogio->height() - lado) / 2, lado, lado);
        x += lado + lado / 3;
    }
    for (QPushButton *botao : {m_janela->btnBicicleta(), m_janela->btnEntradaSaida()}) {
        const int icone = std::min(botao->width(), botao->height()) * 7 / 10;
        botao->setIconSize(QSize(icone, icone));
    }
}

bool TPaginaEntrada::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize) {
        posicionaControles();
        return false;
    }
    if (watched == m_lblContador && event->type() == QEvent::MouseButtonRelease) {
        mensagem(2, tr("ESTATÍSTICAS"), tr("Esta função não está disponível nesta versão do TORVANE."));
        return true;
    }
    TTVEdit *descricao = m_janela->txtDescricao();
    if (watched == descricao && event->type() == QEvent::FocusIn && descricao->text().isEmpty())
        m_janela->tmrSugestao()->start();
    if (watched == descricao && event->type() == QEvent::FocusOut && !m_lstSugestoes->hasFocus())
        QTimer::singleShot(0, this, [this] {
            if (!m_lstSugestoes->hasFocus() && !m_janela->txtDescricao()->hasFocus())
                escondeSugestoes();
        });
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto *tecla = static_cast<QKeyEvent *>(event);
    const bool enter = (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter)
                    && !(tecla->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier));
    if (watched == m_janela->txtPlaca() && enter) {
        entradaOuSaida();
        return true;
    }
    if (watched == m_janela->cmbTipoVeiculo() && enter) {
        descricao->setFocus();
        return true;
    }
    if (watched == descricao) {
        if (enter) {
            m_janela->tmrSugestao()->stop();
            escondeSugestoes();
            entradaOuSaida();
            return true;
        }
        if (tecla->key() == Qt::Key_Down && m_lstSugestoes->isVisible() && m_lstSugestoes->count() > 0) {
            m_lstSugestoes->setFocus();
            m_lstSugestoes->setCurrentRow(0);
            return true;
        }
        return false;
    }
    if (watched == m_lstSugestoes) {
        const int linha = m_lstSugestoes->currentRow();
        if (enter) {
            aplicaSugestao(m_lstSugestoes->currentItem());
            return true;
        }
        if (tecla->key() == Qt::Key_Down && linha == m_lstSugestoes->count() - 1) {
            m_lstSugestoes->setCurrentRow(0);
            return true;
        }
        if (tecla->key() == Qt::Key_Up && linha <= 0) {
            descricao->setFocus();
            descricao->end(false);
            return true;
        }
        return false;
    }
    if (watched == m_janela->lstPatio() && enter) {
        linhaEscolhida(m_janela->lstPatio()->currentItem());
        return true;
    }
    return false;
}

void TPaginaEntrada::ListarTiposVeiculos()
{
    TTVComboBox *box = m_janela->cmbTipoVeiculo();
    box->clear();
    m_idsTipos.clear();
    if (!m_janela->conexao() || !m_janela->conexao()->isOpen())
        return;
    for (const auto &[id, descricao] : EntradaVeiculo(db()).tiposVeiculos()) {
        m_idsTipos << id;
        box->addItem(QString::number(m_idsTipos.size()) + QLatin1Char('-') + descricao);
    }
    const int altura = std::max(m_janela->layoutGrade().rows(1) - 6, 12);
    for (int i = 0; i < box->count(); ++i)
        box->setItemData(i, QSize(0, altura), Qt::SizeHintRole);
    box->limpa();
}

void TPaginaEntrada::ListarPatio()
{
    if (!m_janela->conexao() || !m_janela->conexao()->isOpen())
        return;
    const QDateTime momento = QDateTime::currentDateTime();
    const QList<TListaPatioItem> itens = PatioOperacoes(db()).listar(m_janela->configuracoes().permanenciaOrdem);
    QListWidget *patio = m_janela->lstPatio();
    const int altura = std::max(QFontMetrics(patio->font()).height() + 20, m_janela->layoutGrade().topBarFontSize() + 22);
    for (qsizetype i = 0; i < itens.size(); ++i) {
        const TListaPatioItem &item = itens.at(i);
        QListWidgetItem *linha = i < patio->count() ? patio->item(static_cast<int>(i)) : new QListWidgetItem(patio);
        linha->setText(PatioOperacoes::textoLinha(item));
        linha->setData(Qt::UserRole, item.id);
        linha->setData(TPatioDelegate::PlacaRole, item.Placa);
        linha->setData(TPatioDelegate::CorRole, item.Cor);
        linha->setData(TPatioDelegate::EtiquetasRole, QVariant::fromValue(item.Etiquetas));
        linha->setData(TPatioDelegate::AtualizacaoRole, momento);
        linha->setSizeHint(QSize(0, altura));
    }
    // Lines not confirmed by this refresh are stays that left.
    for (int i = patio->count() - 1; i >= 0; --i) {
        if (patio->item(i)->data(TPatioDelegate::AtualizacaoRole).toDateTime() < momento)
            delete patio->takeItem(i);
    }
    m_lblContador->setText(QString::number(itens.size()));
}

void TPaginaEntrada::limpa()
{
    m_janela->tmrSugestao()->stop();
    escondeSugestoes();
    m_sugestoesLigadas = true;
    m_placaPreparada.clear();
    m_preparacao = TPreparacaoEntrada();
    habilitaCampos(true);
    m_janela->tmrTempoEstimado()->stop();
    apagaIndicadores();
}

void TPaginaEntrada::habilitaCampos(bool habilitar)
{
    m_janela->txtPlaca()->setEnabled(habilitar);
    m_janela->cmbTipoVeiculo()->setEnabled(habilitar);
    m_janela->txtDescricao()->setEnabled(habilitar);
}

void TPaginaEntrada::entradaOuSaida(bool botao)
{
    if (botao) {
        m_janela->tmrSugestao()->stop();
        escondeSugestoes();
        habilitaCampos(false);
    }
    const QString placa = EntradaVeiculo::normalizaPlaca(m_janela->txtPlaca()->text());
    if (!EntradaVeiculo::placaAceita(placa)) {
        habilitaCampos(true);
        if (botao)
            mensagem(2, tr("FALTA DADOS"), tr("Você deve digitar a PLACA do veículo."));
        else
            mensagem(2, tr("DADOS INCORRETOS"), tr("Digite corretamente a PLACA do veículo."));
        m_janela->txtPlaca()->setFocus();
        return;
    }
    m_janela->txtPlaca()->setText(placa);
    entra(placa);
    if (m_janela->paginaAtual() == DeskKeys::Entrada && !m_janela->txtPlaca()->isEnabled())
        habilitaCampos(true);
}

void TPaginaEntrada::entra(const QString &placa)
{
    EntradaVeiculo entrada(db());
    const TPreparacaoEntrada preparacao = entrada.preparar(placa);
    if (preparacao.IdMovimentoAberto > 0) {
        habilitaCampos(true);
        m_janela->PreparaSaida(placa);
        return;
    }
    // The alerts once per plate, not again on the Enter that completes the entry.
    if (placa != m_placaPreparada) {
        const QString alerta = AlertaEntrada::mensalista(preparacao) + AlertaEntrada::anotacao(preparacao);
        if (!alerta.isEmpty())
            m_janela->MostraAssistente(alerta);
    }
    m_placaPreparada = placa;
    m_preparacao = preparacao;
    habilitaCampos(true);
    if (preparacao.ImpedirEntrada) {
        m_janela->txtPlaca()->setFocus();
        return;
    }

    TTVComboBox *box = m_janela->cmbTipoVeiculo();
    TTVEdit *descricao = m_janela->txtDescricao();
    if (box->currentIndex() < 0) {
        const int padrao = m_idsTipos.indexOf(preparacao.IdTipoPadrao);
        if (preparacao.IdTipoPadrao > 0 && padrao >= 0) {
            box->setCurrentIndex(padrao);
            if (descricao->text().isEmpty())
                descricao->setText(preparacao.DescricaoPadrao.left(EntradaVeiculo::TamanhoDescricao));
            m_sugestoesLigadas = false;
            descricao->setFocus();
            descricao->end(false);
        } else if (m_idsTipos.size() == 1) {
            box->setCurrentIndex(0);
            m_sugestoesLigadas = true;
            descricao->setFocus();
        } else {
            m_sugestoesLigadas = true;
            box->setFocus();
        }
        return;
    }

    TDadosEntrada dados;
    dados.Placa = placa;
    dados.IdTipoVeiculo = m_idsTipos.value(box->currentIndex());
    dados.Descricao = descricao->text();
    dados.DescricaoOpcional = m_janela->configuracoes().descricaoOpcional;
    std::optional<TConvenio> prePago;
    if (m_janela->convenioEscolhido() > 0) {
        prePago = ConveniosOperacoes(db()).ler(m_janela->convenioEscolhido());
        if (prePago && !prePago->PrePago)
            prePago.reset();
    }
    const TResultadoEntrada r = entrada.gravar(dados);
    switch (r.situacao) {
    case TResultadoEntrada::EmAberto:
        m_janela->PreparaSaida(placa);
        return;
    case TResultadoEntrada::PlacaInvalida:
    case TResultadoEntrada::NumeracaoEsgotada:
        mensagem(2, EntradaVeiculo::titulo(r.situacao), EntradaVeiculo::texto(r.situacao));
        m_janela->txtPlaca()->setFocus();
        return;
    case TResultadoEntrada::FaltaTipo:
        mensagem(2, EntradaVeiculo::titulo(r.situacao), EntradaVeiculo::texto(r.situacao));
        box->setFocus();
        return;
    case TResultadoEntrada::TipoInativo: {
        mensagem(2, EntradaVeiculo::titulo(r.situacao), EntradaVeiculo::texto(r.situacao));
        ListarTiposVeiculos();
        box->setFocus();
        return;
    }
    case TResultadoEntrada::FaltaDescricao:
        mensagem(2, EntradaVeiculo::titulo(r.situacao), EntradaVeiculo::texto(r.situacao));
        descricao->setFocus();
        return;
    case TResultadoEntrada::Gravada:
        break;
    }

    const bool semCupom = preparacao.Mensalista.Id > 0 && m_janela->configuracoes().mensalistaNaoImprimirTicket;
    if (!semCupom
        && m_janela->ambiente().pergunta(tr("IMPRESSÃO DO CUPOM"),
                                         tr("Aperte ENTER para imprimir o cupom, para cancelar aperte ESC."))
               == 6)
        imprimeCupom(r, prePago);

    if (m_janela->paginaAtual() == DeskKeys::Servicos)
        m_janela->ListarServicos();
    else
        ListarPatio();
    if (prePago) {
        // The payment of a prepaid agreement follows the entry; the checkout takes it.
        m_janela->PagaConvenioPrePago(*prePago, r.IdMovimento, r.Placa);
    } else {
        m_janela->LimpaTela();
    }
    mostraTempoEstimado(placa);
}

void TPaginaEntrada::imprimeCupom(const TResultadoEntrada &r, const std::optional<TConvenio> &prePago)
{
    const DeskSettings &c = m_janela->configuracoes();
    EntradaVeiculo entrada(db());
    TCupom cupom;
    cupom.DefinirConfiguracoes(entrada.configuracoesImpressao());
    cupom.SetDuasVias(c.imprimirCupomDuasVias);
    if (m_preparacao.ImprimirAnotacao)
        cupom.SetMensagem(m_preparacao.Anotacao);
    cupom.SetNumeroCupom(r.NumeroCupom);
    cupom.SetPlaca(r.Placa);
    cupom.SetTipoVeiculo(r.DescricaoTipo);
    cupom.SetDescricao(r.Descricao);
    cupom.SetEntrada(r.Entrada);
    cupom.SetCodigoBarras(c.imprimirCodigoBarrasTicket ? r.Placa : QString());
    if (prePago) {
        cupom.SetPrePagoMinutos(prePago->Minutos);
        cupom.SetPrePagoValor(prePago->Valor);
    }
    if (m_preparacao.ImprimirInadimplencia && !c.mensagemInadimplente.isEmpty())
        cupom.AdicionarLinha(c.mensagemInadimplente);
    if (c.imprimirValoresTicket) {
        TTarifaCupom tarifa(db());
        if (tarifa.Carrega(m_idsTipos.value(m_janela->cmbTipoVeiculo()->currentIndex())))
            cupom.DefinirTarifa(tarifa.Tarifa());
    }
    cupom.Execute();
    if (cupom.Falhou())
        mensagem(0, tr("IMPRESSÃO"), TCupom::Erro() + QStringLiteral("\n\n") + cupom.Motivo());
}

void TPaginaEntrada::mostraTempoEstimado(const QString &placa)
{
    const int media = EntradaVeiculo(db()).tempoMedio(placa);
    if (media <= 0)
        return;
    const std::array<int, 4> cores = EntradaVeiculo::coresIndicadores(media);
    for (int i = 0; i < 4; ++i)
        m_indicadores[i]->setStyleSheet(QStringLiteral("background: %1;").arg(colorFromWindows(cores[i]).name()));
    m_janela->tmrTempoEstimado()->start();
}

void TPaginaEntrada::apagaIndicadores()
{
    for (QLabel *indicador : std::as_const(m_indicadores))
        indicador->setStyleSheet(
            QStringLiteral("background: %1;").arg(colorFromWindows(EntradaVeiculo::CorApagada).name()));
}

void TPaginaEntrada::entradaBicicleta()
{
    if (!m_janela->txtPlaca()->isEnabled() || !m_janela->cmbTipoVeiculo()->isEnabled()
        || !m_janela->txtDescricao()->isEnabled())
        return;
    QStringList legendas;
    for (int i = 0; i < m_janela->cmbTipoVeiculo()->count(); ++i)
        legendas << m_janela->cmbTipoVeiculo()->itemText(i);
    const int tipo = EntradaVeiculo::tipoBicicleta(legendas);
    if (tipo < 0) {
        mensagem(2, tr("ENTRADA ESPECIAL"),
                 tr("Você deve cadastrar um tipo de veículo com descrição \"BICICLETA\" para usar esta opção."));
        return;
    }
    m_janela->cmbTipoVeiculo()->setCurrentIndex(tipo);
    m_janela->txtPlaca()->setText(
        EntradaVeiculo::placaBicicleta(*QRandomGenerator::global(), QTime::currentTime().second()));
    m_janela->txtDescricao()->setFocus();
}

bool TPaginaEntrada::movimentoParaCancelar()
{
    QListWidget *patio = m_janela->lstPatio();
    if (patio->currentItem())
        return true;
    mensagem(2, tr("SELECIONAR MOVIMENTO"), tr("Selecione na lista do pátio qual movimento quer cancelar."));
    if (patio->count() > 0) {
        patio->setFocus();
        patio->setCurrentRow(0);
    }
    return false;
}

void TPaginaEntrada::cancela()
{
    QListWidgetItem *linha = m_janela->lstPatio()->currentItem();
    if (!linha)
        return;
    const QString placa = linha->data(TPatioDelegate::PlacaRole).toString();
    if (m_janela->ambiente().pergunta(tr("CANCELAR MOVIMENTO"), tr("Deseja mesmo cancelar a entrada do veículo %1?").arg(placa))
        != 6)
        return;
    const TUsuarioAtual &usuario = m_janela->usuario();
    if (!CancelamentoMovimento(db()).cancelar(linha->data(Qt::UserRole).toInt(), usuario.id, usuario.Usuario))
        mensagem(2, tr("CANCELAR MOVIMENTO"), tr("A saída deste veículo já foi registrada em outro guichê."));
    ListarPatio();
}

void TPaginaEntrada::conferencia()
{
    const QList<TListaPatioItem> estadias = PatioOperacoes(db()).conferencia();
    if (estadias.isEmpty()) {
        mensagem(2, tr("CONFERÊNCIA"), tr("Nenhum veículo na PERMANÊNCIA."));
        return;
    }
    if (m_janela->ambiente().pergunta(
            tr("IMPRESSÃO DA CONFERÊNCIA"),
            tr("Aperte ENTER para imprimir o demonstrativo de conferência, para cancelar aperte ESC."))
        != 6)
        return;
    EntradaVeiculo entrada(db());
    TConferencia conferencia;
    conferencia.DefinirConfiguracoes(entrada.configuracoesImpressao());
    conferencia.SetEstadias(estadias);
    conferencia.SetEmissao(entrada.agora());
    conferencia.Execute();
    if (conferencia.Falhou())
        mensagem(0, tr("IMPRESSÃO"), TConferencia::Erro() + QStringLiteral("\n\n") + conferencia.Motivo());
}

void TPaginaEntrada::executaSugestao()
{
    m_janela->tmrSugestao()->stop();
    TTVEdit *descricao = m_janela->txtDescricao();
    if (!m_sugestoesLigadas || !descricao->hasFocus() || !m_janela->conexao() || !m_janela->conexao()->isOpen()) {
        escondeSugestoes();
        return;
    }
    const QStringList palavras =
        SugestoesDescricao(db()).sugerir(descricao->text(), !m_janela->txtPlaca()->text().isEmpty());
    m_lstSugestoes->clear();
    if (palavras.isEmpty()) {
        escondeSugestoes();
        return;
    }
    m_lstSugestoes->addItems(palavras);
    m_lstSugestoes->setFont(descricao->font());
    posicionaControles();
    m_lstSugestoes->show();
    m_lstSugestoes->raise();
}

void TPaginaEntrada::escondeSugestoes()
{
    if (m_lstSugestoes && m_lstSugestoes->isVisible())
        m_lstSugestoes->hide();
}

void TPaginaEntrada::aplicaSugestao(QListWidgetItem *item)
{
    if (!item)
        return;
    TTVEdit *descricao = m_janela->txtDescricao();
    descricao->setText(SugestoesDescricao::aplica(descricao->text(), item->text()));
    escondeSugestoes();
    descricao->setFocus();
    descricao->end(false);
}

void TPaginaEntrada::linhaEscolhida(QListWidgetItem *item)
{
    if (!item)
        return;
    m_janela->txtPlaca()->setText(item->data(TPatioDelegate::PlacaRole).toString());
    entradaOuSaida();
}
