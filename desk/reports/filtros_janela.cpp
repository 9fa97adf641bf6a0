/*
 * Builds the small widgets the report filter windows share: a plate field that turns what is typed
 * into capitals, a row holding two fields, and a combo refill that keeps the selection by item
 * data.
 */
#include "desk/reports/filtros_janela.h"

#include "common/valores_digitados.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>

namespace FiltrosJanela {

QLineEdit *campoPlaca(QWidget *parent)
{
    auto *campo = new QLineEdit(parent);
    campo->setObjectName(QStringLiteral("edtPlaca"));
    campo->setMaxLength(ValoresDigitados::TamanhoPlaca);
    // Only textEdited is handled, so the setText here does not trigger it again. The cursor is put
    // back because setText moves it to the end.
    QObject::connect(campo, &QLineEdit::textEdited, campo, [campo](const QString &texto) {
        const int cursor = campo->cursorPosition();
        campo->setText(texto.toUpper());
        campo->setCursorPosition(cursor);
    });
    return campo;
}

QWidget *lado(QWidget *primeiro, QWidget *segundo)
{
    auto *linha = new QWidget(primeiro->parentWidget());
    auto *layout = new QHBoxLayout(linha);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(primeiro);
    layout->addWidget(segundo);
    return linha;
}

void recarrega(QComboBox *combo, const QList<OpcoesFiltro::Opcao> &opcoes)
{
    const QVariant escolhido = combo->currentData();
    combo->clear();
    for (const OpcoesFiltro::Opcao &opcao : opcoes)
        combo->addItem(opcao.nome, opcao.id);
    // When the old id is gone or nothing was chosen, the first item is selected; with an empty
    // `opcoes` nothing is selected.
    const int posicao = escolhido.isValid() ? combo->findData(escolhido) : -1;
    combo->setCurrentIndex(posicao >= 0 ? posicao : (combo->count() > 0 ? 0 : -1));
}

} // namespace FiltrosJanela
