#include "engine/FastSearch.h"

#include <algorithm>
#include <climits>
#include <mutex>
#include <thread>
#include <vector>

namespace {

const std::atomic<bool> kNeverStop{false};

} // namespace

CFastSearch::CFastSearch(int level) : plan(level), kernel(&BestFastKernel()) {}

int CFastSearch::HardwareThreads()
{
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

void CFastSearch::SetThreads(int n, int fromDepth)
{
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

    CutDepth(moveCount);
    SetContext(colour, moveCount);

    const CBitBoard root = CBitBoard::FromBoard(board);
    int candidates[64];
    const int count = kernel->orderMoves(root.Moves(colour), candidates);

    const int threadCount = std::min(threads, count - 1);
    if (threadCount > 1 && plan.GetDepth() >= parallelFromDepth && leafHook == nullptr)
        return SearchInParallel(root, candidates, count, stop, threadCount);

    FastSearchContext c = MakeContext(stop);
    int best = INT_MIN;
    int bestSquare = -1;
    for (int i = 0; i < count; ++i) {
        // The window (best, +inf): a tie keeps the square that came first.
        const int v = kernel->alphaBeta(c, root.black, root.white, root.empty, colour, candidates[i], 0, best, INT_MAX);
        if (c.stopped)
            break;
        if (v > best) {
            best = v;
            bestSquare = candidates[i];
        }
    }
    result.nodes = c.nodes;
    if (c.stopped) {
        result.stopped = true;
        return result;
    }
    if (bestSquare >= 0) {
        result.move = CBitBoard::Square(bestSquare);
        result.pass = false;
        result.score = best;
    }
    return result;
}

// The first candidate is searched alone, with the full window, as the sequential search does.
// The others are then shared out among the threads, each with the window (bound, +inf), where
// the bound is the best exact value known when it starts: a candidate that can win returns its
// exact value, one that cannot returns at most the bound. A value found for a later candidate
// only bounds an earlier one one lower, so that an earlier candidate that ties it is still seen
// and, as in the sequential search, wins the tie.
SearchResult CFastSearch::SearchInParallel(const CBitBoard& root, const int* candidates, int count,
                                           const std::atomic<bool>& stop, int threadCount) const
{
    SearchResult result;
    const int colour = plan.GetColour();

    FastSearchContext first = MakeContext(stop);
    const int firstValue =
        kernel->alphaBeta(first, root.black, root.white, root.empty, colour, candidates[0], 0, INT_MIN, INT_MAX);
    std::uint64_t nodes = first.nodes;
    if (first.stopped) {
        result.nodes = nodes;
        result.stopped = true;
        return result;
    }

    struct Outcome {
        bool done = false;
        bool exact = false;
        int value = 0;
    };
    std::vector<Outcome> outcomes(static_cast<std::size_t>(count));
    std::mutex lock;
    std::atomic<int> next{1};
    bool stopped = false;

    auto boundFor = [&](int index) {
        int bound = firstValue;
        for (int j = 1; j < count; ++j) {
            const Outcome& o = outcomes[static_cast<std::size_t>(j)];
            if (o.done && o.exact)
                bound = std::max(bound, j < index ? o.value : o.value - 1);
        }
        return bound;
    };

    auto worker = [&] {
        FastSearchContext c = MakeContext(stop);
        for (;;) {
            const int i = next.fetch_add(1);
            if (i >= count)
                break;
            int bound;
            {
                std::lock_guard<std::mutex> guard(lock);
                bound = boundFor(i);
            }
            const int v = kernel->alphaBeta(c, root.black, root.white, root.empty, colour, candidates[i], 0, bound, INT_MAX);
            std::lock_guard<std::mutex> guard(lock);
            if (c.stopped) {
                stopped = true;
                break;
            }
            outcomes[static_cast<std::size_t>(i)] = Outcome{true, v > bound, v};
        }
        std::lock_guard<std::mutex> guard(lock);
        nodes += c.nodes;
    };

    std::vector<std::thread> helpers;
    helpers.reserve(static_cast<std::size_t>(threadCount - 1));
    for (int t = 1; t < threadCount; ++t)
        helpers.emplace_back(worker);
    worker();
    for (std::thread& h : helpers)
        h.join();

    result.nodes = nodes;
    if (stopped) {
        result.stopped = true;
        return result;
    }
    int best = firstValue;
    int bestSquare = candidates[0];
    for (int i = 1; i < count; ++i) {
        const Outcome& o = outcomes[static_cast<std::size_t>(i)];
        if (o.exact && o.value > best) {
            best = o.value;
            bestSquare = candidates[i];
        }
    }
    result.move = CBitBoard::Square(bestSquare);
    result.pass = false;
    result.score = best;
    return result;
}

SearchResult FastSearchPosition(const CBoard& board, int colour, int moveCount, int level,
                                const std::atomic<bool>& stop, int threads)
{
    CFastSearch search(level);
    search.SetThreads(threads);
    return search.Search(board, colour, moveCount, stop);
}
