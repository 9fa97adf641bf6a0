#pragma once

#include <QRect>
#include <QSize>

// The attendance window's grid, computed once from the screen: twelve columns and twelve rows
// separated by a gap, so that the desk fills any screen the same way.
class DeskLayout
{
public:
    explicit DeskLayout(const QSize &screen);

    int gap() const { return m_gap; }
    int columnWidth() const { return m_columnWidth; }
    int rowHeight() const { return m_rowHeight; }

    // Width of n columns and the gaps between them; height of n rows likewise.
    int columns(int n) const { return n * m_columnWidth + (n - 1) * m_gap; }
    int rows(int n) const { return n * m_rowHeight + (n - 1) * m_gap; }
    // Left edge of a control placed after one whose right edge is `previousRight` (the first
    // control of a row passes 0 and starts at the gap).
    int after(int previousRight) const { return previousRight + m_gap; }

    // Font pixel sizes derived from the row height.
    int topBarFontSize() const;
    int clockFontSize() const;
    int entryFontSize() const; // plate, vehicle type and description
    // The clock panel is nine clock font sizes wide.
    int clockPanelWidth() const { return 9 * clockFontSize(); }

    // The top of the row of function-key buttons at the foot of the pages.
    int keysTop() const { return m_screen.height() - m_gap - rows(1); }

    // The assistant panel: 350 high, a third of the screen wide, a fifth of its width from the
    // right edge, parked 5 pixels below the screen.
    QRect assistantParked() const;
    // The top the panel rises to: its bottom a gap above the function keys, so that an alert
    // (the change to hand over) never covers a button the operator may need meanwhile.
    int assistantTarget() const;
    int screenHeight() const { return m_screen.height(); }

private:
    QSize m_screen;
    int m_gap;
    int m_columnWidth;
    int m_rowHeight;
};
