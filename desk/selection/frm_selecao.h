#pragma once

#include <QDialog>

class QLabel;
class QListWidget;
class QVBoxLayout;

// The frame of the desk's selection dialogs: a borderless window 337 pixels wide, centred on
// the screen, with a title bar above the list or field. Esc and a double click on the title
// close it without a choice (rejected); a choice accepts it.
class TFrmSelecao : public QDialog
{
    Q_OBJECT

public:
    static constexpr int Largura = 337;

    QLabel *pnlTitulo() const { return m_titulo; }

protected:
    TFrmSelecao(const QString &titulo, QWidget *parent);

    // Where the dialog puts its list or field.
    QVBoxLayout *corpo() const { return m_corpo; }

    // Adds the list or field whose Enter confirms the dialog.
    void defineControle(QWidget *controle);
    // Enter in the control.
    virtual void confirma() = 0;
    // Another key in the control; true when the dialog used it.
    virtual bool tecla(int key);
    // Selects a list's first line, if any, and focuses the list.
    static void focaPrimeira(QListWidget *lista);

    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    // Fills the dialog afresh and focuses its control: nothing of an earlier showing survives.
    virtual void preenche() = 0;

private:
    QLabel *m_titulo;
    QVBoxLayout *m_corpo;
    QWidget *m_controle = nullptr;
};
