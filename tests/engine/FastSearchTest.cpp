// The fast search against the plain one, which is the oracle: the same move, the same score,
// the same nodes and the same value at every leaf, for every kernel this machine runs.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <climits>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/BitBoard.h"
#include "engine/FastSearch.h"
#include "engine/Search.h"
#include "support/BoardPictures.h"

namespace {

const std::atomic<bool> kNoStop{false};

std::vector<const FastKernel*> Kernels()
{
    std::vector<const FastKernel*> k{&GenericFastKernel()};
    if (Avx2FastKernel() != nullptr)
        k.push_back(Avx2FastKernel());
    return k;
}

struct Position {
    std::string name;
    CBoard board;
    int colour;
    int moveCount;
    int maxLevel; // the deepest level the plain search answers quickly here
};

// A random game from board, stopped after plies moves (or at its end).
Position Played(const std::string& name, std::mt19937& rng, CBoard b, int plies, int maxLevel)
{
    int colour = CELL_BLACK;
    for (int ply = 0; ply < plies && PlayRandomPly(b, colour, rng); ++ply) {}
    return Position{name, b, colour, MoveCountOf(b), maxLevel};
}

// Random games until one reaches a position with the wanted number of empty squares.
Position WithEmpties(const std::string& name, unsigned seed, int empties, int maxLevel)
{
    std::mt19937 rng(seed);
    for (;;) {
        Position p = Played(name, rng, CBoard(), 60 - empties, maxLevel);
        if (p.moveCount == 60 - empties && p.board.CountMoves(p.colour) > 0)
            return p;
    }
}

// The table: openings, middle games, end games around the switch to counting discs, lines
// with passes, and layouts holding cells no game produces (marks, turning discs, a border value
// inside the field, bytes out of range), some of them in corners.
std::vector<Position> Table()
{
    std::vector<Position> t;
    std::mt19937 rng(2024);
    t.push_back({"start", CBoard(), CELL_BLACK, 0, 7});
    CBoard inverse;
    inverse.SetInitial(1);
    t.push_back({"inverse start, White", inverse, CELL_WHITE, 0, 7});
    t.push_back(Played("opening", rng, CBoard(), 6, 6));
    t.push_back(Played("early middle game", rng, CBoard(), 16, 5));
    t.push_back(Played("middle game", rng, CBoard(), 26, 5));
    t.push_back(Played("late middle game", rng, CBoard(), 38, 5));
    t.push_back(WithEmpties("12 empty", 7, 12, 7));
    t.push_back(WithEmpties("10 empty", 8, 10, 9));
    t.push_back(WithEmpties("9 empty", 9, 9, 9));
    t.push_back(WithEmpties("5 empty", 10, 5, 9));

    // Wipe-outs: both of Black's moves take White's only disc, so they score INT_MAX and the
    // first in the order wins; after either, White has no disc left.
    CBoard wipe;
    wipe.SetInitial(-1);
    wipe.SetCell(CCoordinates(1, 1), CELL_BLACK);
    wipe.SetCell(CCoordinates(2, 1), CELL_BLACK);
    wipe.SetCell(CCoordinates(2, 2), CELL_WHITE);
    t.push_back({"wipe-out", wipe, CELL_BLACK, MoveCountOf(wipe), 9});
    CBoard wiped = wipe;
    wiped.SetCell(CCoordinates(2, 2), CELL_BLACK);
    wiped.SetCell(CCoordinates(3, 3), CELL_BLACK);
    t.push_back({"wiped out", wiped, CELL_WHITE, MoveCountOf(wiped), 9});

    // Passes inside the tree: a crowded corner game where one side soon runs out of moves.
    CBoard passes;
    passes.SetInitial(-1);
    const char* rows[8] = {"XXXXXXXX", "XOOOOOOX", "XOXXXXOX", "XOX..XOX",
                           "XOX..XOX", "XOXXXXOX", "XOOOOO.X", "XXXXXX.."};
    for (int y = 1; y <= 8; ++y)
        for (int x = 1; x <= 8; ++x) {
            const char c = rows[y - 1][x - 1];
            passes.SetCell(CCoordinates(x, y), c == 'X' ? CELL_BLACK : c == 'O' ? CELL_WHITE : CELL_EMPTY);
        }
    t.push_back({"passes", passes, CELL_WHITE, MoveCountOf(passes), 9});

    // Odd cells, on random squares and on corners.
    const int odd[] = {CELL_BLACK_TURNING, CELL_WHITE_TURNING, CELL_AVAILABLE, CELL_BORDER, 7, -1, 100, -128};
    for (int k = 0; k < 4; ++k) {
        Position p = Played("odd cells " + std::to_string(k), rng, CBoard(), 10 + 8 * k, 5);
        std::uniform_int_distribution<int> sq(1, 8), val(0, 7);
        for (int n = 0; n < 6; ++n) {
            const CCoordinates c(sq(rng), sq(rng));
            if (p.board.GetCell(c) == CELL_EMPTY)
                p.board.SetCell(c, odd[val(rng)]);
        }
        // A corner that holds no disc but is not empty still lifts its neighbours' weights.
        p.board.SetCell(CCoordinates(k % 2 ? 8 : 1, k < 2 ? 1 : 8), odd[(2 * k + 1) % 8]);
        t.push_back(p);
    }
    // Black's only legal move is on a centre square, which is no candidate: the computer passes.
    CBoard centre;
    centre.SetInitial(-1);
    centre.SetCell(CCoordinates(5, 5), CELL_WHITE);
    centre.SetCell(CCoordinates(6, 6), CELL_BLACK);
    t.push_back({"centre only", centre, CELL_BLACK, MoveCountOf(centre), 9});
    // A move count past the end and one below zero, as layouts with odd disc counts give.
    Position full = WithEmpties("count past the end", 11, 3, 9);
    full.moveCount = 70;
    t.push_back(full);
    Position negative = Played("negative count", rng, CBoard(), 12, 4);
    negative.moveCount = -3;
    t.push_back(negative);
    return t;
}

const Position& Find(const std::vector<Position>& table, const std::string& name)
{
    for (const Position& p : table)
        if (p.name == name)
            return p;
    throw std::runtime_error("no position " + name);
}

// Whether some line within plies moves reaches a player with no candidate move.
bool PassWithin(const CBoard& board, int colour, int plies)
{
    bool any = false;
    for (CCoordinates c : CSearch::moveOrder) {
        if (!board.IsLegalMove(c, colour))
            continue;
        any = true;
        if (plies > 1) {
            CBoard next = board;
            next.SetCell(c, colour);
            next.Flip(c, colour, FLIP_APPLY);
            if (PassWithin(next, 3 - colour, plies - 1))
                return true;
        }
    }
    return !any;
}

// Rebuilds the CBoard of a leaf: the root's odd cells stay where they were, since the search
// only ever writes discs on empty squares.
CBoard LeafBoard(const CBoard& root, std::uint64_t black, std::uint64_t white, std::uint64_t empty)
{
    CBoard b = root;
    for (int i = 0; i < 64; ++i) {
        const std::uint64_t bit = std::uint64_t(1) << i;
        const CCoordinates c = CBitBoard::Square(i);
        if (black & bit)
            b.SetCell(c, CELL_BLACK);
        else if (white & bit)
            b.SetCell(c, CELL_WHITE);
        else if (empty & bit)
            b.SetCell(c, CELL_EMPTY);
    }
    return b;
}

// Checks every leaf the fast search scores against the plain evaluation of the same board.
struct LeafChecker {
    const CBoard* root;
    const CSearch* oracle;
    std::uint64_t leaves = 0;
    std::uint64_t mismatches = 0;
    std::string first;

