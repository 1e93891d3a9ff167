#pragma once

#include <QColor>

// The outline that keeps a mark of the program's own (the last move, the hint, the keyboard
// cursor) readable on any board colour: black or white, whichever stands out more from the
// board, unless that one would vanish into the mark's own fill while the other one still
// stands out enough. One of the two is always at least 4.5:1 against any colour.
namespace MarkOutline {

// The least contrast an outline keeps against the board, as for graphics in reading guidelines.
constexpr double kMinContrast = 3.0;

// How bright a colour looks, 0 (black) to 1 (white), as contrast for reading is measured.
double Luminance(const QColor& c);
// The ratio of the lighter to the darker colour's luminance, each plus 0.05: 1 to 21.
double Contrast(const QColor& a, const QColor& b);
// Black or white: the one that stands out more from the board.
QColor Strongest(const QColor& board);
// The outline for a mark of this fill on this board.
QColor For(const QColor& board, const QColor& fill);

} // namespace MarkOutline
