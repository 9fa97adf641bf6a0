/*
 * Maintains monthly subscribers in a frameless dialog with four stacked panels: the record form, a
 * searchable list, the record's payment postings and its vehicles. Each showing reloads plans,
 * vehicle types and the active list, then shows the first subscriber. abrir loads a record into
 * m_registro, and mostrar copies it into the widgets and refreshes both child grids. m_editando,
 * m_editandoLancamento and m_editandoVeiculo track unsaved work for the record, a posting and a
 * vehicle. m_mostrando silences change signals raised while the code fills widgets, and
 * atualizaBotoes derives every button's state from these flags.
 */
#include "desk/subscribers/frm_mensalistas.h"

#include "common/caracteres_armazenaveis.h"
#include "common/database_connection.h"
#include "common/translation.h"
#include "common/validacao_cadastro.h"
#include "common/valores_digitados.h"
#include "common/widgets/mensagem.h"
#include "common/widgets/pergunta.h"
#include "common/widgets/tv_edit.h"
#include "common/widgets/window_behaviour.h"
#include "common/widgets/windows_color.h"
#include "common/widgets/enter_avanca.h"
#include "desk/subscribers/botoes_cadastro.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QStackedWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <tuple>

namespace {

// In a Qt input mask, 9 is a digit position and the character after the semicolon fills positions
// not yet typed.
const QString kMascaraData = QStringLiteral("99/99/9999;_");

// A date typed through the mask: entering the field puts the cursor on its first digit, so
// that typing fills it from the start, or selects a date already there.
class TCampoData : public QLineEdit
{
public:
    explicit TCampoData(QWidget *pai) : QLineEdit(pai) { setInputMask(kMascaraData); }

protected:
    // A mouse click keeps the cursor where it was clicked. Keyboard focus (Tab, Enter) puts the
    // cursor on the first digit of an empty date, or selects a full date so that typing replaces
    // it.
    void focusInEvent(QFocusEvent *event) override
    {
        QLineEdit::focusInEvent(event);
        if (event->reason() == Qt::MouseFocusReason)
            return;
        if (vazio())
            setCursorPosition(0);
        else
            selectAll();
    }

    // A click past the mask's end leaves the cursor where no digit fits: the first digit
    // typed into an empty field starts the date wherever the cursor was.
    void keyPressEvent(QKeyEvent *event) override
    {
        if (!event->text().isEmpty() && event->text().front().isDigit() && vazio())
            setCursorPosition(0);
        QLineEdit::keyPressEvent(event);
    }

private:
    // With the mask, text() of an untouched field holds only the separators, "//", so removing the
    // slashes leaves it empty.
    bool vazio() const { return text().remove(QLatin1Char('/')).isEmpty(); }
};

QLineEdit *campoData(QWidget *pai)
{
    return new TCampoData(pai);
}

// Right-aligned with no validator; amounts are parsed only on save, through ValoresDigitados.
QLineEdit *campoValor(QWidget *pai)
{
    auto *campo = new QLineEdit(pai);
    campo->setAlignment(Qt::AlignRight);
    return campo;
}

// Digits only, up to tamanho; an empty field also matches [0-9]*.
QLineEdit *campoDigitos(QWidget *pai, int tamanho)
{
    auto *campo = new QLineEdit(pai);
    campo->setMaxLength(tamanho);
    campo->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), campo));
    return campo;
}

// An invalid or null date shows as an empty field.
QString textoData(const QDate &data)
{
    return data.isValid() ? data.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

// Read-only grid selecting one whole row at a time, with the last column stretched.
QTableWidget *grade(QWidget *pai, const QStringList &colunas)
{
    auto *tabela = new QTableWidget(0, colunas.size(), pai);
    tabela->setHorizontalHeaderLabels(colunas);
    tabela->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabela->setSelectionMode(QAbstractItemView::SingleSelection);
    tabela->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabela->verticalHeader()->hide();
    tabela->horizontalHeader()->setStretchLastSection(true);
    return tabela;
}

// Vertical centring is always added to the horizontal alignment given.
QTableWidgetItem *celula(const QString &texto, Qt::Alignment alinhamento = Qt::AlignLeft)
{
    auto *item = new QTableWidgetItem(texto);
    item->setTextAlignment(alinhamento | Qt::AlignVCenter);
    return item;
}

} // namespace

TFrmMensalistas::TFrmMensalistas(DatabaseConnection *conexao, const QString &pastaPrograma, QWidget *parent)
    : QDialog(parent), m_conexao(conexao), m_pastaPrograma(pastaPrograma)
{
    setWindowFlag(Qt::FramelessWindowHint);
    setWindowTitle(tr("MENSALISTAS"));
    auto *barra = new QWidget(this);
    barra->setObjectName(QStringLiteral("Titulo"));
    barra->setStyleSheet(QStringLiteral("#Titulo { background: #FCB913; } QLabel { color: black; font-weight: bold; }"));
    barra->setAttribute(Qt::WA_StyledBackground);
    auto *titulo = new QLabel(QStringLiteral("  ") + tr("MENSALISTAS"), barra);
    m_btnListagem = new QPushButton(tr("Listagem"), barra);
    m_btnPagamentos = new QPushButton(tr("Pagamentos"), barra);
    m_btnVeiculos = new QPushButton(tr("Veículos"), barra);
    auto *linhaTitulo = new QHBoxLayout(barra);
    linhaTitulo->setContentsMargins(0, 2, 6, 2);
    linhaTitulo->addWidget(titulo, 1);
    // The panel buttons stay out of the focus chain so Tab and Enter keep to the form.
    for (QPushButton *botao : {m_btnListagem, m_btnPagamentos, m_btnVeiculos}) {
        botao->setFocusPolicy(Qt::NoFocus);
        linhaTitulo->addWidget(botao);
    }
    WindowBehaviour::install(this, titulo);
    connect(m_btnListagem, &QPushButton::clicked, this, [this] { trocaPainel(Listagem); });
    connect(m_btnPagamentos, &QPushButton::clicked, this, [this] { trocaPainel(Pagamentos); });
    connect(m_btnVeiculos, &QPushButton::clicked, this, [this] { trocaPainel(Veiculos); });

    // Added in the order Cadastro, Listagem, Pagamentos, Veiculos. mostraPainel uses the Painel
    // value as the stack index, so this order must match those values.
    m_paineis = new QStackedWidget(this);
    m_paineis->addWidget(criaCadastro());
    m_paineis->addWidget(criaListagem());
    m_paineis->addWidget(criaPagamentos());
    m_paineis->addWidget(criaVeiculos());

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(barra);
    layout->addWidget(m_paineis, 1);
    resize(860, 620);
}

