/*
 * Runs the full service order dialog: the order's fields at the top and two tabs below, one
 * listing the items and one editing a single item. abre loads an order, or an empty one, into
 * m_ordem and the fields. Item edits change only m_ordem.Itens in memory. btnGravarClick copies
 * the top fields back, saves a copy, keeps that copy only when the save succeeds, offers the
 * coupon and accepts. Each list row carries the index of its item in m_ordem.Itens, and
 * m_itemEditado holds that index while the editor is open. An event filter makes Enter walk the
 * fields in a fixed order and press the focused button.
 */
#include "desk/services/frm_servicos_ficha.h"

#include "common/caracteres_armazenaveis.h"
#include "common/database_connection.h"
#include "common/text_functions.h"
#include "common/widgets/mensagem.h"
#include "common/falha_cadastro.h"
#include "common/validacao_cadastro.h"
#include "common/valores_digitados.h"
#include "common/widgets/frm_cadastro.h"
#include "desk/services/campos_ordem_servico.h"
#include "desk/services/frm_servicos_rapido.h"
#include "desk/services/ordens_servicos_operacoes.h"
#include "desk/users/usuario_atual.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Callers treat an empty optional as a size that cannot be read yet. txtTamanhoChange counts it as
// no size, and btnItemGravarClick refuses to save it.
std::optional<Money> tamanhoDigitado(const QLineEdit *campo)
{
    return ValoresDigitados::valorOuZero(campo->text());
}

} // namespace