    static void Hook(void* data, std::uint64_t black, std::uint64_t white, std::uint64_t empty, int side, int value)
    {
        auto* self = static_cast<LeafChecker*>(data);
        ++self->leaves;
        const CBoard leaf = LeafBoard(*self->root, black, white, empty);
        // Every leaf is a position on which side has just placed a disc.
        const int expected = self->oracle->EvaluateLeaf(leaf, side);
        if (expected != value && self->mismatches++ == 0)
            self->first = "side " + std::to_string(side) + ": fast " + std::to_string(value) + ", plain " +
                          std::to_string(expected);
    }
};

} // namespace

TEST(FastSearch, TriesTheCandidatesInThePlainOrder)
{
    for (const FastKernel* k : Kernels()) {
        int out[64];
        ASSERT_EQ(k->orderMoves(~std::uint64_t(0), out), CSearch::CandidateCount) << k->name;
        for (int i = 0; i < CSearch::CandidateCount; ++i)
            EXPECT_EQ(Name(CBitBoard::Square(out[i])), Name(CSearch::moveOrder[i])) << k->name << " place " << i;
        // A subset keeps the order; the centre never comes out.
        const std::uint64_t some = 0x8142241818244281ULL;
        const int n = k->orderMoves(some, out);
        std::vector<std::string> got, want;
        for (int i = 0; i < n; ++i)
            got.push_back(Name(CBitBoard::Square(out[i])));
        for (CCoordinates c : CSearch::moveOrder)
            if ((some >> CBitBoard::Index(c)) & 1)
                want.push_back(Name(c));
        EXPECT_EQ(got, want) << k->name;
    }
}

