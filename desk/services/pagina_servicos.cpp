/*
 * Lays the services heading and list on the window's page and fills the list from the pending
 * orders. Each refresh updates the kept lines in place, resizes the widget's items to match, and
 * stores each line's id and data for the delegate that draws it. Include, edit and delete open the
 * order form or remove an order, then refresh.
 */
#include "desk/services/pagina_servicos.h"

#include "common/database_connection.h"
#include "common/text_functions.h"
#include "desk/services/frm_servicos_ficha.h"
#include "desk/services/lista_servicos_operacoes.h"
#include "desk/services/ordens_servicos_operacoes.h"
#include "desk/services/servico_delegate.h"
#include "desk/users/usuario_atual.h"

#include <QFontDatabase>
#include <QLabel>
#include <QListWidget>

TPaginaServicos::TPaginaServicos(QWidget *pagina, DatabaseConnection *conexao, const TUsuarioAtual *usuario,
                                 std::function<int(const QString &, const QString &)> pergunta, QObject *parent)
    : QObject(parent), m_conexao(conexao), m_usuario(usuario), m_pergunta(std::move(pergunta))
{
    // The heading uses the fixed font so its padded columns line up with the lines below.
    m_lblCabecalho = new QLabel(cabecalho(), pagina);
    m_lblCabecalho->setObjectName(QStringLiteral("lblCabecalhoServicos"));
    m_lblCabecalho->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_lista = new QListWidget(pagina);
    m_lista->setObjectName(QStringLiteral("lstServicos"));
    // A bold fixed font, large enough for the details line and the services column below it.
    QFont fonte = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fonte.setBold(true);
    fonte.setPixelSize(24);
    m_lista->setFont(fonte);
    m_lista->setItemDelegate(new TServicoDelegate(m_lista));
    m_lista->setUniformItemSizes(true);
    connect(m_lista, &QListWidget::itemDoubleClicked, this, &TPaginaServicos::editar);
}

QString TPaginaServicos::cabecalho() const
{
    return QStringLiteral("  ") + PreencheDireita(tr("OS"), ' ', 9) + PreencheDireita(tr("Cliente"), ' ', 50)
         + tr("Serviços");
}

void TPaginaServicos::Posiciona(int largura, int alturaLista)
{
    // Four pixels above the font's height go to the heading; the list takes the rest of
    // `alturaLista`.
    const int altura = QFontMetrics(m_lblCabecalho->font()).height() + 4;
    m_lblCabecalho->setGeometry(0, 0, largura, altura);
    m_lista->setGeometry(0, altura, largura, alturaLista - altura);
}

void TPaginaServicos::listar(bool crescente)
{
    m_crescente = crescente;
    // The order is remembered even without a connection, so the next refresh uses it.
    if (!m_conexao || !m_conexao->isOpen())
        return;
    ListaServicosOperacoes(m_conexao->database()).atualizar(m_linhas, crescente);
    // Items are reused and only trimmed or added at the end, so the current row keeps its index.
    const int atual = m_lista->currentRow();
    while (m_lista->count() > m_linhas.size())
        delete m_lista->takeItem(m_lista->count() - 1);
    while (m_lista->count() < m_linhas.size())
        m_lista->addItem(new QListWidgetItem);
    for (int i = 0; i < m_linhas.size(); ++i) {
        QListWidgetItem *linha = m_lista->item(i);
        linha->setText(m_linhas.at(i).linhaPrincipal());
        // UserRole holds the id that idSelecionado reads; ListaRole holds the whole line for the
        // delegate.
        linha->setData(Qt::UserRole, m_linhas.at(i).id);
        linha->setData(TServicoDelegate::ListaRole, QVariant::fromValue(m_linhas.at(i)));
    }
    // A selection past the new end moves to the last line.
    if (atual >= m_lista->count() && m_lista->count() > 0)
        m_lista->setCurrentRow(m_lista->count() - 1);
    m_lista->viewport()->update();
}

int TPaginaServicos::idSelecionado() const
{
    const QListWidgetItem *linha = m_lista->currentItem();
    return linha ? linha->data(Qt::UserRole).toInt() : 0;
}

void TPaginaServicos::refazLista(bool primeira)
{
    listar(m_crescente);
    // After an include or a delete the first line is selected; after an edit the selection stays.
    if (primeira && m_lista->count() > 0)
        m_lista->setCurrentRow(0);
    m_lista->setFocus();
}

void TPaginaServicos::incluir()
{
    TFrmServicosFicha(m_conexao, m_usuario, m_lista->window()).exibir(0);
    refazLista(true);
}

void TPaginaServicos::editar()
{
    const int id = idSelecionado();
    if (id <= 0)
        return;
    TFrmServicosFicha(m_conexao, m_usuario, m_lista->window()).exibir(id);
    refazLista(false);
}

void TPaginaServicos::excluir()
{
    // Without the permission nothing happens, not even a refresh.
    if (!m_usuario || !m_usuario->permite(Permissao::CancelarMovimentos))
        return;
    const int id = idSelecionado();
    if (id <= 0)
        return;
    // Only an answer of 6 deletes; any other answer still refreshes the list and selects its first
    // line.
    if (m_pergunta(tr("APAGAR REGISTRO"), tr("Deseja realmente apagar o registro deste serviço?")) == 6)
        OrdensServicosOperacoes(m_conexao->database()).excluir(id);
    refazLista(true);
}