TFrmServicosFicha::TFrmServicosFicha(DatabaseConnection *conexao, const TUsuarioAtual *usuario, QWidget *parent)
    : QDialog(parent), m_conexao(conexao), m_usuario(usuario), m_txtNome(new QLineEdit(this)),
      m_txtTelefone(new QLineEdit(this)), m_txtDataEntrega(new QLineEdit(this)), m_txtHoraEntrega(new QLineEdit(this)),
      m_chkVeiculo(new QCheckBox(tr("Veículo:"), this)), m_txtPlaca(new QLineEdit(this)), m_abas(new QTabWidget(this)),
      m_lstItens(new QListWidget), m_btnIncluirServico(new QPushButton(tr("&Incluir serviço"))),
      m_btnEditarServico(new QPushButton(tr("E&ditar serviço"))),
      m_btnExcluirServico(new QPushButton(tr("&Excluir serviço"))), m_cmbServico(new QComboBox),
      m_txtTamanho(new QLineEdit), m_lblUnitario(new QLabel), m_lblSubtotal(new QLabel), m_cmbSituacao(new QComboBox),
      m_txtResponsavel(new QLineEdit), m_txtObservacoes(new QLineEdit), m_btnItemCancelar(new QPushButton(tr("&Cancelar"))),
      m_btnItemGravar(new QPushButton(tr("&Gravar"))), m_btnCancelar(new QPushButton(tr("&Cancelar"), this)),
      m_btnGravar(new QPushButton(tr("&Gravar"), this))
{
    setObjectName(QStringLiteral("FrmServicosFicha"));
    // These object names are what campo() looks up. A failure from validation or from saving names
    // its field this way, so mostraFalha can focus it; for example valorInvalido is given
    // "Tamanho".
    m_chkVeiculo->setObjectName(QStringLiteral("AnexarMovimento"));
    m_lstItens->setObjectName(QStringLiteral("lstItens"));
    m_cmbServico->setObjectName(QStringLiteral("IdTipoServico"));
    m_txtTamanho->setObjectName(QStringLiteral("Tamanho"));
    m_lblUnitario->setObjectName(QStringLiteral("lblUnitario"));
    m_lblSubtotal->setObjectName(QStringLiteral("lblSubtotal"));
    m_cmbSituacao->setObjectName(QStringLiteral("Situacao"));
    m_txtResponsavel->setObjectName(QStringLiteral("Responsavel"));
    m_txtResponsavel->setMaxLength(30);
    m_txtObservacoes->setObjectName(QStringLiteral("Observacoes"));
    m_btnGravar->setObjectName(QStringLiteral("btnGravar"));
    m_btnItemGravar->setObjectName(QStringLiteral("btnItemGravar"));
    // Each row's data is the state's enum value. Rows follow the order Aguardando, Pronto,
    // Entregue_, and btnEditarServicoClick selects row situacao() - 1, so the rows must keep this
    // order.
    for (auto situacao : {TServicoItemModel::Aguardando, TServicoItemModel::Pronto, TServicoItemModel::Entregue_})
        m_cmbSituacao->addItem(TServicoItemModel::opcaoSituacao(situacao), situacao);

    // The order.
    auto *campos = new QFormLayout;
    // The customer, delivery and plate fields are shared with the short form through
    // CamposOrdemServico.
    CamposOrdemServico::cliente(campos, m_txtNome, m_txtTelefone, m_txtDataEntrega, m_txtHoraEntrega);
    CamposOrdemServico::placa(m_txtPlaca);
    campos->addRow(m_chkVeiculo, m_txtPlaca);

    // The services and their buttons.
    const QFont fixa = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // The tab pages and the widgets created without a parent are parented once they are placed in
    // layouts and added as tabs.
    auto *pagServicos = new QWidget;
    auto *titulo = new QLabel(tituloLista());
    titulo->setObjectName(QStringLiteral("lblTituloLista"));
    titulo->setFont(fixa);
    m_lstItens->setFont(fixa);
    auto *botoesItens = new QHBoxLayout;
    botoesItens->addWidget(m_btnIncluirServico);
    botoesItens->addWidget(m_btnEditarServico);
    botoesItens->addWidget(m_btnExcluirServico);
    botoesItens->addStretch();
    auto *layoutServicos = new QVBoxLayout(pagServicos);
    layoutServicos->addWidget(titulo);
    layoutServicos->addWidget(m_lstItens);
    layoutServicos->addLayout(botoesItens);

    // The item editor.
    auto *pagEditor = new QWidget;
    auto *tamanho = new QHBoxLayout;
    tamanho->addWidget(m_txtTamanho);
    tamanho->addWidget(new QLabel(QStringLiteral("m²")));
    tamanho->addSpacing(12);
    tamanho->addWidget(m_lblUnitario);
    tamanho->addSpacing(12);
    tamanho->addWidget(m_lblSubtotal);
    tamanho->addStretch();
    auto *camposItem = new QFormLayout;
    camposItem->addRow(tr("Serviço"), m_cmbServico);
    camposItem->addRow(tr("Tamanho"), tamanho);
    camposItem->addRow(tr("Situação"), m_cmbSituacao);
    camposItem->addRow(tr("Responsável"), m_txtResponsavel);
    camposItem->addRow(tr("Observações"), m_txtObservacoes);
    auto *layoutEditor = new QVBoxLayout(pagEditor);
    layoutEditor->addLayout(camposItem);
    layoutEditor->addStretch();
    layoutEditor->addLayout(CamposOrdemServico::botoes(m_btnItemCancelar, m_btnItemGravar));

    m_abas->addTab(pagServicos, tr(" Serviços "));
    m_abas->addTab(pagEditor, tr("&nserir / Editar"));

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(campos);
    layout->addWidget(m_abas, 1);
    layout->addLayout(CamposOrdemServico::botoes(m_btnCancelar, m_btnGravar));

    // Notes are turned to upper case with MaiusculasArmazenaveis while they are typed.
    TFrmCadastro::normalizaAoDigitar(m_txtObservacoes, &MaiusculasArmazenaveis);
    // Sizes are typed with digits and at most one comma with two decimals.
    m_txtTamanho->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,6}(,\\d{0,2})?")), m_txtTamanho));
    // The plate decides the attachment as it is typed.
    connect(m_txtPlaca, &QLineEdit::textChanged, this,
            [this](const QString &placa) { m_chkVeiculo->setChecked(!placa.isEmpty()); });
    // A change of service updates which size fields are usable and the price labels. A change of
    // size only updates the labels.
    connect(m_cmbServico, &QComboBox::currentIndexChanged, this, &TFrmServicosFicha::cmbServicoChange);
    connect(m_txtTamanho, &QLineEdit::textChanged, this, &TFrmServicosFicha::txtTamanhoChange);
    // A size left blank is put back to the zero text, so the field never stays empty once the user
    // leaves it.
    connect(m_txtTamanho, &QLineEdit::editingFinished, this, [this] {
        if (m_txtTamanho->text().isEmpty())
            m_txtTamanho->setText(Money().toString());
    });
    connect(m_lstItens, &QListWidget::itemDoubleClicked, this, &TFrmServicosFicha::btnEditarServicoClick);
    connect(m_btnIncluirServico, &QPushButton::clicked, this, &TFrmServicosFicha::btnIncluirServicoClick);
    connect(m_btnEditarServico, &QPushButton::clicked, this, &TFrmServicosFicha::btnEditarServicoClick);
    connect(m_btnExcluirServico, &QPushButton::clicked, this, &TFrmServicosFicha::btnExcluirServicoClick);
    // Cancelling an item only returns to the list. m_ordem is untouched, and the tab change resets
    // the "editando" flag.
    connect(m_btnItemCancelar, &QPushButton::clicked, this, [this] {
        m_abas->setCurrentIndex(0);
        m_lstItens->setFocus();
    });
    connect(m_btnItemGravar, &QPushButton::clicked, this, &TFrmServicosFicha::btnItemGravarClick);
    connect(m_btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_btnGravar, &QPushButton::clicked, this, &TFrmServicosFicha::btnGravarClick);
    // The editor is reached through its tab as well; the order's own buttons rest meanwhile, so
    // each accelerator names one button and an item half typed is never left behind.
    connect(m_abas, &QTabWidget::currentChanged, this, [this](int aba) {
        // The order's Cancel and Save work only on the list tab, so they cannot close the dialog
        // while an item is half edited.
        m_btnCancelar->setEnabled(aba == 0);
        m_btnGravar->setEnabled(aba == 0);
        // "editando" is true only when include or edit opened the editor. Clicking the tab
        // directly starts a new item. When btnIncluirServicoClick finds no types, it moves back to
        // tab 0.
        if (aba == 1 && !m_abas->property("editando").toBool())
            btnIncluirServicoClick();
        // Cleared on return to the list, so the next direct tab click starts a new item again.
        if (aba == 0)
            m_abas->setProperty("editando", false);
    });

    // Enter moves from field to field and presses the focused button.
    const QList<QWidget *> comEnter{m_txtNome,      m_txtTelefone,    m_txtDataEntrega,   m_txtHoraEntrega,
                                    m_chkVeiculo,   m_txtPlaca,       m_lstItens,         m_cmbServico,
                                    m_txtTamanho,   m_cmbSituacao,    m_txtResponsavel,   m_txtObservacoes};
    // The filter on these widgets makes Enter move focus instead of reaching them.
    for (QWidget *w : comEnter)
        w->installEventFilter(this);
    for (QPushButton *b : {m_btnIncluirServico, m_btnEditarServico, m_btnExcluirServico, m_btnItemCancelar,
                           m_btnItemGravar, m_btnCancelar, m_btnGravar}) {
        // autoDefault is off so Enter never goes to a default button. The event filter decides
        // what Enter does.
        b->setAutoDefault(false);
        b->installEventFilter(this);
    }
    resize(760, 560);
}

