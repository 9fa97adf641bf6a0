/*
 * Implements the agreements window, where radio buttons choose one of three kinds, each kind with
 * its own field panel. mostraConvenio() is the single place that fills the fields, checks the
 * radio, shows the kind's panel and enables the fields that belong to it. leTela() reads the
 * screen back into a TConvenio. Choosing a kind reads the screen, applies the kind and redisplays
 * it. The prepaid box forces the payer to the customer. m_convenios is the cached list behind the
 * frame's rows and is reloaded after each save.
 */
#include "desk/registers/frm_convenios.h"

#include "common/database_connection.h"
#include "common/validacao_cadastro.h"
#include "desk/registers/campo_moeda.h"
#include "desk/registers/convenios_operacoes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {

// Kind keys. They are stored in Tipo, are the keys of m_radios and m_paineis, and end the widget
// names "rad…" and "pnl…".
const QString Minutos = QStringLiteral("MINUTOS");
const QString Percentual = QStringLiteral("DESCONTO_PERCENTUAL");
const QString Valor = QStringLiteral("DESCONTO_VALOR");

// A row of captions and fields on its own panel.
QWidget *painel(QWidget *pai, const QList<QWidget *> &partes)
{
    auto *p = new QWidget(pai);
    auto *linha = new QHBoxLayout(p);
    // No margins, and a stretch at the end, so each row sits flush left inside the form area.
    linha->setContentsMargins(0, 0, 0, 0);
    for (QWidget *parte : partes)
        linha->addWidget(parte);
    linha->addStretch();
    return p;
}

} // namespace

TFrmConvenios::TFrmConvenios(DatabaseConnection *conexao, QWidget *parent)
    : TFrmCadastro(tr("  CONVÊNIOS"), parent), m_conexao(conexao), m_txtDescricao(new QLineEdit(this)),
      m_cmbCobranca(new QComboBox(this)), m_txtValor(new TCampoMoeda(this)), m_txtMinutos(CampoNumero(9, this)),
      m_chkPrePago(new QCheckBox(tr("Pré-pago (pagamento na entrada do veículo)"), this)),
      m_txtDescontoPercentual(CampoNumero(3, this)), m_txtDescontoValor(new TCampoMoeda(this)),
      m_lblPercentual(new QLabel(tr("% "), this))
{
    setObjectName(QStringLiteral("FrmConvenios"));
    m_txtDescricao->setObjectName(QStringLiteral("Descricao"));
    m_txtDescricao->setMaxLength(60);
    m_cmbCobranca->setObjectName(QStringLiteral("Cobranca"));
    m_cmbCobranca->addItem(tr("CLIENTE"), QStringLiteral("CLIENTE"));
    m_cmbCobranca->addItem(tr("CONVENIADO"), QStringLiteral("CONVENIADO"));
    m_txtValor->setObjectName(QStringLiteral("Valor"));
    m_txtValor->setMaximumWidth(110);
    m_txtMinutos->setObjectName(QStringLiteral("Minutos"));
    m_chkPrePago->setObjectName(QStringLiteral("PrePago"));
    m_txtDescontoPercentual->setObjectName(QStringLiteral("DescontoPercentual"));
    m_txtDescontoValor->setObjectName(QStringLiteral("DescontoValor"));
    m_txtDescontoValor->setMaximumWidth(110);

    // This array fixes the order of the radios and panels. The hashes have no order, so the panels
    // are added by walking this array again further down.
    const std::pair<QString, QString> tipos[] = {
        {Minutos, tr("Por tempo")}, {Percentual, tr("Desconto percentual")}, {Valor, tr("Desconto em valor")}};
    auto *radios = new QHBoxLayout;
    for (const auto &[tipo, legenda] : tipos) {
        auto *radio = new QRadioButton(legenda, this);
        radio->setObjectName(QStringLiteral("rad") + tipo);
        m_radios.insert(tipo, radio);
        radios->addWidget(radio);
        // Connected to clicked rather than toggled, so it fires only on a user click and not on
        // setChecked(). The key is captured by copy.
        connect(radio, &QRadioButton::clicked, this, [this, tipo = tipo] { tipoEscolhido(tipo); });
    }
    radios->addStretch();

    auto *porTempo = new QWidget(this);
    auto *linhasTempo = new QVBoxLayout(porTempo);
    linhasTempo->setContentsMargins(0, 0, 0, 0);
    linhasTempo->addWidget(painel(porTempo, {new QLabel(tr("Quem paga?"), porTempo), m_cmbCobranca}));
    linhasTempo->addWidget(painel(porTempo, {new QLabel(tr("Valor de:"), porTempo), m_txtValor,
                                             new QLabel(tr("para"), porTempo), m_txtMinutos,
                                             new QLabel(tr("minutos"), porTempo)}));
    linhasTempo->addWidget(m_chkPrePago);
    m_paineis.insert(Minutos, porTempo);
    // The percentage and value panels are single rows. The time panel stacks the payer, the price
    // for minutes and the prepaid box.
    m_paineis.insert(Percentual, painel(this, {new QLabel(tr("Desconto de"), this), m_txtDescontoPercentual,
                                               m_lblPercentual, new QLabel(tr("sobre o total"), this)}));
    m_paineis.insert(Valor, painel(this, {new QLabel(tr("Desconto de"), this), m_txtDescontoValor,
                                          new QLabel(tr("sobre o total"), this)}));
    for (auto it = m_paineis.cbegin(); it != m_paineis.cend(); ++it)
        it.value()->setObjectName(QStringLiteral("pnl") + it.key());

    areaCampos()->addWidget(painel(this, {new QLabel(tr("Descrição"), this), m_txtDescricao}));
    areaCampos()->addLayout(radios);
    for (const auto &[tipo, legenda] : tipos)
        areaCampos()->addWidget(m_paineis.value(tipo));
    areaCampos()->addStretch();

    connect(m_txtDescricao, &QLineEdit::textChanged, this, &TFrmConvenios::campoAlterado);
    // The cast gives the money fields and the plain line edits one common type in the list.
    for (QLineEdit *edit : {static_cast<QLineEdit *>(m_txtValor), m_txtMinutos, m_txtDescontoPercentual,
                            static_cast<QLineEdit *>(m_txtDescontoValor)})
        connect(edit, &QLineEdit::textChanged, this, &TFrmConvenios::campoAlterado);
    connect(m_cmbCobranca, &QComboBox::currentIndexChanged, this, &TFrmConvenios::campoAlterado);
    // The prepaid box has its own handler, because it also sets and locks the payer.
    connect(m_chkPrePago, &QCheckBox::toggled, this, &TFrmConvenios::prePagoAlterado);
    m_lblPercentual->setObjectName(QStringLiteral("lblPercentual"));
    // The "%" caption is watched so that a click on it can move the focus (see eventFilter).
    m_lblPercentual->installEventFilter(this);
    instalaEnter();
    resize(760, 360);
}

