/*
 * Records the moves of a game in order and compares them, square by square, with a line of moves.
 */
#include "model/MoveHistory.h"

void CMoveHistory::Reset(int first, bool usable)
{
    moves.clear();
    firstMove = first;
    bookUsable = usable;
}

void CMoveHistory::Add(int colour, CCoordinates square)
{
    moves.push_back(MoveRecord{static_cast<std::uint8_t>(colour == 1 ? 1 : 0), square});
}

void CMoveHistory::TruncateTo(int moveCount)
{
    // Grows with all-zero records if asked to; a zero square matches no book line.
    const int size = moveCount - firstMove + 1;
    // With firstMove 0 and moveCount 4, five records stay; a moveCount below firstMove - 1 would
    // go negative and empties the list.
    moves.resize(size < 0 ? 0 : static_cast<std::size_t>(size));
}

int CMoveHistory::MatchLine(const coordarray& line) const
{
    const std::size_t n = moves.size();
    if (n >= line.size())
        return -1;
    for (std::size_t i = 0; i < n; ++i)
        if (!(moves[i].square == line[i]))
            return -1;
    return static_cast<int>(n);
}