TEST(FastSearch, KernelRulesMatchTheBoard)
{
    // Perft through each kernel's own move generator and flips, from the start and a layout.
    CBoard start;
    const std::vector<Position> table = Table();
    const Position& odd = Find(table, "odd cells 1");
    const CBitBoard s = CBitBoard::FromBoard(start);
    const CBitBoard o = CBitBoard::FromBoard(odd.board);
    for (const FastKernel* k : Kernels()) {
        EXPECT_EQ(k->perft(s.black, s.white, s.empty, 7), 55092u) << k->name;
        EXPECT_EQ(k->perft(o.Discs(odd.colour), o.Discs(3 - odd.colour), o.empty, 4), o.Perft(odd.colour, 4))
            << k->name;
    }
}

TEST(FastSearch, EvaluatesLikeThePlainEvaluation)
{
    std::mt19937 rng(99);
    const int counts[] = {0, 1, 5, 19, 20, 21, 40, 51, 55, 56, 60, -3, 75};
    const std::vector<Position> table = Table();
    int checked = 0;
    for (const FastKernel* k : Kernels())
        for (const Position& p : table)
            for (int n : counts)
                for (bool exact : {false, true}) {
                    CSearch plain(9);
                    CFastSearch fast(9);
                    fast.SetKernel(*k);
                    if (exact) {
                        plain.CutDepth(59);
                        fast.CutDepth(59);
                    }
                    plain.SetContext(p.colour, n);
                    fast.SetContext(p.colour, n);
                    ASSERT_EQ(fast.IsExactEndgame(), exact);
                    for (int side : {CELL_BLACK, CELL_WHITE}) {
                        const std::string where = std::string(k->name) + " " + p.name + " n=" + std::to_string(n) +
                                                  " side " + std::to_string(side) + (exact ? " exact" : "");
                        EXPECT_EQ(fast.EvaluateLeaf(p.board, side), plain.EvaluateLeaf(p.board, side)) << where;
                        EXPECT_EQ(fast.Evaluate(p.board, side), plain.Evaluate(p.board, side)) << where;
                        EXPECT_EQ(fast.EvaluateDiscs(p.board, side), plain.EvaluateDiscs(p.board, side)) << where;
                        ++checked;
                    }
                }
    EXPECT_GT(checked, 500);
}

TEST(FastSearch, SameMoveScoreNodesAndLeavesAsThePlainSearch)
{
    const std::vector<Position> table = Table();
    for (const Position& p : table)
        for (int level = 0; level <= p.maxLevel; ++level) {
            CSearch plain(level);
            const SearchResult want = plain.Search(p.board, p.colour, p.moveCount, kNoStop);
            ASSERT_FALSE(want.stopped);
            // The plain search's state after the request is what the leaves were scored with.
            CSearch oracle(level);
            oracle.CutDepth(p.moveCount);
            oracle.SetContext(p.colour, p.moveCount);
            for (const FastKernel* k : Kernels()) {
                const std::string where = p.name + " level " + std::to_string(level) + " " + k->name;
                CFastSearch fast(level);
                fast.SetKernel(*k);
                LeafChecker checker{&p.board, &oracle, 0, 0, {}};
                fast.SetLeafHook(&LeafChecker::Hook, &checker);
                const SearchResult got = fast.Search(p.board, p.colour, p.moveCount, kNoStop);
                ASSERT_FALSE(got.stopped) << where;
                EXPECT_EQ(got.pass, want.pass) << where;
                if (!want.pass) {
                    EXPECT_EQ(Name(got.move), Name(want.move)) << where;
                    EXPECT_EQ(got.score, want.score) << where;
                }
                EXPECT_EQ(got.nodes, want.nodes) << where;
                EXPECT_EQ(fast.GetDepth(), plain.GetDepth()) << where;
                EXPECT_EQ(fast.IsExactEndgame(), plain.IsExactEndgame()) << where;
                EXPECT_EQ(checker.mismatches, 0u) << where << ": " << checker.first;
                if (!want.pass) {
                    EXPECT_GT(checker.leaves, 0u) << where;
                }
            }
        }
}

