#pragma once

#include "desk/settings/configuracoes.h"

#include <QDialog>
#include <QList>
#include <utility>

class DatabaseConnection;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QStackedWidget;
class TPaginaUsuarios;

// "  CONFIGURAÇÕES": the seven-page assistant over the settings row and the users. The row is
// read when the window opens and written once, by "&Concluir", with only the columns changed
// here; Esc or a double click on the title leaves it as it is. Users are written one by one on
// the last page.
class TFrmConfiguracoes : public QDialog
{
    Q_OBJECT

public:
    explicit TFrmConfiguracoes(DatabaseConnection *conexao, QWidget *parent = nullptr);

    QStackedWidget *paginas() const { return m_paginas; }
    QPushButton *btnAnterior() const { return m_btnAnterior; }
    QPushButton *btnProximo() const { return m_btnProximo; }
    QPushButton *btnConcluir() const { return m_btnConcluir; }
    TPaginaUsuarios *paginaUsuarios() const { return m_paginaUsuarios; }
    QLabel *previaNome() const { return m_previaNome; }
    QLabel *previaFiscal() const { return m_previaFiscal; }
    QCheckBox *chkConferenciaCega() const { return m_chkConferenciaCega; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    QWidget *montaPagina(const QString &titulo, const QString &descricao, QLayout *conteudo);
    void montaPaginas();
    void instalaTeclado();

    void carrega();
    Configuracoes coleta() const;
    void mostraPagina(int indice);
    void proximo();
    void anterior();
    bool validaDocumento();
    void aplicaMascaraDocumento();
    void preenchePrevia();
    void concluir();

    DatabaseConnection *m_conexao;
    Configuracoes m_lido;
    bool m_idiomaBrasil = true;

    QStackedWidget *m_paginas;
    QPushButton *m_btnAnterior;
    QPushButton *m_btnProximo;
    QPushButton *m_btnConcluir;

    // The fields bound to the struct's members.
    QList<std::pair<QLineEdit *, QString Configuracoes::*>> m_textos;
    QList<std::pair<QCheckBox *, bool Configuracoes::*>> m_flags;
    QList<std::pair<QSpinBox *, int Configuracoes::*>> m_numeros;
    QList<std::pair<QDoubleSpinBox *, QString Configuracoes::*>> m_percentuais;

    QComboBox *m_cboTipoPessoa;
    QLineEdit *m_edtRazaoSocial;
    QLineEdit *m_edtCpfCnpj;
    QCheckBox *m_chkHabilitarFiscal;
    QCheckBox *m_chkPermanenciaOrdem;
    QComboBox *m_cboCorPatio;
    // The blind count at the cash closing: a named setting beside the row, saved by "&Concluir".
    QCheckBox *m_chkConferenciaCega;
    QSpinBox *m_edtLinhasExtras;
    QPlainTextEdit *m_memCabecalho;
    QLabel *m_previaNome;
    QLabel *m_previaFiscal;
    QCheckBox *m_chkNaoImprimirTicket;
    QSpinBox *m_edtDescontoExcedente;
    QDoubleSpinBox *m_edtDescontoPercentual;
    QCheckBox *m_chkEmailVencimento;
    QCheckBox *m_chkEmailHistorico;
    TPaginaUsuarios *m_paginaUsuarios;
};
