#pragma once

#include "common/money.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>

#include <array>

// The lot's overview: revenue and exits per month of this year and the two before, the average
// length of stay by hour of entry, and the subscribers' figures and rankings. Each part is read
// with one grouped query (months of three years, hours of the year, postings, stays), whatever
// the history holds.
class SituacaoGeral
{
public:
    struct Filtros
    {
        bool movimentacao = true;
        bool mensalistas = true;
    };

    struct Mes
    {
        Money faturamento; // ValorPago of the month's exits
        int veiculos = 0;  // the month's exits
    };

    struct Hora
    {
        int estadias = 0;        // stays of this year that entered in this hour
        qint64 minutosTotal = 0; // their lengths in whole minutes
    };

    // A current subscriber (no "Inativo após" date) with what the rankings look at.
    struct Cliente
    {
        int id = 0;
        QString nome;
        Money valorMensal;
        int lancamentos = 0;
        int diasAtraso = 0;     // days paid after the due dates, summed over the postings
        int vezesAtraso = 0;    // postings paid after their due date
        Money totalPago;
        int estadiasLivres = 0; // stays of their plates with nothing paid
        int estadiasLivresNoPeriodo = 0; // those entered when their second posting was due in 45 days or less
    };

    struct Resultado
    {
        int ano = 0;                           // this year, on the server's clock
        std::array<std::array<Mes, 12>, 3> meses{}; // [0] this year, [1] the previous, [2] two years back
        std::array<Hora, 24> horas{};
        // Subscribers
        int lancamentos = 0;
        int lancamentosAtrasados = 0;
        qint64 diasAtrasoTotal = 0; // over the late postings
        int perdas3Meses = 0;
        int perdas6Meses = 0;
        QList<Cliente> menosAtrasam, usamPouco, maisAntigos, usamMuito, maisAtrasam, menosPagam;
    };

    static constexpr int TamanhoLista = 10;

    static Resultado gera(const QSqlDatabase &db, const Filtros &filtros);
    // A year's total of the month figures.
    static Mes totalDoAno(const std::array<Mes, 12> &meses);

private:
    static void movimentacao(const QSqlDatabase &db, Resultado &resultado);
    static void mensalistas(const QSqlDatabase &db, Resultado &resultado);
};
