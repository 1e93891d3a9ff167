#include <atomic>
#include <iostream>

#include "CliArgs.h"
#include "CliCommon.h"
#include "engine/FastSearch.h"
#include "engine/Search.h"

namespace {

// The program's default level for a computer White.
constexpr int kDefaultLevel = 4;

// The computer's choice for the side stored in the layout, as in a game started from it: only
// the discs count, move count = discs - 4, no book.
int RunBestMove(int argc, char** argv)
{
    CCliArgs args;
    if (!args.Parse(kBestMoveCommand, argc, argv, {"--level"}, {}))
        return kExitUsage;
    if (args.helpWanted)
        return PrintUsage(kBestMoveCommand);
    long long level = kDefaultLevel;
    for (const auto& [name, value] : args.values)
        if (!ParseCount(value.c_str(), level) || level > CSearch::MaxLevel)
            return UsageError(kBestMoveCommand, "--level wants a whole number from 0 to 9, not '" + value + "'");
    if (args.words.size() != 1)
        return UsageError(kBestMoveCommand, args.words.empty() ? "FILE.lts is missing" : "one layout file only");

    CBoard board;
    int colour = CELL_BLACK;
    if (!LoadLayoutForCli(args.words[0], board, colour))
        return kExitFailure;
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
    return kExitOk;
}

} // namespace

const CliCommand kBestMoveCommand = {
    "bestmove", "[--level N] FILE.lts",
    "The computer's move for the side stored in the layout, as a game from that file plays it "
    "(level 0..9, default 4).",
    RunBestMove};