// The columns are 22, 7 and 12 wide, then 2 spaces, a centred 10, and 2 more spaces, so the
// responsible column starts at character 56.
QString TFrmServicosFicha::tituloLista()
{
    // Over the columns of TServicoItemModel::linhaLista.
    return PreencheDireita(tr("Descrição"), u' ', 22) + PreencheEsquerda(tr("Tamanho"), u' ', 7)
         + PreencheEsquerda(tr("Valor Total"), u' ', 12) + QStringLiteral("  ") + Centraliza(tr("Situação"), 10)
         + QStringLiteral("  ") + tr("Responsável");
}

// Finds a child by object name and returns null when none has that name.
QWidget *TFrmServicosFicha::campo(const QString &nome) const { return findChild<QWidget *>(nome); }

int TFrmServicosFicha::exibir(int id)
{
    // When the order is gone, the warning shows over the parent, because this dialog was never
    // shown.
    if (!abre(id)) {
        T_Mensagem::exibir(TitledDialog::Warning, tr("ORDEM EXCLUÍDA"), tr("Esta ordem de serviço não existe mais."), parentWidget());
        return QDialog::Rejected;
    }
    return exec();
}

bool TFrmServicosFicha::abre(int id)
{
    // Types are loaded before the order, so the service combo is ready for editing. m_ordem is
    // reset so a reused dialog carries nothing from the previous order.
    carregaTipos();
    m_ordem = TOrdemServico();
    if (id > 0) {
        auto lida = OrdensServicosOperacoes(m_conexao->database()).carregar(id);
        if (!lida)
            return false;
        m_ordem = *lida;
        // For example, NumeroOS 7 gives the title suffix " #0007".
        setWindowTitle(tr("ALTERAÇÃO DA ORDEM DE SERVIÇO") + QStringLiteral(" #")
                       + PreencheEsquerda(QString::number(m_ordem.NumeroOS), u'0', 4));
    } else {
        setWindowTitle(tr("INCLUSÃO DE ORDEM DE SERVIÇO"));
    }
    m_txtNome->setText(m_ordem.NomeCliente);
    m_txtTelefone->setText(m_ordem.Telefone);
    m_txtDataEntrega->setText(m_ordem.DataEntrega);
    m_txtHoraEntrega->setText(m_ordem.HoraEntrega);
    m_txtPlaca->setText(m_ordem.Placa);
    m_chkVeiculo->setChecked(m_ordem.AnexarMovimento);
    listaItens();
    // The flag is cleared and the list tab selected after the fields are filled, so each opening
    // starts on the list.
    m_abas->setProperty("editando", false);
    m_abas->setCurrentIndex(0);
    m_txtNome->setFocus();
    return true;
}

