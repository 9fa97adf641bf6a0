/*
 * Fills the selection list with the active agreements on each showing, reading them again through
 * the connection.
 */
#include "desk/selection/frm_convenios_selecao.h"

#include "common/database_connection.h"
#include "desk/selection/convenios_selecao.h"

TFrmConveniosSelecao::TFrmConveniosSelecao(DatabaseConnection *conexao, QWidget *parent)
    : TFrmSelecaoLista(tr("SELECIONAR CONVÊNIO"), parent), m_conexao(conexao)
{
    setObjectName(QStringLiteral("FrmConveniosSelecao"));
}

void TFrmConveniosSelecao::preenche()
{
    QStringList textos;
    QList<int> ids;
    for (const ConveniosSelecao::Item &item : ConveniosSelecao(m_conexao->database()).listar()) {
        // Numbering starts at 1 in the sorted order, and the ids are appended in step, so line n
        // of the list chooses ids[n].
        textos << ConveniosSelecao::linha(static_cast<int>(textos.size()) + 1, item.Descricao);
        ids << item.id;
    }
    mostraLinhas(textos, ids);
}
