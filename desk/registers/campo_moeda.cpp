#include "desk/registers/campo_moeda.h"

#include "desk/registers/validacao_cadastro.h"

#include <QRegularExpressionValidator>

TCampoMoeda::TCampoMoeda(QWidget *parent) : QLineEdit(parent)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("-?[0-9.]*(,[0-9]*)?")), this));
    setMaxLength(20);
}

std::optional<Money> TCampoMoeda::valor() const
{
    if (text().trimmed().isEmpty())
        return Money();
    return ValidacaoCadastro::leValor(text());
}

void TCampoMoeda::setValor(Money valor) { setText(valor.toString()); }

QLineEdit *CampoNumero(int digitos, QWidget *pai)
{
    auto *campo = new QLineEdit(pai);
    campo->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,%1}").arg(digitos)), campo));
    campo->setMaxLength(digitos);
    campo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    campo->setMaximumWidth(80);
    return campo;
}
