#pragma once

// What every fuzz target shares: a check that stops the run with a message the crash log
// keeps, and the board checks of the invariants.

#include <cstdio>

#include "model/Board.h"

#define FUZZ_CHECK(cond)                                                                                               \
    do {                                                                                                               \
        if (!(cond)) {                                                                                                 \
            std::fprintf(stderr, "%s:%d: invariant failed: %s\n", __FILE__, __LINE__, #cond);                          \
            std::fflush(stderr);                                                                                       \
            __builtin_trap();                                                                                          \
        }                                                                                                              \
    } while (0)

namespace fuzz {

// The ring around the 8 x 8 field stops every walk; nothing may ever write to it.
inline bool RingIntact(const CBoard& board)
{
    for (int i = 0; i <= 9; ++i)
        if (board.GetCell(CCoordinates(i, 0)) != CELL_BORDER || board.GetCell(CCoordinates(i, 9)) != CELL_BORDER ||
            board.GetCell(CCoordinates(0, i)) != CELL_BORDER || board.GetCell(CCoordinates(9, i)) != CELL_BORDER)
            return false;
    return true;
}

// Only empty squares and discs on the field; with marks, also the legal-move marks.
inline bool FieldHoldsOnly(const CBoard& board, bool marksAllowed)
{
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y) {
            const int v = board.GetCell(CCoordinates(x, y));
            if (v != CELL_EMPTY && v != CELL_BLACK && v != CELL_WHITE && !(marksAllowed && v == CELL_AVAILABLE))
                return false;
        }
    return true;
}

} // namespace fuzz
