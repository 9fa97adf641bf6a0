#pragma once

#include "desk/subscribers/grade_plano.h"
#include "desk/subscribers/planos_cadastro.h"

#include <QDialog>
#include <QList>

#include <array>

class DatabaseConnection;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTabWidget;

// "PLANOS DE MENSALIDADE": the plans with their fee, vacancies and usage rule, edited on a grid
// of half-hour slots per weekday, for alternate days or for a monthly credit of hours.
class TFrmPlanos : public QDialog
{
    Q_OBJECT

public:
    explicit TFrmPlanos(DatabaseConnection *conexao, QWidget *parent = nullptr);

    QLineEdit *txtDescricao() const { return m_txtDescricao; }
    QSpinBox *txtVagas() const { return m_txtVagas; }
    QLineEdit *txtValor() const { return m_txtValor; }
    QLineEdit *txtCredito() const { return m_txtCredito; }
    QTabWidget *tabs() const { return m_tabs; }
    // 0..6 the weekdays (Sunday first), 7 alternate days, 8 monthly credit.
    QListWidget *lista(int indice) const { return m_listas[static_cast<std::size_t>(indice)]; }
    QPushButton *btnDia(int dia) const { return m_btnDias[static_cast<std::size_t>(dia)]; }
    QPushButton *btnIncluir() const { return m_btnIncluir; }
    QPushButton *btnExcluir() const { return m_btnExcluir; }
    QPushButton *btnCancelar() const { return m_btnCancelar; }
    QPushButton *btnGravar() const { return m_btnGravar; }
    bool editando() const { return m_editando; }
    int quantidade() const { return m_planos.size(); }
    int atual() const { return m_atual; }
    void irPara(int indice);

protected:
    void showEvent(QShowEvent *event) override;

private:
    QListWidget *criaLista();
    void carregar(int indice);
    void mostrar();
    void editar();
    void atualizaBotoes();
    TGradePlano gradeDaTela() const;
    void btnIncluirClick();
    void btnExcluirClick();
    void btnCancelarClick();
    void btnGravarClick();

    DatabaseConnection *m_conexao;
    QList<TPlano> m_planos;
    int m_atual = -1;
    bool m_editando = false;
    bool m_mostrando = false; // filling the controls: their signals start no edit
    TPlano m_registro;

    QLineEdit *m_txtDescricao;
    QSpinBox *m_txtVagas;
    QLineEdit *m_txtValor;
    QLineEdit *m_txtCredito;
    QTabWidget *m_tabs;
    std::array<QListWidget *, 9> m_listas{};
    std::array<QPushButton *, 7> m_btnDias{};
    QList<QPushButton *> m_navegador;
    QPushButton *m_btnIncluir;
    QPushButton *m_btnExcluir;
    QPushButton *m_btnCancelar;
    QPushButton *m_btnGravar;
};