QWidget *TFrmMensalistas::criaCadastro()
{
    auto *painel = new QWidget;
    m_cmbTipoPessoa = new QComboBox(painel);
    // The item data holds the stored code, P or E. mostrar selects index 1 for E and index 0 for
    // anything else.
    m_cmbTipoPessoa->addItem(tr("PARTICULAR"), QStringLiteral("P"));
    m_cmbTipoPessoa->addItem(tr("EMPRESA"), QStringLiteral("E"));
    m_txtCpfCnpj = campoDigitos(painel, 18);
    m_txtNome = new QLineEdit(painel);
    m_txtNome->setMaxLength(100);
    m_txtCEP = campoDigitos(painel, 10);
    const auto texto = [painel](int tamanho) {
        auto *campo = new QLineEdit(painel);
        campo->setMaxLength(tamanho);
        return campo;
    };
    m_txtEndereco = texto(200);
    m_txtNumero = texto(10);
    m_txtComplemento = texto(30);
    m_txtBairro = texto(30);
    m_txtCidade = texto(100);
    m_cmbUF = new QComboBox(painel);
    // An empty first entry lets a record have no state; mostrar falls back to it when the stored
    // one is not in the list.
    m_cmbUF->addItem(QString());
    m_cmbUF->addItems(TMensalistasCadastro::ListaUFs(m_pastaPrograma, Idioma()));
    m_txtTelefone = texto(15);
    m_txtCelular = texto(15);
    m_txtEmail = texto(200);
    m_cmbPlano = new QComboBox(painel);
    m_txtValidade = campoData(painel);
    m_txtObservacoes = new QPlainTextEdit(painel);
    // Filtered so eventFilter can turn letters typed here into MaiusculasArmazenaveis form.
    m_txtObservacoes->installEventFilter(this);
    m_lblVencido = new QLabel(tr("MENSALISTA VENCIDO"), painel);
    m_lblVencido->setStyleSheet(QStringLiteral("color: #C62828; font-weight: bold;"));
    m_lblVencido->hide();

    auto *campos = new QFormLayout;
    campos->addRow(tr("Tipo de pessoa"), m_cmbTipoPessoa);
    campos->addRow(tr("CPF/CNPJ"), m_txtCpfCnpj);
    campos->addRow(tr("Nome do cliente"), m_txtNome);
    campos->addRow(tr("CEP"), m_txtCEP);
    campos->addRow(tr("Endereço"), m_txtEndereco);
    campos->addRow(tr("Número"), m_txtNumero);
    campos->addRow(tr("Complemento"), m_txtComplemento);
    campos->addRow(tr("Bairro"), m_txtBairro);
    campos->addRow(tr("Cidade"), m_txtCidade);
    campos->addRow(tr("UF"), m_cmbUF);
    campos->addRow(tr("Telefone"), m_txtTelefone);
    campos->addRow(tr("Celular"), m_txtCelular);
    campos->addRow(tr("E-mail"), m_txtEmail);
    campos->addRow(tr("Plano"), m_cmbPlano);
    campos->addRow(tr("Inativo após"), m_txtValidade);
    campos->addRow(tr("Observações"), m_txtObservacoes);

    auto *botoes = new QHBoxLayout;
    m_navegador = BotoesCadastro::Navegador(painel, botoes);
    botoes->addWidget(m_lblVencido);
    botoes->addLayout(BotoesCadastro::Acoes(painel, {&m_btnIncluir, &m_btnExcluir, &m_btnCancelar, &m_btnGravar}), 1);
    // Moves through m_listagem, the rows of the list panel. The shown record's position is found
    // by id, and is 0 when it is not listed. absoluto jumps to the first row (delta < 0) or the
    // last; otherwise the step is clamped, so "next" on index 4 of 5 rows stays on 4. Does nothing
    // while the record is being edited or the list is empty.
    const auto vaiPara = [this](int delta, bool absoluto) {
        if (m_editando || m_listagem.isEmpty())
            return;
        int indice = 0;
        for (int i = 0; i < m_listagem.size(); ++i)
            if (m_listagem[i].id == m_registro.id)
                indice = i;
        indice = absoluto ? (delta < 0 ? 0 : m_listagem.size() - 1) : std::clamp(indice + delta, 0, int(m_listagem.size()) - 1);
        abrir(m_listagem[indice].id);
    };
    connect(m_navegador[0], &QPushButton::clicked, this, [vaiPara] { vaiPara(-1, true); });
    connect(m_navegador[1], &QPushButton::clicked, this, [vaiPara] { vaiPara(-1, false); });
    connect(m_navegador[2], &QPushButton::clicked, this, [vaiPara] { vaiPara(1, false); });
    connect(m_navegador[3], &QPushButton::clicked, this, [vaiPara] { vaiPara(1, true); });
    connect(m_btnIncluir, &QPushButton::clicked, this, &TFrmMensalistas::btnIncluirClick);
    connect(m_btnExcluir, &QPushButton::clicked, this, &TFrmMensalistas::btnExcluirClick);
    connect(m_btnCancelar, &QPushButton::clicked, this, &TFrmMensalistas::btnCancelarClick);
    connect(m_btnGravar, &QPushButton::clicked, this, &TFrmMensalistas::btnGravarClick);

    // textEdited fires only for the operator's typing, but the combo and plain text signals also
    // fire on setCurrentIndex and setPlainText, which editar filters with m_mostrando.
    for (QLineEdit *campo : {m_txtCpfCnpj, m_txtNome, m_txtCEP, m_txtEndereco, m_txtNumero, m_txtComplemento, m_txtBairro,
                             m_txtCidade, m_txtTelefone, m_txtCelular, m_txtEmail, m_txtValidade})
        connect(campo, &QLineEdit::textEdited, this, &TFrmMensalistas::editar);
    for (QComboBox *lista : {m_cmbTipoPessoa, m_cmbUF, m_cmbPlano})
        connect(lista, &QComboBox::currentIndexChanged, this, &TFrmMensalistas::editar);
    connect(m_txtObservacoes, &QPlainTextEdit::textChanged, this, &TFrmMensalistas::editar);
    // Enter through the form ends in Observações, where Enter is left to the text.
    EnterAvanca::instala({m_cmbTipoPessoa, m_txtCpfCnpj, m_txtNome, m_txtCEP, m_txtEndereco, m_txtNumero, m_txtComplemento,
                          m_txtBairro, m_txtCidade, m_cmbUF, m_txtTelefone, m_txtCelular, m_txtEmail, m_cmbPlano,
                          m_txtValidade},
                         [this] { m_txtObservacoes->setFocus(); });

    auto *layout = new QVBoxLayout(painel);
    layout->addLayout(campos, 1);
    layout->addLayout(botoes);
    return painel;
}

