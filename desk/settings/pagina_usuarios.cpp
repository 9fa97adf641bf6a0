/*
 * Edits the active users: a grid lists them, the fields and three check lists show the selected
 * one, and the buttons add, save, delete or cancel. carrega fills m_usuarios and the grid from the
 * database and shows a row through mostraUsuario. Typing or ticking a box raises m_editando
 * through marcaEdicao, unless m_carregando shows the code itself is filling the widgets.
 * gravaPendente writes a pending edit before the page moves to another row or starts a new user,
 * and a refused write keeps the edited user on screen. m_linha ties the fields to a row of
 * m_usuarios, or is -1 while a new user is entered.
 */
#include "desk/settings/pagina_usuarios.h"

#include "common/database_connection.h"
#include "common/validacao_cadastro.h"
#include "common/widgets/enter_avanca.h"
#include "common/widgets/mensagem.h"
#include "common/widgets/pergunta.h"
#include "common/widgets/campo_senha.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// One check box of the permission lists: its label, kept untranslated and translated when the list
// item is created, and the permission that ticking it grants.
struct ItemPermissao
{
    const char *texto;
    Permissao permissao;
};

// The three check lists, one permission column per item.
const QList<QList<ItemPermissao>> &itensListas()
{
    // Built once. The constructor, gravaPendente and marcaPermissoes all index this table as
    // [list][row] against the items of m_listas, so the entries must stay in the order the check
    // boxes are created; moving an entry here moves its check box too.
    static const QList<QList<ItemPermissao>> itens = {
        {{QT_TRANSLATE_NOOP("TPaginaUsuarios", "Administrador"), Permissao::Administrador},
         {QT_TRANSLATE_NOOP("TPaginaUsuarios", "Mensalistas (editar)"), Permissao::Mensalistas},
         {QT_TRANSLATE_NOOP("TPaginaUsuarios", "Relatório movimentação"), Permissao::RelatorioMovimentacao},
         {QT_TRANSLATE_NOOP("TPaginaUsuarios", "Relatório convênio"), Permissao::RelatorioConvenios},
         {QT_TRANSLATE_NOOP("TPaginaUsuarios", "Relatório caixa"), Permissao::RelatorioCaixa},
         {QT_TRANSLATE_NOOP("TPaginaUsuarios", "Relatório mensalista"), Permissao::RelatorioMensalistas},
         {QT_TRANSLATE_NOOP("TPaginaUsuarios", "Gráfico tipos veículos"), Permissao::GraficoTipoVeiculo},
         {QT_TRANSLATE_NOOP("TPaginaUsuarios", "Gráfico horário"), Permissao::GraficoHorario},
         {QT_TRANSLATE_NOOP("TPaginaUsuarios", "Gráfico de permanência"), Permissao::GraficoPermanencia},
         {QT_TRANSLATE_NOOP("TPaginaUsuarios", "Relatório de pagamentos"), Permissao::RelatorioPagamentos},
         {QT_TRANSLATE_NOOP("TPaginaUsuarios", "Gráfico de faturamento"), Permissao::GraficoFaturamento}},
        {{QT_TRANSLATE_NOOP("TPaginaUsuarios", "Tipos de veículos"), Permissao::TiposVeiculos},
         {QT_TRANSLATE_NOOP("TPaginaUsuarios", "Tipos de serviços"), Permissao::TiposServicos},
         {QT_TRANSLATE_NOOP("TPaginaUsuarios", "Convênios"), Permissao::Convenios},
         {QT_TRANSLATE_NOOP("TPaginaUsuarios", "Anotações (editar)"), Permissao::Anotacoes},
         {QT_TRANSLATE_NOOP("TPaginaUsuarios", "Planos"), Permissao::Planos},
         {QT_TRANSLATE_NOOP("TPaginaUsuarios", "Vouchers (editar)"), Permissao::VouchersEditar},
         {QT_TRANSLATE_NOOP("TPaginaUsuarios", "Novos mensalistas"), Permissao::CadastrarMensalista}},
        {{QT_TRANSLATE_NOOP("TPaginaUsuarios", "Cancelar movimentos"), Permissao::CancelarMovimentos},
         {QT_TRANSLATE_NOOP("TPaginaUsuarios", "Sangria de caixa"), Permissao::SangriaCaixa},
         {QT_TRANSLATE_NOOP("TPaginaUsuarios", "Suprimento de caixa"), Permissao::SuprimentoCaixa},
         {QT_TRANSLATE_NOOP("TPaginaUsuarios", "Vouchers (vender)"), Permissao::VouchersVender},
         {QT_TRANSLATE_NOOP("TPaginaUsuarios", "Acesso ao caixa"), Permissao::AcessoCaixa},
         {QT_TRANSLATE_NOOP("TPaginaUsuarios", "Editar OS"), Permissao::EditarOS},
         {QT_TRANSLATE_NOOP("TPaginaUsuarios", "Excluir OS"), Permissao::ExcluirOS}},
    };
    return itens;
}

