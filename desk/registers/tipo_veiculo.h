#pragma once

#include "common/money.h"
#include "common/falha_cadastro.h"
#include "desk/tariff/tarifacao_dados.h"

#include <QList>
#include <QSqlRecord>
#include <QCoreApplication>
#include <QString>
#include <QVariant>

#include <optional>
#include <utility>

// A vehicle type and its tariff table: one row of `tipos_veiculos`. A new value holds what a
// row the register includes starts with.
struct TTipoVeiculo
{
    Q_DECLARE_TR_FUNCTIONS(TTipoVeiculo)

public:
    int id = 0;
    QString Descricao;
    int Lotacao = 0;
    int Cor = 2272170; // "BEGE", the first colour of the yard list
    QString Tipo = QStringLiteral("CLASSICA");
    QString Aplicacao = QStringLiteral("N"); // "N" normal, "C" applied through an agreement
    int CortesiaMinutos = 0;
    int Tolerancia = 0;
    Money Valor15min;
    Money Valor15minAdicional;
    Money Valor30min;
    Money Valor30minAdicional;
    int PrimeiraHoraMinutos = 0;
    Money PrimeiraHoraValor;
    bool PrimeiraHoraImperativo = false;
    Money ValorHora;
    Money ValorHoraAdicional;
    Money ValorPernoite;
    int HorasPernoite = 12;
    bool PernoiteLimitar = false;
    QString PernoiteEntrada = QStringLiteral("18:00");
    QString PernoiteSaida = QStringLiteral("06:00");
    Money ValorDiaria;
    int HorasDiaria = 24;
    QString TurnoManhaEntrada = QStringLiteral("06:00");
    QString TurnoManhaSaida = QStringLiteral("12:00");
    Money TurnoManhaValor;
    QString TurnoTardeEntrada = QStringLiteral("12:00");
    QString TurnoTardeSaida = QStringLiteral("18:00");
    Money TurnoTardeValor;

    bool operator==(const TTipoVeiculo &) const = default;

    // The row as read by "SELECT * FROM tipos_veiculos".
    static TTipoVeiculo doRegistro(const QSqlRecord &registro);
    // Every column the register writes, with its value for a bound parameter, in table order.
    QList<std::pair<QString, QVariant>> colunas() const;

    // The caption of the form's row that holds a column ("5 - Valor da hora:"), translated.
    static QString legenda(const QString &coluna);

    // The first failure of the values: empty description, numbers, amounts and clock fields
    // out of their range. Clock fields of one digit of hours ("8:00") pass; normaliza() pads them.
    // A blank clock field passes, except the overnight window while "Limitar pernoite" is set.
    std::optional<TFalhaCadastro> valida() const;
    // The clock fields as stored: "08:00" for "8:00"; a blank overnight window empty (NULL in
    // the row), a blank shift "00:00". Call after valida() passed.
    void normaliza();

    // The tariff record of a stay priced by this table, as the desk fills it at an exit: the
    // overnight window only when "Limitar pernoite" is set (else -1 and blocks of
    // HorasPernoite hours), the shift windows from their columns. The other fields stay as in
    // `base`. Clock fields that are not times of day count as "00:00", an empty window.
    TTarifacaoDados dadosTarifacao(TTarifacaoDados base = {}) const;
};

// The nine colours of the yard list, in the order of the list.
namespace CoresPatio {
struct Cor
{
    const char *nome; // untranslated; shown through QCoreApplication::translate("CoresPatio", nome)
    int valor;        // a Windows colour: blue in bits 16-23, green 8-15, red 0-7
};
QList<Cor> todas();
// The colours offered for subscribers' stays: the nine, then the default red.
QList<Cor> mensalistas();
// The position of the colour value in the list, or -1.
int posicao(int valor);
} // namespace CoresPatio
