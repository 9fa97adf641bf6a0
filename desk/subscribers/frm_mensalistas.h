/*
 * Declares the subscriber dialog, a QDialog that keeps a database connection, the program folder,
 * cached plan lists and the loaded subscriber, vehicle and posting data alongside the widgets of
 * its four panels. The panels sit in one QStackedWidget, and the public side lets callers choose a
 * panel, open a subscriber by id and query the current id and edit state. The accessors return the
 * dialog's own widget pointers, so outside code works on the live controls. Three separate flags
 * track editing of the subscriber, of a vehicle and of a posting, and a fourth, m_mostrando, also
 * starts false.
 */
#pragma once

#include "desk/subscribers/mensalistas_cadastro.h"
#include "desk/subscribers/planos_cadastro.h"

#include <QDialog>
#include <QList>

class DatabaseConnection;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTableWidget;
class TTVEdit;

// "MENSALISTAS": the subscribers with their data, vehicles and fee postings, on four panels
// (registration, listing, postings, vehicles) switched by the title bar's buttons.
class TFrmMensalistas : public QDialog
{
    Q_OBJECT

public:
    // Cadastro is pinned to 0, so the values run 0 to 3 in the order written.
    enum Painel { Cadastro = 0, Listagem, Pagamentos, Veiculos };

    // `pastaPrograma` holds locale/<language>/states.psf, read for the state list when present.
    TFrmMensalistas(DatabaseConnection *conexao, const QString &pastaPrograma, QWidget *parent = nullptr);

    // Returns an int rather than a Painel, so callers compare it against the enum values
    // themselves.
    int painel() const;
    void mostraPainel(Painel painel);
    // The current subscriber's id is whatever m_registro holds, with no lookup.
    int atual() const { return m_registro.id; }
    bool editando() const { return m_editando; }
    // Takes only the id, so the subscriber's data must be fetched from the id alone.
    void abrir(int idMensalista);

    // Only part of the registration panel is reachable from outside; address, number, complement,
    // district, city, phone, mobile and e-mail fields have no accessor.
    QComboBox *cmbTipoPessoa() const { return m_cmbTipoPessoa; }
    QLineEdit *txtCpfCnpj() const { return m_txtCpfCnpj; }
    QLineEdit *txtNome() const { return m_txtNome; }
    QLineEdit *txtCEP() const { return m_txtCEP; }
    QComboBox *cmbUF() const { return m_cmbUF; }
    QComboBox *cmbPlano() const { return m_cmbPlano; }
    QLineEdit *txtValidade() const { return m_txtValidade; }
    QPlainTextEdit *txtObservacoes() const { return m_txtObservacoes; }
    QLabel *lblVencido() const { return m_lblVencido; }
    QPushButton *btnListagem() const { return m_btnListagem; }
    QPushButton *btnPagamentos() const { return m_btnPagamentos; }
    QPushButton *btnVeiculos() const { return m_btnVeiculos; }
    QPushButton *btnIncluir() const { return m_btnIncluir; }
    QPushButton *btnExcluir() const { return m_btnExcluir; }
    QPushButton *btnCancelar() const { return m_btnCancelar; }
    QPushButton *btnGravar() const { return m_btnGravar; }

    // The search box and result grid of the listing panel; the name and plan radio buttons are not
    // exposed.
    TTVEdit *txtBusca() const { return m_txtBusca; }
    QTableWidget *grdListagem() const { return m_grdListagem; }

    // The vehicle panel's accessors leave out its cancel button.
    QTableWidget *grdVeiculos() const { return m_grdVeiculos; }
    TTVEdit *txtPlaca() const { return m_txtPlaca; }
    QComboBox *cmbTipoVeiculo() const { return m_cmbTipoVeiculo; }
    QLineEdit *txtDescricaoVeiculo() const { return m_txtDescricaoVeiculo; }
    QPushButton *btnIncluirVeiculo() const { return m_btnIncluirVeiculo; }
    QPushButton *btnExcluirVeiculo() const { return m_btnExcluirVeiculo; }
    QPushButton *btnGravarVeiculo() const { return m_btnGravarVeiculo; }

    // The postings panel exposes its grid, fields, label and the include and save buttons, but not
    // the delete or cancel buttons.
    QTableWidget *grdLancamentos() const { return m_grdLancamentos; }
    QPlainTextEdit *txtHistorico() const { return m_txtHistorico; }
    QLineEdit *txtVencimento() const { return m_txtVencimento; }
    QLineEdit *txtValorTotal() const { return m_txtValorTotal; }
    QLineEdit *txtValorPago() const { return m_txtValorPago; }
    QLineEdit *txtPagamento() const { return m_txtPagamento; }
    QLineEdit *txtAcrescimo() const { return m_txtAcrescimo; }
    QLineEdit *txtDesconto() const { return m_txtDesconto; }
    QLabel *lblLancamento() const { return m_lblLancamento; }
    QPushButton *btnIncluirLancamento() const { return m_btnIncluirLancamento; }
    QPushButton *btnGravarLancamento() const { return m_btnGravarLancamento; }

protected:
    // Both overrides are protected, so they run through Qt's event delivery and not as direct
    // calls from outside.
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *criaCadastro();
    QWidget *criaListagem();
    QWidget *criaPagamentos();
    QWidget *criaVeiculos();
    void trocaPainel(Painel painel);

