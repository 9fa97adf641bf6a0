// The plans register's rule text: windows written from the slot grid, read back into it, and
// what the coverage test makes of them.
#include "desk/subscribers/grade_plano.h"
#include "desk/tariff/regra_plano.h"
#include "desk/tariff/tipos.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using TTipo = TGradePlano::TTipo;

// Builds a grid with the named slots set by looking each label up in Horarios(); an unknown label
// fails the test.
TGradePlano::TLista lista(const std::vector<const char *> &horarios)
{
    TGradePlano::TLista l{};
    for (const char *h : horarios) {
        const int i = TGradePlano::Horarios().indexOf(QLatin1String(h));
        EXPECT_GE(i, 0) << h;
        l[static_cast<std::size_t>(i)] = true;
    }
    return l;
}

// The inverse of lista: the labels of the set slots, in slot order.
QStringList selecionados(const TGradePlano::TLista &l)
{
    QStringList s;
    for (int i = 0; i < TGradePlano::kSlots; ++i)
        if (l[static_cast<std::size_t>(i)])
            s << TGradePlano::Horarios()[i];
    return s;
}

TDataHora Dh(const char *texto) { return *tarifa::LerDataHora(texto); }

} // namespace

TEST(GradePlano, SlotsAreHalfHoursThenTheDaysLastMinute)
{
    const QStringList &h = TGradePlano::Horarios();
    // 48 half hours from 00:00 to 23:30, then 23:59; slot 17 is 17 × 30 = 510 minutes, 08:30.
    ASSERT_EQ(h.size(), 49);
    EXPECT_EQ(h.first(), "00:00");
    EXPECT_EQ(h[17], "08:30");
    EXPECT_EQ(h[47], "23:30");
    EXPECT_EQ(h.last(), "23:59");
}

TEST(GradePlano, WindowsWrittenFromTheGrid)
{
    struct Caso { std::vector<const char *> marcados; const char *janelas; };
    // A run of marked slots becomes one window from its first mark to its last, and a lone mark
    // opens a half hour. One unmarked slot between marks is bridged, two split them, and 23:59
    // only closes a window.
    const Caso casos[] = {
        {{"08:00", "08:30", "09:00"}, R"([{"E":"08:00","S":"09:00"}])"},
        {{"08:00"}, R"([{"E":"08:00","S":"08:30"}])"},
        {{"08:00", "09:00"}, R"([{"E":"08:00","S":"09:00"}])"},                 // one gap joins them
        {{"08:00", "09:30"}, R"([{"E":"08:00","S":"08:30"},{"E":"09:30","S":"10:00"}])"},
        {{"23:59"}, "[]"},
        {{"23:30"}, R"([{"E":"23:30","S":"23:59"}])"},
        {{"22:00", "22:30", "23:00", "23:30", "23:59"}, R"([{"E":"22:00","S":"23:59"}])"},
        {{"22:00", "22:30", "23:00", "23:30"}, R"([{"E":"22:00","S":"23:30"}])"},
        {{}, "[]"},
    };
    for (const Caso &c : casos) {
        TGradePlano g;
        g.alternados = lista(c.marcados);
        EXPECT_EQ(g.Escrever(TTipo::DiasAlternados),
                  QStringLiteral("{\"TIPO\":\"DIAS_ALTERNADOS\",\"CONFIGURACAO\":%1}").arg(QLatin1String(c.janelas)))
            << c.janelas;
    }

    TGradePlano semana;
    semana.semana[1] = lista({"08:00", "08:30", "09:00"});
    semana.semana[6] = lista({"10:00"});
    EXPECT_EQ(semana.Escrever(TTipo::DiasDaSemana),
              R"({"TIPO":"DIAS_DA_SEMANA","CONFIGURACAO":[{"D":"1","E":"08:00","S":"09:00"},{"D":"6","E":"10:00","S":"10:30"}]})");
    // Read back, the single 10:00 slot becomes both ends of its window, 10:00 and 10:30.
    TGradePlano::TLista umSlot = TGradePlano::Ler(semana.Escrever(TTipo::DiasDaSemana)).semana[6];
    EXPECT_EQ(selecionados(umSlot), QStringList({"10:00", "10:30"}));
}

