#pragma once

#include "desk/registers/etiqueta_model.h"
#include "desk/selection/frm_selecao.h"

#include <QList>

class DatabaseConnection;
class QListWidget;

// "SELECIONAR ETIQUETA": every label with a check for the stay set by setIdMovimento(). Space
// or a double click toggles a line; Enter writes the checked labels to the stay and accepts.
class TFrmEtiquetasSelecao : public TFrmSelecao
{
    Q_OBJECT

public:
    TFrmEtiquetasSelecao(DatabaseConnection *conexao, QWidget *parent = nullptr);

    void setIdMovimento(int id) { m_idMovimento = id; }
    int idMovimento() const { return m_idMovimento; }
    QListWidget *lista() const { return m_lista; }
    const QList<TEtiquetaModel> &etiquetas() const { return m_etiquetas; }

protected:
    void preenche() override;
    // Writes the checked labels to the stay.
    void confirma() override;
    // Space toggles the selected line.
    bool tecla(int key) override;

private:
    void alterna();

    DatabaseConnection *m_conexao;
    QListWidget *m_lista;
    QList<TEtiquetaModel> m_etiquetas;
    int m_idMovimento = 0;
};
