#pragma once

#include <cstdint>

// One square (x = column 1..8 shown as A..H, y = row 1..8) or one direction (components -1..1).
struct CCoordinates {
    std::int8_t x = 0;
    std::int8_t y = 0;

    constexpr CCoordinates() = default;
    constexpr CCoordinates(int x_, int y_) : x(static_cast<std::int8_t>(x_)), y(static_cast<std::int8_t>(y_)) {}

    // As a 16-bit value x is the low byte, y the high byte.
    constexpr std::uint16_t ToWord() const
    {
        return static_cast<std::uint16_t>(static_cast<std::uint8_t>(x) | (static_cast<std::uint8_t>(y) << 8));
    }
    static constexpr CCoordinates FromWord(std::uint16_t w)
    {
        return CCoordinates(static_cast<std::int8_t>(w & 0xFF), static_cast<std::int8_t>(w >> 8));
    }

    constexpr CCoordinates operator+(CCoordinates d) const { return CCoordinates(x + d.x, y + d.y); }
    constexpr CCoordinates& operator+=(CCoordinates d)
    {
        x = static_cast<std::int8_t>(x + d.x);
        y = static_cast<std::int8_t>(y + d.y);
        return *this;
    }
    constexpr bool operator==(const CCoordinates&) const = default;

    constexpr char Letter() const { return static_cast<char>('A' + x - 1); }
};
static_assert(sizeof(CCoordinates) == 2);