QWidget *TFrmMensalistas::criaListagem()
{
    auto *painel = new QWidget;
    m_txtBusca = new TTVEdit(painel);
    m_txtBusca->setAllowSpecialChars(true);
    m_txtBusca->setPlaceholder(tr("Buscar"));
    m_txtBusca->setPlaceholderColor(colorFromWindows(7565939));
    m_radNome = new QRadioButton(tr("Nome"), painel);
    m_radPlano = new QRadioButton(tr("Plano"), painel);
    m_radNome->setChecked(true);
    m_grdListagem = grade(painel, {tr("Código"), tr("Nome do cliente"), tr("CPF/CNPJ"), tr("Plano"), tr("Inativo após")});
    // Filtered so Enter on the grid opens the row and Enter in the search box runs buscar.
    m_grdListagem->installEventFilter(this);
    m_txtBusca->installEventFilter(this);
    // Both radios share this slot. toggled fires for the one unchecked and the one checked, and
    // only the checked call reloads, sorted by name or by plan through Listar, without the typed
    // search text.
    const auto reordena = [this](bool marcado) {
        if (marcado)
            listar(cadastro().Listar(m_radNome->isChecked() ? TMensalistasCadastro::TOrdem::Nome
                                                              : TMensalistasCadastro::TOrdem::Plano));
    };
    connect(m_radNome, &QRadioButton::toggled, this, reordena);
    connect(m_radPlano, &QRadioButton::toggled, this, reordena);
    connect(m_grdListagem, &QTableWidget::cellDoubleClicked, this, &TFrmMensalistas::abrirDaListagem);

    auto *topo = new QHBoxLayout;
    topo->addWidget(m_txtBusca, 1);
    topo->addWidget(m_radNome);
    topo->addWidget(m_radPlano);
    auto *layout = new QVBoxLayout(painel);
    layout->addLayout(topo);
    layout->addWidget(m_grdListagem, 1);
    return painel;
}

QWidget *TFrmMensalistas::criaPagamentos()
{
    auto *painel = new QWidget;
    m_grdLancamentos = grade(painel, {tr("Vencimento"), tr("Valor total"), tr("Pagamento"), tr("Valor pago"), tr("Acréscimo"),
                                      tr("Desconto"), tr("Histórico")});
    m_grdLancamentos->installEventFilter(this);
    m_lblLancamento = new QLabel(painel);
    m_txtHistorico = new QPlainTextEdit(painel);
    m_txtHistorico->setMaximumHeight(80);
    m_txtHistorico->installEventFilter(this);
    m_txtVencimento = campoData(painel);
    m_txtValorTotal = campoValor(painel);
    m_txtValorPago = campoValor(painel);
    m_txtPagamento = campoData(painel);
    m_txtAcrescimo = campoValor(painel);
    m_txtDesconto = campoValor(painel);

    auto *campos = new QGridLayout;
    campos->addWidget(m_lblLancamento, 0, 0, 1, 2);
    campos->addWidget(new QLabel(tr("Histórico") + QStringLiteral(" ") + tr("(Shift + Enter: Nova linha)"), painel), 1, 0, 1, 6);
    campos->addWidget(m_txtHistorico, 2, 0, 1, 6);
    int coluna = 0;
    // Each label sits in row 3 above its field in row 4, one column per pair.
    for (const auto &[rotulo, campo] : {std::pair{tr("Vencimento"), m_txtVencimento}, {tr("Valor total"), m_txtValorTotal},
                                        {tr("Valor pago"), m_txtValorPago}, {tr("Pagamento"), m_txtPagamento},
                                        {tr("Acréscimo"), m_txtAcrescimo}, {tr("Desconto"), m_txtDesconto}}) {
        campos->addWidget(new QLabel(rotulo, painel), 3, coluna);
        campos->addWidget(campo, 4, coluna++);
        // The first edit of a posting field, while a stored subscriber is shown and the code is
        // not filling fields, starts a posting edit.
        connect(campo, &QLineEdit::textEdited, this, [this] {
            if (!m_mostrando && !m_editandoLancamento && m_registro.id > 0) {
                m_editandoLancamento = true;
                atualizaBotoes();
            }
        });
    }
    auto *botoes = BotoesCadastro::Acoes(painel, {&m_btnIncluirLancamento, &m_btnExcluirLancamento, &m_btnCancelarLancamento,
                                          &m_btnGravarLancamento});
    connect(m_btnIncluirLancamento, &QPushButton::clicked, this, &TFrmMensalistas::btnIncluirLancamentoClick);
    connect(m_btnExcluirLancamento, &QPushButton::clicked, this, &TFrmMensalistas::btnExcluirLancamentoClick);
    // Cancel drops the edit and shows the posting of the current row again.
    connect(m_btnCancelarLancamento, &QPushButton::clicked, this, [this] {
        m_editandoLancamento = false;
        mostrarLancamento();
    });
    connect(m_btnGravarLancamento, &QPushButton::clicked, this, &TFrmMensalistas::btnGravarLancamentoClick);
    // While a posting edit is pending, moving in the grid leaves the unsaved values in the fields.
    connect(m_grdLancamentos, &QTableWidget::currentCellChanged, this, [this] {
        if (!m_editandoLancamento)
            mostrarLancamento();
    });
    connect(m_txtHistorico, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_mostrando && !m_editandoLancamento && m_registro.id > 0) {
            m_editandoLancamento = true;
            atualizaBotoes();
        }
    });
    // Enter goes through Vencimento, Valor total and Valor pago, then to Gravar during an edit and
    // otherwise back to the history.
    EnterAvanca::instala({m_txtVencimento, m_txtValorTotal, m_txtValorPago}, [this] {
        if (m_editandoLancamento)
            m_btnGravarLancamento->setFocus();
        else
            m_txtHistorico->setFocus();
    });
    // The second row of fields goes from Pagamento through Desconto and wraps to Valor total.
    EnterAvanca::instala({m_txtPagamento, m_txtAcrescimo, m_txtDesconto}, [this] { m_txtValorTotal->setFocus(); });

    auto *layout = new QVBoxLayout(painel);
    layout->addWidget(m_grdLancamentos, 1);
    layout->addLayout(campos);
    layout->addLayout(botoes);
    return painel;
}

