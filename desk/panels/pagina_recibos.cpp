/*
 * Builds a fixed-font list of the receipts RecibosRecentes returns and turns Enter or a double
 * click on a line into a print request for that receipt. Each list item keeps its receipt id under
 * Qt::UserRole, and idSelecionado reads it back for imprime. mostra reloads the list through
 * listar, then selects the first line and focuses the list. An event filter on the list catches
 * Enter before the list itself handles the key.
 */
#include "desk/panels/pagina_recibos.h"

#include "common/database_connection.h"
#include "desk/panels/recibos_recentes.h"

#include <QFontDatabase>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>

#include <algorithm>

TPaginaRecibos::TPaginaRecibos(QWidget *pagina, DatabaseConnection *conexao, int tamanhoFonte, QObject *parent)
    : QObject(parent), m_conexao(conexao)
{
    // A fixed font, as in the yard. The heading spreads its words over 81 columns where a line
    // takes 52: written that much smaller, each word stands over its column.
    QFont linhas = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // Example: tamanhoFonte 10 gives 14 px lines and a 14 * 52 / 81 = 8.99, so 9 px, heading;
    // tamanhoFonte 8 gives 11, which is raised to the 12 px floor.
    linhas.setPixelSize(std::max(12, qRound(tamanhoFonte * 1.4)));
    QFont cabecalho = linhas;
    cabecalho.setPixelSize(std::max(8, qRound(linhas.pixelSize() * 52.0 / 81.0)));
    m_lblCabecalho = new QLabel(RecibosRecentes::cabecalho(), pagina);
    m_lblCabecalho->setObjectName(QStringLiteral("lblCabecalhoRecibos"));
    m_lblCabecalho->setFont(cabecalho);
    m_lstRecibos = new QListWidget(pagina);
    m_lstRecibos->setObjectName(QStringLiteral("lstRecibos"));
    m_lstRecibos->setFont(linhas);
    m_lstRecibos->setUniformItemSizes(true);
    // The filter sees the list's keys before the list does, so Enter can be taken for printing.
    m_lstRecibos->installEventFilter(this);
    connect(m_lstRecibos, &QListWidget::itemDoubleClicked, this, &TPaginaRecibos::imprime);
}

void TPaginaRecibos::mostra()
{
    listar();
    if (m_lstRecibos->count() > 0)
        m_lstRecibos->setCurrentRow(0);
    m_lstRecibos->setFocus();
}

void TPaginaRecibos::limpa() { m_lstRecibos->clear(); }

void TPaginaRecibos::posiciona(int largura, int alturaLista)
{
    // The heading gets one line of its font plus 4 px; the list takes what remains of alturaLista.
    const int cabecalho = QFontMetrics(m_lblCabecalho->font()).height() + 4;
    m_lblCabecalho->setGeometry(0, 0, largura, cabecalho);
    m_lstRecibos->setGeometry(0, cabecalho, largura, alturaLista - cabecalho);
}

int TPaginaRecibos::idSelecionado() const
{
    const QListWidgetItem *linha = m_lstRecibos->currentItem();
    // A receipt id is never 0 here, so 0 can stand for "no line selected", which imprime checks
    // for.
    return linha ? linha->data(Qt::UserRole).toInt() : 0;
}

void TPaginaRecibos::listar()
{
    m_lstRecibos->clear();
    // The list is cleared first, so a missing or closed connection leaves it empty rather than
    // stale.
    if (!m_conexao || !m_conexao->isOpen())
        return;
    for (const TReciboRecente &recibo : RecibosRecentes(m_conexao->database()).listar()) {
        auto *linha = new QListWidgetItem(RecibosRecentes::textoLinha(recibo), m_lstRecibos);
        // The line's text is only for display; the id travels on the item.
        linha->setData(Qt::UserRole, recibo.id);
    }
}

void TPaginaRecibos::imprime()
{
    const int id = idSelecionado();
    if (id > 0)
        emit impressaoSolicitada(id);
}

bool TPaginaRecibos::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_lstRecibos && event->type() == QEvent::KeyPress) {
        const auto *tecla = static_cast<QKeyEvent *>(event);
        // Masking out KeypadModifier lets the keypad Enter count, while Shift, Ctrl or Alt with
        // Enter go on to the list untouched.
        const bool semModificador = (tecla->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        if (semModificador && (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter)) {
            imprime();
            // Returning true consumes the key, so the list does not handle it as well.
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