void TFrmServicosFicha::carregaTipos()
{
    // Only active types are offered. They are read again on every abre.
    m_tipos = OrdensServicosOperacoes(m_conexao->database()).tiposAtivos();
    CamposOrdemServico::tipos(m_cmbServico, m_tipos);
}

void TFrmServicosFicha::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    m_txtNome->setFocus();
    // A new order cannot have any service without service types.
    if (m_ordem.id <= 0 && m_tipos.isEmpty())
        QTimer::singleShot(0, this, [this] {
            // Deferred to the event loop so the message appears over the dialog after showing
            // completes, and reject then closes it.
            faltaTipos();
            reject();
        });
}

bool TFrmServicosFicha::faltaTipos()
{
    // Returns true after warning when there are no types; it serves as a guard before any new
    // item.
    if (!m_tipos.isEmpty())
        return false;
    T_Mensagem::exibir(TitledDialog::Warning, tr("FALTA CADASTRAR"),
                       tr("Para incluir um serviço você precisa antes cadastrar os tipos de serviço."), this);
    return true;
}

void TFrmServicosFicha::listaItens()
{
    m_lstItens->clear();
    for (int i = 0; i < m_ordem.Itens.size(); ++i) {
        const TServicoItemModel &item = m_ordem.Itens.at(i);
        // Items with no description get no row. UserRole keeps the real index, so rows and indexes
        // can differ: items "" and "X" give a single row holding index 1.
        if (item.Descricao.isEmpty())
            continue;
        auto *linha = new QListWidgetItem(item.linhaLista(), m_lstItens);
        linha->setData(Qt::UserRole, i);
    }
    if (m_lstItens->count() > 0)
        m_lstItens->setCurrentRow(0);
}