QWidget *TFrmMensalistas::criaVeiculos()
{
    auto *painel = new QWidget;
    m_grdVeiculos = grade(painel, {tr("Placa"), tr("Tipo de veículo"), tr("Descrição")});
    m_grdVeiculos->installEventFilter(this);
    m_txtPlaca = new TTVEdit(painel);
    m_txtPlaca->setMaxLength(8);
    m_cmbTipoVeiculo = new QComboBox(painel);
    m_txtDescricaoVeiculo = new QLineEdit(painel);
    m_txtDescricaoVeiculo->setMaxLength(50);
    auto *campos = new QFormLayout;
    campos->addRow(tr("Placa"), m_txtPlaca);
    campos->addRow(tr("Tipo de veículo"), m_cmbTipoVeiculo);
    campos->addRow(tr("Descrição"), m_txtDescricaoVeiculo);
    auto *botoes = BotoesCadastro::Acoes(painel, {&m_btnIncluirVeiculo, &m_btnExcluirVeiculo, &m_btnCancelarVeiculo, &m_btnGravarVeiculo});
    connect(m_btnIncluirVeiculo, &QPushButton::clicked, this, &TFrmMensalistas::btnIncluirVeiculoClick);
    connect(m_btnExcluirVeiculo, &QPushButton::clicked, this, &TFrmMensalistas::btnExcluirVeiculoClick);
    connect(m_btnCancelarVeiculo, &QPushButton::clicked, this, [this] {
        m_editandoVeiculo = false;
        mostrarVeiculo();
    });
    connect(m_btnGravarVeiculo, &QPushButton::clicked, this, &TFrmMensalistas::btnGravarVeiculoClick);
    connect(m_grdVeiculos, &QTableWidget::currentCellChanged, this, [this] {
        if (!m_editandoVeiculo)
            mostrarVeiculo();
    });
    // Same rule as for postings: a stored subscriber, no programmatic fill, and only the first
    // edit counts.
    const auto editarVeiculo = [this] {
        if (!m_mostrando && !m_editandoVeiculo && m_registro.id > 0) {
            m_editandoVeiculo = true;
            atualizaBotoes();
        }
    };
    connect(m_txtPlaca, &QLineEdit::textEdited, this, editarVeiculo);
    connect(m_txtDescricaoVeiculo, &QLineEdit::textEdited, this, editarVeiculo);
    connect(m_cmbTipoVeiculo, &QComboBox::currentIndexChanged, this, editarVeiculo);
    // After the description, Enter goes to Gravar only while a vehicle is being edited.
    EnterAvanca::instala({m_txtPlaca, m_cmbTipoVeiculo, m_txtDescricaoVeiculo}, [this] {
        if (m_editandoVeiculo)
            m_btnGravarVeiculo->setFocus();
    });

    auto *layout = new QVBoxLayout(painel);
    layout->addWidget(m_grdVeiculos, 1);
    layout->addLayout(campos);
    layout->addLayout(botoes);
    return painel;
}

// A new TMensalistasCadastro on the connection's database for each call.
TMensalistasCadastro TFrmMensalistas::cadastro() const
{
    return TMensalistasCadastro(m_conexao->database());
}

// Runs on every showing, so plans, vehicle types, the list and the shown record are rebuilt from
// the database, and the form panel comes to the front.
void TFrmMensalistas::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    TPlanosCadastro planos(m_conexao->database());
    // The plan combo takes m_planos, while listar names each row's plan from m_todosPlanos, the
    // list from Listar(false).
    m_planos = planos.Listar();
    m_todosPlanos = planos.Listar(false);
    // Guards the refilling of both combos, whose currentIndexChanged would otherwise call editar
    // or start a vehicle edit.
    m_mostrando = true;
    m_cmbPlano->clear();
    m_cmbPlano->addItem(QString(), 0);
    for (const TPlano &plano : std::as_const(m_planos))
        m_cmbPlano->addItem(plano.Descricao, plano.id);
    m_cmbTipoVeiculo->clear();
    m_cmbTipoVeiculo->addItem(QString(), 0);
    for (const auto &[id, descricao] : cadastro().ListarTiposVeiculos())
        m_cmbTipoVeiculo->addItem(descricao, id);
    m_mostrando = false;
    // Any edit left pending from an earlier showing is dropped.
    m_editando = false;
    listar(cadastro().ListarAtivos());
    // Signals are blocked so checking Nome does not run reordena, which would replace the active
    // list just loaded.
    m_radNome->blockSignals(true);
    m_radNome->setChecked(true);
    m_radNome->blockSignals(false);
    m_txtBusca->clear();
    // The first listed subscriber, or an empty form (id 0) when none is active.
    abrir(m_listagem.isEmpty() ? 0 : m_listagem.first().id);
    mostraPainel(Cadastro);
    m_cmbTipoPessoa->setFocus();
}

