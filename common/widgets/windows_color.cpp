/*
 * Converts between QColor and Windows 0x00BBGGRR integers; for example, 1292796 gives RGB(252,
 * 185, 19).
 */
#include "common/widgets/windows_color.h"

QColor colorFromWindows(int value)
{
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

int windowsFromColor(const QColor &color)
{
    const QColor rgb = color.toRgb();
    return rgb.red() | (rgb.green() << 8) | (rgb.blue() << 16);
}
