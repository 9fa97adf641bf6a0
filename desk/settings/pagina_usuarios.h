#pragma once

#include "desk/users/cadastro_usuarios.h"

#include <QWidget>

class DatabaseConnection;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableWidget;
class TCampoSenha;

// The settings window's "7 - Acessos" page: the active users in a grid, the selected user's
// names and permissions in three check lists, the password panel and the record buttons.
// Changes are written user by user (the "Gravar" button, or moving to another user), apart
// from the settings row.
class TPaginaUsuarios : public QWidget
{
    Q_OBJECT

public:
    explicit TPaginaUsuarios(DatabaseConnection *conexao, QWidget *parent = nullptr);

    // Lists the active users and shows the one with id `selecionado` (the first when absent).
    void carrega(int selecionado = 0);
    // Focus on the user name with the password panel hidden (entering the page).
    void entra();
    // Writes the user being edited, if any. False (after the message) when it may not be saved.
    bool gravaPendente();

    QTableWidget *grade() const { return m_grade; }
    QLineEdit *edtUsuario() const { return m_edtUsuario; }
    QLineEdit *edtNome() const { return m_edtNome; }
    QListWidget *lista(int indice) const { return m_listas[indice]; }
    QPushButton *btnSenha() const { return m_btnSenha; }
    TCampoSenha *edtSenha() const { return m_edtSenha; }
    bool senhaAberta() const { return m_senhaAberta; }
    QPushButton *btnIncluir() const { return m_btnIncluir; }
    QPushButton *btnGravar() const { return m_btnGravar; }
    QPushButton *btnExcluir() const { return m_btnExcluir; }
    QPushButton *btnCancelar() const { return m_btnCancelar; }

private:
    void mostraUsuario(int linha);
    void linhaMudou(int linha);
    void incluir();
    void abreSenha();
    void excluir();
    void cancelar();
    void marcaEdicao();
    void marcaPermissoes(const QSet<Permissao> &permissoes);
    void mostraFalha(const FalhaValidacao &falha);
    void mostraSenha(bool visivel);

    DatabaseConnection *m_conexao;
    QList<UsuarioCadastrado> m_usuarios;
    int m_linha = -1;      // the grid row shown in the fields; -1 for a new user
    bool m_editando = false;
    bool m_carregando = false;
    bool m_senhaAberta = false; // the password panel is open (kept apart from visibility, which
                                // also depends on the window being shown)

    QTableWidget *m_grade;
    QLineEdit *m_edtUsuario;
    QLineEdit *m_edtNome;
    QListWidget *m_listas[3];
    QPushButton *m_btnSenha;
    QWidget *m_pnlSenha;
    TCampoSenha *m_edtSenha;
    QPushButton *m_btnIncluir;
    QPushButton *m_btnGravar;
    QPushButton *m_btnExcluir;
    QPushButton *m_btnCancelar;
};
