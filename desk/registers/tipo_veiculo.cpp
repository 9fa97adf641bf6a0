/*
 * Converts a vehicle type between database records, the tariff engine's input and the form's
 * checks. doRegistro and colunas read and write SQL values, with flags stored as "Y"/"N" and
 * amounts through Money's SQL conversion. valida checks, in order, the description, the integers,
 * the amounts and the clock texts, and returns the first failure. normaliza rewrites clock texts
 * to a stored form, and dadosTarifacao converts amounts to ten-thousandths and picks one pernoite
 * mode. The CoresPatio lists give the yard colours whose positions the form's combo uses.
 */
#include "desk/registers/tipo_veiculo.h"

#include "common/validacao_cadastro.h"
#include "common/valores_digitados.h"
#include "desk/tariff/tipos.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// doRegistro reads only "Y" as true, so any other stored text is false.
QString sn(bool valor) { return valor ? QStringLiteral("Y") : QStringLiteral("N"); }

// Text for a column that may be NULL: an empty text is NULL.
QVariant textoOuNulo(const QString &texto) { return texto.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(texto); }

// A clock field with nothing typed in it ("", or the mask's colon alone).
bool semDigitos(const QString &texto)
{
    // True for "", for the colon an empty masked clock field leaves, and for any text without a
    // digit.
    return std::none_of(texto.cbegin(), texto.cend(), [](QChar c) { return c.isDigit(); });
}

// Parses a clock column to a THora. A text that does not parse gives 0.
THora horaDaColuna(const QString &texto)
{
    return tarifa::HoraDaColuna(texto.trimmed().toStdString()).value_or(0);
}

} // namespace

// Columns are read by name. A name absent from the record gives an invalid QVariant, which reads
// as empty text or 0.
TTipoVeiculo TTipoVeiculo::doRegistro(const QSqlRecord &r)
{
    const auto texto = [&r](const char *coluna) { return r.value(QLatin1String(coluna)).toString(); };
    const auto inteiro = [&r](const char *coluna) { return r.value(QLatin1String(coluna)).toInt(); };
    const auto dinheiro = [&r](const char *coluna) { return Money::fromSqlValue(r.value(QLatin1String(coluna))); };
    TTipoVeiculo t;
    t.id = inteiro("id");
    t.Descricao = texto("Descricao");
    t.Lotacao = inteiro("Lotacao");
    t.Cor = inteiro("Cor");
    t.Tipo = texto("Tipo");
    t.Aplicacao = texto("Aplicacao");
    t.CortesiaMinutos = inteiro("CortesiaMinutos");
    t.Tolerancia = inteiro("Tolerancia");
    t.Valor15min = dinheiro("Valor15min");
    t.Valor15minAdicional = dinheiro("Valor15minAdicional");
    t.Valor30min = dinheiro("Valor30min");
    t.Valor30minAdicional = dinheiro("Valor30minAdicional");
    t.PrimeiraHoraMinutos = inteiro("PrimeiraHoraMinutos");
    t.PrimeiraHoraValor = dinheiro("PrimeiraHoraValor");
    t.PrimeiraHoraImperativo = texto("PrimeiraHoraImperativo") == QLatin1String("Y");
    t.ValorHora = dinheiro("ValorHora");
    t.ValorHoraAdicional = dinheiro("ValorHoraAdicional");
    t.ValorPernoite = dinheiro("ValorPernoite");
    t.HorasPernoite = inteiro("HorasPernoite");
    t.PernoiteLimitar = texto("PernoiteLimitar") == QLatin1String("Y");
    t.PernoiteEntrada = texto("PernoiteEntrada");
    t.PernoiteSaida = texto("PernoiteSaida");
    t.ValorDiaria = dinheiro("ValorDiaria");
    t.HorasDiaria = inteiro("HorasDiaria");
    t.TurnoManhaEntrada = texto("TurnoManhaEntrada");
    t.TurnoManhaSaida = texto("TurnoManhaSaida");
    t.TurnoManhaValor = dinheiro("TurnoManhaValor");
    t.TurnoTardeEntrada = texto("TurnoTardeEntrada");
    t.TurnoTardeSaida = texto("TurnoTardeSaida");
    t.TurnoTardeValor = dinheiro("TurnoTardeValor");
    return t;
}

