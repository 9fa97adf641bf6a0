#include "tools/carga/tabelas_carga.h"

namespace {

// Each table prices every stay length a different way: the further-unit loop of the pricing
// needs a further-hour price (or a further fraction) to go past the first hour.
TTipoVeiculo tabela(int indice)
{
    TTipoVeiculo t;
    t.HorasDiaria = 24;
    switch (indice) {
    case 0: // by the hour
        t.ValorHora = Money::fromCents(105);
        t.ValorHoraAdicional = Money::fromCents(55);
        t.ValorDiaria = Money::fromCents(635);
        break;
    case 1: // a half hour first, a tolerance, and a night window
        t.Tolerancia = 5;
        t.Valor30min = Money::fromCents(515);
        t.ValorHora = Money::fromCents(1005);
        t.ValorHoraAdicional = Money::fromCents(315);
        t.ValorDiaria = Money::fromCents(4590);
        t.PernoiteLimitar = true;
        t.PernoiteEntrada = QStringLiteral("20:00");
        t.PernoiteSaida = QStringLiteral("07:00");
        t.ValorPernoite = Money::fromCents(2545);
        break;
    case 2: // free minutes, then quarters of an hour
        t.CortesiaMinutos = 10;
        t.Valor15min = Money::fromCents(135);
        t.Valor15minAdicional = Money::fromCents(85);
        t.ValorHora = Money::fromCents(405);
        t.ValorHoraAdicional = Money::fromCents(215);
        t.ValorDiaria = Money::fromCents(1875);
        break;
    default: // two first hours together, a morning shift and overnights in blocks of 12 hours
        t.Tolerancia = 10;
        t.PrimeiraHoraMinutos = 120;
        t.PrimeiraHoraValor = Money::fromCents(1525);
        t.ValorHoraAdicional = Money::fromCents(435);
        t.ValorDiaria = Money::fromCents(5265);
        t.TurnoManhaValor = Money::fromCents(2215);
        t.HorasPernoite = 12;
        t.ValorPernoite = Money::fromCents(3005);
        break;
    }
    return t;
}

} // namespace

int TabelasCarga::quantas() { return 4; }

void TabelasCarga::preenche(TTipoVeiculo &tipo, int indice)
{
    TTipoVeiculo completa = tabela(indice % quantas());
    completa.id = tipo.id;
    completa.Descricao = tipo.Descricao;
    completa.Cor = tipo.Cor;
    completa.Lotacao = tipo.Lotacao;
    tipo = completa;
}

TTipoVeiculo TabelasCarga::soPrimeiraHora()
{
    TTipoVeiculo tipo;
    tipo.Descricao = QStringLiteral("REBOQUE");
    tipo.ValorHora = Money::fromCents(605);
    tipo.ValorDiaria = Money::fromCents(4015);
    tipo.HorasDiaria = 24;
    return tipo;
}
