/*
 * Draws each row of the services list and gives its height. paint reads the row's
 * TListaServicoItem and fills a striped or selected background. It then writes the main line, a
 * smaller details line and a still smaller column of up to three services with a count line. Every
 * size and offset comes from the list font's size through the header's helpers. sizeHint uses the
 * same helpers, so a change on one side must be matched on the other.
 */
#include "desk/services/servico_delegate.h"

#include "common/widgets/windows_color.h"
#include "desk/services/lista_servico_item.h"

#include <QPainter>
#include <QWidget>

namespace {

// The font's size as one number: its pixel size when one is set, else its point size rounded, so
// 9.5pt gives 10.
int tamanhoFonte(const QFont &fonte)
{
    return fonte.pixelSize() > 0 ? fonte.pixelSize() : qRound(fonte.pointSizeF());
}

// Text drawn with its top at y, as the desk's lists place their lines.
void escreve(QPainter *painter, const QFont &fonte, int x, int y, const QString &texto)
{
    painter->setFont(fonte);
    // drawText places text by its baseline, so the ascent is added to put the top of the text at
    // y.
    painter->drawText(x, y + QFontMetrics(fonte).ascent(), texto);
}

} // namespace

void TServicoDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const TListaServicoItem item = index.data(ListaRole).value<TListaServicoItem>();
    const QRect r = option.rect;
    // The selected colour is used only while the list has focus; an unfocused selection keeps the
    // row's stripe.
    const bool selecionada = (option.state & QStyle::State_Selected) && option.widget && option.widget->hasFocus();
    painter->save();
    painter->fillRect(r, colorFromWindows(selecionada ? 12622663 : (index.row() % 2 == 0 ? 16512230 : 16380123)));
    painter->setPen(colorFromWindows(item.Cor));

    QFont fonte = option.font;
    fonte.setBold(true);
    const int s = tamanhoFonte(fonte);
    escreve(painter, fonte, r.left() + 2, r.top() + 10, item.linhaPrincipal());

    QFont detalhe = fonte;
    // With s = 12 the details font is qRound(6.67) = 7 px and the services font qRound(7 / 1.8) =
    // 4 px; the floor of 1 keeps both pixel sizes positive for tiny fonts.
    detalhe.setPixelSize(std::max(1, tamanhoDetalhe(s)));
    escreve(painter, detalhe, r.left() + 5, r.top() + topoDetalhe(s), item.linhaDetalhe());

    const int f = std::max(1, tamanhoItens(s));
    QFont itens = fonte;
    itens.setPixelSize(f);
    const int mostrados = std::min<int>(3, item.Itens.size());
    // Services sit 2f apart from top + 10: with f = 4 they start at 10, 18 and 26, and the count
    // line at 6f lands at 34.
    for (int i = 0; i < mostrados; ++i)
        escreve(painter, itens, r.left() + EsquerdaItens, r.top() + qRound(2.0 * i * f) + 10, item.Itens.at(i));
    // The column holds three; from three on it says how many more there are (none for three).
    if (item.Itens.size() >= 3)
        escreve(painter, itens, r.left() + EsquerdaItens, r.top() + qRound(6.0 * f) + 10,
                TListaServicoItem::maisItens(item.Itens.size() - 3));
    painter->restore();
}

QSize TServicoDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    Q_UNUSED(index);
    QFont fonte = option.font;
    const int s = tamanhoFonte(fonte);
    QFont detalhe = fonte;
    detalhe.setPixelSize(std::max(1, tamanhoDetalhe(s)));
    // Tall enough for whichever ends lower, the details line or the services column (with s = 12,
    // 8 × 4 + 12 = 44), plus 6 of margin. The index is never read, so every row gets the same
    // height.
    const int altura = std::max(topoDetalhe(s) + QFontMetrics(detalhe).height(), qRound(8.0 * tamanhoItens(s)) + 12) + 6;
    return QSize(option.rect.width(), altura);
}
