/*
 * Declares the notes window, which lists, edits and deletes the notes kept per plate through
 * AnotacoesOperacoes. It holds the loaded notes and the four editing widgets. The current user
 * decides whether the check boxes are active and whether a delete is offered.
 */
#pragma once

#include "desk/registers/anotacoes_operacoes.h"
#include "common/widgets/frm_cadastro.h"

#include <QList>

class DatabaseConnection;
class QCheckBox;
class QLineEdit;
class TUsuarioAtual;

// "ANOTAÇÕES": notes kept per plate. Users without the notes right write plates and texts only:
// the two check boxes are greyed and "Excluir" disabled for them.
class TFrmAnotacoes : public TFrmCadastro
{
    Q_OBJECT

public:
    TFrmAnotacoes(DatabaseConnection *conexao, const TUsuarioAtual *usuario, QWidget *parent = nullptr);

    QWidget *campo(const QString &coluna) const override;

protected:
    int quantidade() const override { return static_cast<int>(m_anotacoes.size()); }
    QString textoLinha(int linha) const override;
    void mostra(int linha) override;
    void mostraNovo() override;
    void carrega() override;
    std::optional<TFalhaCadastro> grava(bool novo, int *linhaGravada) override;
    bool exclui(int linha) override;
    QList<QWidget *> ordemEnter() const override;
    bool podeExcluir() const override { return restringe(); }
    void showEvent(QShowEvent *event) override;

private:
    // True only when a user is set and holds the notes right.
    bool restringe() const;
    AnotacoesOperacoes operacoes() const;
    void mostraAnotacao(const TAnotacao &anotacao);

    DatabaseConnection *m_conexao;
    const TUsuarioAtual *m_usuario;
    // One entry per listed row, in the same order.
    QList<TAnotacao> m_anotacoes;
    QLineEdit *m_txtPlaca;
    QLineEdit *m_txtMensagem;
    QCheckBox *m_chkImpedirEntrada;
    QCheckBox *m_chkImprimirNoCupom;
};
