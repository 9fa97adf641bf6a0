/*
 * Converts between the slot grid the plans form edits and the rule text stored with a plan.
 * Escrever turns each run of selected slots into a window through Janelas and writes the JSON by
 * hand, naming slots by their Horarios text. Ler parses the text with QJsonDocument and marks each
 * window back through selecionar. Horarios is the one slot table both directions index into. The
 * credit helpers convert the credit field to minutes and back.
 */
#include "desk/subscribers/grade_plano.h"

#include "common/date_functions.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// The credit kind and any value outside the enum both give the last name.
const char *nomeTipo(TGradePlano::TTipo tipo)
{
    switch (tipo) {
    case TGradePlano::TTipo::DiasDaSemana:
        return "DIAS_DA_SEMANA";
    case TGradePlano::TTipo::DiasAlternados:
        return "DIAS_ALTERNADOS";
    case TGradePlano::TTipo::CreditosMensais:
        break;
    }
    return "CREDITOS_MENSAIS";
}

// Selects the slots of a window read from a rule: from "E" to "S" inclusive; an "S" of "00:00"
// after a later "E" runs to the day's last slot, as the coverage test reads it.
void selecionar(TGradePlano::TLista &lista, const QJsonValue &e, const QJsonValue &s)
{
    const QStringList &horarios = TGradePlano::Horarios();
    const int inicio = e.isString() ? horarios.indexOf(e.toString()) : -1;
    int fim = s.isString() ? horarios.indexOf(s.toString()) : -1;
    // "E" "22:00" is slot 44 and "S" "00:00" slot 0, so slots 44 to 48 are marked; with "E"
    // "00:00" as well, only slot 0 is.
    if (fim == 0 && inicio > 0)
        fim = TGradePlano::kSlots - 1;
    // Unknown texts, missing values and an "S" before its "E", such as "10:00" to "08:00", mark
    // nothing.
    if (inicio < 0 || fim < inicio)
        return;
    for (int i = inicio; i <= fim; ++i)
        lista[static_cast<std::size_t>(i)] = true;
}

} // namespace

const QStringList &TGradePlano::Horarios()
{
    // Built once on first use: slot i reads i/2 hours, with 30 minutes when i is odd, for 48
    // slots; then "23:59" as slot 48.
    static const QStringList horarios = [] {
        QStringList lista;
        for (int i = 0; i < 48; ++i)
            lista << QStringLiteral("%1:%2").arg(i / 2, 2, 10, QLatin1Char('0')).arg(i % 2 ? 30 : 0, 2, 10, QLatin1Char('0'));
        lista << QStringLiteral("23:59");
        return lista;
    }();
    return horarios;
}

QList<TGradePlano::TJanela> TGradePlano::Janelas(const TLista &lista, bool fimMeiaNoite)
{
    QList<TJanela> janelas;
    int inicio = -1;
    int fim = -1;
    // The pass runs one step past the last slot, where nothing counts as selected, so a run
    // reaching the end is closed too.
    for (int i = 0; i <= kSlots; ++i) {
        const bool selecionado = i < kSlots && lista[static_cast<std::size_t>(i)];
        if (inicio < 0) {
            if (selecionado)
                inicio = i;
        } else if (selecionado || fim < 0) {
            // fim is set on the step after a run starts even when that slot is unselected: slot 16
            // alone gives the window 16 to 17, "08:00" to "08:30", the same as slots 16 and 17.
            fim = i;
        } else {
            // A window that runs through 23:30 while 00:00 is selected too goes on past midnight.
            janelas.append({inicio, fimMeiaNoite && fim == 47 && lista[0] ? 0 : fim});
            inicio = fim = -1;
        }
    }
    return janelas;
}