TEST(FastSearch, AlphaBetaMatchesForAnyWindow)
{
    // Fail-hard returns depend on the window; below the root the two must agree on all of them.
    const std::vector<Position> table = Table();
    std::mt19937 rng(5);
    int compared = 0;
    for (const Position& p : table) {
        for (int side : {CELL_BLACK, CELL_WHITE}) {
            std::vector<CCoordinates> moves;
            for (CCoordinates c : CSearch::moveOrder)
                if (p.board.IsLegalMove(c, side))
                    moves.push_back(c);
            if (moves.empty())
                continue;
            const CCoordinates move = moves[rng() % moves.size()];
            for (int level : {1, 3}) {
                CSearch plain(level);
                plain.CutDepth(p.moveCount);
                plain.SetContext(p.colour, p.moveCount);
                const int exact = plain.AlphaBeta(p.board, side, move, 0, INT_MIN, INT_MAX);
                if (exact == INT_MAX || exact == -INT_MAX)
                    continue; // the windows around it would overflow; the table covers it
                const int windows[][2] = {{INT_MIN, INT_MAX},       {exact - 1, exact + 1}, {exact, exact + 5},
                                          {exact - 5, exact},       {exact + 1, INT_MAX},   {INT_MIN, exact - 1},
                                          {exact - 40, exact + 40}, {exact, exact}};
                for (const FastKernel* k : Kernels()) {
                    CFastSearch fast(level);
                    fast.SetKernel(*k);
                    fast.CutDepth(p.moveCount);
                    fast.SetContext(p.colour, p.moveCount);
                    for (const auto& w : windows)
                        for (short ply : {short(0), short(1)}) {
                            EXPECT_EQ(fast.AlphaBeta(p.board, side, move, ply, w[0], w[1]),
                                      plain.AlphaBeta(p.board, side, move, ply, w[0], w[1]))
                                << p.name << " " << k->name << " move " << Name(move) << " window " << w[0] << ".."
                                << w[1] << " ply " << ply;
                            ++compared;
                        }
                }
            }
        }
    }
    EXPECT_GT(compared, 300);
}

TEST(FastSearch, DepthCutAndSwitchStickForTheGame)
{
    // One object per game: after the request with 9 empty squares the depth stays cut and the
    // disc count stays the evaluation, also when an undo brings the count back.
    const Position p = WithEmpties("9 empty", 9, 9, 9);
    CFastSearch fast(9);
    CSearch plain(9);
    const SearchResult a = fast.Search(p.board, p.colour, p.moveCount, kNoStop);
    const SearchResult b = plain.Search(p.board, p.colour, p.moveCount, kNoStop);
    EXPECT_EQ(fast.GetDepth(), 8);
    EXPECT_TRUE(fast.IsExactEndgame());
    EXPECT_EQ(a.score, b.score);
    const Position earlier = WithEmpties("14 empty", 3, 14, 9);
    const SearchResult c = fast.Search(earlier.board, earlier.colour, earlier.moveCount, kNoStop);
    const SearchResult d = plain.Search(earlier.board, earlier.colour, earlier.moveCount, kNoStop);
    EXPECT_EQ(fast.GetDepth(), 8);
    EXPECT_TRUE(fast.IsExactEndgame());
    EXPECT_EQ(Name(c.move), Name(d.move));
    EXPECT_EQ(c.score, d.score);
    EXPECT_EQ(c.nodes, d.nodes);
}

// The search that may reorder and share, with threads threads (1: reordering alone).
SearchResult FreeSearch(const Position& p, int level, int threads, const std::atomic<bool>& stop = kNoStop)
{
    CFastSearch s(level);
    s.SetThreads(threads);
    s.SetFreeOrder(true);
    return s.Search(p.board, p.colour, p.moveCount, stop);
}

TEST(FastSearch, ParallelAndReorderedSearchesGiveTheSameMoveAndScore)
{
    std::vector<Position> table = Table();
    // More middle games, where the threads share the most.
    std::mt19937 rng(31);
    for (int k = 0; k < 12; ++k)
        table.push_back(Played("random " + std::to_string(k), rng, CBoard(), 8 + 3 * k, 6));
    for (const Position& p : table) {
        std::vector<int> levels = {1, 4, 6, 7};
        if (p.name == "opening" || p.name == "middle game" || p.name == "12 empty" || p.name == "random 5")
            levels.push_back(9);
        for (int level : levels) {
            const SearchResult want = FastSearchPosition(p.board, p.colour, p.moveCount, level, kNoStop, 1);
            for (int threads : {1, 2, 3, 8}) {
                const std::string where =
                    p.name + " level " + std::to_string(level) + " threads " + std::to_string(threads);
                const SearchResult got = FreeSearch(p, level, threads);
                ASSERT_FALSE(got.stopped) << where;
                EXPECT_EQ(got.pass, want.pass) << where;
                EXPECT_EQ(Name(got.move), Name(want.move)) << where;
                EXPECT_EQ(got.score, want.score) << where;
            }
        }
    }
}

