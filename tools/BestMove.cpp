#include <atomic>
#include <cstring>
#include <iostream>

#include "CliCommon.h"
#include "engine/FastSearch.h"
#include "engine/Search.h"

namespace {

// The program's default level for a computer White.
constexpr int kDefaultLevel = 4;

int Usage()
{
    std::cerr << "usage: tessaro-cli bestmove [--level N] FILE.lts   (N 0..9, default " << kDefaultLevel << ")\n";
    return 2;
}

} // namespace

// The computer's choice for the side stored in the layout, as in a game started from it: move
// count = discs - 4, no book.
int RunBestMove(int argc, char** argv)
{
    long long level = kDefaultLevel;
    const char* path = nullptr;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--level") == 0) {
            if (i + 1 >= argc || !ParseCount(argv[i + 1], level) || level > CSearch::MaxLevel)
                return Usage();
            ++i;
        } else if (!path && argv[i][0] != '-') {
            path = argv[i];
        } else {
            return Usage();
        }
    }
    if (!path)
        return Usage();

    CBoard board;
    int colour = CELL_BLACK;
    if (!LoadLayoutForCli(path, board, colour))
        return 1;
    short black = 0, white = 0;
    board.CountDiscs(black, white);
    const std::atomic<bool> noStop{false};
    // The fast search on one thread: the same move, score and node count as the plain one.
    const SearchResult r = FastSearchPosition(board, colour, black + white - 4, static_cast<int>(level), noStop, 1);
    std::cout << "bestmove ";
    if (r.pass)
        std::cout << "pass";
    else
        std::cout << r.move.Letter() << int(r.move.y);
    std::cout << " score " << r.score << " nodes " << r.nodes << "\n";
    return 0;
}
