/*
 * Computes the desk grid once, in the constructor, from the screen size. The gap is one 120th of
 * the screen width. Twelve columns and twelve rows then share what thirteen gaps leave of the
 * width and the height. Fonts and the assistant panel's positions derive from these numbers.
 */
#include "desk/app/desk_layout.h"

#include <cmath>

namespace {
int roundToInt(double value) { return static_cast<int>(std::lround(value)); }
constexpr int AssistantHeight = 350;
} // namespace

// For 1920x1080 the gap is 16, a column is round((1920-208)/12) = 143 and a row is
// round((1080-208)/12) = 73. The column and row initialisers read m_gap, so m_gap must stay
// declared before them.
DeskLayout::DeskLayout(const QSize &screen)
    : m_screen(screen), m_gap(roundToInt(screen.width() / 120.0)),
      m_columnWidth(roundToInt((screen.width() - 13.0 * m_gap) / 12.0)),
      m_rowHeight(roundToInt((screen.height() - 13.0 * m_gap) / 12.0))
{
}

// With a 73-pixel row the top bar font is 15, the clock font 26 and the entry font 39.
int DeskLayout::topBarFontSize() const { return roundToInt(m_rowHeight / 5.0); }
int DeskLayout::clockFontSize() const { return roundToInt(m_rowHeight / 2.85); }
int DeskLayout::entryFontSize() const { return roundToInt(m_rowHeight / 1.85); }

QRect DeskLayout::assistantParked() const
{
    const int width = m_screen.width() / 3;
    const int left = m_screen.width() - width - width / 5;
    // For 1920x1080 the panel is 640 wide, starts at x 1152 and is parked at y 1085.
    return QRect(left, m_screen.height() + 5, width, AssistantHeight);
}

// For 1920x1080 keysTop is 991, so the panel rises to 991 - 16 - 350 = 625.
int DeskLayout::assistantTarget() const { return keysTop() - m_gap - AssistantHeight; }
