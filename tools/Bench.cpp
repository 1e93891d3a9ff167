#include <atomic>
#include <chrono>
#include <cstdint>
#include <iomanip>
#include <iostream>
#include <string>

#include "BenchPositions.h"
#include "CliArgs.h"
#include "CliCommon.h"
#include "engine/FastSearch.h"
#include "engine/Search.h"

namespace {

// Searches the fixed bench positions one after another on this thread, with the fast search
// (or with --plain, the plain one it must agree with). The node total is the search's
// signature: it changes only when the search's results change, and both searches give the
// same. The speed varies with the machine and its load.
int RunBench(int argc, char** argv)
{
    CCliArgs args;
    if (!args.Parse(kBenchCommand, argc, argv, {}, {"--plain"}))
        return kExitUsage;
    if (args.helpWanted)
        return PrintUsage(kBenchCommand);
    if (!args.words.empty())
        return UsageError(kBenchCommand, "unexpected argument '" + args.words[0] + "'");
    const bool plain = args.Has("--plain");
    const std::atomic<bool> noStop{false};
    std::uint64_t total = 0;
    double seconds = 0;
    for (const BenchPosition& p : BenchPositions()) {
        const CBoard board = BenchBoard(p);
        const auto start = std::chrono::steady_clock::now();
        // One thread, so that the node count is the same at every run.
        const SearchResult r = plain ? SearchPosition(board, p.colour, BenchMoveCount(board), p.level, noStop)
                                     : FastSearchPosition(board, p.colour, BenchMoveCount(board), p.level, noStop, 1);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        total += r.nodes;
        std::cout << std::left << std::setw(12) << p.name << " " << (p.colour == CELL_BLACK ? "Black" : "White")
                  << " level " << p.level << "  ";
        if (r.pass)
            std::cout << "pass";
        else
            std::cout << r.move.Letter() << int(r.move.y);
        std::cout << "  score " << r.score << "  nodes " << r.nodes << "\n";
    }
    const auto nps = seconds > 0 ? static_cast<std::uint64_t>(static_cast<double>(total) / seconds) : 0;
    std::cout << (plain ? "plain search" : std::string("fast search, ") + BestFastKernel().name + " kernel")
              << ", one thread, " << std::fixed << std::setprecision(3) << seconds << " s\n";
    std::cout << "total nodes " << total << "  nodes/s " << nps << "\n";
    return kExitOk;
}

} // namespace

const CliCommand kBenchCommand = {
    "bench", "[--plain]",
    "Searches the fixed bench positions on one thread; the node total is the search's signature "
    "(--plain: the plain search).",
    RunBench};
