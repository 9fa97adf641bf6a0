#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// The usage rule of a plan as the plans register edits it: a grid of 49 time slots ("00:00" to
// "23:30" by half hours, then "23:59") for each weekday, one for alternate days and one for the
// monthly credit, plus the credit in minutes. Writes and reads the rule's JSON text.
class TGradePlano
{
public:
    static constexpr int kSlots = 49;
    using TLista = std::array<bool, kSlots>;
    enum class TTipo { DiasDaSemana = 0, DiasAlternados = 1, CreditosMensais = 2 };

    // The slot texts, in grid order.
    static const QStringList &Horarios();

    std::array<TLista, 7> semana{}; // 0 Sunday ... 6 Saturday
    TLista alternados{};
    TLista creditos{};
    int minutosCredito = 0;
    TTipo tipo = TTipo::DiasDaSemana; // the tab the rule was read into

    // The rule of kind `tipoEscrito` from the slots of its lists (and the credit). Windows are
    // runs of selected slots; a single selected slot is a window to the next slot.
    QString Escrever(TTipo tipoEscrito) const;
    // The grid of a rule text; anything that is not a JSON object of a known "TIPO" gives an
    // empty grid, and windows that are not well formed are left out.
    static TGradePlano Ler(const QString &texto);

    // The credit field "hhh:mm" (blanks where nothing was typed) in minutes; nothing when it
    // holds no digit.
    static std::optional<int> CreditoEmMinutos(const QString &texto);
    // Minutes as the credit field shows them: "010:30".
    static QString CreditoComoTexto(int minutos);

private:
    struct TJanela
    {
        int inicio;
        int fim;
    };
    static QList<TJanela> Janelas(const TLista &lista, bool fimMeiaNoite);
};
