#pragma once

#include "desk/registers/etiqueta_model.h"
#include "common/falha_cadastro.h"

#include <QCoreApplication>
#include <QList>
#include <QSqlDatabase>
#include <QString>

#include <optional>

// The statements of the label register. Values are bound; database errors are thrown as
// DatabaseException.
class EtiquetasOperacoes
{
    Q_DECLARE_TR_FUNCTIONS(EtiquetasOperacoes)

public:
    // One of the colours a label can have.
    struct Cor
    {
        const char *nome;
        int valor;
    };
    // The seven colours in the order the register offers them.
    static const QList<Cor> &cores();
    // The position in cores() of a colour value, or -1.
    static int posicaoCor(int valor);

    // A description as the register types it: accents dropped, upper case, only letters A to
    // Z, digits and blanks.
    static QString normalizaDescricao(const QString &texto);

    explicit EtiquetasOperacoes(const QSqlDatabase &db) : m_db(db) {}

    // The active labels, in the order the server returns them.
    QList<TEtiquetaModel> listar() const;
    // Checks and writes the label (inserted when its id is 0; the new id is then set).
    std::optional<TFalhaCadastro> gravar(TEtiquetaModel &etiqueta) const;
    // Deactivates the label; the stays that carry it keep its id.
    void excluir(int id) const;

private:
    QSqlDatabase m_db;
};
