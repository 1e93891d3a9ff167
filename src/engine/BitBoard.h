#pragma once

#include <cstdint>

#include "model/Board.h"

namespace BitKernel {
#include "engine/BitKernel.inl"
}

// One position as bit sets, for the places that need the rules fast (perft, the search).
// Field cells that hold neither 0, 1 nor 2 are in none of the sets: walls, as on a CBoard.
struct CBitBoard {
    using Bits = BitKernel::Bits;

    Bits black = 0;
    Bits white = 0;
    Bits empty = 0;

    static CBitBoard FromBoard(const CBoard& board);

    static constexpr int Index(CCoordinates c) { return BitKernel::BitIndex(c.x, c.y); }
    static constexpr CCoordinates Square(int index) { return CCoordinates(index / 8 + 1, index % 8 + 1); }

    Bits Discs(int colour) const { return colour == CELL_BLACK ? black : white; }
    Bits Moves(int colour) const;
    Bits Flipped(CCoordinates square, int colour) const;
    // Places a disc of colour and turns what it outflanks; the caller made sure it is legal.
    void Play(CCoordinates square, int colour);

    // Positions depth plies ahead with colour to move (a forced pass is a ply; a game that ends
    // early contributes nothing). UINT64_MAX stands for that many or more.
    std::uint64_t Perft(int colour, int depth) const;

    bool operator==(const CBitBoard&) const = default;
};