QWidget *TFrmConvenios::campo(const QString &coluna) const
{
    // The kind is held by no single widget, so the column "Tipo" maps to the "Por tempo" radio.
    if (coluna == QLatin1String("Tipo"))
        return m_radios.value(Minutos);
    return findChild<QWidget *>(coluna);
}

QString TFrmConvenios::textoLinha(int linha) const { return m_convenios.at(linha).Descricao; }

void TFrmConvenios::carrega() { m_convenios = ConveniosOperacoes(m_conexao->database()).listar(); }

void TFrmConvenios::mostra(int linha) { mostraConvenio(m_convenios.at(linha), true); }

void TFrmConvenios::mostraNovo()
{
    // A new agreement has no kind yet: no panel until one is chosen.
    mostraConvenio(TConvenio{}, false);
}

void TFrmConvenios::mostraConvenio(const TConvenio &c, bool marcaTipo)
{
    preenchendo([&] {
        m_txtDescricao->setText(c.Descricao);
        // Any payer other than "CONVENIADO", including an empty one, shows as CLIENTE at index 0.
        m_cmbCobranca->setCurrentIndex(c.Cobranca == QLatin1String("CONVENIADO") ? 1 : 0);
        m_txtValor->setValor(c.Valor);
        m_txtMinutos->setText(QString::number(c.Minutos));
        m_chkPrePago->setChecked(c.PrePago);
        m_txtDescontoPercentual->setText(QString::number(c.DescontoPercentual));
        m_txtDescontoValor->setValor(c.DescontoValor);
        // An empty or unknown kind counts as by-time for the enabling below. When marcaTipo is
        // false, though, no radio is checked and no panel is shown.
        const QString tipo = c.Tipo == Percentual || c.Tipo == Valor ? c.Tipo : Minutos;
        for (auto it = m_radios.cbegin(); it != m_radios.cend(); ++it) {
            // Auto-exclusive is turned off for a moment because Qt will not uncheck an
            // auto-exclusive button that is checked. Without it a new agreement could not clear
            // every radio.
            it.value()->setAutoExclusive(false);
            it.value()->setChecked(marcaTipo && it.key() == tipo);
            it.value()->setAutoExclusive(true);
            m_paineis.value(it.key())->setVisible(marcaTipo && it.key() == tipo);
        }
        const bool porTempo = tipo == Minutos;
        // The payer stays locked while the agreement is prepaid.
        m_cmbCobranca->setEnabled(porTempo && !c.PrePago);
        m_txtValor->setEnabled(porTempo);
        m_txtMinutos->setEnabled(porTempo);
        m_chkPrePago->setEnabled(porTempo);
        m_txtDescontoPercentual->setEnabled(tipo == Percentual);
        m_txtDescontoValor->setEnabled(tipo == Valor);
    });
}

