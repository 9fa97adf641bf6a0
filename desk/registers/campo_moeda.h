#pragma once

#include "common/money.h"

#include <QLineEdit>

#include <optional>

// An amount typed the desk's way ("1.234,56"), aligned right. Only digits, points, a comma and
// a minus sign can be typed; what they make is checked by the register when it saves.
class TCampoMoeda : public QLineEdit
{
    Q_OBJECT

public:
    explicit TCampoMoeda(QWidget *parent = nullptr);

    // The amount typed, or nothing when the text is not an amount.
    std::optional<Money> valor() const;
    // Shows the amount as "###,##0.00".
    void setValor(Money valor);
};

// A field of a whole number of up to `digitos` digits, aligned right; only digits can be typed.
QLineEdit *CampoNumero(int digitos, QWidget *pai);
