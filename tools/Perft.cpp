/*
 * Counts the positions a given number of plies ahead and prints the bare number. The arguments are
 * checked first, then the board is turned into bitboards for the kernel's perft; errors go to
 * standard error, so standard output stays usable by scripts.
 */
#include <cstdint>
#include <iostream>
#include <limits>

#include "CliArgs.h"
#include "CliCommon.h"
#include "engine/BitBoard.h"
#include "engine/FastKernel.h"
#include "model/Board.h"

namespace {

int RunPerft(int argc, char** argv)
{
    CCliArgs args;
    if (!args.Parse(kPerftCommand, argc, argv, {}, {}))
        return kExitUsage;
    if (args.helpWanted)
        return PrintUsage(kPerftCommand);
    if (args.words.empty() || args.words.size() > 2)
        return UsageError(kPerftCommand, args.words.empty() ? "DEPTH is missing" : "too many arguments");
    long long depth = 0;
    // ParseCount comes first because depth is only worth comparing once it succeeds. The upper
    // limit also keeps the later cast to int lossless.
    if (!ParseCount(args.words[0].c_str(), depth) || depth > 60)
        return UsageError(kPerftCommand, "DEPTH wants a whole number from 0 to 60, not '" + args.words[0] + "'");
    CBoard board;
    int colour = CELL_BLACK;
    // With DEPTH alone the board stays as constructed and Black is to move.
    if (args.words.size() == 2 && !LoadLayoutForCli(args.words[1], board, colour))
        return kExitFailure;
    // The bitboard generator, in the kernel copy this processor runs fastest: the same counts as
    // walking CBoard, far sooner.
    const CBitBoard b = CBitBoard::FromBoard(board);
    // The side to move goes first. Colours are 1 for Black and 2 for White, so 3 - colour is the
    // opponent.
    const std::uint64_t count =
        BestFastKernel().perft(b.Discs(colour), b.Discs(3 - colour), b.empty, static_cast<int>(depth));
    // The largest 64-bit value marks an overflow, so it is refused even if it were the exact
    // count.
    if (count == std::numeric_limits<std::uint64_t>::max()) {
        // The counter stopped there: a printed number would be wrong.
        std::cerr << "tessaro-cli perft: the count reaches " << count << " or more, past what 64 bits hold\n";
        return kExitFailure;
    }
    std::cout << count << "\n";
    return kExitOk;
}

} // namespace

const CliCommand kPerftCommand = {"perft", "DEPTH [FILE.lts]",
                                  "Counts the positions DEPTH plies (0..60) ahead of the start or of a layout file.",
                                  RunPerft};
