#pragma once

#include "desk/reports/opcoes_filtro.h"

class QComboBox;
class QLineEdit;
class QWidget;

// Pieces the report windows share: the plate field, two fields side by side, and a combo
// refilled with the current names while keeping the one chosen.
namespace FiltrosJanela {

// A plate field: what is typed turns to capitals, as plates are kept; a pattern with % stays.
QLineEdit *campoPlaca(QWidget *parent);
// One row holding two fields, for a date range.
QWidget *lado(QWidget *primeiro, QWidget *segundo);
// Fills the combo with `opcoes` (the id as the item's data) and selects again the id selected
// before, or the first.
void recarrega(QComboBox *combo, const QList<OpcoesFiltro::Opcao> &opcoes);

} // namespace FiltrosJanela
