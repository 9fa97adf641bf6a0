#pragma once

#include <QDate>
#include <QList>
#include <QSqlDatabase>

#include <array>
#include <optional>

struct FiltroMovimentoPorDia
{
    std::optional<QDate> de, ate;   // both set: exits in that range of whole days
    bool incluirMensalistas = false; // without it only casual stays count
};

// One month with exits: the exits of each of its days (index 0 is day 1).
struct MesMovimento
{
    int ano = 0;
    int mes = 0;
    std::array<int, 31> saidas{};

    int diasNoMes() const { return QDate(ano, mes, 1).daysInMonth(); }
    // The busiest day's exits.
    int maximo() const;
};

// The exits per day, for every month that has any, in one grouped query.
class RelatorioMovimentoPorDia
{
public:
    static QList<MesMovimento> consulta(const QSqlDatabase &db, const FiltroMovimentoPorDia &filtro);

    // The colour of a day's count in a month whose busiest day had `maximo` exits: white, a
    // pale tint for any exit, then five steps at 20, 40, 60, 80 and 90 per cent of the busiest
    // day (each threshold rounded to the nearest whole exit, a half upwards).
    static const char *cor(int saidas, int maximo);
};
