#pragma once

#include "desk/registers/tipo_servico.h"

#include <QDialog>
#include <QList>

class DatabaseConnection;
class QComboBox;
class QLineEdit;
class QPushButton;
struct TFalhaCadastro;
struct TOrdemServico;

// "SERVIÇO (SIMPLES)": an order of one service typed in one go. After the order is stored the
// operator may print its coupon (Enter) or skip it (Esc).
class TFrmServicosRapido : public QDialog
{
    Q_OBJECT

public:
    TFrmServicosRapido(DatabaseConnection *conexao, QWidget *parent = nullptr);

    QWidget *campo(const QString &nome) const;
    QComboBox *cmbServico() const { return m_cmbServico; }
    QPushButton *btnGravar() const { return m_btnGravar; }

    // Asks whether to print the coupon of a stored order and prints it; a printing failure is
    // shown and leaves the order as stored.
    static void perguntaImprimir(DatabaseConnection *conexao, const TOrdemServico &ordem, QWidget *parent);

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void btnGravarClick();
    void mostraFalha(const TFalhaCadastro &falha);

    DatabaseConnection *m_conexao;
    QList<TTipoServico> m_tipos;
    QLineEdit *m_txtNome;
    QLineEdit *m_txtTelefone;
    QLineEdit *m_txtDataEntrega;
    QLineEdit *m_txtHoraEntrega;
    QLineEdit *m_txtPlaca;
    QComboBox *m_cmbServico;
    QLineEdit *m_txtObservacoes;
    QPushButton *m_btnCancelar;
    QPushButton *m_btnGravar;
};
