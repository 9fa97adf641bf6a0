#pragma once

#include "desk/selection/frm_selecao.h"

#include <QList>

class QListWidget;

// A selection dialog over a list of lines, each with an id: Enter or a double click on a line
// chooses its id and accepts; with no line Enter chooses nothing.
class TFrmSelecaoLista : public TFrmSelecao
{
    Q_OBJECT

public:
    QListWidget *lista() const { return m_lista; }
    // The id of the chosen line; 0 until one is chosen in this showing.
    int idEscolhido() const { return m_idEscolhido; }

protected:
    TFrmSelecaoLista(const QString &titulo, QWidget *parent);

    // Replaces the lines; the first is selected and the list focused.
    void mostraLinhas(const QStringList &textos, const QList<int> &ids);

    void confirma() override;

private:

    QListWidget *m_lista;
    QList<int> m_ids;
    int m_idEscolhido = 0;
};
