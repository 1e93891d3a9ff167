#include <cstdint>
#include <iostream>

#include "CliCommon.h"
#include "model/Board.h"

namespace {

// Positions after exactly depth plies; a forced pass is a ply, and a line whose game ends
// before depth counts nothing.
std::uint64_t Perft(const CBoard& board, int colour, int depth)
{
    if (depth == 0)
        return 1;
    std::uint64_t total = 0;
    bool moved = false;
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y) {
            const CCoordinates c(x, y);
            if (!board.IsLegalMove(c, colour))
                continue;
            moved = true;
            CBoard next = board;
            next.SetCell(c, colour);
            next.Flip(c, colour, FLIP_APPLY);
            total += Perft(next, 3 - colour, depth - 1);
        }
    if (!moved && board.CountMoves(3 - colour) > 0)
        total = Perft(board, 3 - colour, depth - 1);
    return total;
}

} // namespace

int RunPerft(int argc, char** argv)
{
    long long depth = 0;
    if (argc < 1 || argc > 2 || !ParseCount(argv[0], depth) || depth > 60) {
        std::cerr << "usage: tessaro-cli perft DEPTH [FILE.lts]   (DEPTH 0..60)\n";
        return 2;
    }
    CBoard board;
    int colour = CELL_BLACK;
    if (argc == 2 && !LoadLayoutForCli(argv[1], board, colour))
        return 1;
    std::cout << Perft(board, colour, static_cast<int>(depth)) << "\n";
    return 0;
}