const TTipoServico *TFrmServicosFicha::tipoEscolhido() const
{
    const int i = m_cmbServico->currentIndex();
    // The combo index is used as an index into m_tipos, so the combo must list the types in
    // m_tipos order. Index -1, no choice, gives null.
    return i >= 0 && i < m_tipos.size() ? &m_tipos.at(i) : nullptr;
}

void TFrmServicosFicha::mostraEditor()
{
    m_abas->setProperty("editando", true);
    m_abas->setCurrentIndex(1);
    m_cmbServico->setFocus();
}

void TFrmServicosFicha::btnIncluirServicoClick()
{
    if (faltaTipos()) {
        m_abas->setCurrentIndex(0);
        return;
    }
    // A new item starts with no service chosen, so the size is disabled and both labels are hidden
    // until a type is picked.
    m_itemEditado = -1;
    m_cmbServico->setCurrentIndex(-1);
    m_txtTamanho->setText(Money().toString());
    m_txtTamanho->setEnabled(false);
    m_lblUnitario->hide();
    m_lblSubtotal->hide();
    m_cmbSituacao->setCurrentIndex(0);
    m_txtResponsavel->clear();
    m_txtObservacoes->clear();
    mostraEditor();
}

void TFrmServicosFicha::btnEditarServicoClick()
{
    QListWidgetItem *linha = m_lstItens->currentItem();
    if (!linha)
        return;
    // The item is found through the index stored in the row, not the row number.
    m_itemEditado = linha->data(Qt::UserRole).toInt();
    const TServicoItemModel &item = m_ordem.Itens.at(m_itemEditado);
    // findData gives -1 when the item's type is no longer among the active types.
    m_cmbServico->setCurrentIndex(m_cmbServico->findData(item.IdTipoServico));
    // Called directly because setCurrentIndex signals nothing when the index does not change.
    cmbServicoChange();
    if (!tipoEscolhido()) {
        // A type deleted or put aside since: the item keeps its own description and price.
        m_txtTamanho->setEnabled(item.Tamanho > Money());
        m_lblUnitario->setVisible(item.Tamanho > Money());
        m_lblSubtotal->show();
    }
    // The size is set after cmbServicoChange, which puts the zero text in the field for types not
    // priced by size.
    m_txtTamanho->setText(item.Tamanho.toString());
    txtTamanhoChange();
    // Assumes the Situacao values start at 1 in the combo's row order.
    m_cmbSituacao->setCurrentIndex(static_cast<int>(item.situacao()) - 1);
    m_txtResponsavel->setText(item.Responsavel);
    m_txtObservacoes->setText(item.Observacoes);
    mostraEditor();
}

void TFrmServicosFicha::btnExcluirServicoClick()
{
    QListWidgetItem *linha = m_lstItens->currentItem();
    if (!linha)
        return;
    const int row = m_lstItens->currentRow();
    // Removes the item by its stored index. Relisting then renumbers the rows.
    m_ordem.Itens.removeAt(linha->data(Qt::UserRole).toInt());
    listaItens();
    // Keeps the same row position, or the last row. With an empty list this is -1, which leaves
    // nothing selected.
    m_lstItens->setCurrentRow(qMin(row, m_lstItens->count() - 1));
    m_lstItens->setFocus();
}

void TFrmServicosFicha::cmbServicoChange()
{
    const TTipoServico *tipo = tipoEscolhido();
    // The size is usable only for a chosen type priced by size. Otherwise it shows zero, and the
    // subtotal shows whenever a type is chosen.
    const bool porTamanho = tipo && tipo->PorTamanho;
    m_txtTamanho->setEnabled(porTamanho);
    if (!porTamanho)
        m_txtTamanho->setText(Money().toString());
    m_lblUnitario->setVisible(porTamanho);
    m_lblSubtotal->setVisible(tipo != nullptr);
    txtTamanhoChange();
}

