/*
 * Checks the bit-mask board against CBoard, whose square-by-square rules serve as the reference.
 * Random games supply positions, which FromBoard converts so that legal moves, flips and perft
 * counts can be compared. The bit board keeps three masks, black, white and empty; a cell in none
 * of them blocks a line. Fixed figures cover depths the reference walk does not reach, and narrow
 * counter types show what happens to a count that is too large.
 */
#include <gtest/gtest.h>

#include <bit>
#include <random>
#include <vector>

#include "engine/BitBoard.h"
#include "model/Board.h"
#include "support/BoardPictures.h"

namespace {

// The reference count, walking CBoard square by square.
std::uint64_t BoardPerft(const CBoard& board, int colour, int depth)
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
            // Works on a copy, so the next square is tried from the same position. The disc is set
            // before Flip turns the lines it closes.
            CBoard next = board;
            next.SetCell(c, colour);
            next.Flip(c, colour, FLIP_APPLY);
            total += BoardPerft(next, 3 - colour, depth - 1);
        }
    // A pass uses up one ply. When neither side can move, total stays 0: a game that ends before
    // the wanted depth adds nothing.
    if (!moved && board.CountMoves(3 - colour) > 0)
        total = BoardPerft(board, 3 - colour, depth - 1);
    return total;
}

// A position together with the side to move.
struct Sample {
    CBoard board;
    int colour;
};

// Positions from random games; some get stray cell values (marks, turning discs, a border
// value, bytes no cell should hold) on empty squares, which the rules treat as walls.
std::vector<Sample> RandomPositions(unsigned seed, int games, bool oddCells)
{
    std::mt19937 rng(seed);
    std::vector<Sample> out;
    const int odd[] = {3, 4, 5, 6, 7, -1, 100, -128};
    for (int g = 0; g < games; ++g) {
        CBoard b;
        if (oddCells) {
            std::uniform_int_distribution<int> sq(1, 8), val(0, 7), count(1, 6);
            for (int k = count(rng); k > 0; --k) {
                const CCoordinates c(sq(rng), sq(rng));
                // Only empty squares are changed, so the four starting discs stay. A draw that
                // hits a filled square is dropped, and fewer odd cells than drawn may result.
                if (b.GetCell(c) == CELL_EMPTY)
                    b.SetCell(c, odd[val(rng)]);
            }
        }
        int colour = CELL_BLACK;
        for (int ply = 0; ply < 70; ++ply) {
            // Stored before the ply is played, so the position in which no further ply is possible
            // is kept too.
            out.push_back({b, colour});
            if (!PlayRandomPly(b, colour, rng))
                break;
        }
    }
    return out;
}

// Compares both colours whatever the side to move. An ASSERT leaves only this helper, so the
// caller has to look for a fatal failure itself.
void ExpectSameRules(const Sample& s)
{
    const CBitBoard bits = CBitBoard::FromBoard(s.board);
    for (int colour : {CELL_BLACK, CELL_WHITE}) {
        const CBitBoard::Bits moves = bits.Moves(colour);
        for (int x = 1; x <= 8; ++x)
            for (int y = 1; y <= 8; ++y) {
                const CCoordinates c(x, y);
                const bool legal = s.board.IsLegalMove(c, colour);
                ASSERT_EQ(legal, ((moves >> CBitBoard::Index(c)) & 1) != 0) << "square " << c.Letter() << int(y);
                if (!legal)
                    continue;
                CBoard played = s.board;
                played.SetCell(c, colour);
                played.Flip(c, colour, FLIP_APPLY);
                CBitBoard fast = bits;
                fast.Play(c, colour);
                // Converting the board after the move compares all three masks at once: the new
                // disc, the turned ones and the squares still empty.
                ASSERT_EQ(CBitBoard::FromBoard(played), fast) << "move " << c.Letter() << int(y);
            }
        ASSERT_EQ(std::popcount(moves), s.board.CountMoves(colour));
    }
}

} // namespace

TEST(BitBoard, IndexAndSquareRoundTrip)
{
    for (int i = 0; i < 64; ++i)
        EXPECT_EQ(CBitBoard::Index(CBitBoard::Square(i)), i);
    // The round trip would hold for any consistent numbering; the two corners tie down its ends.
    EXPECT_EQ(CBitBoard::Index(CCoordinates(1, 1)), 0);
    EXPECT_EQ(CBitBoard::Index(CCoordinates(8, 8)), 63);
}

TEST(BitBoard, OddCellsAreWallsNotEmptyNotDiscs)
{
    CBoard b;
    b.SetCell(CCoordinates(4, 3), CELL_AVAILABLE); // D3: a mark is not a move
    b.SetCell(CCoordinates(6, 5), 100);            // F5: a stray byte
    const CBitBoard bits = CBitBoard::FromBoard(b);
    EXPECT_EQ(bits.empty & (CBitBoard::Bits(1) << CBitBoard::Index(CCoordinates(4, 3))), 0u);
    // Four discs and 58 empty squares make 62; the two odd cells are in no mask.
    EXPECT_EQ(std::popcount(bits.black | bits.white | bits.empty), 62);
    // Of Black's four opening moves only C4 and E6 remain.
    const CBitBoard::Bits want = (CBitBoard::Bits(1) << CBitBoard::Index(CCoordinates(3, 4))) |
                                 (CBitBoard::Bits(1) << CBitBoard::Index(CCoordinates(5, 6)));
    EXPECT_EQ(bits.Moves(CELL_BLACK), want);
}

