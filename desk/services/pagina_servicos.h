#pragma once

#include "desk/services/lista_servico_item.h"

#include <QList>
#include <QObject>

#include <functional>

class DatabaseConnection;
class QLabel;
class QListWidget;
class QWidget;
class TUsuarioAtual;

// The desk's services page: the pending orders drawn line by line under their heading, and the
// actions that open, edit and delete an order, each ending with the list refreshed and
// focused.
class TPaginaServicos : public QObject
{
    Q_OBJECT

public:
    // Lays the heading and the list on `pagina`, the window's services page. `pergunta` asks a
    // yes/no question and answers 6 for yes.
    TPaginaServicos(QWidget *pagina, DatabaseConnection *conexao, const TUsuarioAtual *usuario,
                    std::function<int(const QString &, const QString &)> pergunta, QObject *parent = nullptr);

    // The heading and the list take the page's width above its row of keys.
    void Posiciona(int largura, int alturaLista);
    QString cabecalho() const;
    QListWidget *lista() const { return m_lista; }

    // Refreshes the list in place (oldest first when `crescente`); the selected line stays.
    void listar(bool crescente);
    const QList<TListaServicoItem> &linhas() const { return m_linhas; }
    // The order of the selected line, 0 when none.
    int idSelecionado() const;

    void incluir();
    void editar();
    // Only for who may cancel stays (the administrator among them), with a line selected and
    // after the question.
    void excluir();

private:
    void refazLista(bool primeira);

    QLabel *m_lblCabecalho;
    QListWidget *m_lista;
    DatabaseConnection *m_conexao;
    const TUsuarioAtual *m_usuario;
    std::function<int(const QString &, const QString &)> m_pergunta;
    QList<TListaServicoItem> m_linhas;
    bool m_crescente = false;
};