    // Returns the object by value, so each call hands back its own TMensalistasCadastro.
    TMensalistasCadastro cadastro() const;
    void mostrar();
    void editar();
    void atualizaBotoes();
    void btnIncluirClick();
    void btnExcluirClick();
    void btnCancelarClick();
    void btnGravarClick();

    // Takes the list to show as a parameter instead of reading m_listagem.
    void listar(const QList<TMensalista> &lista);
    void buscar();
    void abrirDaListagem();

    void listarVeiculos();
    void mostrarVeiculo();
    void btnIncluirVeiculoClick();
    void btnExcluirVeiculoClick();
    void btnGravarVeiculoClick();

    void listarLancamentos();
    void mostrarLancamento();
    void btnIncluirLancamentoClick();
    void btnExcluirLancamentoClick();
    void btnGravarLancamentoClick();
    // The refusal of a posting another desk changed: told, and the postings listed again.
    void lancamentoAlterado(const TFalhaCadastro &recusa);
    // Selects a posting by its id rather than by grid row.
    void mostrarLancamentoDeId(int id);

    // Returns a bool and hands the date back through the reference `data`, so the caller must
    // check the result before using `data`.
    bool dataDoCampo(QLineEdit *campo, QDate &data);
    // Takes the refusal together with the widget it concerns.
    void recusar(const TFalhaCadastro &recusa, QWidget *campo);

    // Kept as a plain pointer handed in by the constructor; the class declares no destructor that
    // frees it.
    DatabaseConnection *m_conexao;
    QString m_pastaPrograma;
    QList<TPlano> m_planos;      // active, for the choice
    QList<TPlano> m_todosPlanos; // with the inactive ones, for naming
    // Holds the subscribers as TMensalista values, separate from the one loaded into m_registro.
    QList<TMensalista> m_listagem;
    TMensalista m_registro;
    QList<TMensalistaVeiculo> m_veiculos;
    QList<TMensalistaLancamento> m_lancamentos;
    QString m_placaEditada; // the plate of the vehicle being changed; empty for a new one
    // A single posting kept apart from m_lancamentos, parallel to m_registro for subscribers.
    TMensalistaLancamento m_lancamento;
    // The value editando() returns; like the vehicle, posting and m_mostrando flags it starts
    // false.
    bool m_editando = false;
    bool m_editandoVeiculo = false;
    bool m_editandoLancamento = false;
    bool m_mostrando = false;

    QStackedWidget *m_paineis;
    QPushButton *m_btnListagem;
    QPushButton *m_btnPagamentos;
    QPushButton *m_btnVeiculos;

    QComboBox *m_cmbTipoPessoa;
    QLineEdit *m_txtCpfCnpj;
    QLineEdit *m_txtNome;
    QLineEdit *m_txtCEP;
    QLineEdit *m_txtEndereco;
    QLineEdit *m_txtNumero;
    QLineEdit *m_txtComplemento;
    QLineEdit *m_txtBairro;
    QLineEdit *m_txtCidade;
    QComboBox *m_cmbUF;
    QLineEdit *m_txtTelefone;
    QLineEdit *m_txtCelular;
    QLineEdit *m_txtEmail;
    QComboBox *m_cmbPlano;
    QLineEdit *m_txtValidade;
    QPlainTextEdit *m_txtObservacoes;
    QLabel *m_lblVencido;
    // Kept as a list of buttons rather than as named members, so none of them has its own
    // accessor.
    QList<QPushButton *> m_navegador;
    QPushButton *m_btnIncluir;
    QPushButton *m_btnExcluir;
    QPushButton *m_btnCancelar;
    QPushButton *m_btnGravar;

    TTVEdit *m_txtBusca;
    QRadioButton *m_radNome;
    QRadioButton *m_radPlano;
    QTableWidget *m_grdListagem;

    QTableWidget *m_grdVeiculos;
    TTVEdit *m_txtPlaca;
    QComboBox *m_cmbTipoVeiculo;
    QLineEdit *m_txtDescricaoVeiculo;
    QPushButton *m_btnIncluirVeiculo;
    QPushButton *m_btnExcluirVeiculo;
    QPushButton *m_btnCancelarVeiculo;
    QPushButton *m_btnGravarVeiculo;

    QTableWidget *m_grdLancamentos;
    QLabel *m_lblLancamento;
    QPlainTextEdit *m_txtHistorico;
    QLineEdit *m_txtVencimento;
    QLineEdit *m_txtValorTotal;
    QLineEdit *m_txtValorPago;
    QLineEdit *m_txtPagamento;
    QLineEdit *m_txtAcrescimo;
    QLineEdit *m_txtDesconto;
    QPushButton *m_btnIncluirLancamento;
    QPushButton *m_btnExcluirLancamento;
    QPushButton *m_btnCancelarLancamento;
    QPushButton *m_btnGravarLancamento;
};
