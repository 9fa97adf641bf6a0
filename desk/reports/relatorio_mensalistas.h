#pragma once

#include "common/money.h"
#include "desk/subscribers/mensalista_model.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>

// The subscribers' report: who owes what, how late, when they last used the lot, and on
// request their postings and vehicles. The debt is the desk's own arithmetic
// (TMensalistasAdapter::CalcularDebito) over every listed subscriber's postings, read at once.
class RelatorioMensalistas
{
public:
    enum class Ordem { Codigo, Nome, Plano };

    struct Filtros
    {
        int idPlano = 0; // 0: every plan
        bool somenteInadimplentes = false;
        bool mostrarPagamentos = false;
        bool mostrarVeiculos = false;
        bool mostrarInativos = false; // also those past their "Inativo após" date
        Ordem ordem = Ordem::Codigo;
    };

    struct Pagamento
    {
        QString historico;
        QDate vencimento;
        QDate pagamento; // null while unpaid
        Money valorTotal; // total plus surcharge minus discount
        Money valorPago;
    };

    struct Veiculo
    {
        QString placa;
        QString tipoVeiculo;
        QString descricao;
    };

    struct Linha
    {
        TMensalistaModel modelo; // Id, NomeCliente, DescricaoPlano, ValorMensal and the debt
        QString telefone;        // the mobile when present, else the phone
        bool temPlano = false;
        int diasSemUso = -1;     // -1: no plate of theirs ever left
        QList<Pagamento> pagamentos;
        QList<Veiculo> veiculos;
    };

    struct Resultado
    {
        QDate hoje;           // the server's date the debt is reckoned on
        int encontrados = 0;  // subscribers the filters found, before the defaulters' cut
        QList<Linha> linhas;  // the listed ones
        Money total;          // sum of their ValorDevido
    };

    static Resultado gera(const QSqlDatabase &db, const Filtros &filtros);
};