void TFrmServicosFicha::txtTamanhoChange()
{
    const TTipoServico *tipo = tipoEscolhido();
    Money unitario;
    // While a size is half typed ("12,") the subtotal is the one without a size.
    Money tamanho = tamanhoDigitado(m_txtTamanho).value_or(Money());
    // The price comes from the chosen type. With no type while editing, it comes from the item's
    // own stored price, and otherwise it stays zero.
    if (tipo) {
        unitario = tipo->Valor;
        // A type not priced by size ignores whatever size is typed.
        if (!tipo->PorTamanho)
            tamanho = Money();
    } else if (m_itemEditado >= 0) {
        unitario = m_ordem.Itens.at(m_itemEditado).ValorUnitario;
    }
    m_lblUnitario->setText(tr("Unitário:") + u' ' + unitario.toString());
    m_lblSubtotal->setText(tr("Subtotal:") + u' ' + TServicoItemModel::Total(unitario, tamanho).toString());
}

void TFrmServicosFicha::btnItemGravarClick()
{
    const TTipoServico *tipo = tipoEscolhido();
    // Saving without a type is allowed only when editing an item whose type is gone; that item
    // keeps its own description and price.
    if (!tipo && m_itemEditado < 0) {
        T_Mensagem::exibir(TitledDialog::Warning, tr("FALTA DADOS"), tr("Escolha o serviço."), this);
        m_cmbServico->setFocus();
        return;
    }
    // A disabled size counts as zero. An enabled but unreadable size fails with the field's object
    // name, so mostraFalha focuses it.
    const std::optional<Money> tamanho = m_txtTamanho->isEnabled() ? tamanhoDigitado(m_txtTamanho) : Money();
    if (!tamanho) {
        mostraFalha(ValidacaoCadastro::valorInvalido(tr("Tamanho"), m_txtTamanho->objectName()));
        return;
    }
    // Editing starts from the stored item to keep its other fields. Choosing a type re-prices the
    // item at the type's current value.
    TServicoItemModel item = m_itemEditado >= 0 ? m_ordem.Itens.at(m_itemEditado) : TServicoItemModel();
    if (tipo) {
        item.IdTipoServico = tipo->id;
        item.Descricao = tipo->Descricao;
        item.ValorUnitario = tipo->Valor;
    }
    item.Tamanho = *tamanho;
    item.ValorTotal = TServicoItemModel::Total(item.ValorUnitario, item.Tamanho);
    // One time from the database side serves both as the item's time and for the state change.
    const QDateTime agora = OrdensServicosOperacoes(m_conexao->database()).agora();
    item.DataHora = agora;
    item.Responsavel = m_txtResponsavel->text();
    item.Observacoes = m_txtObservacoes->text();
    const auto situacao = static_cast<TServicoItemModel::Situacao>(m_cmbSituacao->currentData().toInt());
    // With no current user the state change is recorded with an empty name.
    item.aplicaSituacao(situacao, m_usuario ? m_usuario->Nome : QString(), agora);
    // Holds the index in Itens so the saved item can be found among the rows after relisting.
    int linha = m_itemEditado;
    if (m_itemEditado >= 0) {
        m_ordem.Itens[m_itemEditado] = item;
    } else {
        m_ordem.Itens << item;
        linha = m_ordem.Itens.size() - 1;
    }
    m_itemEditado = -1;
    listaItens();
    for (int i = 0; i < m_lstItens->count(); ++i) {
        if (m_lstItens->item(i)->data(Qt::UserRole).toInt() == linha)
            m_lstItens->setCurrentRow(i);
    }
    // Returning to tab 0 also re-enables the order buttons and clears "editando" through the tab
    // handler.
    m_abas->setCurrentIndex(0);
    m_lstItens->setFocus();
}

void TFrmServicosFicha::mostraFalha(const TFalhaCadastro &falha)
{
    T_Mensagem::exibir(TitledDialog::Warning, falha.titulo, falha.texto, this);
    QWidget *alvo = falha.campo.isEmpty() ? nullptr : campo(falha.campo);
    if (!alvo || !alvo->isEnabled() || !alvo->isVisible())
        alvo = falha.titulo == tr("FALTA ITENS") ? static_cast<QWidget *>(m_btnIncluirServico) : m_txtNome;
    alvo->setFocus();
}