// A window through 23:30 with 00:00 selected is written to end at "00:00": it covers the rest of
// the day, and reads back to the end of the day.
TEST(GradePlano, MidnightWindowCoversToTheEndOfTheDay)
{
    TGradePlano g;
    g.creditos = lista({"00:00", "00:30", "22:00", "22:30", "23:00", "23:30"});
    g.minutosCredito = 600;
    const QString regra = g.Escrever(TTipo::CreditosMensais);
    // The run from 22:00 to 23:30 with 00:00 also marked ends at 00:00, while 00:00 and 00:30
    // still form their own window.
    EXPECT_EQ(regra, R"({"TIPO":"CREDITOS_MENSAIS","CONFIGURACAO":[{"E":"00:00","S":"00:30"},{"E":"22:00","S":"00:00"}],"MINUTOS":600})");
    const std::string texto = regra.toStdString();
    // The rule covers 22:00 through midnight to 00:30, but not a minute before 22:00 or after
    // 00:30.
    for (const char *coberto : {"2026-01-05 22:00:00", "2026-01-05 23:45:00", "2026-01-05 23:59:59", "2026-01-06 00:30:00"})
        EXPECT_TRUE(PlanoCobre(texto, 0, 0, 0, Dh(coberto))) << coberto;
    for (const char *fora : {"2026-01-05 21:59:00", "2026-01-06 00:31:00"})
        EXPECT_FALSE(PlanoCobre(texto, 0, 0, 0, Dh(fora))) << fora;

    const TGradePlano lida = TGradePlano::Ler(regra);
    EXPECT_EQ(lida.tipo, TTipo::CreditosMensais);
    EXPECT_EQ(lida.minutosCredito, 600);
    // Reading marks 23:59 for the window ending at 00:00, and a second write and read gives the
    // same grid.
    EXPECT_EQ(selecionados(lida.creditos),
              QStringList({"00:00", "00:30", "22:00", "22:30", "23:00", "23:30", "23:59"}));
    EXPECT_EQ(TGradePlano::Ler(lida.Escrever(TTipo::CreditosMensais)).creditos, lida.creditos);
}

TEST(GradePlano, RulesReadIntoTheGridAndBadTextsGiveAnEmptyOne)
{
    // Whitespace and key order do not matter; the reversed window from 10:00 to 09:00 adds no
    // slot, not even 10:00.
    const TGradePlano espacado = TGradePlano::Ler(QStringLiteral(
        " {\n \"CONFIGURACAO\" : [ {\"S\":\"09:00\", \"E\":\"08:00\", \"D\":\"1\"}, {\"D\":\"1\",\"E\":\"10:00\",\"S\":\"09:00\"} ],\n"
        " \"TIPO\" : \"DIAS_DA_SEMANA\" } "));
    EXPECT_EQ(espacado.tipo, TTipo::DiasDaSemana);
    EXPECT_EQ(selecionados(espacado.semana[1]), QStringList({"08:00", "08:30", "09:00"}));

    // Each of these texts gives a grid with nothing selected and no credit: text that is empty or
    // not JSON, a bad or unknown TIPO, a CONFIGURACAO that is not an array, malformed entries, a
    // numeric day or day 7, and MINUTOS given as a string.
    for (const char *texto : {"", "not json", "[]", "{\"TIPO\":5}", "{\"TIPO\":\"OUTRO\",\"CONFIGURACAO\":[{\"E\":\"00:00\",\"S\":\"23:59\"}]}",
                              R"({"TIPO":"DIAS_ALTERNADOS","CONFIGURACAO":{"E":"00:00","S":"23:59"}})",
                              R"({"TIPO":"DIAS_ALTERNADOS","CONFIGURACAO":[5,"x",{"E":8,"S":"09:00"},{"E":"8h","S":"09:00"}],"X":1})",
                              R"({"TIPO":"DIAS_DA_SEMANA","CONFIGURACAO":[{"D":1,"E":"08:00","S":"09:00"},{"D":"7","E":"08:00","S":"09:00"}]})",
                              R"({"TIPO":"CREDITOS_MENSAIS","CONFIGURACAO":[],"MINUTOS":"600"})"}) {
        const TGradePlano g = TGradePlano::Ler(QLatin1String(texto));
        EXPECT_TRUE(selecionados(g.alternados).isEmpty() && selecionados(g.creditos).isEmpty()) << texto;
        for (const auto &dia : g.semana)
            EXPECT_TRUE(selecionados(dia).isEmpty()) << texto;
        EXPECT_EQ(g.minutosCredito, 0) << texto;
    }
}

TEST(GradePlano, CreditTypedAsHoursAndMinutes)
{
    // Underscores and spaces are blanks in the HHH:MM mask: 010:30 is 10 × 60 + 30 = 630, 999:59
    // is 59999, and a mask with no digit has no value.
    struct Caso { const char *texto; std::optional<int> minutos; };
    const Caso casos[] = {
        {"000:00", 0}, {"010:30", 630}, {" 10:30", 630}, {"__1:__", 60}, {"999:59", 59999},
        {"___:__", std::nullopt}, {"   :  ", std::nullopt}, {"", std::nullopt},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(TGradePlano::CreditoEmMinutos(QLatin1String(c.texto)), c.minutos) << c.texto;
    // The hours are padded to three digits.
    EXPECT_EQ(TGradePlano::CreditoComoTexto(630), "010:30");
    EXPECT_EQ(TGradePlano::CreditoComoTexto(0), "000:00");
}
