/*
 * Keeps the loaded labels in m_etiquetas and one list item per label in the same order, so one row
 * index addresses both. Toggling changes both, and confirming writes m_etiquetas through
 * EtiquetasSelecao. Each showing rebuilds the list from the database, so toggles that were never
 * confirmed are lost.
 */
#include "desk/selection/frm_etiquetas_selecao.h"

#include "common/database_connection.h"
#include "common/widgets/mensagem.h"
#include "common/widgets/etiqueta_delegate.h"
#include "desk/selection/etiquetas_selecao.h"

#include <QListWidget>

TFrmEtiquetasSelecao::TFrmEtiquetasSelecao(DatabaseConnection *conexao, QWidget *parent)
    : TFrmSelecao(tr("SELECIONAR ETIQUETA"), parent), m_conexao(conexao)
{
    setObjectName(QStringLiteral("FrmEtiquetasSelecao"));
    m_lista = new QListWidget(this);
    m_lista->setObjectName(QStringLiteral("lstEtiquetas"));
    // The delegate draws each item's colour and check from the roles that preenche and alterna
    // set.
    m_lista->setItemDelegate(new TEtiquetaDelegate(m_lista));
    m_lista->setUniformItemSizes(true);
    defineControle(m_lista);
    connect(m_lista, &QListWidget::itemDoubleClicked, this, &TFrmEtiquetasSelecao::alterna);
}

void TFrmEtiquetasSelecao::preenche()
{
    m_etiquetas = EtiquetasSelecao(m_conexao->database()).carregar(m_idMovimento);
    m_lista->clear();
    // Row height is the font's height plus 4 pixels, never below 20: a 13-pixel font gives 20 and
    // a 22-pixel font gives 26.
    const int altura = std::max(20, QFontMetrics(m_lista->font()).height() + 4);
    for (const TEtiquetaModel &etiqueta : std::as_const(m_etiquetas)) {
        auto *item = new QListWidgetItem(etiqueta.Descricao, m_lista);
        item->setData(TEtiquetaDelegate::CorRole, etiqueta.Cor);
        item->setData(TEtiquetaDelegate::MarcadaRole, etiqueta.Marcada);
        item->setSizeHint(QSize(0, altura));
    }
    focaPrimeira(m_lista);
}

void TFrmEtiquetasSelecao::alterna()
{
    const int linha = m_lista->currentRow();
    // With no current row, or a row beyond m_etiquetas, nothing is toggled.
    if (linha < 0 || linha >= m_etiquetas.size())
        return;
    TEtiquetaModel &etiqueta = m_etiquetas[linha];
    etiqueta.Marcada = !etiqueta.Marcada;
    m_lista->item(linha)->setData(TEtiquetaDelegate::MarcadaRole, etiqueta.Marcada);
}

void TFrmEtiquetasSelecao::confirma()
{
    if (!EtiquetasSelecao(m_conexao->database()).gravar(m_idMovimento, m_etiquetas)) {
        // When the list is too long nothing was written, and the dialog stays open with its checks
        // so the operator can uncheck some.
        T_Mensagem::exibir(2, EtiquetasSelecao::tituloListaLonga(), EtiquetasSelecao::textoListaLonga(), this);
        m_lista->setFocus();
        return;
    }
    accept();
}

bool TFrmEtiquetasSelecao::tecla(int key)
{
    if (key != Qt::Key_Space)
        return false;
    alterna();
    return true;
}
