#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "model/Board.h"

// The 69-byte layout file: "Tes", the side to move (16-bit little-endian), 64 raw squares.
namespace LayoutFile {

constexpr std::size_t Size = 69;
constexpr char Magic[3] = {'T', 'e', 's'};

std::array<std::uint8_t, Size> Encode(const CBoard& board, short sideToMove);

// Reads what the bytes hold: false when the magic is missing. A short buffer leaves the side
// and the squares it does not reach as they were. A square byte other than a Black or a White
// disc reads as empty.
bool Decode(const std::uint8_t* data, std::size_t size, CBoard& board, short& sideToMove);

// A game played from a layout takes only its discs: any other stored value is an empty square.
void KeepOnlyDiscs(CBoard& board);

} // namespace LayoutFile