// id is not among the pairs. Only the pernoite times become NULL when empty; shift times are
// written as text even when empty.
QList<std::pair<QString, QVariant>> TTipoVeiculo::colunas() const
{
    return {
        {QStringLiteral("Descricao"), Descricao},
        {QStringLiteral("Cor"), Cor},
        {QStringLiteral("Tolerancia"), Tolerancia},
        {QStringLiteral("Tipo"), Tipo},
        {QStringLiteral("Aplicacao"), Aplicacao},
        {QStringLiteral("Valor15min"), Valor15min.toSqlValue()},
        {QStringLiteral("Valor30min"), Valor30min.toSqlValue()},
        {QStringLiteral("ValorHora"), ValorHora.toSqlValue()},
        {QStringLiteral("ValorDiaria"), ValorDiaria.toSqlValue()},
        {QStringLiteral("ValorPernoite"), ValorPernoite.toSqlValue()},
        {QStringLiteral("CortesiaMinutos"), CortesiaMinutos},
        {QStringLiteral("PrimeiraHoraMinutos"), PrimeiraHoraMinutos},
        {QStringLiteral("PrimeiraHoraImperativo"), sn(PrimeiraHoraImperativo)},
        {QStringLiteral("Valor15minAdicional"), Valor15minAdicional.toSqlValue()},
        {QStringLiteral("Valor30minAdicional"), Valor30minAdicional.toSqlValue()},
        {QStringLiteral("PrimeiraHoraValor"), PrimeiraHoraValor.toSqlValue()},
        {QStringLiteral("ValorHoraAdicional"), ValorHoraAdicional.toSqlValue()},
        {QStringLiteral("Lotacao"), Lotacao},
        {QStringLiteral("PernoiteLimitar"), sn(PernoiteLimitar)},
        {QStringLiteral("PernoiteEntrada"), textoOuNulo(PernoiteEntrada)},
        {QStringLiteral("PernoiteSaida"), textoOuNulo(PernoiteSaida)},
        {QStringLiteral("HorasPernoite"), HorasPernoite},
        {QStringLiteral("HorasDiaria"), HorasDiaria},
        {QStringLiteral("TurnoManhaEntrada"), TurnoManhaEntrada},
        {QStringLiteral("TurnoManhaSaida"), TurnoManhaSaida},
        {QStringLiteral("TurnoManhaValor"), TurnoManhaValor.toSqlValue()},
        {QStringLiteral("TurnoTardeEntrada"), TurnoTardeEntrada},
        {QStringLiteral("TurnoTardeSaida"), TurnoTardeSaida},
        {QStringLiteral("TurnoTardeValor"), TurnoTardeValor.toSqlValue()},
    };
}

// Matches by substring in table order, so a column takes the first key it contains.
// "PrimeiraHoraValor" matches "PrimeiraHora", "HorasPernoite" matches "Pernoite" and
// "ValorHoraAdicional" matches "ValorHora". Example: "Tolerancia" becomes "minutos, tolerância de"
// after trimming and dropping the colon. A column that matches nothing is returned unchanged.
QString TTipoVeiculo::legenda(const QString &coluna)
{
    const std::pair<const char *, const char *> linhas[] = {
        {"Descricao", QT_TRANSLATE_NOOP("TFrmTiposVeiculos", "Descrição")},
        {"Lotacao", QT_TRANSLATE_NOOP("TFrmTiposVeiculos", "Lotação")},
        {"Cortesia", QT_TRANSLATE_NOOP("TFrmTiposVeiculos", "1 - Cortesia até:")},
        {"Tolerancia", QT_TRANSLATE_NOOP("TFrmTiposVeiculos", "minutos, tolerância de:")},
        {"Valor15min", QT_TRANSLATE_NOOP("TFrmTiposVeiculos", "2 - Valor dos primeiros 15 minutos:")},
        {"Valor30min", QT_TRANSLATE_NOOP("TFrmTiposVeiculos", "3 - Valor dos primeiros 30 minutos:")},
        {"PrimeiraHora", QT_TRANSLATE_NOOP("TFrmTiposVeiculos", "4 - Os primeiros ")},
        {"ValorHora", QT_TRANSLATE_NOOP("TFrmTiposVeiculos", "5 - Valor da hora:")},
        {"Pernoite", QT_TRANSLATE_NOOP("TFrmTiposVeiculos", "6 - Valor pernoite:")},
        {"Diaria", QT_TRANSLATE_NOOP("TFrmTiposVeiculos", "7 - Valor diária:")},
        {"TurnoManha", QT_TRANSLATE_NOOP("TFrmTiposVeiculos", "8 - Manhã, das:")},
        {"TurnoTarde", QT_TRANSLATE_NOOP("TFrmTiposVeiculos", "9 - Tarde, das:")},
    };
    for (const auto &[parte, texto] : linhas)
        if (coluna.contains(QLatin1String(parte))) {
            QString l = QCoreApplication::translate("TFrmTiposVeiculos", texto).trimmed();
            if (l.endsWith(QLatin1Char(':')))
                l.chop(1);
            return l;
        }
    return coluna;
}

