#pragma once

#include "common/falha_cadastro.h"
#include "common/money.h"

#include <QString>

#include <optional>

// The checks the registers share for the values typed into their fields, read through
// common/valores_digitados.h. Each failure names the field by its caption and column.
namespace ValidacaoCadastro {

// An amount of a register: not negative, whole cents, at most ValoresDigitados::ValorMaximo.
std::optional<TFalhaCadastro> valor(Money valor, const QString &legenda, const QString &coluna);
// The failure of an amount that valor() refuses or ValoresDigitados::valor() cannot read.
TFalhaCadastro valorInvalido(const QString &legenda, const QString &coluna);
// A whole number from 0 to `maximo`.
std::optional<TFalhaCadastro> numero(qint64 numero, qint64 maximo, const QString &legenda, const QString &coluna);
// The failure of a clock field that ValoresDigitados::horario() refused.
TFalhaCadastro horarioInvalido(const QString &legenda, const QString &coluna);

// The question asked before a row is deleted: "Deseja realmente excluir o registro de "<descricao>" ?".
QString perguntaExclusao(const QString &descricao);

} // namespace ValidacaoCadastro