int TFrmMensalistas::painel() const { return m_paineis->currentIndex(); }

void TFrmMensalistas::mostraPainel(Painel painel) { m_paineis->setCurrentIndex(painel); }

// Ignored while the record has unsaved changes. Pressing the button of the panel already shown
// returns to the form: Pagamentos, then Pagamentos again, ends on Cadastro. Focus goes to the grid
// of the panel reached, or to the first form field.
void TFrmMensalistas::trocaPainel(Painel painel)
{
    if (m_editando)
        return;
    mostraPainel(this->painel() == painel ? Cadastro : painel);
    switch (this->painel()) {
    case Listagem:
        m_grdListagem->setFocus();
        break;
    case Pagamentos:
        m_grdLancamentos->setFocus();
        break;
    case Veiculos:
        m_grdVeiculos->setFocus();
        break;
    default:
        m_cmbTipoPessoa->setFocus();
    }
}

void TFrmMensalistas::abrir(int idMensalista)
{
    // Ids of 0 or less, and ids Carregar does not find, give an empty TMensalista; every pending
    // edit is dropped.
    const std::optional<TMensalista> mensalista = idMensalista > 0 ? cadastro().Carregar(idMensalista) : std::nullopt;
    m_registro = mensalista.value_or(TMensalista());
    m_editando = m_editandoVeiculo = m_editandoLancamento = false;
    mostrar();
}

void TFrmMensalistas::mostrar()
{
    m_mostrando = true;
    const TMensalista &m = m_registro;
    m_cmbTipoPessoa->setCurrentIndex(m.TipoPessoa == QLatin1String("E") ? 1 : 0);
    m_txtCpfCnpj->setText(m.CpfCnpj);
    m_txtNome->setText(m.NomeCliente);
    m_txtCEP->setText(m.EnderecoCEP);
    m_txtEndereco->setText(m.EnderecoLogradouro);
    m_txtNumero->setText(m.EnderecoNumero);
    m_txtComplemento->setText(m.EnderecoComplemento);
    m_txtBairro->setText(m.EnderecoBairro);
    m_txtCidade->setText(m.EnderecoCidade);
    // findText gives -1 for a state not in the list; clamping to 0 shows the empty entry.
    m_cmbUF->setCurrentIndex(std::max(0, m_cmbUF->findText(m.EnderecoUF)));
    m_txtTelefone->setText(m.Telefone);
    m_txtCelular->setText(m.Celular);
    m_txtEmail->setText(m.Email);
    // A plan not in m_planos, the combo's list, shows as the empty entry at index 0.
    m_cmbPlano->setCurrentIndex(std::max(0, m_cmbPlano->findData(m.IdPlano)));
    m_txtValidade->setText(textoData(m.Validade));
    m_txtObservacoes->setPlainText(m.Observacoes);
    // The overdue label is shown only for stored records.
    m_lblVencido->setVisible(m.id > 0 && TMensalistasCadastro::Vencido(m.Validade, cadastro().Hoje()));
    // Cleared before the child grids are listed, since those calls set and clear the flag
    // themselves.
    m_mostrando = false;
    listarVeiculos();
    listarLancamentos();
    atualizaBotoes();
}

void TFrmMensalistas::editar()
{
    // Only the first edit switches the buttons; edits made while the code fills widgets are
    // ignored.
    if (m_mostrando || m_editando)
        return;
    m_editando = true;
    atualizaBotoes();
}

void TFrmMensalistas::atualizaBotoes()
{
    // While the record is edited, navigation, panel switching, Incluir and Excluir are off,
    // leaving Gravar and Cancelar. The vehicle and posting buttons need a stored subscriber;
    // deleting also needs a selected vehicle row or a stored posting.
    const bool temRegistro = m_registro.id > 0;
    m_btnIncluir->setEnabled(!m_editando);
    m_btnExcluir->setEnabled(!m_editando && temRegistro);
    m_btnCancelar->setEnabled(m_editando);
    m_btnGravar->setEnabled(m_editando);
    for (QPushButton *botao : std::as_const(m_navegador))
        botao->setEnabled(!m_editando);
    for (QPushButton *botao : {m_btnListagem, m_btnPagamentos, m_btnVeiculos})
        botao->setEnabled(!m_editando);

    m_btnIncluirVeiculo->setEnabled(temRegistro && !m_editandoVeiculo);
    m_btnExcluirVeiculo->setEnabled(temRegistro && !m_editandoVeiculo && m_grdVeiculos->currentRow() >= 0);
    m_btnCancelarVeiculo->setEnabled(m_editandoVeiculo);
    m_btnGravarVeiculo->setEnabled(m_editandoVeiculo);
    m_btnIncluirLancamento->setEnabled(temRegistro && !m_editandoLancamento);
    m_btnExcluirLancamento->setEnabled(temRegistro && !m_editandoLancamento && m_lancamento.id > 0);
    m_btnCancelarLancamento->setEnabled(m_editandoLancamento);
    m_btnGravarLancamento->setEnabled(m_editandoLancamento);
}

// campo may be null, as from lancamentoAlterado, which leaves focus where it is.
void TFrmMensalistas::recusar(const TFalhaCadastro &recusa, QWidget *campo)
{
    T_Mensagem::exibir(2, recusa.titulo, recusa.texto, this);
    if (campo)
        campo->setFocus();
}

// Writes the parsed date into data only on success. Otherwise data is left unchanged, the message
// is shown with focus on the field, and false is returned.
bool TFrmMensalistas::dataDoCampo(QLineEdit *campo, QDate &data)
{
    if (const std::optional<QDate> lida = ValoresDigitados::data(campo->text())) {
        data = *lida;
        return true;
    }
    recusar({tr("FALTA DADOS"), tr("Digite uma data válida."), QString()}, campo);
    return false;
}

