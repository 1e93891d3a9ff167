#pragma once

// Small helpers for writing positions in tests: squares by name, boards drawn as text, and
// random legal play. Standard C++ only, so the pure tests can use them too.

#include <initializer_list>
#include <random>
#include <string>
#include <vector>

#include "model/Board.h"

// "D3" -> (4, 3)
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

// The game's move count of a position: discs - 4.
inline int MoveCountOf(const CBoard& b)
{
    short black = 0, white = 0;
    b.CountDiscs(black, white);
    return black + white - 4;
}

// One random ply: a random legal move of colour, or a pass when it has none. False (and
// nothing changed) when neither side can move.
inline bool PlayRandomPly(CBoard& b, int& colour, std::mt19937& rng)
{
    std::vector<CCoordinates> moves;
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y)
            if (b.IsLegalMove(CCoordinates(x, y), colour))
                moves.push_back(CCoordinates(x, y));
    if (moves.empty()) {
        if (b.CountMoves(3 - colour) == 0)
            return false;
        colour = 3 - colour;
        return true;
    }
    const CCoordinates m = moves[std::uniform_int_distribution<std::size_t>(0, moves.size() - 1)(rng)];
    b.SetCell(m, colour);
    b.Flip(m, colour, FLIP_APPLY);
    colour = 3 - colour;
    return true;
}