TEST(FastSearch, TiesGoToTheFirstCandidateAlsoInParallel)
{
    // The start is symmetric: all four replies score the same, so the first in the order
    // (D3, before C4, F5 and E6) must be chosen however the threads finish.
    const Position start{"start", CBoard(), CELL_BLACK, 0, 9};
    for (int threads : {1, 2, 4})
        for (int level : {0, 2, 5, 7}) {
            const SearchResult r = FreeSearch(start, level, threads);
            const SearchResult one = FastSearchPosition(start.board, CELL_BLACK, 0, level, kNoStop, 1);
            EXPECT_EQ(Name(r.move), "D3") << "threads " << threads << " level " << level;
            EXPECT_EQ(Name(one.move), "D3") << "level " << level;
            EXPECT_EQ(r.score, one.score) << "threads " << threads << " level " << level;
        }
}

TEST(FastSearch, TheTableHoldsWhatItClaims)
{
    // Guards the differential test against a table that no longer reaches the cases it names.
    const std::vector<Position> table = Table();
    EXPECT_TRUE(PassWithin(Find(table, "passes").board, CELL_WHITE, 3));
    EXPECT_TRUE(PassWithin(Find(table, "5 empty").board, Find(table, "5 empty").colour, 5));
    const Position& centre = Find(table, "centre only");
    EXPECT_EQ(centre.board.CountMoves(CELL_BLACK), 1);
    EXPECT_TRUE(SearchPosition(centre.board, CELL_BLACK, centre.moveCount, 3, kNoStop).pass);
    const Position& wipe = Find(table, "wipe-out");
    const SearchResult w = SearchPosition(wipe.board, CELL_BLACK, wipe.moveCount, 2, kNoStop);
    EXPECT_EQ(w.score, INT_MAX);
    EXPECT_EQ(Name(w.move), "B3");
    EXPECT_EQ(Find(table, "12 empty").moveCount, 48);
    EXPECT_EQ(Find(table, "9 empty").moveCount, 51);
    int odd = 0;
    for (const Position& p : table)
        for (int x = 1; x <= 8; ++x)
            for (int y = 1; y <= 8; ++y) {
                const int v = p.board.GetCell(CCoordinates(x, y));
                odd += v != CELL_EMPTY && v != CELL_BLACK && v != CELL_WHITE;
            }
    EXPECT_GE(odd, 16);
}

TEST(FastSearch, StopEndsEveryThreadAndReportsNothing)
{
    const std::vector<Position> table = Table();
    const Position& p = Find(table, "early middle game");
    std::atomic<bool> stop{true};
    for (int threads : {1, 4}) {
        const SearchResult r = FreeSearch(p, 9, threads, stop);
        EXPECT_TRUE(r.stopped) << threads;
        EXPECT_LE(r.nodes, 1u) << threads;
    }

    // Raised at the 1000th leaf: the very next node sees it and the search unwinds.
    struct Stopper {
        std::atomic<bool> flag{false};
        std::uint64_t leaves = 0;
        static void Hook(void* data, std::uint64_t, std::uint64_t, std::uint64_t, int, int)
        {
            auto* self = static_cast<Stopper*>(data);
            if (++self->leaves == 1000)
                self->flag = true;
        }
    } stopper;
    CFastSearch fast(9);
    fast.SetLeafHook(&Stopper::Hook, &stopper);
    const SearchResult r = fast.Search(p.board, p.colour, p.moveCount, stopper.flag);
    EXPECT_TRUE(r.stopped);
    EXPECT_EQ(stopper.leaves, 1000u);

    // Raised from another thread while several threads search: the call returns (every thread
    // has ended) and either reports the stop or, had it finished first, the true answer.
    const SearchResult full = FastSearchPosition(p.board, p.colour, p.moveCount, 7, kNoStop, 1);
    for (int delayMs : {0, 2, 10}) {
        std::atomic<bool> later{false};
        std::thread raiser([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
            later = true;
        });
        const SearchResult got = FreeSearch(p, 7, 4, later);
        raiser.join();
        if (!got.stopped) {
            EXPECT_EQ(Name(got.move), Name(full.move)) << delayMs;
            EXPECT_EQ(got.score, full.score) << delayMs;
        }
    }
}
