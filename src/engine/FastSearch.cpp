/*
 * Searches for a move by converting the CBoard to bit sets and calling a kernel through its
 * function pointers, while a CSearch object keeps the depth, the colour and the endgame switch.
 * Search fixes depth and factors first, lists the root moves in the static order, then either
 * hands them to CParallelSearch or tries them one by one on the calling thread. The kernel sees
 * these settings only through a FastSearchContext, a copy made by MakeContext, so later changes to
 * the plan do not reach a search under way.
 */
#include "engine/FastSearch.h"

#include <algorithm>
#include <climits>
#include <thread>

#include "engine/ParallelSearch.h"

namespace {

// The kernel needs a valid pointer for both flags; this one serves where nothing can stop or
// cancel the search.
const std::atomic<bool> kNeverStop{false};

} // namespace

CFastSearch::CFastSearch(int level) : plan(level), kernel(&BestFastKernel()) {}

// Defined here, like the moves below, because the header only declares CParallelSearch and
// unique_ptr needs the complete type to delete it.
CFastSearch::~CFastSearch() = default;
CFastSearch::CFastSearch(CFastSearch&&) noexcept = default;
CFastSearch& CFastSearch::operator=(CFastSearch&&) noexcept = default;

int CFastSearch::HardwareThreads()
{
    // hardware_concurrency may return 0 when the number is unknown; that counts as one thread.
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

int CFastSearch::DefaultThreads()
{
    return std::min(HardwareThreads(), 4);
}

void CFastSearch::SetThreads(int n, int fromDepth)
{
    // An existing pool is left alone here; the next Search that needs one sees the changed number
    // and replaces it.
    threads = n <= 0 ? HardwareThreads() : n;
    parallelFromDepth = fromDepth;
}

void CFastSearch::SetLeafHook(FastLeafHook hook, void* data)
{
    leafHook = hook;
    leafHookData = data;
}

void CFastSearch::SetContext(int colour, int moveCount)
{
    plan.SetContext(colour, moveCount);
    factors = CSearch::FactorsFor(moveCount);
}

FastSearchContext CFastSearch::MakeContext(const std::atomic<bool>& stop) const
{
    FastSearchContext c{};
    c.colour = plan.GetColour();
    c.depth = plan.GetDepth();
    c.exactEndgame = plan.IsExactEndgame();
    c.mobilityFactor = factors.mobility;
    c.frontierFactor = factors.frontier;
    c.squareFactor = factors.square;
    c.stop = &stop;
    c.cancel = &kNeverStop;
    c.stopped = false;
    c.nodes = 0;
    c.leafHook = leafHook;
    c.leafHookData = leafHookData;
    return c;
}

int CFastSearch::AlphaBeta(const CBoard& board, int side, CCoordinates move, short ply, int alpha, int beta)
{
    const CBitBoard b = CBitBoard::FromBoard(board);
    FastSearchContext c = MakeContext(kNeverStop);
    return kernel->alphaBeta(c, b.black, b.white, b.empty, side, CBitBoard::Index(move), ply, alpha, beta);
}

int CFastSearch::EvaluateAs(const CBoard& board, int side, bool exact) const
{
    const CBitBoard b = CBitBoard::FromBoard(board);
    FastSearchContext c = MakeContext(kNeverStop);
    // Changes this call's copy only; the plan's own switch stays as it was.
    c.exactEndgame = exact;
    return kernel->evaluate(c, b.black, b.white, b.empty, side);
}

int CFastSearch::EvaluateLeaf(const CBoard& board, int side) const
{
    return EvaluateAs(board, side, plan.IsExactEndgame());
}

int CFastSearch::Evaluate(const CBoard& board, int side) const
{
    return EvaluateAs(board, side, false);
}

int CFastSearch::EvaluateDiscs(const CBoard& board, int side) const
{
    return EvaluateAs(board, side, true);
}

SearchResult CFastSearch::Search(const CBoard& board, int colour, int moveCount, const std::atomic<bool>& stop)
{
    SearchResult result;
    if (colour != CELL_BLACK && colour != CELL_WHITE)
        return result; // nobody to search for: a pass, as in CSearch

    // Must come before MakeContext copies the depth and before the depth is compared with
    // parallelFromDepth.
    CutDepth(moveCount);
    SetContext(colour, moveCount);

    const CBitBoard root = CBitBoard::FromBoard(board);
    int candidates[64];
    const int count = kernel->orderMoves(root.Moves(colour), candidates);

    // An empty list must not reach Run, which would index the candidates with rank -1. A leaf hook
    // forces the plain loop, so its calls come from one thread in the static order.
    if ((threads > 1 || freeOrder) && count > 0 && plan.GetDepth() >= parallelFromDepth && leafHook == nullptr) {
        if (!pool || poolThreads != threads) {
            pool = std::make_unique<CParallelSearch>(threads);
            poolThreads = threads;
        }
        return pool->Run(*kernel, MakeContext(stop), root, candidates, count);
    }

    FastSearchContext c = MakeContext(stop);
    int best = INT_MIN;
    int bestSquare = -1;
    for (int i = 0; i < count; ++i) {
        // The window (best, +inf): a tie keeps the square that came first.
        const int v = kernel->alphaBeta(c, root.black, root.white, root.empty, colour, candidates[i], 0, best, INT_MAX);
        // A stopped call's value is void, so it must not be compared with best.
        if (c.stopped)
            break;
        // With true scores 5, 5 and 7, the second move cannot exceed the bound 5 and is passed
        // over, and the third replaces the first.
        if (v > best) {
            best = v;
            bestSquare = candidates[i];
        }
    }
    result.nodes = c.nodes;
    // The nodes are still reported, but the best move so far is dropped because later candidates
    // were not tried.
    if (c.stopped) {
        result.stopped = true;
        return result;
    }
    // Without candidates bestSquare is still -1 and the result keeps its defaults.
    if (bestSquare >= 0) {
        result.move = CBitBoard::Square(bestSquare);
        result.pass = false;
        result.score = best;
    }
    return result;
}

SearchResult FastSearchPosition(const CBoard& board, int colour, int moveCount, int level,
                                const std::atomic<bool>& stop, int threads)
{
    // A fresh object, so no depth cut from an earlier request carries over.
    CFastSearch search(level);
    search.SetThreads(threads);
    return search.Search(board, colour, moveCount, stop);
}
