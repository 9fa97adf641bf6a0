#pragma once

#include "desk/services/lista_servico_item.h"

#include <QList>
#include <QObject>

#include <functional>

class DatabaseConnection;
class QListWidget;
class TUsuarioAtual;

// The desk's services page over its list: the pending orders drawn line by line, and the
// actions that open, edit and delete an order, each ending with the list refreshed and
// focused.
class TPaginaServicos : public QObject
{
    Q_OBJECT

public:
    // `pergunta` asks a yes/no question and answers 6 for yes.
    TPaginaServicos(QListWidget *lista, DatabaseConnection *conexao, const TUsuarioAtual *usuario,
                    std::function<int(const QString &, const QString &)> pergunta, QObject *parent = nullptr);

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

    QListWidget *m_lista;
    DatabaseConnection *m_conexao;
    const TUsuarioAtual *m_usuario;
    std::function<int(const QString &, const QString &)> m_pergunta;
    QList<TListaServicoItem> m_linhas;
    bool m_crescente = false;
};