TEST(BitBoard, MovesAndFlipsMatchTheBoardOnRandomGames)
{
    for (bool odd : {false, true}) {
        const std::vector<Sample> samples = RandomPositions(odd ? 77u : 11u, 60, odd);
        // Sixty games must give more than 25 positions on average, or the comparison would cover
        // too little.
        ASSERT_GT(samples.size(), 1500u);
        for (const Sample& s : samples) {
            ExpectSameRules(s);
            // Stops at the first bad position instead of repeating the failure for the rest.
            if (::testing::Test::HasFatalFailure())
                return;
        }
    }
}

TEST(BitBoard, PerftMatchesTheBoardWalk)
{
    CBoard start;
    CBoard inverse;
    inverse.SetInitial(1);
    for (int depth = 0; depth <= 5; ++depth) {
        EXPECT_EQ(CBitBoard::FromBoard(start).Perft(CELL_BLACK, depth), BoardPerft(start, CELL_BLACK, depth));
        EXPECT_EQ(CBitBoard::FromBoard(inverse).Perft(CELL_WHITE, depth), BoardPerft(inverse, CELL_WHITE, depth));
    }
    // Deeper than the walk above goes, so a fixed count stands in for the reference.
    EXPECT_EQ(CBitBoard::FromBoard(start).Perft(CELL_BLACK, 8), 390216u);

    // Layouts: a middle game with stray cells, and positions where the mover has to pass or
    // where the game is over, taken from random games.
    const std::vector<Sample> odd = RandomPositions(5u, 4, true);
    const Sample& middle = odd[20];
    EXPECT_EQ(CBitBoard::FromBoard(middle.board).Perft(middle.colour, 4), BoardPerft(middle.board, middle.colour, 4));

    int passes = 0, ended = 0;
    for (const Sample& s : RandomPositions(3u, 80, false)) {
        const bool noMove = s.board.CountMoves(s.colour) == 0;
        if (!noMove)
            continue;
        const bool over = s.board.CountMoves(3 - s.colour) == 0;
        // Three finished games and six passes are enough; skipping the rest keeps the slow board
        // walk short.
        if ((over && ended >= 3) || (!over && passes >= 6))
            continue;
        ++(over ? ended : passes);
        for (int depth = 1; depth <= 3; ++depth)
            EXPECT_EQ(CBitBoard::FromBoard(s.board).Perft(s.colour, depth), BoardPerft(s.board, s.colour, depth));
        // With the game over no line reaches depth 1, so the count is 0. With a pass, the pass
        // itself is the single line of one ply, so it is 1.
        if (over)
            EXPECT_EQ(CBitBoard::FromBoard(s.board).Perft(s.colour, 1), 0u);
        else
            EXPECT_EQ(CBitBoard::FromBoard(s.board).Perft(s.colour, 1), 1u);
    }
    // Without these the loop could pass having met no such position at all.
    EXPECT_GE(passes, 3);
    EXPECT_GE(ended, 1);
}

// A count too large for its type stops at the type's largest value instead of wrapping: shown
// with narrow counters, as no machine reaches the depth where 64 bits overflow.
TEST(BitBoard, PerftCountStopsAtTheLargestValue)
{
    const CBitBoard start = CBitBoard::FromBoard(CBoard());
    const auto narrow = [&](int depth) {
        // The mover's discs come first, so Black is to move.
        return BitKernel::PerftCount<std::uint16_t>(start.black, start.white, start.empty, depth);
    };
    const auto tiny = [&](int depth) {
        return BitKernel::PerftCount<std::uint8_t>(start.black, start.white, start.empty, depth);
    };
    struct Case {
        int depth;
        unsigned narrow, tiny;
    };
    // Depth 5 has 1396 lines, which 8 bits would wrap to 116, and depth 8 has 390216, which 16
    // bits would wrap to 62536. Depths 4 and 7 still fit, at 244 and 55092, so the limit must not
    // set in early. Depth 9 adds up counts that have already reached the limit.
    for (const Case& c : {Case{3, 56, 56}, Case{4, 244, 244}, Case{5, 1396, 255}, Case{7, 55092, 255},
                          Case{8, 65535, 255}, Case{9, 65535, 255}}) {
        EXPECT_EQ(narrow(c.depth), c.narrow) << "depth " << c.depth;
        // Widened because a failure message would otherwise show the 8-bit value as a character.
        EXPECT_EQ(unsigned(tiny(c.depth)), c.tiny) << "depth " << c.depth;
    }
}
