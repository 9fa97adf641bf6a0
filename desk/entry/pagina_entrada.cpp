/*
 * Drives the desk's entry page: it builds the plate, type and description fields, the yard list
 * with its heading and counter, a floating list of description suggestions and four stay
 * indicators, and routes their keys and clicks through one event filter. Enter on the plate or
 * description goes through entradaOuSaida to entra, which has EntradaVeiculo prepare the plate
 * and, until a type is chosen, only proposes type and description; a later pass with a type writes
 * the stay. entra keeps the prepared plate and its TPreparacaoEntrada for the alerts and for
 * imprimeCupom, and m_idsTipos holds the type ids in the combo's order. Messages and questions go
 * through the m_ambiente callbacks, and exits, alerts, labels, statistics and agreement payments
 * leave as signals.
 */
#include "desk/entry/pagina_entrada.h"

#include "common/database_connection.h"
#include "common/text_functions.h"
#include "common/valores_digitados.h"
#include "common/widgets/tv_combo_box.h"
#include "common/widgets/tv_edit.h"
#include "common/widgets/windows_color.h"
#include "desk/entry/alerta_entrada.h"
#include "desk/entry/cancelamento_movimento.h"
#include "desk/entry/conferencia_patio.h"
#include "desk/entry/patio_delegate.h"
#include "desk/entry/patio_operacoes.h"
#include "desk/entry/sugestoes_descricao.h"
#include "desk/printing/cupom.h"
#include "desk/printing/tarifa_cupom.h"
#include "desk/registers/convenios_operacoes.h"
#include "desk/settings/desk_settings.h"
#include "desk/users/usuario_atual.h"

#include <QApplication>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QTime>
#include <QTimer>

