/*
 * Helpers that turn square names and text pictures into board values and back, for short and
 * readable engine tests.
 */
#pragma once

#include <cstdarg>
#include <initializer_list>
#include <string>

#include <QStringList>

#include "model/BoardWnd.h"
#include "support/TestBoardWnd.h"
#include "res/StringTable.h"

namespace enginetest {

// Takes a capital letter and a digit without checking them: "D3" gives (4, 3).
inline CCoordinates Sq(const char* s)
{
    return CCoordinates(s[0] - 'A' + 1, s[1] - '0');
}

inline std::string Name(CCoordinates c)
{
    return std::string{c.Letter(), char('0' + c.y)};
}

// Rows 1..8 top to bottom, columns A..H left to right: X Black, O White, . empty.
inline CBoard Picture(std::initializer_list<const char*> rows)
{
    CBoard b;
    b.SetInitial(-1);
    int y = 1;
    for (const char* row : rows) {
        for (int x = 1; x <= 8; ++x) {
            const char c = row[x - 1];
            b.SetCell(CCoordinates(x, y), c == 'X' ? CELL_BLACK : c == 'O' ? CELL_WHITE : CELL_EMPTY);
        }
        ++y;
    }
    return b;
}

// Leaves out the four starting discs. Passes are not counted, and fewer than four discs give a
// negative number.
inline int MoveCountOf(const CBoard& b)
{
    short black = 0, white = 0;
    b.CountDiscs(black, white);
    return black + white - 4;
}


} // namespace enginetest
