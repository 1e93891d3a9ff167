#include "model/LayoutFile.h"

#include <cstring>

namespace LayoutFile {

std::array<std::uint8_t, Size> Encode(const CBoard& board, short sideToMove)
{
    std::array<std::uint8_t, Size> out{};
    std::memcpy(out.data(), Magic, 3);
    const auto side = static_cast<std::uint16_t>(sideToMove);
    out[3] = static_cast<std::uint8_t>(side & 0xFF);
    out[4] = static_cast<std::uint8_t>(side >> 8);
    board.SaveRaw(reinterpret_cast<std::int8_t*>(out.data() + 5));
    return out;
}

bool Decode(const std::uint8_t* data, std::size_t size, CBoard& board, short& sideToMove)
{
    if (size < 3 || std::memcmp(data, Magic, 3) != 0)
        return false;
    if (size >= 5)
        sideToMove = static_cast<short>(data[3] | (data[4] << 8));
    else if (size == 4) // only the low byte arrived
        sideToMove = static_cast<short>((static_cast<std::uint16_t>(sideToMove) & 0xFF00) | data[3]);
    if (size > 5) {
        const int count = static_cast<int>(size - 5 > 64 ? 64 : size - 5);
        std::int8_t raw[64];
        std::memcpy(raw, data + 5, static_cast<std::size_t>(count));
        // A layout holds discs and empty squares only. Anything else read from a file (a move
        // mark, a half-turned disc, a border, a stray number) would be taken for a legal move,
        // flipped by the next animation or drawn as nothing at all: it reads as empty.
        for (int i = 0; i < count; ++i)
            if (raw[i] != CELL_BLACK && raw[i] != CELL_WHITE)
                raw[i] = CELL_EMPTY;
        board.LoadRaw(raw, count);
    }
    return true;
}

void KeepOnlyDiscs(CBoard& board)
{
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y) {
            const CCoordinates c(x, y);
            const int v = board.GetCell(c);
            if (v != CELL_BLACK && v != CELL_WHITE)
                board.SetCell(c, CELL_EMPTY);
        }
}

} // namespace LayoutFile