std::optional<TFalhaCadastro> TFrmConvenios::leTela(TConvenio &c) const
{
    c.Descricao = m_txtDescricao->text();
    // When no radio is checked, Tipo keeps the value the agreement already had.
    for (auto it = m_radios.cbegin(); it != m_radios.cend(); ++it)
        if (it.value()->isChecked())
            c.Tipo = it.key();
    c.Cobranca = m_cmbCobranca->currentData().toString();
    c.PrePago = m_chkPrePago->isChecked();
    // A field that is not a number reads as 0.
    c.Minutos = m_txtMinutos->text().toInt();
    c.DescontoPercentual = m_txtDescontoPercentual->text().toInt();
    // The amounts are read last. The first one that cannot be read returns a failure that names
    // its caption and field. The fields before it have already been written into c.
    const std::pair<TCampoMoeda *, Money *> valores[] = {{m_txtValor, &c.Valor}, {m_txtDescontoValor, &c.DescontoValor}};
    for (const auto &[campo, destino] : valores) {
        const std::optional<Money> valor = campo->valor();
        if (!valor)
            return ValidacaoCadastro::valorInvalido(campo == m_txtValor ? tr("Valor de:") : tr("Desconto em valor"),
                                                    campo->objectName());
        *destino = *valor;
    }
    return std::nullopt;
}

void TFrmConvenios::tipoEscolhido(const QString &tipo)
{
    // Skipped while the screen is being filled, so only a user's choice counts as a change.
    if (preenchendo())
        return;
    campoAlterado();
    TConvenio c;
    // The screen is read into a blank agreement only to carry the typed values into the redisplay.
    // Its id is not used.
    leTela(c); // an amount that cannot be read is cleared by the choice or refused at the save
    c.aplicaTipo(tipo);
    mostraConvenio(c, true);
    // With "Por tempo" the focus goes to the payer, unless prepaid has locked it. Then it goes to
    // the value.
    if (tipo == Minutos)
        focaCampo(m_cmbCobranca->isEnabled() ? static_cast<QWidget *>(m_cmbCobranca) : m_txtValor);
    else if (tipo == Percentual)
        focaCampo(m_txtDescontoPercentual);
    else
        focaCampo(m_txtDescontoValor);
}

void TFrmConvenios::prePagoAlterado(bool marcado)
{
    if (preenchendo())
        return;
    campoAlterado();
    // A prepaid agreement is paid by the driver at the entry.
    if (marcado)
        m_cmbCobranca->setCurrentIndex(0);
    m_cmbCobranca->setEnabled(!marcado);
}

std::optional<TFalhaCadastro> TFrmConvenios::grava(bool novo, int *linhaGravada)
{
    TConvenio c = novo || linhaAtual() < 0 ? TConvenio{} : m_convenios.at(linhaAtual());
    // Unreadable amounts are refused before anything reaches the database.
    if (auto falha = leTela(c))
        return falha;
    if (auto falha = ConveniosOperacoes(m_conexao->database()).gravar(c))
        return falha;
    // The list is reloaded and the saved agreement is found again by its id, so that the frame can
    // select its new row.
    carrega();
    *linhaGravada = posicaoDoId(m_convenios, c.id);
    return std::nullopt;
}

bool TFrmConvenios::exclui(int linha)
{
    const TConvenio &c = m_convenios.at(linha);
    // No rights check here. The window offers deletion to everyone who can open it.
    if (!confirmaExclusao(c.Descricao))
        return false;
    ConveniosOperacoes(m_conexao->database()).excluir(c.id);
    return true;
}

bool TFrmConvenios::eventFilter(QObject *watched, QEvent *event)
{
    // A click on the "%" sign is taken for the percentage beside it.
    if (watched == m_lblPercentual && event->type() == QEvent::MouseButtonPress && m_txtDescontoPercentual->isEnabled())
        focaCampo(m_txtDescontoPercentual);
    return TFrmCadastro::eventFilter(watched, event);
}

QList<QWidget *> TFrmConvenios::ordemEnter() const
{
    // The Enter path covers the fields of every kind. Each field appears once in the list.
    return {m_txtDescricao, m_cmbCobranca, m_txtValor, m_txtMinutos, m_chkPrePago, m_txtDescontoPercentual,
            m_txtDescontoValor};
}
