#pragma once

#include <QObject>

class QLabel;
class QListWidget;
class QWidget;
class DatabaseConnection;

// The receipts page of the attendance window: the receipts of the last 24 hours under their
// heading, from which the operator prints one again with Enter or a double click. The list is
// read by RecibosRecentes; the printing is asked of the window, which prints every receipt.
class TPaginaRecibos : public QObject
{
    Q_OBJECT

public:
    // Lays the heading and the list on `pagina`, the window's receipts page; the lines are
    // drawn a little larger than the window's top bar font `tamanhoFonte`.
    TPaginaRecibos(QWidget *pagina, DatabaseConnection *conexao, int tamanhoFonte, QObject *parent = nullptr);

    // Once the window shows the page: the list read again, the first line selected and focused.
    void mostra();
    // The page's share of the return to idle.
    void limpa();
    // The heading over the list, which takes the page's height above the bottom row of keys.
    void posiciona(int largura, int alturaLista);

    QLabel *lblCabecalho() const { return m_lblCabecalho; }
    QListWidget *lstRecibos() const { return m_lstRecibos; }
    // The receipt of the selected line, 0 when none.
    int idSelecionado() const;

    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void impressaoSolicitada(int idRecibo);

private:
    void listar();
    void imprime();

    DatabaseConnection *m_conexao;
    QLabel *m_lblCabecalho;
    QListWidget *m_lstRecibos;
};
