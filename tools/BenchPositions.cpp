/*
 * Keeps the bench positions as drawn text and turns them into the input of a search. A caller
 * walks the list, builds each board with BenchBoard, and passes BenchMoveCount of that board to
 * the search with the position's colour and level.
 */
#include "BenchPositions.h"

// The reference is to one shared list that lives until the program ends, so callers may keep it.
const std::vector<BenchPosition>& BenchPositions()
{
    // Built on first use, so that other files' static initialisers may ask for it.
    // clang-format off
    static const std::vector<BenchPosition> positions = {
        {"start", {"........", "........", "........", "...OX...",
                   "...XO...", "........", "........", "........"}, CELL_BLACK, 8},
        {"opening", {"........", "........", "..OX....", "...OX...",
                     "...XX...", "....X...", "........", "........"}, CELL_WHITE, 8},
        {"early", {"..O.....", "...O....", "..OXOX..", "...XXX..",
                   "...XXX..", "....X...", "........", "........"}, CELL_WHITE, 8},
        {"book-exit", {"........", "..XXO...", "..XXOO..", ".XXXOO..",
                       ".XXXOO..", "...OOO..", "..O.O...", "........"}, CELL_BLACK, 8},
        {"middle", {"..OO.X..", "..OOOO..", "OXXXOOX.", ".XOOOO..",
                    "XXOOOO..", "..OOOO..", "..O.O...", "........"}, CELL_WHITE, 8},
        {"late-middle", {"..OO.X..", "..OOOO..", "OOXXOOOO", "OOOOOO..",
                         "OOOXOO..", "OOOXOO..", "O.XOO...", "..X.OX.."}, CELL_BLACK, 9},
        {"late", {"X.OOOOO.", "XXOOXO..", "XXXXXOOO", "XOXXXO..",
                  "XOOXOO..", "XOOOXO..", "X.OXX...", "XOOOOOO."}, CELL_WHITE, 9},
        {"ten-empty", {"XXXXXXXX", "XOOOXOO.", "XOXXXOOO", "XOOXOXX.",
                       "XOOOOO..", "XOOOOO..", "X.OOOO..", "XOOOOOO."}, CELL_BLACK, 9},
        {"endgame", {"XXXXXXXX", "XOOOXOO.", "XOXXOOOO", "XOOXOOO.",
                     "XOOOXOO.", "XOOOOX..", "X.OOOOX.", "XXXXXXXX"}, CELL_WHITE, 9},
    };
    // clang-format on
    return positions;
}

// Each row must have eight characters, as their number is not checked; anything but X and O
// becomes an empty square.
CBoard BenchBoard(const BenchPosition& p)
{
    CBoard b;
    b.SetInitial(-1);
    for (int y = 1; y <= 8; ++y)
        for (int x = 1; x <= 8; ++x) {
            // Squares count from 1 and the text from 0: C3 is x 3, y 3 and reads rows[2][2], an O
            // in "opening".
            const char c = p.rows[y - 1][x - 1];
            b.SetCell(CCoordinates(x, y), c == 'X' ? CELL_BLACK : c == 'O' ? CELL_WHITE : CELL_EMPTY);
        }
    return b;
}

// Each move adds one disc to the starting four, and a pass adds none: "opening" has 7 discs, so 3
// moves.
int BenchMoveCount(const CBoard& board)
{
    short black = 0, white = 0;
    board.CountDiscs(black, white);
    return black + white - 4;
}
