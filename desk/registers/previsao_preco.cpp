/*
 * Prices the preview's fixed stays with the tariff engine. Each stay gets a caption plus either a
 * value or the engine's error, so one refused stay does not stop the others.
 */
#include "desk/registers/previsao_preco.h"

#include "desk/tariff/erro_tarifacao.h"
#include "desk/tariff/tarifacao.h"

#include <QCoreApplication>

QList<int> TPrevisaoPreco::permanencias() { return {15, 60, 180, 480, 1440, 3 * 1440}; }

TDataHora TPrevisaoPreco::entrada() { return *tarifa::CodificarDataHora(2026, 1, 5, 8, 0); }

QList<TPrevisaoPreco::Linha> TPrevisaoPreco::calcular(const TTarifacaoDados &dados)
{
    QList<Linha> linhas;
    const TTarifacao tarifacao;
    for (const int minutos : permanencias()) {
        Linha linha;
        linha.minutos = minutos;
        // The unit depends on length: 15 gives "15 min"; 60, 180, 480 and 1440 give hours (1440
        // gives "24 h"); 3 × 1440 gives "3 dias".
        if (minutos < 60)
            linha.permanencia = QCoreApplication::translate("TPrevisaoPreco", "%1 min").arg(minutos);
        else if (minutos < 2 * 1440)
            linha.permanencia = QCoreApplication::translate("TPrevisaoPreco", "%1 h").arg(minutos / 60);
        else
            linha.permanencia = QCoreApplication::translate("TPrevisaoPreco", "%1 dias").arg(minutos / 1440);
        TTarifacaoResultado resultado;
        try {
            // Exit is the fixed entry plus the stay. The engine works in ten-thousandths, and
            // fromTenThousandths turns the total back into Money.
            tarifacao.Calcular(resultado, dados, entrada() + minutos * tarifa::kMsPorMinuto, entrada());
            linha.valor = Money::fromTenThousandths(resultado.ValorTotal);
        } catch (const TErroTarifacao &e) {
            linha.erro = QString::fromStdString(e.what());
        }
        linhas << linha;
    }
    return linhas;
}
