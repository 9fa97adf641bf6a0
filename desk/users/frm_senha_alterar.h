#pragma once

#include <QDialog>

class DatabaseConnection;
class QLineEdit;
class QPushButton;
class TCampoSenha;
class TUsuarioAtual;

// "ALTERAR A SENHA": the logged-in user changes his own password after confirming the old one.
class TFrmSenhaAlterar : public QDialog
{
    Q_OBJECT

public:
    // `usuario` is the desk's current-user record, read each time the window shows.
    TFrmSenhaAlterar(DatabaseConnection *conexao, const TUsuarioAtual *usuario, QWidget *parent = nullptr);

    QLineEdit *txtUsuario() const { return m_txtUsuario; }
    TCampoSenha *txtSenhaAntiga() const { return m_txtSenhaAntiga; }
    TCampoSenha *txtNovaSenha() const { return m_txtNovaSenha; }
    TCampoSenha *txtConfirmaSenha() const { return m_txtConfirmaSenha; }
    QPushButton *btnMudar() const { return m_btnMudar; }

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void btnMudarClick();

    DatabaseConnection *m_conexao;
    const TUsuarioAtual *m_usuario;
    QLineEdit *m_txtUsuario;
    TCampoSenha *m_txtSenhaAntiga;
    TCampoSenha *m_txtNovaSenha;
    TCampoSenha *m_txtConfirmaSenha;
    QPushButton *m_btnMudar;
};