// Grey, word-wrapped hint shown under a field.
QLabel *ajuda(const QString &texto, QWidget *parent)
{
    auto *label = new QLabel(texto, parent);
    label->setStyleSheet(QStringLiteral("color: gray;"));
    label->setWordWrap(true);
    return label;
}

} // namespace

TPaginaUsuarios::TPaginaUsuarios(DatabaseConnection *conexao, QWidget *parent)
    : QWidget(parent), m_conexao(conexao), m_grade(new QTableWidget(0, 2, this)), m_edtUsuario(new QLineEdit(this)),
      m_edtNome(new QLineEdit(this)), m_btnSenha(new QPushButton(tr("Mudar senha"), this)),
      m_pnlSenha(new QWidget(this)), m_edtSenha(new TCampoSenha(m_pnlSenha)),
      m_btnIncluir(new QPushButton(tr("&Incluir"), this)), m_btnGravar(new QPushButton(tr("&Gravar"), this)),
      m_btnExcluir(new QPushButton(tr("E&xcluir"), this)), m_btnCancelar(new QPushButton(tr("Cance&lar"), this))
{
    m_grade->setObjectName(QStringLiteral("grdUsuarios"));
    m_grade->setHorizontalHeaderLabels({tr("Usuário"), tr("Nome completo")});
    m_grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grade->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grade->horizontalHeader()->setStretchLastSection(true);
    m_grade->verticalHeader()->hide();
    m_edtUsuario->setObjectName(QStringLiteral("edtUsuario"));
    m_edtUsuario->setMaxLength(30);
    m_edtNome->setObjectName(QStringLiteral("edtNome"));
    m_edtNome->setMaxLength(200);
    m_edtSenha->setObjectName(QStringLiteral("edtSenha"));
    m_btnSenha->setObjectName(QStringLiteral("btnSenha"));

    auto *campos = new QFormLayout;
    campos->addRow(tr("Usuário"), m_edtUsuario);
    campos->addRow(QString(), ajuda(tr("* Nome para entrar no sistema."), this));
    campos->addRow(tr("Nome completo"), m_edtNome);
    campos->addRow(QString(), ajuda(tr("* Nome completo do usuário."), this));

    auto *grupo = new QGroupBox(tr("Permissões"), this);
    auto *linhaListas = new QHBoxLayout;
    // Three lists, matching both the size of m_listas and the number of groups in itensListas().
    for (int i = 0; i < 3; ++i) {
        m_listas[i] = new QListWidget(grupo);
        m_listas[i]->setObjectName(QStringLiteral("lstPermissoes%1").arg(i + 1));
        for (const ItemPermissao &item : itensListas()[i]) {
            auto *linha = new QListWidgetItem(tr(item.texto), m_listas[i]);
            // User-checkable items emit itemChanged on every check state change, including the
            // ones marcaPermissoes makes, which is why marcaEdicao ignores changes while
            // m_carregando is set.
            linha->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
            linha->setCheckState(Qt::Unchecked);
        }
        linhaListas->addWidget(m_listas[i]);
        connect(m_listas[i], &QListWidget::itemChanged, this, &TPaginaUsuarios::marcaEdicao);
    }
    auto *layoutGrupo = new QVBoxLayout(grupo);
    layoutGrupo->addWidget(ajuda(tr("   * Áreas do sistema onde o usuário terá acesso."), grupo));
    layoutGrupo->addLayout(linhaListas);

    auto *layoutSenha = new QFormLayout(m_pnlSenha);
    layoutSenha->setContentsMargins(0, 0, 0, 0);
    layoutSenha->addRow(tr("Senha"), m_edtSenha);
    layoutSenha->addRow(QString(), ajuda(tr("* Senha de acesso ao sistema."), m_pnlSenha));

    auto *botoes = new QHBoxLayout;
    botoes->addWidget(m_btnSenha);
    botoes->addStretch();
    for (QPushButton *b : {m_btnIncluir, m_btnGravar, m_btnExcluir, m_btnCancelar})
        botoes->addWidget(b);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_grade, 1);
    layout->addLayout(campos);
    layout->addWidget(grupo, 2);
    layout->addWidget(m_pnlSenha);
    layout->addLayout(botoes);
    // Starts hidden. Only abreSenha, or a save refused with focarSenha, opens it.
    m_pnlSenha->hide();

    // Enter walks through the three fields and then moves focus to the Gravar button.
    EnterAvanca::instala({m_edtUsuario, m_edtNome, m_edtSenha}, [this] { m_btnGravar->setFocus(); });
    connect(m_edtUsuario, &QLineEdit::textEdited, this, &TPaginaUsuarios::marcaEdicao);
    connect(m_edtNome, &QLineEdit::textEdited, this, &TPaginaUsuarios::marcaEdicao);
    connect(m_edtSenha, &QLineEdit::textEdited, this, &TPaginaUsuarios::marcaEdicao);
    // currentCellChanged passes the new row first; only that is forwarded.
    connect(m_grade, &QTableWidget::currentCellChanged, this, [this](int linha) { linhaMudou(linha); });
    connect(m_btnSenha, &QPushButton::clicked, this, &TPaginaUsuarios::abreSenha);
    connect(m_btnIncluir, &QPushButton::clicked, this, &TPaginaUsuarios::incluir);
    // A lambda because gravaPendente returns a bool, which a click has no use for.
    connect(m_btnGravar, &QPushButton::clicked, this, [this] { gravaPendente(); });
    connect(m_btnExcluir, &QPushButton::clicked, this, &TPaginaUsuarios::excluir);
    connect(m_btnCancelar, &QPushButton::clicked, this, &TPaginaUsuarios::cancelar);
}

