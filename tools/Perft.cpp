#include <cstdint>
#include <iostream>

#include "CliCommon.h"
#include "engine/BitBoard.h"
#include "engine/FastKernel.h"
#include "model/Board.h"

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
    // The bitboard generator, in the kernel copy this processor runs fastest: the same counts as
    // walking CBoard, far sooner.
    const CBitBoard b = CBitBoard::FromBoard(board);
    std::cout << BestFastKernel().perft(b.Discs(colour), b.Discs(3 - colour), b.empty, static_cast<int>(depth)) << "\n";
    return 0;
}
