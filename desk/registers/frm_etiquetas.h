/*
 * Declares the label window, which edits the description and colour of each label through
 * EtiquetasOperacoes. It keeps the loaded labels in list order, and it asks the current user
 * whether a delete is allowed. cmbCor() exposes the colour combo to outside code.
 */
#pragma once

#include "desk/registers/etiquetas_operacoes.h"
#include "common/widgets/frm_cadastro.h"

#include <QList>

class DatabaseConnection;
class QComboBox;
class QLineEdit;
class TUsuarioAtual;

// "ETIQUETAS": the coloured labels pinned to stays. Only administrators delete.
class TFrmEtiquetas : public TFrmCadastro
{
    Q_OBJECT

public:
    TFrmEtiquetas(DatabaseConnection *conexao, const TUsuarioAtual *usuario, QWidget *parent = nullptr);

    QWidget *campo(const QString &coluna) const override;
    QComboBox *cmbCor() const { return m_cmbCor; }

protected:
    int quantidade() const override { return static_cast<int>(m_etiquetas.size()); }
    QString textoLinha(int linha) const override;
    void mostra(int linha) override;
    void mostraNovo() override;
    void carrega() override;
    std::optional<TFalhaCadastro> grava(bool novo, int *linhaGravada) override;
    bool exclui(int linha) override;
    QList<QWidget *> ordemEnter() const override;
    bool podeExcluir() const override;

private:
    DatabaseConnection *m_conexao;
    const TUsuarioAtual *m_usuario;
    // One entry per listed row, in the same order.
    QList<TEtiquetaModel> m_etiquetas;
    QLineEdit *m_txtDescricao;
    QComboBox *m_cmbCor;
};
