#pragma once

#include <QDialog>
#include <QList>

#include <functional>
#include <optional>

class DatabaseConnection;
class Impressora;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QWidget;
class TUsuarioAtual;
struct TContagemCaixa;
struct TFechamentoCaixa;

// "CAIXA": the open cash of the user logged in at the desk, its totals, his supplies and
// withdrawals ("Lançamento", F3) and the closing ("Encerramento", F4), which prints the closing
// statement after the closing is stored. With the blind count on, the closing first asks what
// the drawer holds, and shows expected, counted and difference once it is stored.
class TFrmCaixa : public QDialog
{
    Q_OBJECT

public:
    TFrmCaixa(DatabaseConnection *conexao, const TUsuarioAtual *usuario, QWidget *parent = nullptr);

    // The dialogs the window shows; the real message and question boxes unless replaced
    // (tests answer them). The question answers 6 for yes.
    std::function<void(int tipo, const QString &titulo, const QString &texto)> mensagem;
    std::function<int(const QString &titulo, const QString &texto)> pergunta;
    // The blind count asked before a closing when the setting is on: the counting window
    // unless replaced; nothing when the operator gave up.
    std::function<std::optional<TContagemCaixa>()> contagem;
    // Where the statement prints; not owned. Without one the program's destination.
    void setImpressora(Impressora *impressora) { m_impressora = impressora; }

    // Reloads the list and the summary.
    void ListarCaixa();

    QListWidget *lstLancamentos() const { return m_lstLancamentos; }
    QLabel *lblResumo() const { return m_lblResumo; }
    QPushButton *btnLancamento() const { return m_btnLancamento; }
    QPushButton *btnEncerramento() const { return m_btnEncerramento; }
    QWidget *pnlLancamento() const { return m_pnlLancamento; }
    QLineEdit *txtDescricao() const { return m_txtDescricao; }
    QLineEdit *txtValor() const { return m_txtValor; }
    QRadioButton *radSuprimento() const { return m_radSuprimento; }
    QRadioButton *radSangria() const { return m_radSangria; }
    QPushButton *btnGravar() const { return m_btnGravar; }

    // Esc and a double click on the title: the entry panel is hidden first, then the window
    // closes.
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void btnLancamentoClick();
    void btnGravarClick();
    void btnCancelarClick();
    void btnEncerramentoClick();
    void imprimeDemonstrativo(const TFechamentoCaixa &fechamento);
    void mostraConferencia(const TFechamentoCaixa &fechamento);
    void escondePainel();

    DatabaseConnection *m_conexao;
    const TUsuarioAtual *m_usuario;
    Impressora *m_impressora = nullptr;
    QList<int> m_listados; // the open entries shown, which a closing must find still open

    QListWidget *m_lstLancamentos;
    QLabel *m_lblResumo;
    QPushButton *m_btnLancamento;
    QPushButton *m_btnEncerramento;
    QWidget *m_pnlLancamento;
    QLineEdit *m_txtDescricao;
    QLineEdit *m_txtValor;
    QRadioButton *m_radSuprimento;
    QRadioButton *m_radSangria;
    QPushButton *m_btnCancelar;
    QPushButton *m_btnGravar;
};