void TFrmMensalistas::btnIncluirClick()
{
    // The empty record also empties the vehicle and posting grids, since their lists need a stored
    // id.
    m_registro = TMensalista();
    mostrar();
    // Set after mostrar, whose filling is muted, so a new record counts as edited before anything
    // is typed.
    m_editando = true;
    atualizaBotoes();
    mostraPainel(Cadastro);
    m_cmbTipoPessoa->setFocus();
}

void TFrmMensalistas::btnCancelarClick()
{
    // Reloads from the database; for a new record, id 0 gives the empty form again.
    abrir(m_registro.id);
    m_cmbTipoPessoa->setFocus();
}

void TFrmMensalistas::btnGravarClick()
{
    if (!m_editando)
        return;
    // Starts from m_registro so values not on the form, the id included, carry over to the save.
    TMensalista m = m_registro;
    m.TipoPessoa = m_cmbTipoPessoa->currentData().toString();
    m.CpfCnpj = m_txtCpfCnpj->text();
    m.NomeCliente = m_txtNome->text();
    m.EnderecoCEP = m_txtCEP->text();
    m.EnderecoLogradouro = m_txtEndereco->text();
    m.EnderecoNumero = m_txtNumero->text();
    m.EnderecoComplemento = m_txtComplemento->text();
    m.EnderecoBairro = m_txtBairro->text();
    m.EnderecoCidade = m_txtCidade->text();
    m.EnderecoUF = m_cmbUF->currentText();
    m.Telefone = m_txtTelefone->text();
    m.Celular = m_txtCelular->text();
    m.Email = m_txtEmail->text();
    m.IdPlano = m_cmbPlano->currentData().toInt();
    m.Observacoes = m_txtObservacoes->toPlainText();
    // A validity date that does not parse stops the save before anything is written.
    if (!dataDoCampo(m_txtValidade, m.Validade))
        return;
    // Any refusal from Gravar is shown with focus on the plan combo, whichever field it concerns.
    if (const auto recusa = cadastro().Gravar(m)) {
        recusar(*recusa, m_cmbPlano);
        return;
    }
    // The list is refreshed before reopening so navigation and the list panel include the saved
    // record.
    listar(cadastro().ListarAtivos());
    abrir(m.id);
    m_cmbTipoPessoa->setFocus();
}

void TFrmMensalistas::btnExcluirClick()
{
    if (m_editando || m_registro.id <= 0)
        return;
    if (T_Pergunta::exibir(tr("EXCLUSÃO"), ValidacaoCadastro::perguntaExclusao(m_registro.NomeCliente), this) != T_Pergunta::Sim)
        return;
    cadastro().Excluir(m_registro.id);
    listar(cadastro().ListarAtivos());
    // After the delete, the first active subscriber is shown, or an empty form when none is left.
    abrir(m_listagem.isEmpty() ? 0 : m_listagem.first().id);
}

void TFrmMensalistas::listar(const QList<TMensalista> &lista)
{
    // navigation and abrirDaListagem index m_listagem by grid row, so the grid rows must stay in
    // the list's order; setRowCount(0) first drops the previous items.
    m_listagem = lista;
    const QDate hoje = cadastro().Hoje();
    m_grdListagem->setRowCount(0);
    m_grdListagem->setRowCount(lista.size());
    for (int linha = 0; linha < lista.size(); ++linha) {
        const TMensalista &m = lista[linha];
        QString plano;
        // The plan name is looked up by id in m_todosPlanos; a plan not found leaves the cell
        // empty.
        for (const TPlano &p : std::as_const(m_todosPlanos))
            if (p.id == m.IdPlano)
                plano = p.Descricao;
        const QStringList textos{QString::number(m.id), m.NomeCliente, m.CpfCnpj, plano, textoData(m.Validade)};
        for (int coluna = 0; coluna < textos.size(); ++coluna) {
            QTableWidgetItem *item = celula(textos[coluna], coluna == 0 ? Qt::AlignRight : Qt::AlignLeft);
            // Every cell of an overdue subscriber's row gets the same background.
            if (TMensalistasCadastro::Vencido(m.Validade, hoje))
                item->setBackground(colorFromWindows(12632256));
            m_grdListagem->setItem(linha, coluna, item);
        }
    }
    m_grdListagem->resizeColumnsToContents();
}

void TFrmMensalistas::buscar()
{
    // Searches with the typed text in the chosen order; the first result, if any, is selected and
    // focused so Enter opens it.
    listar(cadastro().Buscar(m_txtBusca->text(), m_radNome->isChecked() ? TMensalistasCadastro::TOrdem::Nome
                                                                          : TMensalistasCadastro::TOrdem::Plano));
    if (!m_listagem.isEmpty()) {
        m_grdListagem->setCurrentCell(0, 0);
        m_grdListagem->setFocus();
    }
}

void TFrmMensalistas::abrirDaListagem()
{
    // Reached by a double click or Enter on the grid; a row outside m_listagem is ignored.
    const int linha = m_grdListagem->currentRow();
    if (linha < 0 || linha >= m_listagem.size())
        return;
    abrir(m_listagem[linha].id);
    mostraPainel(Cadastro);
    m_cmbTipoPessoa->setFocus();
}

void TFrmMensalistas::listarVeiculos()
{
    // An unsaved subscriber has no vehicles, so the grid is emptied.
    m_veiculos = m_registro.id > 0 ? cadastro().ListarVeiculos(m_registro.id) : QList<TMensalistaVeiculo>();
    m_mostrando = true;
    m_grdVeiculos->setRowCount(0);
    m_grdVeiculos->setRowCount(m_veiculos.size());
    for (int linha = 0; linha < m_veiculos.size(); ++linha) {
        const TMensalistaVeiculo &v = m_veiculos[linha];
        m_grdVeiculos->setItem(linha, 0, celula(v.Placa));
        // The type column shows the combo's text for the vehicle's type id, or the empty entry
        // when it is not found.
        m_grdVeiculos->setItem(linha, 1, celula(m_cmbTipoVeiculo->itemText(std::max(0, m_cmbTipoVeiculo->findData(v.IdTipoVeiculo)))));
        m_grdVeiculos->setItem(linha, 2, celula(v.Descricao));
    }
    if (!m_veiculos.isEmpty())
        m_grdVeiculos->setCurrentCell(0, 0);
    m_mostrando = false;
    // Any pending vehicle edit is dropped and the current row, if any, is shown in the fields.
    m_editandoVeiculo = false;
    mostrarVeiculo();
}

