#pragma once

#include <QDialog>
#include <QSqlDatabase>
#include <QString>
#include <QTimer>
#include <QUrl>

#include <functional>

class DatabaseConnection;
class QComboBox;
class QLabel;
class QPushButton;
class QToolButton;
class TCampoSenha;
class TUsuarioAtual;

// The login window shown before the desk: connects to the database, lists the users, checks
// the typed password, brings the schema up to date and loads the current user. It closes with
// Accepted when the desk may open; any other result ends the program.
class TFrmSenha : public QDialog
{
    Q_OBJECT

public:
    // The vendor's web address shown at the bottom; a click opens it in the browser.
    static QString enderecoFornecedor();

    // What the schema upgrade answered: 0, or an error code with the dialog to show.
    struct ResultadoAdaptacao
    {
        int erro = 0;
        QString titulo;
        QString texto;
    };

    // `conexao` is the desk's main connection, opened here with the settings of CONFIG.ini in
    // `pastaPrograma`; `usuarioAtual` is loaded when the login succeeds.
    TFrmSenha(DatabaseConnection *conexao, const QString &pastaPrograma, TUsuarioAtual *usuarioAtual,
              QWidget *parent = nullptr);

    // Ends the program (the login then closes with Rejected). Leaves the event loops by default.
    std::function<void()> encerrarPrograma;
    // Starts the program again with "/LANG=" + `idioma`; the login then ends this instance. By
    // default the new copy is started once this one's application object goes away.
    std::function<void(const QString &idioma)> reiniciarComIdioma;
    // Brings the schema up to date on the given connection; TAdaptaDB by default.
    std::function<ResultadoAdaptacao(const QSqlDatabase &)> adaptarBanco;
    // Opens an address in the default browser.
    std::function<void(const QUrl &)> abrirEndereco;

    QComboBox *cmbUsuario() const { return m_cmbUsuario; }
    TCampoSenha *txtSenha() const { return m_txtSenha; }
    QPushButton *btnEntrar() const { return m_btnEntrar; }
    QPushButton *btnConfiguracoes() const { return m_btnConfiguracoes; }
    QLabel *lblSenhaIncorreta() const { return m_lblSenhaIncorreta; }
    QLabel *lblAtualizando() const { return m_lblAtualizando; }
    QLabel *lblVersao() const { return m_lblVersao; }
    QLabel *lblSite() const { return m_lblSite; }
    QToolButton *btnIdioma(const QString &idioma) const;

    // Esc ends the program, except while the schema is being brought up to date.
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void preparaTela();
    void conectar();
    void btnEntrarClick();
    void btnConfiguracoesClick();
    void trocaIdioma(const QString &idioma);
    void mostraAtualizacao();
    void encerra();

    DatabaseConnection *m_conexao;
    QString m_pastaPrograma;
    TUsuarioAtual *m_usuarioAtual;
    QTimer m_tmrConectar;
    QComboBox *m_cmbUsuario;
    TCampoSenha *m_txtSenha;
    QPushButton *m_btnEntrar;
    QPushButton *m_btnConfiguracoes;
    QLabel *m_lblSenhaIncorreta;
    QLabel *m_lblAtualizando;
    QLabel *m_lblVersao;
    QLabel *m_lblSite;
    QList<QToolButton *> m_bandeiras;
    bool m_atualizando = false;
};
