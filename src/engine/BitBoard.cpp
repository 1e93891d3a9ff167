/*
 * Turns a CBoard into three disjoint bit sets and answers rules questions by passing BitKernel the
 * mover's set, the opponent's and the empty squares. FromBoard reads the board once; Play then
 * changes the sets in place, so they no longer follow the CBoard.
 */
#include "engine/BitBoard.h"

CBitBoard CBitBoard::FromBoard(const CBoard& board)
{
    CBitBoard b;
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y) {
            const Bits bit = BitKernel::SquareBit(x, y);
            switch (board.GetCell(CCoordinates(x, y))) {
            case CELL_EMPTY: b.empty |= bit; break;
            case CELL_BLACK: b.black |= bit; break;
            case CELL_WHITE: b.white |= bit; break;
            default: break;
            }
        }
    return b;
}

CBitBoard::Bits CBitBoard::Moves(int colour) const
{
    // The colours are 1 and 2, so 3 - colour is the opponent.
    return BitKernel::LegalMoves(Discs(colour), Discs(3 - colour), empty);
}

CBitBoard::Bits CBitBoard::Flipped(CCoordinates square, int colour) const
{
    return BitKernel::FlippedBy(Index(square), Discs(colour), Discs(3 - colour));
}

void CBitBoard::Play(CCoordinates square, int colour)
{
    const Bits bit = Bits(1) << Index(square);
    // Worked out before either set changes, because Flipped reads both.
    const Bits f = Flipped(square, colour);
    Bits& mine = colour == CELL_BLACK ? black : white;
    Bits& theirs = colour == CELL_BLACK ? white : black;
    mine |= f | bit;
    theirs &= ~f;
    empty &= ~bit;
}

std::uint64_t CBitBoard::Perft(int colour, int depth) const
{
    return BitKernel::PerftCount(Discs(colour), Discs(3 - colour), empty, depth);
}