// Reloads the active users and selects the one whose id is selecionado; with no match, as with the
// default 0, row 0 is shown. With no active users at all it starts entering a new one.
void TPaginaUsuarios::carrega(int selecionado)
{
    // Set while the grid is refilled so widget signals raised meanwhile do not count as edits.
    m_carregando = true;
    m_usuarios = CadastroUsuarios::listarAtivos(m_conexao->database());
    m_grade->setRowCount(int(m_usuarios.size()));
    int linha = 0;
    for (int i = 0; i < m_usuarios.size(); ++i) {
        m_grade->setItem(i, 0, new QTableWidgetItem(m_usuarios[i].Usuario));
        m_grade->setItem(i, 1, new QTableWidgetItem(m_usuarios[i].Nome));
        if (m_usuarios[i].id == selecionado)
            linha = i;
    }
    m_carregando = false;
    // incluir is called after the flag is cleared because it sets and clears the flag itself; when
    // nothing is pending its gravaPendente call returns true at once.
    if (m_usuarios.isEmpty()) {
        incluir();
        return;
    }
    // Signals are blocked so moving the current cell does not reach linhaMudou, which would try to
    // save; mostraUsuario is called directly instead.
    m_grade->blockSignals(true);
    m_grade->setCurrentCell(linha, 0);
    m_grade->blockSignals(false);
    mostraUsuario(linha);
}

