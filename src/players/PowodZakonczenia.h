#pragma once

#include <cstdint>

// Why a game ends. Raised by value below PlayGame and caught only there.
enum PowodZakonczenia : std::int32_t {
    GameOver = 0,
    NoOneCanMove = 1,
    Interrupted = 2,
};
