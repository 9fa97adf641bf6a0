#pragma once

#include "desk/reports/situacao_geral.h"
#include "desk/reports/tabela_relatorio.h"

#include <QCoreApplication>
#include <QStringList>

// The overview as a document and as a spreadsheet table of its months, from the same values.
class DocumentoSituacaoGeral
{
    Q_DECLARE_TR_FUNCTIONS(DocumentoSituacaoGeral)

public:
    static QString titulo();
    static QStringList corpo(const SituacaoGeral::Filtros &filtros, const SituacaoGeral::Resultado &resultado);
    static TabelaRelatorio tabela(const SituacaoGeral::Resultado &resultado);

    // numerador ÷ denominador × 100 rounded half away from zero to `casas` places, shown without
    // trailing zeros and with a decimal comma ("33,33", "50", "12,5"); "Sem dados" for a zero
    // denominator.
    static QString percentual(qint64 numerador, qint64 denominador, int casas);
    // This year's month against the same month of an earlier year, relative to the earlier one:
    // 100,00 → 50,00 is "-50%", 50,00 → 100,00 is "+100%"; "Sem dados" unless both are above zero.
    static QString comparacao(const Money &atual, const Money &anterior);
    // The mean length of a hour's stays as hh:mm (hours beyond 24 kept); empty without stays.
    static QString tempoMedio(const SituacaoGeral::Hora &hora);
    // The number of postings as a period: "1 mês", "n meses".
    static QString meses(int lancamentos);
};