void TFrmMensalistas::mostrarVeiculo()
{
    const int linha = m_grdVeiculos->currentRow();
    const TMensalistaVeiculo v = linha >= 0 && linha < m_veiculos.size() ? m_veiculos[linha] : TMensalistaVeiculo();
    m_mostrando = true;
    // The plate as stored is kept apart from the edited text and passed to GravarVeiculo; it is
    // empty for a vehicle being added.
    m_placaEditada = v.Placa;
    m_txtPlaca->setText(v.Placa);
    m_cmbTipoVeiculo->setCurrentIndex(std::max(0, m_cmbTipoVeiculo->findData(v.IdTipoVeiculo)));
    m_txtDescricaoVeiculo->setText(v.Descricao);
    m_mostrando = false;
    atualizaBotoes();
}

void TFrmMensalistas::btnIncluirVeiculoClick()
{
    if (m_registro.id <= 0)
        return;
    // The fields are cleared with m_mostrando set so clearing does not start an edit; the edit is
    // then started directly.
    m_mostrando = true;
    m_placaEditada.clear();
    m_txtPlaca->clear();
    m_cmbTipoVeiculo->setCurrentIndex(0);
    m_txtDescricaoVeiculo->clear();
    m_mostrando = false;
    m_editandoVeiculo = true;
    atualizaBotoes();
    m_txtPlaca->setFocus();
}

void TFrmMensalistas::btnGravarVeiculoClick()
{
    if (!m_editandoVeiculo)
        return;
    TMensalistaVeiculo v{m_txtPlaca->text(), m_cmbTipoVeiculo->currentData().toInt(), m_txtDescricaoVeiculo->text()};
    if (const auto recusa = cadastro().GravarVeiculo(m_registro.id, m_placaEditada, v)) {
        // The refusal's field name picks the focus: IdTipoVeiculo goes to the type combo,
        // Descricao to the description, anything else to the plate.
        recusar(*recusa, recusa->campo == QLatin1String("IdTipoVeiculo") ? static_cast<QWidget *>(m_cmbTipoVeiculo)
                         : recusa->campo == QLatin1String("Descricao")   ? static_cast<QWidget *>(m_txtDescricaoVeiculo)
                                                                           : m_txtPlaca);
        return;
    }
    listarVeiculos();
    // After the reload, the saved vehicle is reselected by its plate.
    for (int i = 0; i < m_veiculos.size(); ++i)
        if (m_veiculos[i].Placa == v.Placa)
            m_grdVeiculos->setCurrentCell(i, 0);
    m_grdVeiculos->setFocus();
}

void TFrmMensalistas::btnExcluirVeiculoClick()
{
    const int linha = m_grdVeiculos->currentRow();
    if (m_editandoVeiculo || linha < 0 || linha >= m_veiculos.size())
        return;
    const QString placa = m_veiculos[linha].Placa;
    if (T_Pergunta::exibir(tr("EXCLUSÃO"), ValidacaoCadastro::perguntaExclusao(placa), this) != T_Pergunta::Sim)
        return;
    // The vehicle is deleted by its plate alone.
    cadastro().ExcluirVeiculo(placa);
    listarVeiculos();
}

void TFrmMensalistas::listarLancamentos()
{
    m_lancamentos = m_registro.id > 0 ? cadastro().ListarLancamentos(m_registro.id) : QList<TMensalistaLancamento>();
    m_mostrando = true;
    m_grdLancamentos->setRowCount(0);
    m_grdLancamentos->setRowCount(m_lancamentos.size());
    for (int linha = 0; linha < m_lancamentos.size(); ++linha) {
        const TMensalistaLancamento &l = m_lancamentos[linha];
        // The history is stored with \r\n line breaks; the grid shows each break as " / ", so
        // "A\r\nB" appears as "A / B".
        const QStringList textos{textoData(l.DataVencimento), l.ValorTotal.toString(), textoData(l.DataPagamento),
                                 l.ValorPago.toString(), l.ValorAcrescimo.toString(), l.ValorDesconto.toString(),
                                 QString(l.Historico).replace(QStringLiteral("\r\n"), QStringLiteral(" / "))};
        // Columns 0, 2 and 6 (the two dates and the history) are left-aligned and the amounts
        // right-aligned.
        for (int coluna = 0; coluna < textos.size(); ++coluna)
            m_grdLancamentos->setItem(linha, coluna, celula(textos[coluna], coluna == 0 || coluna == 2 || coluna == 6
                                                                                  ? Qt::AlignLeft
                                                                                  : Qt::AlignRight));
    }
    if (!m_lancamentos.isEmpty())
        m_grdLancamentos->setCurrentCell(0, 0);
    m_mostrando = false;
    m_editandoLancamento = false;
    mostrarLancamento();
}

void TFrmMensalistas::mostrarLancamento()
{
    const int linha = m_grdLancamentos->currentRow();
    // With no current row (-1) an empty posting is shown, which is how a new posting starts.
    m_lancamento = linha >= 0 && linha < m_lancamentos.size() ? m_lancamentos[linha] : TMensalistaLancamento();
    m_mostrando = true;
    const TMensalistaLancamento &l = m_lancamento;
    // Only a stored posting shows its number.
    m_lblLancamento->setText(l.id >= 1 ? tr("Lançamento") + QStringLiteral(" ") + QString::number(l.id) : QString());
    m_txtHistorico->setPlainText(l.Historico);
    m_txtVencimento->setText(textoData(l.DataVencimento));
    m_txtValorTotal->setText(l.ValorTotal.toString());
    m_txtPagamento->setText(textoData(l.DataPagamento));
    m_txtValorPago->setText(l.ValorPago.toString());
    m_txtAcrescimo->setText(l.ValorAcrescimo.toString());
    m_txtDesconto->setText(l.ValorDesconto.toString());
    m_mostrando = false;
    atualizaBotoes();
}

