/*
 * Tests the language switch. IdiomaDosArgumentos picks a language from a /LANG= argument expected
 * at a given position. InstalaTraducao changes the names of payment forms, cash entry labels,
 * months and weekdays, the buttons of an existing question window, and Qt's own strings.
 */
#include "common/date_functions.h"
#include "common/formas_pgto_model.h"
#include "common/tipos_lancamento_caixa.h"
#include "common/translation.h"
#include "common/widgets/pergunta.h"

#include <QFile>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// Every test leaves the application in Brazilian Portuguese.
class Translation : public ::testing::Test
{
protected:
    void TearDown() override { InstalaTraducao(QStringLiteral("pt_BR")); }
};

} // namespace

TEST(LanguageArguments, SlashLangChoosesAKnownLanguage)
{
    // Each case gives the arguments, the position where the language argument must sit, and the
    // language expected back.
    const struct {
        QStringList args;
        int index;
        const char *language;
    } cases[] = {
        {{"guiche32", "/LANG=en_US"}, 1, "en_US"},
        {{"guiche32", "/lang=en_us"}, 1, "en_US"},
        {{"guiche32", "/Lang=PT_ao"}, 1, "pt_AO"},
        {{"guiche32", "/LANG=es"}, 1, "pt_BR"},
        {{"guiche32", "/LANG=pt_BR"}, 1, "pt_BR"},
        {{"guiche32", "/LANG="}, 1, "pt_BR"},
        {{"guiche32", "LANG=en_US"}, 1, "pt_BR"},
        {{"guiche32", "/LANG=en_US "}, 1, "pt_BR"},
        {{"guiche32"}, 1, "pt_BR"},
        {{"tvman", "install", "/LANG=en_US"}, 2, "en_US"},
        {{"tvman", "/LANG=en_US"}, 2, "pt_BR"},
        {{"tvman", "/LANG=en_US", "x"}, 2, "pt_BR"},
        {{"x", "/LANG=en_US"}, -1, "pt_BR"},
    };
    // Per the cases, the switch and its value are matched in any case and the value comes back as
    // ll_CC. It must sit exactly at the index with nothing after the value. An unknown, empty,
    // misplaced or out-of-range argument, or index -1, gives pt_BR.
    for (const auto &c : cases)
        EXPECT_EQ(IdiomaDosArgumentos(c.args, c.index), QString::fromUtf8(c.language))
            << c.args.join(' ').toStdString();
}

TEST_F(Translation, EmbeddedEnglishCatalogueTranslatesTheTexts)
{
    T_Pergunta *question = T_Pergunta::instancia();
    ASSERT_TRUE(InstalaTraducao(QStringLiteral("en_US")));
    EXPECT_EQ(Idioma(), "en_US");
    // Codes 1 and 8 have English names, while 10 has none and reads UNDEFINED. nomeOriginal keeps
    // the Portuguese name whatever the language.
    EXPECT_EQ(TFormasPgtoModel::nome(1), "Cash");
    EXPECT_EQ(TFormasPgtoModel::nome(8), "Invoice (Subscriber)");
    EXPECT_EQ(TFormasPgtoModel::nome(10), "UNDEFINED");
    EXPECT_EQ(TFormasPgtoModel::nomeOriginal(1), "Dinheiro");
    EXPECT_EQ(TipoLancamentoCaixa::rotulo(4), "Withdrawals");
    EXPECT_EQ(NomeMes(1), "January");
    EXPECT_EQ(NomeMes(12), "December");
    EXPECT_EQ(NomeDiaSemana(1), "Sunday");
    EXPECT_EQ(NomeDiaSemana(7), "Saturday");
    // A window created before the switch follows it.
    EXPECT_EQ(question->btnNao()->text(), "&NO");
    EXPECT_EQ(question->btnSim()->text(), "&YES");

    // Switching back restores the Portuguese texts, in the same window as well.
    ASSERT_TRUE(InstalaTraducao(QStringLiteral("pt_BR")));
    EXPECT_EQ(Idioma(), "pt_BR");
    EXPECT_EQ(TFormasPgtoModel::nome(1), "Dinheiro");
    EXPECT_EQ(question->btnNao()->text(), QStringLiteral("&NÃO"));
    EXPECT_EQ(NomeMes(1), "Janeiro");
}

TEST_F(Translation, AngolanCatalogue)
{
    // PT_AO is accepted in upper case and reported as pt_AO.
    ASSERT_TRUE(InstalaTraducao(QStringLiteral("PT_AO")));
    EXPECT_EQ(Idioma(), "pt_AO");
    EXPECT_EQ(TFormasPgtoModel::nome(7), QStringLiteral("Aplicação"));
    EXPECT_EQ(TFormasPgtoModel::nome(1), "Dinheiro");
    EXPECT_EQ(T_Pergunta::instancia()->btnSim()->text(), "&SIM");
    EXPECT_EQ(NomeMes(3), QStringLiteral("Março"));
}

// Qt's own texts (the edit fields' context menu, for one) follow the language too.
TEST_F(Translation, QtsOwnTextsFollowTheLanguage)
{
    // Skipped when Qt's own translation files are absent, since tr could not translate Qt's
    // strings then.
    if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qt_pt_BR.qm"))
        GTEST_SKIP() << "Qt's catalogues (qt6-translations-l10n) are not installed";
    InstalaTraducao(QStringLiteral("pt_BR"));
    // The mnemonic marker is removed so only the words are compared.
    EXPECT_EQ(QLineEdit::tr("&Paste").remove(u'&'), "Colar");
    InstalaTraducao(QStringLiteral("en_US"));
    EXPECT_EQ(QLineEdit::tr("&Paste"), "&Paste");
}

TEST_F(Translation, UnknownLanguagesKeepBrazilianPortuguese)
{
    // An unknown language still returns true but leaves pt_BR in place.
    EXPECT_TRUE(InstalaTraducao(QStringLiteral("es")));
    EXPECT_EQ(Idioma(), "pt_BR");
    EXPECT_EQ(TFormasPgtoModel::nome(3), QStringLiteral("Crédito"));
}

TEST_F(Translation, MonthAndWeekdayNamesInPortuguese)
{
    InstalaTraducao(QStringLiteral("pt_BR"));
    const QStringList months{"Janeiro", "Fevereiro", "Março",    "Abril",   "Maio",     "Junho",
                             "Julho",   "Agosto",    "Setembro", "Outubro", "Novembro", "Dezembro"};
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(NomeMes(i + 1), months[i]);
    const QStringList days{"Domingo",      "Segunda-feira", "Terça-feira", "Quarta-feira",
                           "Quinta-feira", "Sexta-feira",   "Sábado"};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(NomeDiaSemana(i + 1), days[i]);
    // Numbers outside 1 to 12 and 1 to 7 give empty strings.
    EXPECT_EQ(NomeMes(0), "");
    EXPECT_EQ(NomeMes(13), "");
    EXPECT_EQ(NomeDiaSemana(0), "");
    EXPECT_EQ(NomeDiaSemana(8), "");
    EXPECT_EQ(NomeDiaSemana(QDate(2025, 3, 9)), "Domingo"); // a Sunday
    EXPECT_EQ(NomeDiaSemana(QDate(2025, 3, 15)), QStringLiteral("Sábado"));
}
