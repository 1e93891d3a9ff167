#pragma once

#include <vector>

#include "model/Board.h"

// The fixed positions of `tessaro-cli bench` and of the benchmark target. They come from games
// the computer played against itself at level 4 (from the start, and from the end of the book
// line C4E3F4C5D6F3E6C3D3E2B5F5B4F6C2E7D2C7), chosen to cover the opening, the middle game,
// the last ten empty squares (depth 9 with the full evaluation) and the part of the endgame
// where the depth is cut and discs are counted. Each is searched at its own fixed level, with
// the move count taken as discs - 4 and no book. Changing any of this changes the signature.
struct BenchPosition {
    const char* name;
    const char* rows[8]; // rows 1..8, columns A..H: X Black, O White, . empty
    int colour;          // the side to move
    int level;
};

const std::vector<BenchPosition>& BenchPositions();

CBoard BenchBoard(const BenchPosition& p);
int BenchMoveCount(const CBoard& board); // discs - 4