void TFrmMensalistas::btnIncluirLancamentoClick()
{
    if (m_registro.id <= 0)
        return;
    // Clearing the current cell emits currentCellChanged, which already shows an empty posting
    // when no edit is pending; the explicit calls below cover the case where it does not.
    m_grdLancamentos->setCurrentCell(-1, -1);
    m_lancamento = TMensalistaLancamento();
    mostrarLancamento();
    m_editandoLancamento = true;
    atualizaBotoes();
    m_txtHistorico->setFocus();
    m_txtHistorico->moveCursor(QTextCursor::End);
}

void TFrmMensalistas::btnGravarLancamentoClick()
{
    if (!m_editandoLancamento)
        return;
    TMensalistaLancamento l = m_lancamento;
    // The edit box uses \n; the posting is stored with \r\n, which listarLancamentos turns into "
    // / ".
    l.Historico = m_txtHistorico->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    // Both dates must parse before any amount is read.
    if (!dataDoCampo(m_txtVencimento, l.DataVencimento) || !dataDoCampo(m_txtPagamento, l.DataPagamento))
        return;
    for (const auto &[campo, valor, legenda, coluna] :
         {std::tuple{m_txtValorTotal, &l.ValorTotal, tr("Valor total"), "ValorTotal"},
          {m_txtValorPago, &l.ValorPago, tr("Valor pago"), "ValorPago"},
          {m_txtAcrescimo, &l.ValorAcrescimo, tr("Acréscimo"), "ValorAcrescimo"},
          {m_txtDesconto, &l.ValorDesconto, tr("Desconto"), "ValorDesconto"}}) {
        // An amount that is not accepted stops the save with a message naming its label and
        // column, and focus goes to that field.
        const std::optional<Money> lido = ValoresDigitados::valorOuZero(campo->text());
        if (!lido) {
            recusar(ValidacaoCadastro::valorInvalido(legenda, QLatin1String(coluna)), campo);
            return;
        }
        *valor = *lido;
    }
    // GravarLancamento gets the posting as listed and the edited one. A refusal with no field
    // means the stored posting changed, which lancamentoAlterado handles; otherwise the field name
    // picks the focus, with the due date as the fallback.
    if (const auto recusa = cadastro().GravarLancamento(m_registro.id, m_lancamento, l)) {
        if (recusa->campo.isEmpty()) {
            lancamentoAlterado(*recusa);
            return;
        }
        const QList<std::pair<const char *, QWidget *>> campos{
            {"ValorTotal", m_txtValorTotal}, {"ValorPago", m_txtValorPago}, {"ValorAcrescimo", m_txtAcrescimo},
            {"ValorDesconto", m_txtDesconto}};
        QWidget *foco = m_txtVencimento;
        for (const auto &[coluna, campo] : campos)
            if (recusa->campo == QLatin1String(coluna))
                foco = campo;
        recusar(*recusa, foco);
        return;
    }
    listarLancamentos();
    // Reselects the posting by id after the reload.
    mostrarLancamentoDeId(l.id);
}

void TFrmMensalistas::lancamentoAlterado(const TFalhaCadastro &recusa)
{
    // Another desk wrote the posting since it was listed: show it as it is now.
    const int id = m_lancamento.id;
    recusar(recusa, nullptr);
    listarLancamentos();
    mostrarLancamentoDeId(id);
    m_grdLancamentos->setFocus();
}

void TFrmMensalistas::mostrarLancamentoDeId(int id)
{
    for (int i = 0; i < m_lancamentos.size(); ++i)
        if (m_lancamentos[i].id == id)
            m_grdLancamentos->setCurrentCell(i, 0);
}

void TFrmMensalistas::btnExcluirLancamentoClick()
{
    if (m_editandoLancamento || m_lancamento.id <= 0)
        return;
    // The confirmation names the posting by its history text.
    if (T_Pergunta::exibir(tr("EXCLUSÃO"), ValidacaoCadastro::perguntaExclusao(m_lancamento.Historico), this) != T_Pergunta::Sim)
        return;
    // A refusal here is treated as a posting changed elsewhere: it is shown and the grid reloaded.
    if (const auto recusa = cadastro().ExcluirLancamento(m_lancamento)) {
        lancamentoAlterado(*recusa);
        return;
    }
    listarLancamentos();
}

// Only key presses are handled, for the search box, the list grid, the history and the
// observations; all other events go on to QDialog.
bool TFrmMensalistas::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto *tecla = static_cast<QKeyEvent *>(event);
        const bool enter = tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter;
        // Ctrl+Delete would delete a row of a grid.
        if (tecla->key() == Qt::Key_Delete && (tecla->modifiers() & Qt::ControlModifier))
            return true;
        if (watched == m_txtBusca && enter) {
            buscar();
            return true;
        }
        if (watched == m_grdListagem && enter) {
            abrirDaListagem();
            return true;
        }
        // Enter in the history moves on; Shift+Enter breaks the line.
        if (watched == m_txtHistorico && enter && !(tecla->modifiers() & Qt::ShiftModifier)) {
            m_txtVencimento->setFocus();
            return true;
        }
        // A key whose text changes under MaiusculasArmazenaveis is inserted in that form in the
        // history and observations, so "a" goes in as the converted text; Ctrl shortcuts pass
        // through untouched.
        if ((watched == m_txtHistorico || watched == m_txtObservacoes) && !tecla->text().isEmpty()
            && tecla->text() != MaiusculasArmazenaveis(tecla->text()) && !(tecla->modifiers() & Qt::ControlModifier)) {
            static_cast<QPlainTextEdit *>(watched)->insertPlainText(MaiusculasArmazenaveis(tecla->text()));
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
