/*
 * Keeps the ids next to a plain list of texts, so the chosen line's row picks its id. Each showing
 * resets the choice to 0 before the new lines go in.
 */
#include "desk/selection/frm_selecao_lista.h"

#include <QListWidget>

TFrmSelecaoLista::TFrmSelecaoLista(const QString &titulo, QWidget *parent) : TFrmSelecao(titulo, parent)
{
    m_lista = new QListWidget(this);
    m_lista->setObjectName(QStringLiteral("lstSelecao"));
    defineControle(m_lista);
    connect(m_lista, &QListWidget::itemDoubleClicked, this, &TFrmSelecaoLista::confirma);
}

void TFrmSelecaoLista::mostraLinhas(const QStringList &textos, const QList<int> &ids)
{
    m_idEscolhido = 0;
    m_ids = ids;
    m_lista->clear();
    m_lista->addItems(textos);
    focaPrimeira(m_lista);
}

void TFrmSelecaoLista::confirma()
{
    const int linha = m_lista->currentRow();
    // An empty list, or a row beyond the ids, leaves the dialog open and the choice at 0.
    if (linha < 0 || linha >= m_ids.size())
        return;
    m_idEscolhido = m_ids.at(linha);
    accept();
}