namespace {

// The glyphs of the bicycle and entry/exit buttons, drawn so that no symbol font is needed.
QIcon desenhaIcone(bool bicicleta)
{
    // Drawn at 96 by 96 on a transparent background; posicionaControles later sets the size shown
    // on the button.
    QPixmap pixmap(96, 96);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QPen pen(QColor(0x20, 0x20, 0x20), 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    // The bicycle is two wheels and a frame path; otherwise a filled seven-point arrow is drawn
    // with no outline.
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

TPaginaEntrada::TPaginaEntrada(QWidget *janela, QWidget *pagina, QWidget *barraTopo, DatabaseConnection *conexao,
                               const DeskSettings *configuracoes, const TUsuarioAtual *usuario, const Medidas &medidas)
    : QObject(janela), m_pagina(pagina), m_conexao(conexao), m_configuracoes(configuracoes), m_usuario(usuario),
      m_medidas(medidas)
{
    // Registers the label list type with Qt's meta-type system, as the yard lines carry it in a
    // QVariant.
    qRegisterMetaType<QList<TEtiquetaModel>>();
    // Placeholder callbacks until the owner sets real ones: messages are dropped, every question
    // answers 7, and no agreement is chosen. Every caller here acts only on the answer 6, so with
    // the placeholders nothing prints and nothing is cancelled.
    m_ambiente.mensagem = [](int, const QString &, const QString &) {};
    m_ambiente.pergunta = [](const QString &, const QString &) { return 7; };
    m_ambiente.convenioEscolhido = [] { return 0; };

    // The entry row: plate, bicycle, entry/exit, vehicle type, description.
    m_txtPlaca = new TTVEdit(janela);
    m_txtPlaca->setObjectName(QStringLiteral("txtPlaca"));
    m_txtPlaca->setPlaceholder(tr("PLACA"));
    m_txtPlaca->setMaxLength(EntradaVeiculo::TamanhoPlaca);
    m_btnBicicleta = new QPushButton(janela);
    m_btnBicicleta->setObjectName(QStringLiteral("btnBicicleta"));
    m_btnBicicleta->setIcon(desenhaIcone(true));
    m_btnBicicleta->setToolTip(tr("Entrada de bicicleta"));
    m_btnEntradaSaida = new QPushButton(janela);
    m_btnEntradaSaida->setObjectName(QStringLiteral("btnEntradaSaida"));
    m_btnEntradaSaida->setIcon(desenhaIcone(false));
    m_btnEntradaSaida->setToolTip(tr("Entrada ou saída"));
    // The buttons never take focus, so a click leaves the cursor in the field; the filter sees
    // their moves and resizes.
    for (QPushButton *botao : {m_btnBicicleta, m_btnEntradaSaida}) {
        botao->setFocusPolicy(Qt::NoFocus);
        botao->installEventFilter(this);
    }
    connect(m_btnBicicleta, &QPushButton::clicked, this, &TPaginaEntrada::entradaBicicleta);
    m_cmbTipoVeiculo = new TTVComboBox(janela);
    m_cmbTipoVeiculo->setObjectName(QStringLiteral("cmbTipoVeiculo"));
    m_cmbTipoVeiculo->setPlaceholder(tr("TIPO DE VEÍCULO"));
    m_txtDescricao = new TTVEdit(janela);
    m_txtDescricao->setObjectName(QStringLiteral("txtDescricao"));
    m_txtDescricao->setPlaceholder(tr("DESCRIÇÃO"));
    m_txtDescricao->setAllowSpaces(true);
    m_txtDescricao->setMaxLength(EntradaVeiculo::TamanhoDescricao);
    for (QObject *campo : {static_cast<QObject *>(m_txtPlaca), static_cast<QObject *>(m_cmbTipoVeiculo),
                           static_cast<QObject *>(m_txtDescricao)})
        campo->installEventFilter(this);
    // textEdited fires only on typing, not on setText. A trailing space turns suggestions back on.
    // The timer restarts while the text has no space, or ends in a letter or digit and has more
    // than one character: "FIAT " hides the list, "FIAT U" waits for suggestions.
    connect(m_txtDescricao, &QLineEdit::textEdited, this, [this](const QString &texto) {
        const QChar ultimo = texto.isEmpty() ? QChar() : texto.back();
        if (ultimo == u' ')
            m_sugestoesLigadas = true;
        if (!texto.contains(u' ') || (ultimo.isLetterOrNumber() && texto.size() > 1))
            m_tmrSugestao.start();
        else
            escondeSugestoes();
    });

    // The yard list under its heading, in a fixed font so that the columns line up.
    const QFont fixa = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // The heading's column widths match the text of each yard line, which is why both use the
    // fixed font.
    m_lblCabecalho = new QLabel(cabecalhoPatio(), pagina);
    m_lblCabecalho->setObjectName(QStringLiteral("lblCabecalhoPatio"));
    m_lblCabecalho->setFont(fixa);
    m_lstPatio = new QListWidget(pagina);
    m_lstPatio->setObjectName(QStringLiteral("lstPatio"));
    m_lstPatio->setFont(fixa);
    m_lstPatio->setUniformItemSizes(true);
    m_lstPatio->setItemDelegate(new TPatioDelegate(m_medidas.tamanhoFonte, m_lstPatio));
    m_lstPatio->installEventFilter(this);
    // Mouse events reach the list's viewport rather than the list, so the right-click for labels
    // is caught there.
    m_lstPatio->viewport()->installEventFilter(this);
    // A double-click does what Enter does on the list: the stay's plate goes to the exit flow.
    connect(m_lstPatio, &QListWidget::itemDoubleClicked, this, &TPaginaEntrada::linhaEscolhida);

    // Suggestions run half a second after the last key.
    m_tmrSugestao.setInterval(500);
    m_tmrSugestao.setSingleShot(true);
    connect(&m_tmrSugestao, &QTimer::timeout, this, &TPaginaEntrada::executaSugestao);
    // A child of the window, like the description field, so the field's coordinates place the
    // popup directly below it.
    m_lstSugestoes = new QListWidget(janela);
    m_lstSugestoes->setObjectName(QStringLiteral("lstSugestoes"));
    m_lstSugestoes->hide();
    m_lstSugestoes->installEventFilter(this);
    connect(m_lstSugestoes, &QListWidget::itemDoubleClicked, this, &TPaginaEntrada::aplicaSugestao);

    // Shows the number of lines in the yard; ListarPatio sets it and a click asks for statistics.
    m_lblContador = new QLabel(QStringLiteral("0"), pagina);
    m_lblContador->setObjectName(QStringLiteral("lblContador"));
    m_lblContador->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_lblContador->setToolTip(tr("Veículos no pátio"));
    m_lblContador->installEventFilter(this);

    // Four squares on the top bar, named 1 to 4 to match the order of coresIndicadores.
    for (int i = 0; i < 4; ++i) {
        auto *indicador = new QLabel(barraTopo);
        indicador->setObjectName(QStringLiteral("lblTempoEstimado%1").arg(i + 1));
        m_indicadores << indicador;
    }
    apagaIndicadores();
    // Single shot: four seconds after mostraTempoEstimado the indicators go back to grey.
    m_tmrTempoEstimado.setInterval(4000);
    m_tmrTempoEstimado.setSingleShot(true);
    connect(&m_tmrTempoEstimado, &QTimer::timeout, this, &TPaginaEntrada::apagaIndicadores);
}

// Assumes a connection object; callers that may run without one check conectado first.
QSqlDatabase TPaginaEntrada::db() const { return m_conexao->database(); }

bool TPaginaEntrada::conectado() const { return m_conexao && m_conexao->isOpen(); }

void TPaginaEntrada::mensagem(int tipo, const QString &titulo, const QString &texto)
{
    m_ambiente.mensagem(tipo, titulo, texto);
}

// A null page counts as hidden.
bool TPaginaEntrada::paginaVisivel() const { return m_pagina && !m_pagina->isHidden(); }

QString TPaginaEntrada::cabecalhoPatio() const
{
    // Pads each title to its column: two spaces, "Cupom" to 9, "Entrada" to 11, "Placa" to 16,
    // then the description.
    return QStringLiteral("  ") + PreencheDireita(tr("Cupom"), ' ', 9) + PreencheDireita(tr("Entrada"), ' ', 11)
         + PreencheDireita(tr("Placa"), ' ', 16) + tr("Descrição");
}

void TPaginaEntrada::Posiciona(int largura, int alturaLista)
{
    // The heading takes one fixed-font line plus 4 pixels and the list gets the rest of
    // alturaLista below it.
    const int cabecalho = QFontMetrics(m_lstPatio->font()).height() + 4;
    m_lblCabecalho->setGeometry(0, 0, largura, cabecalho);
    m_lstPatio->setGeometry(0, cabecalho, largura, alturaLista - cabecalho);
}

int TPaginaEntrada::posicionaIndicadores(const QRect &vizinho)
{
    // Squares a third of the neighbour's height, at least 6, with a gap of a third of the side: a
    // height of 30 gives side 10, step 13, and the four start 52 pixels left of the neighbour. The
    // left edge is returned to the caller.
    const int lado = std::max(vizinho.height() / 3, 6);
    const int passo = lado + lado / 3;
    const int esquerda = vizinho.x() - 4 * passo;
    int x = esquerda;
    for (QLabel *indicador : std::as_const(m_indicadores)) {
        indicador->setGeometry(x, vizinho.y() + (vizinho.height() - lado) / 2, lado, lado);
        x += passo;
    }
    return esquerda;
}

void TPaginaEntrada::posicionaControles()
{
    // The window lays the entry row and the list out; what hangs on them follows.
    if (!m_lstSugestoes || !m_lblContador)
        return;
    // Row height is a font line plus 6, at least 20, and between 1 and 10 rows are shown: three
    // suggestions at 20 pixels make the popup 64 pixels high.
    const int altura = std::max(QFontMetrics(m_lstSugestoes->font()).height() + 6, 20);
    const int linhas = std::clamp(m_lstSugestoes->count(), 1, 10);
    m_lstSugestoes->setGeometry(m_txtDescricao->x(), m_txtDescricao->geometry().bottom() + 1, m_txtDescricao->width(),
                                altura * linhas + 4);

    const int largura = m_medidas.larguraColuna;
    m_lblContador->setFont(m_lstPatio->font());
    // The counter sits at the right end of the list, one column wide, in the heading's height
    // above it (at least 1 pixel).
    m_lblContador->setGeometry(m_lstPatio->geometry().right() + 1 - largura, 0, largura, std::max(m_lstPatio->y(), 1));

    for (QPushButton *botao : {m_btnBicicleta, m_btnEntradaSaida}) {
        // The icon fills 70% of the button's shorter side.
        const int icone = std::min(botao->width(), botao->height()) * 7 / 10;
        botao->setIconSize(QSize(icone, icone));
    }
}

bool TPaginaEntrada::eventFilter(QObject *watched, QEvent *event)
{
    // Any watched widget moving or resizing re-places what hangs on it; returning false lets the
    // widget handle the event as usual.
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize) {
        posicionaControles();
        return false;
    }
    // A right-click on the yard list asks for labels and is consumed, so the list does not act on
    // it.
    if (watched == m_lstPatio->viewport() && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(event)->button() == Qt::RightButton) {
        emit etiquetasSolicitadas();
        return true;
    }
    if (watched == m_lblContador && event->type() == QEvent::MouseButtonRelease) {
        emit estatisticasSolicitadas();
        return true;
    }
    TTVEdit *descricao = m_txtDescricao;
    // Focus entering an empty description starts the timer, so suggestions can appear before any
    // key.
    if (watched == descricao && event->type() == QEvent::FocusIn && descricao->text().isEmpty())
        m_tmrSugestao.start();
    // On focus out the check is deferred to the next event loop pass, when focus has settled; the
    // popup hides only if neither it nor the description holds focus.
    if (watched == descricao && event->type() == QEvent::FocusOut && !m_lstSugestoes->hasFocus())
        QTimer::singleShot(0, this, [this] {
            if (!m_lstSugestoes->hasFocus() && !m_txtDescricao->hasFocus())
                escondeSugestoes();
        });
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto *tecla = static_cast<QKeyEvent *>(event);
    // Shift or Ctrl with Enter does not count as Enter.
    const bool enter = (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter)
                    && !(tecla->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier));
    if (watched == m_txtPlaca && enter) {
        entradaOuSaida();
        return true;
    }
    if (watched == m_cmbTipoVeiculo && enter) {
        descricao->setFocus();
        return true;
    }
    if (watched == descricao) {
        if (enter) {
            m_tmrSugestao.stop();
            escondeSugestoes();
            entradaOuSaida();
            return true;
        }
        // Down moves into a visible, non-empty popup at its first row instead of moving the
        // cursor.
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
        // Down on the last suggestion wraps to the first.
        if (tecla->key() == Qt::Key_Down && linha == m_lstSugestoes->count() - 1) {
            m_lstSugestoes->setCurrentRow(0);
            return true;
        }
        // Up on the first row, or with none current, returns to the description with the cursor at
        // the end.
        if (tecla->key() == Qt::Key_Up && linha <= 0) {
            descricao->setFocus();
            descricao->end(false);
            return true;
        }
        return false;
    }
    if (watched == m_lstPatio && enter) {
        linhaEscolhida(m_lstPatio->currentItem());
        return true;
    }
    return false;
}

void TPaginaEntrada::ListarTiposVeiculos()
{
    TTVComboBox *box = m_cmbTipoVeiculo;
    // Cleared first, so without a connection the combo and m_idsTipos are left empty.
    box->clear();
    m_idsTipos.clear();
    if (!conectado())
        return;
    for (const auto &[id, descricao] : EntradaVeiculo(db()).tiposVeiculos()) {
        m_idsTipos << id;
        // Captions are numbered from 1 in list order, as in "1-CARRO", while m_idsTipos keeps the
        // real id at the same index.
        box->addItem(QString::number(m_idsTipos.size()) + QLatin1Char('-') + descricao);
    }
    const int altura = std::max(m_medidas.alturaLinha - 6, 12);
    for (int i = 0; i < box->count(); ++i)
        box->setItemData(i, QSize(0, altura), Qt::SizeHintRole);
    box->limpa();
}

void TPaginaEntrada::ListarPatio()
{
    if (!conectado())
        return;
    // Taken once before listing: every line confirmed below carries this stamp, and the clean-up
    // compares against it.
    const QDateTime momento = QDateTime::currentDateTime();
    const QList<TListaPatioItem> itens = PatioOperacoes(db()).listar(m_configuracoes->permanenciaOrdem);
    QListWidget *patio = m_lstPatio;
    const int altura = std::max(QFontMetrics(patio->font()).height() + 20, m_medidas.tamanhoFonte + 22);
    for (qsizetype i = 0; i < itens.size(); ++i) {
        const TListaPatioItem &item = itens.at(i);
        // Lines are reused by position, line i taking item i, and new ones are created only past
        // the current count.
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
    m_tmrSugestao.stop();
    escondeSugestoes();
    m_txtPlaca->clear();
    m_cmbTipoVeiculo->limpa();
    m_txtDescricao->clear();
    m_sugestoesLigadas = true;
    // Forgetting the prepared plate makes the next entry of any plate show its alerts again.
    m_placaPreparada.clear();
    m_preparacao = TPreparacaoEntrada();
    habilitaCampos(true);
    m_tmrTempoEstimado.stop();
    apagaIndicadores();
}

void TPaginaEntrada::focaPlaca() { m_txtPlaca->setFocus(); }

void TPaginaEntrada::focaPatio()
{
    m_lstPatio->setFocus();
    if (m_lstPatio->count() > 0)
        m_lstPatio->setCurrentRow(0);
}

int TPaginaEntrada::idSelecionado() const
{
    const QListWidgetItem *linha = m_lstPatio->currentItem();
    // 0 with no current line.
    return linha ? linha->data(Qt::UserRole).toInt() : 0;
}

bool TPaginaEntrada::sugestoesAbertas() const { return m_lstSugestoes->isVisible(); }

void TPaginaEntrada::fechaSugestoes()
{
    // Unlike escondeSugestoes, this also stops a pending suggestion run and puts focus back on the
    // description.
    m_tmrSugestao.stop();
    m_lstSugestoes->hide();
    m_txtDescricao->setFocus();
}

void TPaginaEntrada::habilitaCampos(bool habilitar)
{
    m_txtPlaca->setEnabled(habilitar);
    m_cmbTipoVeiculo->setEnabled(habilitar);
    m_txtDescricao->setEnabled(habilitar);
}

void TPaginaEntrada::entradaOuSaida(bool botao)
{
    // From the button, the fields are locked while the entry runs and re-enabled below or on
    // refusal.
    if (botao) {
        m_tmrSugestao.stop();
        escondeSugestoes();
        habilitaCampos(false);
    }
    const QString placa = ValoresDigitados::placaGravada(m_txtPlaca->text());
    if (!EntradaVeiculo::placaAceita(placa)) {
        habilitaCampos(true);
        if (botao)
            mensagem(2, tr("FALTA DADOS"), tr("Você deve digitar a PLACA do veículo."));
        else
            mensagem(2, tr("DADOS INCORRETOS"), tr("Digite corretamente a PLACA do veículo."));
        m_txtPlaca->setFocus();
        return;
    }
    // The field shows the plate as it will be stored.
    m_txtPlaca->setText(placa);
    entra(placa);
    // When entra leaves the page hidden the fields are left as they are.
    if (paginaVisivel() && !m_txtPlaca->isEnabled())
        habilitaCampos(true);
}

void TPaginaEntrada::entra(const QString &placa)
{
    EntradaVeiculo entrada(db());
    const TPreparacaoEntrada preparacao = entrada.preparar(placa);
    // An open stay sends the plate to the exit and nothing is written.
    if (preparacao.IdMovimentoAberto > 0) {
        habilitaCampos(true);
        emit saidaSolicitada(placa);
        return;
    }
    // The alerts once per plate, not again on the Enter that completes the entry.
    if (placa != m_placaPreparada) {
        const QString alerta = AlertaEntrada::mensalista(preparacao) + AlertaEntrada::anotacao(preparacao);
        if (!alerta.isEmpty())
            emit alertaSolicitado(alerta);
    }
    m_placaPreparada = placa;
    m_preparacao = preparacao;
    habilitaCampos(true);
    // A blocking note puts focus back on the plate and writes nothing, whatever was typed.
    if (preparacao.ImpedirEntrada) {
        m_txtPlaca->setFocus();
        return;
    }

    TTVComboBox *box = m_cmbTipoVeiculo;
    TTVEdit *descricao = m_txtDescricao;
    // No type chosen means this pass only prepares: it proposes values and returns, and the stay
    // is written on a later pass.
    if (box->currentIndex() < 0) {
        const int padrao = m_idsTipos.indexOf(preparacao.IdTipoPadrao);
        // The proposed type must still be in the loaded list; a deactivated default falls through
        // to the other branches.
        if (preparacao.IdTipoPadrao > 0 && padrao >= 0) {
            box->setCurrentIndex(padrao);
            if (descricao->text().isEmpty())
                descricao->setText(preparacao.DescricaoPadrao.left(EntradaVeiculo::TamanhoDescricao));
            // With a proposed description suggestions stay off until the operator types a space.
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
    // value() gives 0 for an index outside the list, which gravar refuses as FaltaTipo.
    dados.IdTipoVeiculo = m_idsTipos.value(box->currentIndex());
    dados.Descricao = descricao->text();
    dados.DescricaoOpcional = m_configuracoes->descricaoOpcional;
    std::optional<TConvenio> prePago;
    // Only an agreement that loads and is marked PrePago is kept; anything else leaves prePago
    // empty.
    if (m_ambiente.convenioEscolhido() > 0) {
        prePago = ConveniosOperacoes(db()).ler(m_ambiente.convenioEscolhido());
        if (prePago && !prePago->PrePago)
            prePago.reset();
    }
    // gravar checks the open stay again under its lock, so a plate entered by another desk after
    // preparar ends as EmAberto and goes to the exit.
    const TResultadoEntrada r = entrada.gravar(dados);
    switch (r.situacao) {
    case TResultadoEntrada::EmAberto:
        emit saidaSolicitada(placa);
        return;
    case TResultadoEntrada::PlacaInvalida:
    case TResultadoEntrada::NumeracaoEsgotada:
        mensagem(2, EntradaVeiculo::titulo(r.situacao), EntradaVeiculo::texto(r.situacao));
        m_txtPlaca->setFocus();
        return;
    case TResultadoEntrada::FaltaTipo:
        mensagem(2, EntradaVeiculo::titulo(r.situacao), EntradaVeiculo::texto(r.situacao));
        box->setFocus();
        return;
    case TResultadoEntrada::TipoInativo: {
        mensagem(2, EntradaVeiculo::titulo(r.situacao), EntradaVeiculo::texto(r.situacao));
        // Reloads the list so the deactivated type is no longer offered.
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

    // Subscribers get no ticket when the setting says so; for everyone else only the answer 6
    // prints.
    const bool semCupom = preparacao.Mensalista.Id > 0 && m_configuracoes->mensalistaNaoImprimirTicket;
    // Enter prints, as the question tells the operator; Esc leaves the stay without a ticket.
    if (!semCupom
        && m_ambiente.pergunta(tr("IMPRESSÃO DO CUPOM"), tr("Aperte ENTER para imprimir o cupom, para cancelar aperte ESC."),
                               T_Pergunta::Sim)
               == 6)
        imprimeCupom(r, prePago);

    // Sent once the stay is written, whether or not a ticket was printed.
    emit entradaGravada();
    if (prePago) {
        // The payment of a prepaid agreement follows the entry; the checkout takes it.
        emit convenioPrePagoSolicitado(*prePago, r.IdMovimento, r.Placa);
    } else {
        emit voltaAoInicioSolicitada();
    }
    mostraTempoEstimado(placa);
}

void TPaginaEntrada::imprimeCupom(const TResultadoEntrada &r, const std::optional<TConvenio> &prePago)
{
    const DeskSettings &c = *m_configuracoes;
    EntradaVeiculo entrada(db());
    TCupom cupom;
    cupom.DefinirConfiguracoes(entrada.configuracoesImpressao());
    cupom.SetDuasVias(c.imprimirCupomDuasVias);
    // Uses the note and debt flags that entra stored before writing, from the same preparation.
    if (m_preparacao.ImprimirAnotacao)
        cupom.SetMensagem(m_preparacao.Anotacao);
    cupom.SetNumeroCupom(r.NumeroCupom);
    cupom.SetPlaca(r.Placa);
    cupom.SetTipoVeiculo(r.DescricaoTipo);
    cupom.SetDescricao(r.Descricao);
    cupom.SetEntrada(r.Entrada);
    // The barcode carries the plate when enabled, and an empty string otherwise.
    cupom.SetCodigoBarras(c.imprimirCodigoBarrasTicket ? r.Placa : QString());
    if (prePago) {
        cupom.SetPrePagoMinutos(prePago->Minutos);
        cupom.SetPrePagoValor(prePago->Valor);
    }
    if (m_preparacao.ImprimirInadimplencia && !c.mensagemInadimplente.isEmpty())
        cupom.AdicionarLinha(c.mensagemInadimplente);
    if (c.imprimirValoresTicket) {
        TTarifaCupom tarifa(db());
        // The tariff is the one for the type still selected in the combo.
        if (tarifa.Carrega(m_idsTipos.value(m_cmbTipoVeiculo->currentIndex())))
            cupom.DefinirTarifa(tarifa.Tarifa());
    }
    cupom.Execute();
    // A failed print only shows a message; the stay stays written.
    if (cupom.Falhou())
        mensagem(0, tr("IMPRESSÃO"), TCupom::Erro() + QStringLiteral("\n\n") + cupom.Motivo());
}

void TPaginaEntrada::mostraTempoEstimado(const QString &placa)
{
    const int media = EntradaVeiculo(db()).tempoMedio(placa);
    // With no closed stays the average is 0 and the indicators are left as they are.
    if (media <= 0)
        return;
    const std::array<int, 4> cores = EntradaVeiculo::coresIndicadores(media);
    for (int i = 0; i < 4; ++i)
        m_indicadores[i]->setStyleSheet(QStringLiteral("background: %1;").arg(colorFromWindows(cores[i]).name()));
    // Restarting the timer greys the indicators four seconds after this call.
    m_tmrTempoEstimado.start();
}

void TPaginaEntrada::apagaIndicadores()
{
    for (QLabel *indicador : std::as_const(m_indicadores))
        indicador->setStyleSheet(
            QStringLiteral("background: %1;").arg(colorFromWindows(EntradaVeiculo::CorApagada).name()));
}

void TPaginaEntrada::entradaBicicleta()
{
    // Ignored while the fields are locked by an entry in progress.
    if (!m_txtPlaca->isEnabled() || !m_cmbTipoVeiculo->isEnabled()
        || !m_txtDescricao->isEnabled())
        return;
    QStringList legendas;
    for (int i = 0; i < m_cmbTipoVeiculo->count(); ++i)
        legendas << m_cmbTipoVeiculo->itemText(i);
    // The type is found by caption, so the caption must contain "BICICLETA".
    const int tipo = EntradaVeiculo::tipoBicicleta(legendas);
    if (tipo < 0) {
        mensagem(2, tr("ENTRADA ESPECIAL"),
                 tr("Você deve cadastrar um tipo de veículo com descrição \"BICICLETA\" para usar esta opção."));
        return;
    }
    m_cmbTipoVeiculo->setCurrentIndex(tipo);
    // Only fills the fields; the stay is written on the next Enter from the description.
    m_txtPlaca->setText(
        EntradaVeiculo::placaBicicleta(*QRandomGenerator::global(), QTime::currentTime().second()));
    m_txtDescricao->setFocus();
}

bool TPaginaEntrada::movimentoParaCancelar()
{
    QListWidget *patio = m_lstPatio;
    // A current line is enough; its id is read by the caller.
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
    QListWidgetItem *linha = m_lstPatio->currentItem();
    if (!linha)
        return;
    const QString placa = linha->data(TPatioDelegate::PlacaRole).toString();
    if (m_ambiente.pergunta(tr("CANCELAR MOVIMENTO"), tr("Deseja mesmo cancelar a entrada do veículo %1?").arg(placa))
        != 6)
        return;
    const TUsuarioAtual &usuario = *m_usuario;
    // The stay is cancelled with the current user's id and name; false shows that its exit was
    // recorded elsewhere.
    if (!CancelamentoMovimento(db()).cancelar(linha->data(Qt::UserRole).toInt(), usuario.id, usuario.Usuario))
        mensagem(2, tr("CANCELAR MOVIMENTO"), tr("A saída deste veículo já foi registrada em outro guichê."));
    // Refreshed in both cases, so the list drops the stay either way.
    ListarPatio();
}

void TPaginaEntrada::conferencia()
{
    const QList<TListaPatioItem> estadias = PatioOperacoes(db()).conferencia();
    // No open stay means nothing to print, and no question is asked.
    if (estadias.isEmpty()) {
        mensagem(2, tr("CONFERÊNCIA"), tr("Nenhum veículo na PERMANÊNCIA."));
        return;
    }
    if (m_ambiente.pergunta(
            tr("IMPRESSÃO DA CONFERÊNCIA"),
            tr("Aperte ENTER para imprimir o demonstrativo de conferência, para cancelar aperte ESC."), T_Pergunta::Sim)
        != 6)
        return;
    EntradaVeiculo entrada(db());
    TConferencia conferencia;
    conferencia.DefinirConfiguracoes(entrada.configuracoesImpressao());
    conferencia.SetEstadias(estadias);
    // The printout is stamped with the server's clock.
    conferencia.SetEmissao(entrada.agora());
    conferencia.Execute();
    if (conferencia.Falhou())
        mensagem(0, tr("IMPRESSÃO"), TConferencia::Erro() + QStringLiteral("\n\n") + conferencia.Motivo());
}

void TPaginaEntrada::executaSugestao()
{
    m_tmrSugestao.stop();
    TTVEdit *descricao = m_txtDescricao;
    // Runs only while suggestions are on and the description has focus; otherwise the popup is
    // hidden.
    if (!m_sugestoesLigadas || !descricao->hasFocus() || !conectado()) {
        escondeSugestoes();
        return;
    }
    const QStringList palavras =
        SugestoesDescricao(db()).sugerir(descricao->text(), !m_txtPlaca->text().isEmpty());
    m_lstSugestoes->clear();
    if (palavras.isEmpty()) {
        escondeSugestoes();
        return;
    }
    m_lstSugestoes->addItems(palavras);
    m_lstSugestoes->setFont(descricao->font());
    // The row count changed, so the popup is resized before it is shown.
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
    // currentItem may be null when nothing is selected.
    if (!item)
        return;
    TTVEdit *descricao = m_txtDescricao;
    descricao->setText(SugestoesDescricao::aplica(descricao->text(), item->text()));
    escondeSugestoes();
    descricao->setFocus();
    descricao->end(false);
}

void TPaginaEntrada::linhaEscolhida(QListWidgetItem *item)
{
    if (!item)
        return;
    m_txtPlaca->setText(item->data(TPatioDelegate::PlacaRole).toString());
    // Goes through the usual flow: for a yard line the plate has an open stay, so it ends at the
    // exit.
    entradaOuSaida();
}
