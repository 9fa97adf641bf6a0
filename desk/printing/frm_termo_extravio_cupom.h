#pragma once

#include <QDialog>

class DatabaseConnection;
class QPushButton;
class TTVEdit;

// "TERMO DE EXTRAVIO DO CUPOM": the operator types the driver's name and document and the plate
// of a vehicle still in the yard, and prints the declaration the driver signs. Nothing is stored.
class TFrmTermoExtravioCupom : public QDialog
{
    Q_OBJECT

public:
    explicit TFrmTermoExtravioCupom(DatabaseConnection *conexao, QWidget *parent = nullptr);

    TTVEdit *txtNome() const { return m_txtNome; }
    TTVEdit *txtDocumento() const { return m_txtDocumento; }
    TTVEdit *txtPlaca() const { return m_txtPlaca; }
    TTVEdit *txtDescricao() const { return m_txtDescricao; }
    QPushButton *btnImprimir() const { return m_btnImprimir; }
    QPushButton *btnCancelar() const { return m_btnCancelar; }

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void txtPlacaEnter();
    void btnImprimirClick();

    DatabaseConnection *m_conexao;
    TTVEdit *m_txtNome;
    TTVEdit *m_txtDocumento;
    TTVEdit *m_txtPlaca;
    TTVEdit *m_txtDescricao;
    QPushButton *m_btnImprimir;
    QPushButton *m_btnCancelar;
};