std::optional<TFalhaCadastro> TTipoVeiculo::valida() const
{
    using namespace ValidacaoCadastro;
    if (Descricao.trimmed().isEmpty())
        return TFalhaCadastro{tr("FALTA DADOS"), tr("Digite corretamente a DESCRIÇÃO do tipo de veículo."),
                              QStringLiteral("Descricao")};
    // The largest 32-bit signed integer, the limit for every integer column except Tolerancia,
    // which is limited to 99.
    const qint64 inteiroMaximo = 2147483647;
    const std::pair<qint64, std::pair<qint64, const char *>> numeros[] = {
        {Lotacao, {inteiroMaximo, "Lotacao"}},
        {CortesiaMinutos, {inteiroMaximo, "CortesiaMinutos"}},
        {Tolerancia, {99, "Tolerancia"}},
        {PrimeiraHoraMinutos, {inteiroMaximo, "PrimeiraHoraMinutos"}},
        {HorasPernoite, {inteiroMaximo, "HorasPernoite"}},
        {HorasDiaria, {inteiroMaximo, "HorasDiaria"}},
    };
    for (const auto &[n, limite] : numeros)
        if (auto falha = numero(n, limite.first, legenda(QLatin1String(limite.second)), QLatin1String(limite.second)))
            return falha;
    const std::pair<Money, const char *> valores[] = {
        {Valor15min, "Valor15min"},       {Valor15minAdicional, "Valor15minAdicional"},
        {Valor30min, "Valor30min"},       {Valor30minAdicional, "Valor30minAdicional"},
        {PrimeiraHoraValor, "PrimeiraHoraValor"}, {ValorHora, "ValorHora"},
        {ValorHoraAdicional, "ValorHoraAdicional"}, {ValorPernoite, "ValorPernoite"},
        {ValorDiaria, "ValorDiaria"},     {TurnoManhaValor, "TurnoManhaValor"},
        {TurnoTardeValor, "TurnoTardeValor"},
    };
    for (const auto &[v, coluna] : valores)
        if (auto falha = valor(v, legenda(QLatin1String(coluna)), QLatin1String(coluna)))
            return falha;
    const std::pair<const QString *, const char *> horarios[] = {
        {&PernoiteEntrada, "PernoiteEntrada"},     {&PernoiteSaida, "PernoiteSaida"},
        {&TurnoManhaEntrada, "TurnoManhaEntrada"}, {&TurnoManhaSaida, "TurnoManhaSaida"},
        {&TurnoTardeEntrada, "TurnoTardeEntrada"}, {&TurnoTardeSaida, "TurnoTardeSaida"},
    };
    for (const auto &[texto, coluna] : horarios) {
        // A clock field left blank is no typing error: an overnight window that is not used
        // stays empty and a blank shift is the empty window "00:00". What is typed must be a time.
        const bool janelaPernoite = texto == &PernoiteEntrada || texto == &PernoiteSaida;
        // Example: PernoiteEntrada left as the bare colon passes while PernoiteLimitar is off and
        // fails while it is on. A text with digits that horario rejects fails in every case.
        if (!ValoresDigitados::horario(*texto) && !(semDigitos(*texto) && !(janelaPernoite && PernoiteLimitar)))
            return horarioInvalido(legenda(QLatin1String(coluna)), QLatin1String(coluna));
    }
    return std::nullopt;
}

