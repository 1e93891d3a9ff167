#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QRect>
#include <QString>

// Dialog templates are laid out in dialog units: a quarter of the font's average character
// width across, an eighth of its height down. This turns them into pixels for a given font.
// The average width is the one the dialog manager uses: the 52 letters A..Z a..z halved and
// rounded, not the font's own average character width.
class CDialogUnits {
public:
    explicit CDialogUnits(const QFont& font) : CDialogUnits(QFontMetrics(font)) {}
    explicit CDialogUnits(const QFontMetrics& fm) : CDialogUnits(AlphabetWidth(fm), fm.height()) {}
    // From measurements taken already: the width of the 52 letters and the line height.
    CDialogUnits(int alphabetWidth, int lineHeight) : baseX((alphabetWidth / 26 + 1) / 2), baseY(lineHeight) {}

    static int AlphabetWidth(const QFontMetrics& fm)
    {
        return fm.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    }

    int X(int units) const { return MulDiv(units, baseX, 4); }
    int Y(int units) const { return MulDiv(units, baseY, 8); }
    QRect Rect(int x, int y, int cx, int cy) const { return QRect(X(x), Y(y), X(cx), Y(cy)); }

    int BaseX() const { return baseX; }
    // The same units, wider across: one horizontal unit a quarter of x pixels.
    CDialogUnits WithBaseX(int x) const
    {
        CDialogUnits wide = *this;
        wide.baseX = x;
        return wide;
    }
    int BaseY() const { return baseY; }

private:
    // a * b / c rounded to the nearest integer, as dialog layouts round.
    static int MulDiv(int a, int b, int c) { return (a * b + (a * b >= 0 ? c / 2 : -c / 2)) / c; }

    int baseX = 0;
    int baseY = 0;
};
