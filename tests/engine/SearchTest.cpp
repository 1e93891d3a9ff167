/*
 * Checks the engine's evaluation and move search in two groups, from single terms up to whole
 * searches. The Evaluation tests fix the phase factors, the square weights and the sign of a score
 * by calling CSearch on small boards, after SetContext has told it which colour the computer plays
 * and how many moves have been made. The Search tests go through SearchPosition or CSearch::Search
 * and compare the chosen move, score, node count and the pass and stop flags. The last test sets
 * the search against a separate unpruned minimax that shares its move order and leaf scoring, so a
 * difference there points to the tree walk and not to the evaluation.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <initializer_list>
#include <random>
#include <string>
#include <vector>

#include "engine/Search.h"
#include "support/BoardPictures.h"

namespace {

// Works on its own copy of the board, so a caller can try several moves from one position. It does
// not check legality: the square must be empty and turn at least one disc for the result to be a
// real position.
CBoard Play(CBoard b, CCoordinates square, int colour)
{
    b.SetCell(square, colour);
    b.Flip(square, colour, FLIP_APPLY);
    return b;
}

const std::atomic<bool> kNoStop{false};

// Plain minimax over the same candidates, with no pruning: a line ends at the depth or when
// the player to reply has no move, and is then scored for the player who moved last.
int Minimax(const CSearch& s, const CBoard& after, int side, int ply)
{
    // The candidate move itself is already on the board at ply 0, so the depth counts the replies
    // after it. Depth 0 scores right after the candidate, depth 1 after one reply.
    if (ply == s.GetDepth())
        return s.EvaluateLeaf(after, side);
    const int next = 3 - side;
    std::vector<int> values;
    CBoard probe = after;
    // One probe serves the whole loop, which relies on FLIP_TEST leaving the board as it was; the
    // real move is made on the copy inside Play.
    for (const CCoordinates c : CSearch::moveOrder)
        if (probe.GetCell(c) == CELL_EMPTY && probe.Flip(c, next, FLIP_TEST))
            values.push_back(Minimax(s, Play(after, c, next), next, ply + 1));
    if (values.empty())
        return s.EvaluateLeaf(after, side);
    // Leaf scores are all from the computer's point of view, so nothing is negated between plies:
    // the computer's own replies take the maximum, the opponent's the minimum. Starting from a
    // real value avoids a made-up bound that could pass for a score.
    int v = values[0];
    for (int x : values)
        v = next == s.GetColour() ? std::max(v, x) : std::min(v, x);
    return v;
}

} // namespace

TEST(Evaluation, PhaseFactorsFollowTheMoveCount)
{
    struct Row {
        int from, to, mobility, frontier, square;
    };
    // The rows follow three formulas with division rounded up: mobility is 4 + n/10, frontier is 1
    // + n/10, and square is 1 + n/5 below move 20 but 12 - n/5 from there on. That is why 20 has a
    // row of its own: 12 - 4 = 8, the peak, between 5 at move 19 and 7 at move 21.
    const Row rows[] = {
        {0, 0, 4, 1, 1},   {1, 5, 5, 2, 2},   {6, 10, 5, 2, 3},   {11, 15, 6, 3, 4},  {16, 19, 6, 3, 5},
        {20, 20, 6, 3, 8}, {21, 25, 7, 4, 7}, {26, 30, 7, 4, 6},  {31, 35, 8, 5, 5},  {36, 40, 8, 5, 4},
        {41, 45, 9, 6, 3}, {46, 50, 9, 6, 2}, {51, 55, 10, 7, 1}, {56, 60, 10, 7, 0},
    };
    for (const Row& r : rows)
        for (int n = r.from; n <= r.to; ++n) {
            const PhaseFactors f = CSearch::FactorsFor(n);
            EXPECT_EQ(f.mobility, r.mobility) << "n = " << n;
            EXPECT_EQ(f.frontier, r.frontier) << "n = " << n;
            EXPECT_EQ(f.square, r.square) << "n = " << n;
        }
    // A position with fewer than four discs gives a negative count; the ceiling still rounds up.
    EXPECT_EQ(CSearch::FactorsFor(-2).mobility, 4);
    // Rounding up goes towards zero for negative counts: -2/5 becomes 0, giving 1 + 0 = 1, while
    // -7/5 becomes -1, giving 1 - 1 = 0.
    EXPECT_EQ(CSearch::FactorsFor(-2).square, 1);
    EXPECT_EQ(CSearch::FactorsFor(-7).square, 0);
}

TEST(Evaluation, AfterD3FromTheStart)
{
    const CBoard b = Play(CBoard(), Sq("D3"), CELL_BLACK);
    // D3 turns one disc, leaving four Black against one White, hence material 3. With the factors
    // of move 0 the score is 3 + 4*0 + 1*(-3) + 1*0 = 0; with those of move 1 the frontier counts
    // double and it is 3 - 6 = -3.
    const EvaluationTerms t = CSearch::ComputeTerms(b, CELL_BLACK);
    EXPECT_FALSE(t.opponentWipedOut);
    EXPECT_EQ(t.material, 3);
    EXPECT_EQ(t.mobility, 0);
    EXPECT_EQ(t.frontier, -3);
    EXPECT_EQ(t.position, 0);

    CSearch s(4);
    s.SetContext(CELL_BLACK, 0);
    EXPECT_EQ(s.Evaluate(b, CELL_BLACK), 0);
    s.SetContext(CELL_BLACK, 1);
    EXPECT_EQ(s.Evaluate(b, CELL_BLACK), -3);
    s.SetContext(CELL_WHITE, 1);
    EXPECT_EQ(s.Evaluate(b, CELL_BLACK), 3) << "a computer playing White sees Black's score negated";
}

TEST(Evaluation, AColourWithoutDiscsScoresTheExtreme)
{
    const CBoard b =
        Picture({"XXX.....", "........", "........", "........", "........", "........", "........", "........"});
    CSearch s(4);
    s.SetContext(CELL_BLACK, 20);
    EXPECT_EQ(s.Evaluate(b, CELL_BLACK), INT_MAX);
    s.SetContext(CELL_WHITE, 20);
    EXPECT_EQ(s.Evaluate(b, CELL_BLACK), -INT_MAX) << "never INT_MIN, so a first candidate always wins";
}

TEST(Evaluation, TakenCornerChangesItsNeighbours)
{
    struct Case {
        const char *corner, *edgeA, *edgeB, *diagonal;
    };
    const Case cases[] = {
        {"A1", "A2", "B1", "B2"},
        {"H1", "G1", "H2", "G2"},
        {"A8", "A7", "B8", "B7"},
        {"H8", "H7", "G8", "G7"},
    };
    // The sign changes as soon as the corner is occupied, whichever colour holds it; the corner's
    // own weight stays 90 in all three states.
    for (const Case& c : cases)
        for (const int holder : {CELL_EMPTY, CELL_BLACK, CELL_WHITE}) {
            CBoard b;
            b.SetCell(Sq(c.corner), holder);
            const bool taken = holder != CELL_EMPTY;
            EXPECT_EQ(CSearch::SquareWeight(b, Sq(c.edgeA)), taken ? 8 : -8) << c.corner << " " << holder;
            EXPECT_EQ(CSearch::SquareWeight(b, Sq(c.edgeB)), taken ? 8 : -8) << c.corner << " " << holder;
            EXPECT_EQ(CSearch::SquareWeight(b, Sq(c.diagonal)), taken ? 15 : -15) << c.corner << " " << holder;
            EXPECT_EQ(CSearch::SquareWeight(b, Sq(c.corner)), 90);
        }

    // White holds A1; Black's discs next to it now count for Black.
    const CBoard b =
        Picture({"OX......", "XX......", "........", "...XO...", "...OX...", "........", "........", "........"});
    // The position term is the colour's own weights minus the other's, so the two views are exact
    // opposites: 31 - 90 = -59 for Black and 59 for White. The centre discs stand symmetrically,
    // two of each colour, and cancel out.
    EXPECT_EQ(CSearch::ComputeTerms(b, CELL_BLACK).position, 8 + 8 + 15 - 90);
    EXPECT_EQ(CSearch::ComputeTerms(b, CELL_WHITE).position, 90 - 8 - 8 - 15);
    // Another corner's neighbours keep their weights.
    const CBoard far =
        Picture({"O.......", "........", "........", "...XO...", "...OX...", "........", "......XX", "......X."});
    // H8 is empty, so G7, H7 and G8 still cost Black 31 although A1 is taken: -31 - 90 = -121.
    EXPECT_EQ(CSearch::ComputeTerms(far, CELL_BLACK).position, -15 - 8 - 8 - 90);
}

TEST(Evaluation, SquareWeightsStopCountingAtMove56)
{
    const CBoard b =
        Picture({"X.......", "........", "..OOO...", "..OXO...", "..OOO...", "........", "........", "........"});
    const EvaluationTerms t = CSearch::ComputeTerms(b, CELL_BLACK);
    // With a position term of zero the checks below would hold for any square factor, so the board
    // must have a nonzero one.
    ASSERT_NE(t.position, 0);
    CSearch s(4);
    s.SetContext(CELL_BLACK, 55);
    EXPECT_EQ(s.Evaluate(b, CELL_BLACK), t.material + 10 * t.mobility + 7 * t.frontier + t.position);
    for (const int n : {56, 58, 60}) {
        s.SetContext(CELL_BLACK, n);
        EXPECT_EQ(s.Evaluate(b, CELL_BLACK), t.material + 10 * t.mobility + 7 * t.frontier) << n;
    }
}

TEST(Evaluation, DiscCountIsAlwaysTheComputersLead)
{
    // 40 Black, 24 White.
    const CBoard b =
        Picture({"XXXXXXXX", "XXXXXXXX", "XXXXXXXX", "XXXXXXXX", "XXXXXXXX", "OOOOOOOO", "OOOOOOOO", "OOOOOOOO"});
    CSearch s(4);
    s.SetContext(CELL_BLACK, 60);
    // The colour passed in makes no difference here, only the one given to SetContext does. A line
    // can end after either side's move, and its disc count must mean the same in both cases.
    EXPECT_EQ(s.EvaluateDiscs(b, CELL_BLACK), 16);
    EXPECT_EQ(s.EvaluateDiscs(b, CELL_WHITE), 16);
    s.SetContext(CELL_WHITE, 60);
    EXPECT_EQ(s.EvaluateDiscs(b, CELL_BLACK), -16);
    EXPECT_EQ(s.EvaluateDiscs(b, CELL_WHITE), -16);
}

TEST(Search, LevelIsClampedAndCutToTheRestOfTheGame)
{
    EXPECT_EQ(CSearch(50).GetDepth(), 9);
    EXPECT_EQ(CSearch(-3).GetDepth(), 0);
    EXPECT_EQ(CSearch(0x105).GetDepth(), 9) << "not the low byte of an out-of-range value";

    struct Case {
        int level, moveCount, depth;
        bool exact;
    };
    // There are 60 - moveCount empty squares. A level that reaches that number is cut to one less,
    // because the candidate move fills a square before the depth starts counting: with 57 moves
    // made, 3 squares remain and level 3 becomes depth 2.
    const Case cases[] = {
        {9, 50, 9, false}, // 10 empty squares: unchanged
        {9, 51, 8, true},  // 9 empty squares: cut, and count discs
        {3, 56, 3, false}, {3, 57, 2, true}, {0, 59, 0, false},
        {1, 59, 0, true},  {5, 70, 0, true}, // a count past the end never leaves a negative depth
        {4, -3, 4, false},
    };
    for (const Case& c : cases) {
        CSearch s(c.level);
        s.CutDepth(c.moveCount);
        EXPECT_EQ(s.GetDepth(), c.depth) << c.level << "/" << c.moveCount;
        EXPECT_EQ(s.IsExactEndgame(), c.exact) << c.level << "/" << c.moveCount;
    }

    // An undo brings the count back, but not the depth or the evaluation.
    CSearch s(9);
    // Seven empty squares cut level 9 to 6. The later count of 40 would allow 9 again but leaves
    // both values alone, and 55, with five empty squares, cuts further to 4.
    s.CutDepth(53);
    s.CutDepth(40);
    EXPECT_EQ(s.GetDepth(), 6);
    EXPECT_TRUE(s.IsExactEndgame());
    s.CutDepth(55);
    EXPECT_EQ(s.GetDepth(), 4);
}

TEST(Search, NearTheEndTheScoreIsTheDiscCount)
{
    // One empty square; White's only move turns the long diagonal: White ends with 8 discs.
    CBoard b =
        Picture({"OXXXXXXX", "XXXXXXXX", "XXXXXXXX", "XXXXXXXX", "XXXXXXXX", "XXXXXXXX", "XXXXXXXX", "XXXXXXX."});
    // 63 discs make the move count 59, so level 1 is cut to depth 0 and the leaf counts discs: 8 -
    // 56 = -48.
    const SearchResult r = SearchPosition(b, CELL_WHITE, MoveCountOf(b), 1, kNoStop);
    ASSERT_FALSE(r.pass);
    EXPECT_EQ(Name(r.move), "H8");
    EXPECT_EQ(r.score, 8 - 56);
    EXPECT_EQ(r.nodes, 1u);
}

TEST(Search, LevelZeroBreaksTiesByMoveOrder)
{
    // The four opening moves score the same; D3 comes first in the move order.
    const SearchResult r = SearchPosition(CBoard(), CELL_BLACK, 0, 0, kNoStop);
    ASSERT_FALSE(r.pass);
    EXPECT_EQ(Name(r.move), "D3");
    EXPECT_EQ(r.score, 0);
    // At depth 0 each candidate is one node. All four score 0, and only a strictly higher score
    // replaces the best so far, so the earliest in the order stays.
    EXPECT_EQ(r.nodes, 4u);

    // And a strictly better later square still wins: the corner here.
    const CBoard b =
        Picture({".OX.....", "........", "........", "...XO...", "...OX...", "........", "........", "........"});
    const SearchResult c = SearchPosition(b, CELL_BLACK, MoveCountOf(b), 0, kNoStop);
    EXPECT_EQ(Name(c.move), "A1");
}

TEST(Search, OnlyCentreMovesMeansAPass)
{
    // Black's only legal move is D4, which is never a candidate.
    const CBoard b =
        Picture({"........", "........", "........", "........", "...O....", "...X....", "........", "........"});
    // These two checks show that Black does have a move, so the pass below comes from the
    // candidate list and not from a blocked position.
    ASSERT_TRUE(b.IsLegalMove(Sq("D4"), CELL_BLACK));
    ASSERT_EQ(b.CountMoves(CELL_BLACK), 1);
    for (const int level : {0, 3}) {
        const SearchResult r = SearchPosition(b, CELL_BLACK, MoveCountOf(b), level, kNoStop);
        EXPECT_TRUE(r.pass) << level;
        EXPECT_FALSE(r.stopped);
        EXPECT_EQ(r.nodes, 0u);
    }
}

TEST(Search, WipingOutTheOpponentIsTaken)
{
    const CBoard b =
        Picture({".OX.....", "........", "........", "........", "........", "........", "........", "....X..."});
    // Once A1 is played White has no disc and no reply, so the line ends there although level 3
    // would allow more plies.
    const SearchResult r = SearchPosition(b, CELL_BLACK, MoveCountOf(b), 3, kNoStop);
    ASSERT_FALSE(r.pass);
    EXPECT_EQ(Name(r.move), "A1");
    EXPECT_EQ(r.score, INT_MAX);
}

TEST(Search, AStopSetBeforehandReportsNothing)
{
    const std::atomic<bool> stop{true};
    const SearchResult r = SearchPosition(CBoard(), CELL_BLACK, 0, 5, stop);
    EXPECT_TRUE(r.stopped);
    // A stopped search also sets pass, so the stopped flag has to be looked at first; pass alone
    // would read as having no move.
    EXPECT_TRUE(r.pass);
    EXPECT_EQ(r.nodes, 1u) << "the flag is seen at the first node";
}

TEST(Search, AlphaBetaAgreesWithPlainMinimax)
{
    // Positions from deterministic pseudo-random games, plus hand-made ones with passes.
    std::vector<std::pair<CBoard, int>> positions;
    // The standard fixes this generator's output for a given seed, and the plain remainder below
    // avoids the library distributions, whose results may differ between implementations. The same
    // games therefore come up everywhere.
    std::mt19937 rng(20240611u);
    for (const int plies : {0, 3, 8, 15, 24, 33, 42, 50, 55, 57}) {
        CBoard b;
        int colour = CELL_BLACK;
        for (int i = 0; i < plies; ++i) {
            std::vector<CCoordinates> legal;
            for (int x = 1; x <= 8; ++x)
                for (int y = 1; y <= 8; ++y)
                    if (b.IsLegalMove(CCoordinates(x, y), colour))
                        legal.emplace_back(x, y);
            // A pass uses up one of the plies, so a position may hold fewer discs than its ply
            // count suggests. This is why the move count is later taken from the board.
            if (legal.empty()) {
                colour = 3 - colour;
                continue;
            }
            b = Play(b, legal[rng() % legal.size()], colour);
            colour = 3 - colour;
        }
        positions.emplace_back(b, colour);
    }
    // After A1 White cannot reply although Black could go on at H8: the line ends there.
    positions.emplace_back(
        Picture({".OX....X", ".......X", ".......X", ".......X", ".......X", ".......X", ".......O", "........"}),
        CELL_BLACK);

    for (std::size_t i = 0; i < positions.size(); ++i) {
        const auto& [board, colour] = positions[i];
        const int n = MoveCountOf(board);
        // The reference prunes nothing, so high levels are tried only when at most ten squares are
        // empty. Those late positions also cover the switch to counting discs.
        const int maxLevel = n >= 50 ? 9 : 3;
        for (int level = 0; level <= maxLevel; ++level) {
            CSearch s(level);
            const SearchResult r = s.Search(board, colour, n, kNoStop);

            // Minimax reads the depth, colour and leaf scoring from this object, so both calls
            // must come before it. It is new for each level because a cut depth never grows back.
            CSearch ref(level);
            ref.CutDepth(n);
            ref.SetContext(colour, n);
            bool found = false;
            int best = 0;
            CCoordinates bestMove;
            for (const CCoordinates c : CSearch::moveOrder) {
                if (!board.IsLegalMove(c, colour))
                    continue;
                const int v = Minimax(ref, Play(board, c, colour), colour, 0);
                // The found flag lets a first candidate with a negative score beat the initial 0.
                // Ties keep the earlier square, so the pruned search must also not let a later
                // move with an equal score take over.
                if (!found || v > best) {
                    found = true;
                    best = v;
                    bestMove = c;
                }
            }
            ASSERT_EQ(r.pass, !found) << "position " << i << " level " << level;
            if (found) {
                EXPECT_EQ(Name(r.move), Name(bestMove)) << "position " << i << " level " << level;
                EXPECT_EQ(r.score, best) << "position " << i << " level " << level;
            }
        }
    }
}
