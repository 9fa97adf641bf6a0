#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

// The hint colour of the input-control tests: a magenta no style paints by itself.
inline const QColor HintColor(255, 0, 255);

// Pixels of the hint colour in the widget's own painting; antialiased text blends with the
// background, so "close to magenta" counts.
inline int hintPixels(QWidget *widget)
{
    const QImage image = widget->grab().toImage();
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 180 && c.blue() > 180 && c.green() < 110)
                ++count;
        }
    }
    return count;
}