void TFrmServicosFicha::btnGravarClick()
{
    m_ordem.NomeCliente = m_txtNome->text();
    m_ordem.Telefone = m_txtTelefone->text();
    m_ordem.DataEntrega = m_txtDataEntrega->text();
    m_ordem.HoraEntrega = m_txtHoraEntrega->text();
    m_ordem.AnexarMovimento = m_chkVeiculo->isChecked();
    m_ordem.Placa = m_txtPlaca->text();
    // A copy is saved, so m_ordem keeps only the form's values when gravar fails. The checkbox
    // still shows AnexarMovimento as gravar left it in the copy.
    TOrdemServico ordem = m_ordem;
    if (auto falha = OrdensServicosOperacoes(m_conexao->database()).gravar(ordem)) {
        m_chkVeiculo->setChecked(ordem.AnexarMovimento);
        mostraFalha(*falha);
        return;
    }
    // On success the form keeps the saved copy, and the coupon is offered from it before
    // accepting.
    m_ordem = ordem;
    TFrmServicosRapido::perguntaImprimir(m_conexao, m_ordem, this);
    accept();
}

void TFrmServicosFicha::avanca(const QList<QWidget *> &ordem, QWidget *campo, QPushButton *final)
{
    // The search starts after campo. When campo is not in the list, indexOf gives -1, so i starts
    // at 0, the loop does not run, and focus goes straight to final.
    for (qsizetype i = ordem.indexOf(campo) + 1; i > 0 && i < ordem.size(); ++i) {
        QWidget *proximo = ordem.at(i);
        if (proximo->isEnabled() && proximo->isVisible()) {
            proximo->setFocus(Qt::TabFocusReason);
            return;
        }
    }
    // Reached when no later field is enabled and visible.
    final->setFocus(Qt::TabFocusReason);
}

bool TFrmServicosFicha::eventFilter(QObject *watched, QEvent *event)
{
    // Only Return and Enter key presses are handled here; everything else goes on to QDialog.
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const int tecla = static_cast<QKeyEvent *>(event)->key();
    if (tecla != Qt::Key_Return && tecla != Qt::Key_Enter)
        return QDialog::eventFilter(watched, event);
    // Any filtered button is clicked on Enter when enabled, and the key is swallowed either way.
    if (auto *botao = qobject_cast<QPushButton *>(watched)) {
        if (botao->isEnabled())
            botao->click();
        return true;
    }
    if (watched == m_lstItens) {
        // Enter on the list edits the current item, or moves to "Incluir serviço" when the list
        // has no current item.
        if (m_lstItens->currentItem())
            btnEditarServicoClick();
        else
            m_btnIncluirServico->setFocus();
        return true;
    }
    // The order's fields in Enter order. After the last one, focus falls back to the order's
    // "Gravar".
    const QList<QWidget *> ordem{m_txtNome, m_txtTelefone, m_txtDataEntrega, m_txtHoraEntrega, m_chkVeiculo, m_txtPlaca};
    if (ordem.contains(static_cast<QWidget *>(watched))) {
        // From the plate to the services: the list when it has some, else "Incluir serviço".
        if (watched == m_txtPlaca)
            (m_lstItens->count() > 0 ? static_cast<QWidget *>(m_lstItens) : m_btnIncluirServico)->setFocus();
        else
            avanca(ordem, static_cast<QWidget *>(watched), m_btnGravar);
        return true;
    }
    // Every other filtered widget is an editor field, so these walk in editor order and end on the
    // item's "Gravar".
    avanca({m_cmbServico, m_txtTamanho, m_cmbSituacao, m_txtResponsavel, m_txtObservacoes},
           static_cast<QWidget *>(watched), m_btnItemGravar);
    return true;
}
