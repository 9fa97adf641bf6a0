#pragma once

#include <QColor>

// Colours stored the Windows way: an integer 0x00BBGGRR (red in the lowest byte), as the
// database keeps them (255 is pure red, 1292796 is amber RGB(252, 185, 19)).
QColor colorFromWindows(int value);
// The Windows colour integer of a colour (alpha dropped).
int windowsFromColor(const QColor &color);
