#pragma once

#include "common/money.h"
#include "common/tv_exception.h"

#include <QString>

// A text that does not hold the amount, time or date it should. Its message ("'x' is not a
// valid time", "... date", "... floating point value") is what the exception handler
// recognises to tell the user which kind of value was mistyped.
class ConversionError : public TVException
{
public:
    enum Kind { Amount, Time, Date };
    ConversionError(Kind kind, const QString &text);
    Kind kind() const { return m_kind; }
    QString text() const { return m_text; }

private:
    Kind m_kind;
    QString m_text;
};

// An amount as text for SQL: a point as decimal separator, no thousands separators; one
// decimal gets a trailing "0" and whole values have no decimals (12,5 -> "12.50").
QString MoedaParaSQL(Money valor);
// A displayed amount ("R$ 1.234,50", "12,5") to Money: every "." and "R$ " is removed and the
// rest read with a decimal comma. An invalid text throws ConversionError, or, when `ok` is
// given, sets *ok to false and gives zero.
Money TextoParaMoeda(const QString &texto, bool *ok = nullptr);
// Brazilian CPF (individual taxpayer number): ".", "/", "-" and "_" are ignored; true when 11
// digits remain and both check digits match. Never throws.
bool CpfValido(const QString &texto);
// Brazilian CNPJ (company number): "/", "-" and "." are ignored; true when 14 digits remain and
// both check digits match. Never throws.
bool CnpjValido(const QString &texto);
