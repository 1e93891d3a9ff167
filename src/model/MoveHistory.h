/*
 * Stores played squares with their colour, counted from a starting move number that Reset sets
 * together with the book flag.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "model/Coordinates.h"

using coordarray = std::vector<CCoordinates>;

#pragma pack(push, 1)
struct MoveRecord {
    std::uint8_t isBlack = 0;
    CCoordinates square;
};
#pragma pack(pop)
static_assert(sizeof(MoveRecord) == 3);

// The moves of the current game, for the opening book and for cutting back on undo.
class CMoveHistory {
public:
    CMoveHistory() = default;
    virtual ~CMoveHistory() = default;

    void Reset(int firstMove, bool bookUsable);
    void Add(int colour, CCoordinates square);
    void TruncateTo(int moveCount);
    bool IsBookUsable() const { return bookUsable; }
    // The index in line of the move after the recorded ones, or -1 when line differs or goes no
    // further.
    int MatchLine(const coordarray& line) const;

    int FirstMove() const { return firstMove; }
    const std::vector<MoveRecord>& Moves() const { return moves; }

private:
    bool bookUsable = false;
    int firstMove = 0;
    std::vector<MoveRecord> moves;
};
