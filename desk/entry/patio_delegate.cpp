/*
 * Paints each yard line in three layers: the row background, the line's text, then its labels as
 * tags. The static tags() lays out the tag rectangles from the right edge, and paint() draws one
 * tag shape in each of them. The line's colour and labels come from the item's roles, and the tag
 * size comes from the font size given at construction.
 */
#include "desk/entry/patio_delegate.h"

#include "common/widgets/windows_color.h"

#include <QPainter>
#include <QPainterPath>
#include <QWidget>

#include <cmath>

QList<QRect> TPatioDelegate::tags(const QRect &linha, const QList<TEtiquetaModel> &etiquetas, int fonte)
{
    QList<QRect> retangulos;
    // Width per character, for example fonte 12 gives round(13.2) = 13.
    const int porCaractere = static_cast<int>(std::lround(1.1 * fonte));
    int direita = linha.right() + 1 - 30;
    // For example, with right() at 499 and a 3-character label, direita is 470 and the width is
    // 39, so the rectangle spans x 431 to 469 and the next tag ends at 421.
    for (const TEtiquetaModel &e : etiquetas) {
        const int largura = static_cast<int>(e.Descricao.size()) * porCaractere;
        retangulos << QRect(QPoint(direita - largura, linha.top() + 10), QPoint(direita - 1, linha.bottom() - 10));
        direita -= largura + 10;
    }
    return retangulos;
}

void TPatioDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // The selection colour shows only while the list holds the focus; otherwise rows alternate by
    // parity even if selected.
    const bool selecionada = (option.state & QStyle::State_Selected) && option.widget && option.widget->hasFocus();
    const QRect r = option.rect;
    painter->save();
    painter->fillRect(r, colorFromWindows(selecionada ? 12622663 : (index.row() % 2 == 0 ? 16512230 : 16380123)));

    painter->setFont(option.font);
    painter->setPen(colorFromWindows(index.data(CorRole).toInt()));
    painter->drawText(r, Qt::AlignLeft | Qt::AlignVCenter, index.data(Qt::DisplayRole).toString());

    const auto etiquetas = index.data(EtiquetasRole).value<QList<TEtiquetaModel>>();
    const QList<QRect> retangulos = tags(r, etiquetas, m_fonte);
    QFont fonte = option.font;
    // At least 6 pixels so a zero or tiny size still gives a readable font; tags() still sizes
    // widths from the raw m_fonte.
    fonte.setPixelSize(std::max(6, m_fonte));
    fonte.setBold(true);
    painter->setRenderHint(QPainter::Antialiasing);
    // tags() returns one rectangle per label in the same order, so index i pairs each rectangle
    // with its label.
    for (qsizetype i = 0; i < retangulos.size(); ++i) {
        const QRectF t = retangulos.at(i);
        // A tag: the body with a point 5 pixels wide on its left side.
        QPainterPath forma;
        // The point reaches 5 pixels into the 10-pixel gap left between tags.
        forma.moveTo(t.left() - 5, t.center().y());
        forma.lineTo(t.left(), t.top());
        forma.lineTo(t.right(), t.top());
        forma.lineTo(t.right(), t.bottom());
        forma.lineTo(t.left(), t.bottom());
        forma.closeSubpath();
        painter->fillPath(forma, colorFromWindows(etiquetas.at(i).Cor));
        painter->setFont(fonte);
        painter->setPen(Qt::white);
        painter->drawText(t, Qt::AlignCenter, etiquetas.at(i).Descricao);
    }
    painter->restore();
}