QString TGradePlano::Escrever(TTipo tipoEscrito) const
{
    const QStringList &horarios = Horarios();
    QStringList janelas;
    const auto escreve = [&](const TLista &lista, bool meiaNoite, const QString &dia) {
        for (const TJanela &janela : Janelas(lista, meiaNoite))
            janelas << QStringLiteral("{%1\"E\":\"%2\",\"S\":\"%3\"}")
                           .arg(dia.isEmpty() ? QString() : QStringLiteral("\"D\":\"%1\",").arg(dia),
                                horarios[janela.inicio], horarios[janela.fim]);
    };
    if (tipoEscrito == TTipo::DiasDaSemana) {
        for (int dia = 0; dia < 7; ++dia)
            escreve(semana[static_cast<std::size_t>(dia)], false, QString::number(dia));
    } else {
        escreve(tipoEscrito == TTipo::DiasAlternados ? alternados : creditos, true, QString());
    }
    // Written as text, not through QJsonDocument; slot texts and day digits need no escaping. A
    // Monday window 08:00 to 08:30 gives
    // {"TIPO":"DIAS_DA_SEMANA","CONFIGURACAO":[{"D":"1","E":"08:00","S":"08:30"}]}.
    QString texto = QStringLiteral("{\"TIPO\":\"%1\",\"CONFIGURACAO\":[%2]")
                        .arg(QLatin1String(nomeTipo(tipoEscrito)), janelas.join(QLatin1Char(',')));
    if (tipoEscrito == TTipo::CreditosMensais)
        texto += QStringLiteral(",\"MINUTOS\":%1").arg(minutosCredito);
    return texto + QLatin1Char('}');
}

TGradePlano TGradePlano::Ler(const QString &texto)
{
    TGradePlano grade;
    const QJsonDocument documento = QJsonDocument::fromJson(texto.toUtf8());
    if (!documento.isObject())
        return grade;
    const QJsonObject regra = documento.object();
    const QString tipo = regra.value(QLatin1String("TIPO")).toString();
    const QJsonArray janelas = regra.value(QLatin1String("CONFIGURACAO")).toArray();
    if (tipo == QLatin1String("DIAS_DA_SEMANA")) {
        for (const QJsonValue &valor : janelas) {
            const QJsonObject janela = valor.toObject();
            const QString d = janela.value(QLatin1String("D")).toString();
            // "D" must be a single digit from 0 to 6; any other window is skipped.
            if (d.size() == 1 && d[0] >= u'0' && d[0] <= u'6')
                selecionar(grade.semana[static_cast<std::size_t>(d[0].unicode() - u'0')], janela.value(QLatin1String("E")),
                           janela.value(QLatin1String("S")));
        }
    } else if (tipo == QLatin1String("DIAS_ALTERNADOS") || tipo == QLatin1String("CREDITOS_MENSAIS")) {
        const bool alternados = tipo == QLatin1String("DIAS_ALTERNADOS");
        grade.tipo = alternados ? TTipo::DiasAlternados : TTipo::CreditosMensais;
        for (const QJsonValue &valor : janelas) {
            const QJsonObject janela = valor.toObject();
            selecionar(alternados ? grade.alternados : grade.creditos, janela.value(QLatin1String("E")),
                       janela.value(QLatin1String("S")));
        }
        const QJsonValue minutos = regra.value(QLatin1String("MINUTOS"));
        // Taken only for a credit rule and only from 0 to 59999 (999:59, the widest the field
        // holds); a fraction is dropped.
        if (!alternados && minutos.isDouble() && minutos.toDouble() >= 0 && minutos.toDouble() <= 999 * 60 + 59)
            grade.minutosCredito = static_cast<int>(minutos.toDouble());
    }
    return grade;
}

std::optional<int> TGradePlano::CreditoEmMinutos(const QString &texto)
{
    const QString horas = texto.section(QLatin1Char(':'), 0, 0).trimmed().remove(QLatin1Char('_'));
    const QString minutos = texto.section(QLatin1Char(':'), 1).trimmed().remove(QLatin1Char('_'));
    // An empty part counts as zero, so "010:__" gives 600; a part that is not a number gives
    // nothing. Minutes above 59 are kept: "000:75" gives 75.
    bool okHoras = horas.isEmpty(), okMinutos = minutos.isEmpty();
    const int h = horas.isEmpty() ? 0 : horas.toInt(&okHoras);
    const int m = minutos.isEmpty() ? 0 : minutos.toInt(&okMinutos);
    if ((horas.isEmpty() && minutos.isEmpty()) || !okHoras || !okMinutos || h < 0 || m < 0)
        return std::nullopt;
    return h * 60 + m;
}

QString TGradePlano::CreditoComoTexto(int minutos)
{
    return MinutosParaHora(minutos);
}
