#include <cstdint>
#include <iostream>

#include "CliCommon.h"
#include "engine/BitBoard.h"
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
    // The bitboard generator: the same counts as walking CBoard, far sooner.
    std::cout << CBitBoard::FromBoard(board).Perft(colour, static_cast<int>(depth)) << "\n";
    return 0;
}
