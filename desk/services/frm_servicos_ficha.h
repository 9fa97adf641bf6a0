#pragma once

#include "desk/registers/tipo_servico.h"
#include "desk/services/ordem_servico.h"

#include <QDialog>
#include <QList>

class DatabaseConnection;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;
class TUsuarioAtual;
struct TFalhaCadastro;

// The full service order form: the customer, the delivery, the vehicle the order is attached
// to, and its services, each followed from waiting to ready to delivered. Shown modally with
// the order's id (0 for a new order); accepted once the order is stored.
class TFrmServicosFicha : public QDialog
{
    Q_OBJECT

public:
    TFrmServicosFicha(DatabaseConnection *conexao, const TUsuarioAtual *usuario, QWidget *parent = nullptr);

    // Opens the order `id` (0 for a new one) and runs the form.
    int exibir(int id);
    // Loads the order `id` (0 for a new one) into the form; false when it no longer exists.
    bool abre(int id);

    QWidget *campo(const QString &nome) const;
    QTabWidget *abas() const { return m_abas; }
    QListWidget *lstItens() const { return m_lstItens; }
    QComboBox *cmbServico() const { return m_cmbServico; }
    QComboBox *cmbSituacao() const { return m_cmbSituacao; }
    QLabel *lblUnitario() const { return m_lblUnitario; }
    QLabel *lblSubtotal() const { return m_lblSubtotal; }
    QPushButton *btnIncluirServico() const { return m_btnIncluirServico; }
    QPushButton *btnEditarServico() const { return m_btnEditarServico; }
    QPushButton *btnExcluirServico() const { return m_btnExcluirServico; }
    QPushButton *btnItemGravar() const { return m_btnItemGravar; }
    QPushButton *btnGravar() const { return m_btnGravar; }
    const TOrdemServico &ordem() const { return m_ordem; }

    // The item list's title line.
    static QString tituloLista();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void carregaTipos();
    void listaItens();
    void mostraEditor();
    void btnIncluirServicoClick();
    void btnEditarServicoClick();
    void btnExcluirServicoClick();
    void btnItemGravarClick();
    void btnGravarClick();
    void cmbServicoChange();
    void txtTamanhoChange();
    void mostraFalha(const TFalhaCadastro &falha);
    bool faltaTipos();
    const TTipoServico *tipoEscolhido() const;
    // The next field after `campo` on Enter, skipping those that cannot take the focus.
    void avanca(const QList<QWidget *> &ordem, QWidget *campo, QPushButton *final);

    DatabaseConnection *m_conexao;
    const TUsuarioAtual *m_usuario;
    TOrdemServico m_ordem;
    QList<TTipoServico> m_tipos;
    int m_itemEditado = -1; // index in m_ordem.Itens; -1 for a new item

    QLineEdit *m_txtNome;
    QLineEdit *m_txtTelefone;
    QLineEdit *m_txtDataEntrega;
    QLineEdit *m_txtHoraEntrega;
    QCheckBox *m_chkVeiculo;
    QLineEdit *m_txtPlaca;
    QTabWidget *m_abas;
    QListWidget *m_lstItens;
    QPushButton *m_btnIncluirServico;
    QPushButton *m_btnEditarServico;
    QPushButton *m_btnExcluirServico;
    QComboBox *m_cmbServico;
    QLineEdit *m_txtTamanho;
    QLabel *m_lblUnitario;
    QLabel *m_lblSubtotal;
    QComboBox *m_cmbSituacao;
    QLineEdit *m_txtResponsavel;
    QLineEdit *m_txtObservacoes;
    QPushButton *m_btnItemCancelar;
    QPushButton *m_btnItemGravar;
    QPushButton *m_btnCancelar;
    QPushButton *m_btnGravar;
};
