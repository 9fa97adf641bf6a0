#pragma once

#include "common/money.h"
#include "common/falha_cadastro.h"

#include <QDate>
#include <QList>
#include <QPair>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <optional>

// A row of `mensalistas`.
struct TMensalista
{
    int id = 0; // 0 for a subscriber not saved yet
    QString TipoPessoa = QStringLiteral("P");
    QString CpfCnpj;
    QString NomeCliente;
    QString EnderecoCEP;
    QString EnderecoLogradouro;
    QString EnderecoNumero;
    QString EnderecoComplemento;
    QString EnderecoBairro;
    QString EnderecoCidade;
    QString EnderecoUF;
    QString Telefone;
    QString Celular;
    QString Email;
    int IdPlano = 0;
    QDate Validade; // null: no end
    QString Observacoes;
    bool ativo = true;
};

// A row of `mensalistas_veiculos`.
struct TMensalistaVeiculo
{
    QString Placa;
    int IdTipoVeiculo = 0;
    QString Descricao;
};

// A row of `mensalistas_pagamentos`.
struct TMensalistaLancamento
{
    int id = 0; // 0 for a posting not saved yet
    QString Historico;
    QDate DataVencimento;
    Money ValorTotal;
    QDate DataPagamento; // null while unpaid
    Money ValorPago;
    Money ValorAcrescimo;
    Money ValorDesconto;

    bool operator==(const TMensalistaLancamento &) const = default;
};

// The statements of the subscriber register: subscribers, their vehicles and their postings.
class TMensalistasCadastro
{
public:
    enum class TOrdem { Nome, Plano };

    explicit TMensalistasCadastro(const QSqlDatabase &conexao) : m_db(conexao) {}

    // The active subscribers by name (what the register opens with).
    QList<TMensalista> ListarAtivos() const;
    // Every subscriber, active or not, in the given order.
    QList<TMensalista> Listar(TOrdem ordem) const;
    // Every subscriber whose id is the trimmed text (only when it is all digits), whose name
    // contains it, or whose tax number is it; the text's own % and _ match themselves.
    QList<TMensalista> Buscar(const QString &texto, TOrdem ordem) const;
    std::optional<TMensalista> Carregar(int id) const;

    // Stores the subscriber (inserting when id is 0, then setting id); refused without a plan.
    std::optional<TFalhaCadastro> Gravar(TMensalista &mensalista) const;
    // Deletes the subscriber with every vehicle and posting, for good.
    void Excluir(int id) const;

    // The active vehicle types (id and description) by description.
    QList<QPair<int, QString>> ListarTiposVeiculos() const;
    // The subscriber's active vehicles by plate.
    QList<TMensalistaVeiculo> ListarVeiculos(int idMensalista) const;
    // Adds the vehicle to the subscriber (placaAnterior empty) or changes the vehicle that had
    // placaAnterior. A plate removed from anyone comes back active under this subscriber; a plate
    // active under another subscriber is refused with the owner's name.
    std::optional<TFalhaCadastro> GravarVeiculo(int idMensalista, const QString &placaAnterior, TMensalistaVeiculo &veiculo) const;
    void ExcluirVeiculo(const QString &placa) const;

    // The subscriber's active postings, newest due date first.
    QList<TMensalistaLancamento> ListarLancamentos(int idMensalista) const;
    // Stores the posting `lancamento`, edited from `lido` as ListarLancamentos gave it: a new one
    // (id 0, `lido` empty) is inserted and gets its id. Refused without a due date, or with an
    // amount that is negative, has more than two decimals or passes ValoresDigitados::ValorMaximo.
    // The desks write postings too (a fee paid, parking posted to the open fee): a stored posting
    // is written only while its row is still `lido`, and then only the columns edited. A refusal
    // without a field says that it changed at another desk (or was deleted) since it was read:
    // nothing was written, and the caller lists the postings again.
    std::optional<TFalhaCadastro> GravarLancamento(int idMensalista, const TMensalistaLancamento &lido,
                                                   TMensalistaLancamento &lancamento) const;
    // Deactivates the posting while its row is still `lido`; otherwise the refusal of
    // GravarLancamento for a posting changed at another desk.
    std::optional<TFalhaCadastro> ExcluirLancamento(const TMensalistaLancamento &lido) const;

    // Past "Inativo após": the day of the date itself still counts.
    static bool Vencido(const QDate &validade, const QDate &hoje);
    QDate Hoje() const;

    // The state codes of the address: the lines of <pasta>/locale/<language>/states.psf when that
    // file exists, else the 27 Brazilian codes. Only the languages the desk knows name a folder.
    static QStringList ListaUFs(const QString &pastaPrograma, const QString &idioma);

private:
    QList<TMensalista> listar(const QString &condicao, const QVariantList &valores, TOrdem ordem) const;
    // Locks the posting's row for the rest of the caller's transaction; the refusal when it is
    // no longer `lido`.
    std::optional<TFalhaCadastro> travaLancamentoComoLido(const TMensalistaLancamento &lido) const;

    QSqlDatabase m_db;
};