void TPaginaUsuarios::entra()
{
    mostraSenha(false);
    m_edtUsuario->setFocus();
}

// Precondition: linha is a valid index into m_usuarios. The change signals raised while the fields
// and check boxes are filled are muted by m_carregando, so the shown user starts out unchanged.
void TPaginaUsuarios::mostraUsuario(int linha)
{
    m_carregando = true;
    const UsuarioCadastrado &u = m_usuarios[linha];
    m_edtUsuario->setText(u.Usuario);
    m_edtNome->setText(u.Nome);
    marcaPermissoes(u.permissoes);
    m_linha = linha;
    m_editando = false;
    // Label for a stored user; incluir uses "Definir senha" for a new one.
    m_btnSenha->setText(tr("Mudar senha"));
    mostraSenha(false);
    m_carregando = false;
}

// Runs when the operator moves to another grid row. It is ignored while loading, for no row (-1),
// and for the row already shown.
void TPaginaUsuarios::linhaMudou(int linha)
{
    if (m_carregando || linha < 0 || linha == m_linha)
        return;
    // The target's id is taken now because a successful save reloads the grid through carrega,
    // which can reorder the rows; the target is found again by id below.
    const int alvo = m_usuarios[linha].id;
    if (!gravaPendente()) {
        // The edited user stays on screen until it is saved or cancelled.
        m_grade->blockSignals(true);
        if (m_linha >= 0)
            m_grade->setCurrentCell(m_linha, 0);
        else
            m_grade->clearSelection();
        m_grade->blockSignals(false);
        return;
    }
    // If the target is not in the reloaded list, the saved user that carrega selected stays on
    // screen.
    for (int i = 0; i < m_usuarios.size(); ++i)
        if (m_usuarios[i].id == alvo) {
            m_grade->blockSignals(true);
            m_grade->setCurrentCell(i, 0);
            m_grade->blockSignals(false);
            mostraUsuario(i);
        }
}

// Returns true at once when nothing is pending. Otherwise it builds a RegistroUsuario from the
// fields, sending id 0 for a new user (m_linha -1).
bool TPaginaUsuarios::gravaPendente()
{
    if (!m_editando)
        return true;
    RegistroUsuario registro;
    registro.id = m_linha >= 0 ? m_usuarios[m_linha].id : 0;
    registro.Usuario = m_edtUsuario->text();
    registro.Nome = m_edtNome->text();
    // Whether the password panel is open goes with the record, together with the field's text.
    registro.senhaAberta = m_senhaAberta;
    registro.senha = m_edtSenha->text();
    // Gathers the ticked boxes in the same [list][row] order as itensListas, so each check box
    // maps to its permission.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < m_listas[i]->count(); ++j)
            if (m_listas[i]->item(j)->checkState() == Qt::Checked)
                registro.permissoes.insert(itensListas()[i][j].permissao);
    // gravar returns a failure when the record may not be saved. The message is shown and, if the
    // failure concerns the password, the panel is opened with focus in it; the fields keep the
    // unsaved values.
    if (const auto falha = CadastroUsuarios::gravar(m_conexao->database(), registro)) {
        mostraFalha(*falha);
        if (falha->focarSenha) {
            mostraSenha(true);
            m_edtSenha->setFocus();
        }
        return false;
    }
    m_editando = false;
    // Reselects the user by id. If the id is still 0, no row matches and row 0 is shown.
    carrega(registro.id);
    return true;
}

