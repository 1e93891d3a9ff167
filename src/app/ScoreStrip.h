#pragma once

#include <QLabel>

class CBoard;

// The line between the board and the log: the disc count of each colour, and whose turn it
// is while a game runs, or the result once neither side can move.
class CScoreStrip : public QLabel {
    Q_OBJECT
public:
    explicit CScoreStrip(QWidget* parent = nullptr);

    // colourToMove: CELL_BLACK or CELL_WHITE while a game runs, 0 otherwise.
    void Show(const CBoard& board, int colourToMove);
    static QString TextFor(const CBoard& board, int colourToMove);
    // The disc counts alone, for a position that is no game (a layout being edited).
    void ShowCounts(const CBoard& board);
    static QString CountsFor(const CBoard& board);

    // A font no taller than this many pixels, so that the line fits its slot.
    void FitFontTo(int height);
};
