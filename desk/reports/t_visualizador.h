#pragma once

#include "desk/reports/tabela_relatorio.h"

#include <QDialog>
#include <QStringList>

#include <functional>

class QLabel;
class QPushButton;
class VisaoDocumento;

// The one window every report is shown in: the document in a rich-text view that opens no
// link, "&Imprimir" through the printing layer (a print folder gets a PDF of every page), and
// "&Salvar" as HTML, PDF or spreadsheet. Esc or a double click on the title closes it.
// Documents are laid out, printed and written as PDF on a thread of their own while the
// progress window's bar moves, so a year of movements never freezes the desk.
class T_Visualizador : public QDialog
{
    Q_OBJECT

public:
    // The dialogs the window asks through; the desk's own by default, the tests' in tests.
    struct Ambiente
    {
        // The file chosen in a save dialog (title, filter); empty when cancelled.
        std::function<QString(const QString &titulo, const QString &filtro)> escolheArquivo;
        // 6 for yes.
        std::function<int(const QString &titulo, const QString &texto)> pergunta;
        std::function<void(int tipo, const QString &titulo, const QString &texto)> mensagem;
    };

    explicit T_Visualizador(QWidget *parent = nullptr);

    Ambiente &ambiente() { return m_ambiente; }

    // Builds the document from the skeleton with the title and the body, keeps it, and lays
    // it out for the view while the progress window shows; `tabela` is what the spreadsheet
    // gets. False when the operator gave the layout up with Esc: there is nothing to show.
    bool CarregarHTML(const QString &titulo, const QStringList &corpo, TabelaRelatorio tabela = {});

    // The kept document, as "&Salvar" writes it.
    const QStringList &documento() const { return m_documento; }
    VisaoDocumento *visao() const { return m_visao; }
    QPushButton *btnImprimir() const { return m_btnImprimir; }
    QPushButton *btnSalvar() const { return m_btnSalvar; }
    QPushButton *btnSalvarPdf() const { return m_btnSalvarPdf; }
    QPushButton *btnSalvarPlanilha() const { return m_btnSalvarPlanilha; }

    void Imprimir();
    void Salvar();
    void SalvarPdf();
    void SalvarPlanilha();

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The chosen name with its extension, after the overwrite question; empty when cancelled.
    QString destino(const QString &titulo, const QString &filtro, const QString &extensao);

    Ambiente m_ambiente;
    QString m_titulo;
    QStringList m_documento;
    TabelaRelatorio m_tabela;
    QLabel *m_lblTitulo;
    VisaoDocumento *m_visao;
    QPushButton *m_btnImprimir;
    QPushButton *m_btnSalvar;
    QPushButton *m_btnSalvarPdf;
    QPushButton *m_btnSalvarPlanilha;
};