// An unreadable shift time becomes "00:00", the empty window valida's comment describes.
void TTipoVeiculo::normaliza()
{
    for (QString *texto : {&PernoiteEntrada, &PernoiteSaida, &TurnoManhaEntrada, &TurnoManhaSaida,
                           &TurnoTardeEntrada, &TurnoTardeSaida}) {
        if (const auto h = ValoresDigitados::horario(*texto))
            *texto = *h;
        else if (texto == &PernoiteEntrada || texto == &PernoiteSaida)
            texto->clear(); // stored as NULL, as the column starts
        else
            *texto = QStringLiteral("00:00");
    }
}

// Starts from the caller's d, so engine fields this type does not set keep their values.
TTarifacaoDados TTipoVeiculo::dadosTarifacao(TTarifacaoDados d) const
{
    d.Tolerancia = Tolerancia;
    d.CortesiaMinutos = CortesiaMinutos;
    d.PrimeiraHoraMinutos = PrimeiraHoraMinutos;
    d.PrimeiraHoraValor = PrimeiraHoraValor.tenThousandths();
    d.PrimeiraHoraImperativo = PrimeiraHoraImperativo;
    d.Valor15min = Valor15min.tenThousandths();
    d.Valor15minAdicional = Valor15minAdicional.tenThousandths();
    d.Valor30min = Valor30min.tenThousandths();
    d.Valor30minAdicional = Valor30minAdicional.tenThousandths();
    d.ValorHora = ValorHora.tenThousandths();
    d.ValorHoraAdicional = ValorHoraAdicional.tenThousandths();
    d.HorasDiaria = HorasDiaria;
    d.ValorDiaria = ValorDiaria.tenThousandths();
    // Only one pernoite mode reaches the engine. With the limit on, the window hours are sent and
    // HorasPernoite is 0; with it off, the window is -1/-1 and HorasPernoite is sent.
    if (PernoiteLimitar) {
        d.PernoiteEntrada = horaDaColuna(PernoiteEntrada);
        d.PernoiteSaida = horaDaColuna(PernoiteSaida);
        d.HorasPernoite = 0;
    } else {
        d.PernoiteEntrada = -1;
        d.PernoiteSaida = -1;
        d.HorasPernoite = HorasPernoite;
    }
    d.ValorPernoite = ValorPernoite.tenThousandths();
    d.TurnoManhaEntrada = horaDaColuna(TurnoManhaEntrada);
    d.TurnoManhaSaida = horaDaColuna(TurnoManhaSaida);
    d.TurnoManhaValor = TurnoManhaValor.tenThousandths();
    d.TurnoTardeEntrada = horaDaColuna(TurnoTardeEntrada);
    d.TurnoTardeSaida = horaDaColuna(TurnoTardeSaida);
    d.TurnoTardeValor = TurnoTardeValor.tenThousandths();
    return d;
}

namespace CoresPatio {

// A colour's position in this list is its row in the form's colour combo, and posicao depends on
// this order.
QList<Cor> todas()
{
    return {
        {QT_TRANSLATE_NOOP("CoresPatio", "BEGE"), 2272170},
        {QT_TRANSLATE_NOOP("CoresPatio", "VERDE"), 5421664},
        {QT_TRANSLATE_NOOP("CoresPatio", "ROXO"), 8475774},
        {QT_TRANSLATE_NOOP("CoresPatio", "AZUL"), 6311999},
        {QT_TRANSLATE_NOOP("CoresPatio", "MARROM"), 6191508},
        {QT_TRANSLATE_NOOP("CoresPatio", "BORDÔ"), 5592470},
        {QT_TRANSLATE_NOOP("CoresPatio", "ALARANJADO"), 7309795},
        {QT_TRANSLATE_NOOP("CoresPatio", "ROSA"), 12615935},
        {QT_TRANSLATE_NOOP("CoresPatio", "VERDE LEVE"), 11000740},
    };
}

// The same list with one entry appended at the end, so the positions of todas() are unchanged.
QList<Cor> mensalistas()
{
    return todas() << Cor{QT_TRANSLATE_NOOP("CoresPatio", "VERMELHO (PADRÃO)"), 2960829};
}

// The index of the first colour with this value, or -1 when none matches.
int posicao(int valor)
{
    const QList<Cor> cores = todas();
    for (int i = 0; i < cores.size(); ++i)
        if (cores.at(i).valor == valor)
            return i;
    return -1;
}

} // namespace CoresPatio
