/*
 * Line edits for the registers. TCampoMoeda takes amount text and converts it through
 * ValoresDigitados. CampoNumero builds a right-aligned field that takes digits only.
 */
#include "desk/registers/campo_moeda.h"

#include "common/valores_digitados.h"

#include <QRegularExpressionValidator>

TCampoMoeda::TCampoMoeda(QWidget *parent) : QLineEdit(parent)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The pattern also admits malformed text such as "1..2,", so whether the text is an amount is
    // left to valor.
    setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("-?[0-9.]*(,[0-9]*)?")), this));
    setMaxLength(20);
}

std::optional<Money> TCampoMoeda::valor() const
{
    return ValoresDigitados::valorOuZero(text());
}

void TCampoMoeda::setValor(Money valor) { setText(valor.toString()); }

QLineEdit *CampoNumero(int digitos, QWidget *pai)
{
    auto *campo = new QLineEdit(pai);
    // With digitos 4 the pattern becomes "[0-9]{0,4}", and the maximum length repeats that bound.
    campo->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,%1}").arg(digitos)), campo));
    campo->setMaxLength(digitos);
    campo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    campo->setMaximumWidth(80);
    return campo;
}
