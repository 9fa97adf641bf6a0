#pragma once

#include <QList>

class QHBoxLayout;
class QPushButton;
class QWidget;

// The button rows the registers share.
namespace BotoesCadastro {

// "&Incluir", "&Excluir", "&Cancelar", "&Gravar" at the right of a new row, created into the
// given pointers in that order.
QHBoxLayout *Acoes(QWidget *pai, const QList<QPushButton **> &botoes);
// The record navigator (first, previous, next, last) appended to `linha`, out of the focus chain.
QList<QPushButton *> Navegador(QWidget *pai, QHBoxLayout *linha);

} // namespace BotoesCadastro