// Saves any pending edit first and stops if that is refused. It then clears the grid's selection
// with signals blocked so linhaMudou is not called, empties the fields and ticks the default
// permissions of a new user.
void TPaginaUsuarios::incluir()
{
    if (!gravaPendente())
        return;
    m_carregando = true;
    m_grade->blockSignals(true);
    m_grade->clearSelection();
    // With no current cell, clicking any row, including the one shown before, changes the current
    // cell and reaches linhaMudou.
    m_grade->setCurrentCell(-1, -1);
    m_grade->blockSignals(false);
    m_edtUsuario->clear();
    m_edtNome->clear();
    m_edtSenha->clear();
    marcaPermissoes(CadastroUsuarios::permissoesNovoUsuario());
    m_linha = -1;
    // Counts as edited before anything is typed, so moving to a row or pressing Incluir again runs
    // the save and its checks.
    m_editando = true;
    m_btnSenha->setText(tr("Definir senha"));
    mostraSenha(false);
    m_carregando = false;
    m_edtUsuario->setFocus();
}

// Marks the user as edited even if nothing is typed, so the next save sends senhaAberta true with
// an empty password field.
void TPaginaUsuarios::abreSenha()
{
    m_editando = true;
    m_edtSenha->clear();
    mostraSenha(true);
    m_edtSenha->setFocus();
}

// For a new user (m_linha -1) it cancels instead. Otherwise verificarExclusao may refuse; only
// when it does not is the operator asked, and the delete itself can still fail. Both failures are
// shown through mostraFalha.
void TPaginaUsuarios::excluir()
{
    if (m_linha < 0) {
        cancelar();
        return;
    }
    const UsuarioCadastrado usuario = m_usuarios[m_linha];
    const QSqlDatabase db = m_conexao->database();
    auto falha = ValidacaoUsuario::verificarExclusao(db, usuario.id);
    if (!falha) {
        if (T_Pergunta::exibir(ValidacaoUsuario::tituloExclusao(), ValidacaoCadastro::perguntaExclusao(usuario.Usuario),
                               this)
            != T_Pergunta::Sim)
            return;
        falha = ValidacaoUsuario::excluir(db, usuario.id);
    }
    if (falha) {
        mostraFalha(*falha);
        return;
    }
    m_editando = false;
    // With no id, carrega shows the first remaining user, or starts a new entry when none is left.
    carrega();
}

// Drops the edit and reloads the shown user from the database. For a new user, id 0 matches
// nothing, so row 0 is shown, or a fresh entry starts when the list is empty.
void TPaginaUsuarios::cancelar()
{
    m_editando = false;
    carrega(m_linha >= 0 ? m_usuarios[m_linha].id : 0);
}

// Each setCheckState emits itemChanged, so callers set m_carregando around this call, as
// mostraUsuario and incluir do.
void TPaginaUsuarios::marcaPermissoes(const QSet<Permissao> &permissoes)
{
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < m_listas[i]->count(); ++j)
            m_listas[i]->item(j)->setCheckState(permissoes.contains(itensListas()[i][j].permissao) ? Qt::Checked
                                                                                                   : Qt::Unchecked);
}

void TPaginaUsuarios::mostraFalha(const FalhaValidacao &falha)
{
    // falha.erro picks the first argument passed to T_Mensagem::exibir: 0 when it is set, 2
    // otherwise.
    T_Mensagem::exibir(falha.erro ? 0 : 2, falha.titulo, falha.mensagem, this);
}

// Connected to every field and check list. The flag is raised only here and in incluir and
// abreSenha, and cleared by saving, showing a row, cancelling or deleting.
void TPaginaUsuarios::marcaEdicao()
{
    if (!m_carregando)
        m_editando = true;
}

// m_senhaAberta keeps the request apart from isVisible, which stays false while the page itself is
// hidden.
void TPaginaUsuarios::mostraSenha(bool visivel)
{
    m_senhaAberta = visivel;
    m_pnlSenha->setVisible(visivel);
}
