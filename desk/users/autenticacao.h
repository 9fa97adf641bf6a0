#pragma once

#include "desk/users/usuarios_operacoes.h"

#include <QDialog>
#include <QList>

class DatabaseConnection;
class QComboBox;
class QPushButton;
class TCampoSenha;

// The authorisation prompt "AUTENTICAÇÃO": a user confirms his own password, or any user
// identifies himself so that his permission can authorise an action. The answer is 10 for an
// administrator, 6 when granted and 7 when refused or cancelled (RespostaAutorizacao).
class T_Autenticacao : public QDialog
{
    Q_OBJECT

public:
    explicit T_Autenticacao(DatabaseConnection *conexao, QWidget *parent = nullptr);

    // The password of the active user `usuario` alone (the list is disabled). −1, without
    // showing anything, when there is no such active user.
    int VerificarSenha(const QString &usuario);
    // Any active user; `nome` is the permission he must have without its prefix
    // ("AcessoCaixa", "CancelarMovimentos", "Administrador"), or empty when any user will do.
    int VerificarPermissao(const QString &nome);

    // The user who identified himself in the last accepted prompt (0 when none).
    int idUsuario() const { return m_idUsuario; }

    QComboBox *cmbUsuario() const { return m_cmbUsuario; }
    TCampoSenha *txtSenha() const { return m_txtSenha; }
    QPushButton *btnEntrar() const { return m_btnEntrar; }

    // Esc and a double click on the title refuse.
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    int executa(const QList<UsuarioIdentificado> &usuarios, const QString &permissao, bool listaFixa);
    void btnEntrarClick();

    DatabaseConnection *m_conexao;
    QComboBox *m_cmbUsuario;
    TCampoSenha *m_txtSenha;
    QPushButton *m_btnEntrar;
    QList<UsuarioIdentificado> m_usuarios;
    QString m_permissao;
    int m_idUsuario = 0;
    bool m_listaFixa = false;
};
