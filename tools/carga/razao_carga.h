#pragma once

#include "common/money.h"

#include <QHash>
#include <QList>
#include <QSet>

#include <mutex>
#include <vector>

// The tool's own book of what the desks did and what each committed payment charged, kept
// apart from the database so that the verdict can hold the two against each other. Every
// desk writes into it from its own thread.
class RazaoCarga
{
public:
    struct Saida
    {
        Money devido;     // the amount paid in the chosen method
        Money voucher;    // the voucher's share
        int idVoucher = 0;
        int formaPgto = 0;
        bool precoDigitado = false; // the table could not price the stay: the operator typed it
        bool centavosArredondados = false; // a percentage discount left fractions of a cent

        Money pago() const { return devido + voucher; }
    };

    void entrada(int idMovimento, double milissegundos);
    void saida(int idMovimento, const Saida &saida, double milissegundos);
    // A closing whose commit was in doubt, found committed by reading the stay. Another desk
    // may have closed that stay instead: its own confirmed closing then takes the place of
    // this one rather than counting as a second closing.
    void saidaLida(int idMovimento, const Saida &saida);
    void cancelamento(int idMovimento);
    void vendaVoucher(int idVoucher, Money valor);
    void mensalidade(Money valor); // a subscriber's fee paid at a desk
    void caixaManual(int tipo, Money valor); // supply or withdrawal
    void fechamento(const QList<int> &idsFechados);
    // An exit the run's full tables should have priced and could not.
    void tabelaSemPreco();
    void novaTentativa();
    void falhaInesperada();

    struct Retrato
    {
        int entradas = 0;
        int saidas = 0;
        int cancelamentos = 0;
        int pagamentos = 0; // exits, voucher sales, supplies and withdrawals
        int vendasVoucher = 0;
        int mensalidades = 0;
        Money valorMensalidades;
        int fechamentos = 0;
        int tentativas = 0;
        int falhasInesperadas = 0;
        int tabelasSemPreco = 0;
        int saidasRepetidas = 0;       // a stay the desks closed twice
        int lancamentosFechadosDuasVezes = 0;
        QHash<int, Saida> saidasPorMovimento;
        QSet<int> cancelados;
        QHash<int, Money> vendasPorVoucher;
        QHash<int, Money> debitosPorVoucher;
        Money suprimentos;
        Money sangrias;
        std::vector<double> latenciaEntrada;
        std::vector<double> latenciaSaida;
    };
    Retrato retrato() const;

private:
    // Takes back an exit that was only read (called with the lock held).
    void esqueceSaidaLida(int idMovimento);

    mutable std::mutex m_trava;
    Retrato m_dados;
    QSet<int> m_fechados;
    QSet<int> m_saidasLidas;
};
