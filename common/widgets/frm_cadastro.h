#pragma once

#include "common/falha_cadastro.h"

#include <QDialog>
#include <QList>
#include <QPointer>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QVBoxLayout;

// The frame the registers share: a title bar, the list of rows that serves as navigator, the
// register's own fields and the buttons "&Incluir", "&Excluir", "&Cancelar", "&Gravar". Rows are
// browsed, edited or inserted: changing a field while browsing starts editing the row (or
// inserting one when the list is empty); while a row is being edited the list, "Incluir" and
// "Excluir" are disabled and "Cancelar" and "Gravar" enabled, and after saving, cancelling or
// deleting the reverse. Enter moves through the fields in the register's order, skipping those
// disabled, and from the last one to "Gravar" while editing, else back to the first. Esc and a
// double click on the title close the window.
class TFrmCadastro : public QDialog
{
    Q_OBJECT

public:
    enum class Estado { Navegando, Editando, Inserindo };

    Estado estado() const { return m_estado; }
    bool editando() const { return m_estado != Estado::Navegando; }

    QListWidget *lstRegistros() const { return m_lista; }
    QPushButton *btnIncluir() const { return m_btnIncluir; }
    QPushButton *btnExcluir() const { return m_btnExcluir; }
    QPushButton *btnCancelar() const { return m_btnCancelar; }
    QPushButton *btnGravar() const { return m_btnGravar; }

    // Starts editing the current row, or inserting when there is none, unless a row is already
    // being edited or the window itself is setting the fields. The fields' change signals lead here.
    void campoAlterado();

    // Passes what is typed into a field through `normaliza` (upper case, letters dropped),
    // keeping the cursor where it was. Any form may use it.
    static void normalizaAoDigitar(QLineEdit *campo, QString (*normaliza)(const QString &));

protected:
    TFrmCadastro(const QString &titulo, QWidget *parent);

    // The register's part: how many rows, the text of a row in the list, show a row (or a new
    // one) in the fields, read them from the database, save, delete.
    virtual int quantidade() const = 0;
    virtual QString textoLinha(int linha) const = 0;
    virtual void mostra(int linha) = 0;
    virtual void mostraNovo() = 0;
    virtual void carrega() = 0;
    // Saves the fields (the row being inserted when `novo`); gives the failure to show, or
    // nothing after a save. On success the row shown is `linhaGravada`.
    virtual std::optional<TFalhaCadastro> grava(bool novo, int *linhaGravada) = 0;
    // Asks and deletes the row; true when it was deleted.
    virtual bool exclui(int linha) = 0;
    // The fields in Enter order (evaluated at each key: a register can vary it) and the field
    // of a column named by a failure.
    virtual QList<QWidget *> ordemEnter() const = 0;
    virtual QWidget *campo(const QString &coluna) const = 0;
    // Whether the user may delete rows here; asked again at every change of state.
    virtual bool podeExcluir() const { return true; }

    // The row shown (-1 when none).
    int linhaAtual() const;
    // Where the register puts its fields.
    QVBoxLayout *areaCampos() const { return m_area; }
    // Runs f while the window sets its own fields: their change signals start no edit.
    template <typename F> void preenchendo(F f)
    {
        const bool antes = m_preenchendo;
        m_preenchendo = true;
        f();
        m_preenchendo = antes;
    }
    bool preenchendo() const { return m_preenchendo; }
    // Installs the Enter rule on every field of ordemEnter(); call once the fields exist.
    void instalaEnter();
    // Reloads the rows and shows `linha` (clamped to the list).
    void recarrega(int linha = 0);
    // Puts the focus in a field with its text selected, so that typing replaces the value shown
    // ("0" becomes "15", not "015").
    static void focaCampo(QWidget *campo);
    // Shows a failure: its message, then the focus in its field (cleared when asked).
    void mostraFalha(const TFalhaCadastro &falha);
    // Asks under "EXCLUSÃO" whether the row named `descricao` is to be deleted; true on Yes.
    bool confirmaExclusao(const QString &descricao);
    // The position of the record with that id in a register's list, or -1.
    template <typename T> static int posicaoDoId(const QList<T> &registros, int id)
    {
        for (int i = 0; i < registros.size(); ++i)
            if (registros.at(i).id == id)
                return i;
        return -1;
    }

    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void btnIncluirClick();
    void btnExcluirClick();
    void btnCancelarClick();
    void btnGravarClick();
    void linhaEscolhida(int linha);
    void defineEstado(Estado estado);
    void focaPrimeiro();

    Estado m_estado = Estado::Navegando;
    bool m_preenchendo = false;
    QListWidget *m_lista;
    QVBoxLayout *m_area;
    QPushButton *m_btnIncluir;
    QPushButton *m_btnExcluir;
    QPushButton *m_btnCancelar;
    QPushButton *m_btnGravar;
};
