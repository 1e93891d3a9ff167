#include "engine/ParallelSearch.h"

#include <algorithm>
#include <climits>
#include <system_error>

namespace {

const std::atomic<bool> kNotCancelled{false};

// Nodes with fewer plies below them run whole in the kernel on one thread: sharing them would
// cost more than it saves.
constexpr int kMinSharedPlies = 4;
// Nor is a node shared whose first child took fewer nodes than this: its other children are
// about as small, and handing one out costs tens of microseconds.
constexpr std::uint64_t kMinSharedNodes = 4000;
// Nodes with at least this many plies below them first try their children with a search this
// many plies shallower, and take them best first: the node's value does not depend on the
// order, and a good first child gives the others a narrow window from the start.
constexpr int kMinOrderedPlies = 6;
constexpr int kOrderingReduction = 4;
// The shallower searches are shared too when they go at least this many plies deep.
constexpr int kMinSharedProbePlies = 4;
// How long an idle thread watches for work before it sleeps, in pause instructions (a few
// tens of microseconds): waking a sleeping thread takes longer than most pieces of work.
constexpr int kSpinRounds = 4000;

inline void CpuPause()
{
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#endif
}

} // namespace

// A node whose children after the first are being shared out. It lives on the stack of the
// thread that reached it (its owner), which takes children too and, once none is left, waits
// (helping below it) until every thread has finished its child.
struct CParallelSearch::SplitPoint {
    SplitPoint* parent = nullptr; // the shared node this one lies under, if any
    CBitBoard after;              // the node's position, its move played
    int next = 0;                 // the side whose moves the children are
    int ply = 0;                  // the children's ply
    bool maximising = false;
    bool root = false;
    bool probe = false; // the children get shallower searches, for OrderChildren
    int probeDepth = 0;
    int children[64] = {};
    int rank[64] = {}; // the root's candidates: place in the move order, which breaks ties
    int count = 0;
    // Set when the node is cut off or lies under one that is: its children's values are void.
    std::atomic<bool> cancel{false};

    // Guarded by CParallelSearch::lock.
    int nextChild = 0;
    int busy = 0; // threads searching one of its children
    int alpha = 0;
    int beta = 0;
    bool cutoff = false;
    // The root's candidates: the value of the one searched first, then each other's outcome;
    // for a probe, each child's estimate.
    struct Outcome {
        bool done = false;
        bool exact = false;
        int value = 0;
    };
    int firstValue = 0;
    int firstRank = 0;
    Outcome outcomes[64];

    bool HasWork() const { return nextChild < count && !cutoff && !cancel.load(std::memory_order_relaxed); }

    bool Under(const SplitPoint* ancestor) const
    {
        for (const SplitPoint* p = parent; p != nullptr; p = p->parent)
            if (p == ancestor)
                return true;
        return false;
    }

    // A root candidate's window starts at the best exact value known: one found for a candidate
    // earlier in the move order bounds it as it stands, one found for a later candidate bounds
    // it one lower, so that an earlier candidate that ties it still shows its exact value and
    // wins the tie. (Values never reach INT_MIN, so one lower always exists.)
    int RootBound(int index) const
    {
        int bound = firstRank < rank[index] ? firstValue : firstValue - 1;
        for (int j = 0; j < count; ++j)
            if (outcomes[j].done && outcomes[j].exact)
                bound = std::max(bound, rank[j] < rank[index] ? outcomes[j].value : outcomes[j].value - 1);
        return bound;
    }
};

CParallelSearch::CParallelSearch(int threads)
{
    // All workers exist before the first helper starts reading the list.
    for (int i = 0; i < std::max(threads, 1); ++i)
        workers.push_back(std::make_unique<Worker>());
    for (int i = 1; i < threads; ++i) {
        try {
            helpers.emplace_back(&CParallelSearch::HelperMain, this, static_cast<std::size_t>(i));
        } catch (const std::system_error&) {
            break; // no more threads to be had: search with those there are
        }
    }
}

CParallelSearch::~CParallelSearch()
{
    {
        std::lock_guard<std::mutex> guard(lock);
        shutdown = true;
        Signal();
    }
    for (std::thread& t : helpers)
        t.join();
}

bool CParallelSearch::Aborted(const SplitPoint* parent) const
{
    return stop->load(std::memory_order_relaxed) || (parent && parent->cancel.load(std::memory_order_relaxed));
}

void CParallelSearch::Signal()
{
    generation.fetch_add(1);
    if (sleepers > 0)
        changed.notify_all();
}

template<class Ready> void CParallelSearch::Idle(std::unique_lock<std::mutex>& guard, Ready ready)
{
    while (!ready()) {
        const unsigned seen = generation.load();
        guard.unlock();
        for (int i = 0; i < kSpinRounds && generation.load(std::memory_order_relaxed) == seen; ++i)
            CpuPause();
        guard.lock();
        if (generation.load() == seen) {
            ++sleepers;
            changed.wait(guard, [&] { return generation.load() != seen; });
            --sleepers;
        }
    }
}

CParallelSearch::SplitPoint* CParallelSearch::FindWork(const SplitPoint* under) const
{
    if (stop->load(std::memory_order_relaxed))
        return nullptr;
    // The shallowest first: its children are the biggest pieces of work.
    SplitPoint* best = nullptr;
    for (SplitPoint* sp : splits)
        if (sp->HasWork() && (under == nullptr || sp->Under(under)) && (best == nullptr || sp->ply < best->ply))
            best = sp;
    return best;
}

void CParallelSearch::Cancel(SplitPoint& sp)
{
    sp.cancel.store(true);
    for (SplitPoint* s : splits)
        if (s->Under(&sp))
            s->cancel.store(true);
}

// With the lock held: hands out the next child and the window it is to be searched with.
bool CParallelSearch::TakeChild(SplitPoint& sp, int& index, int& alpha, int& beta)
{
    if (!sp.HasWork() || stop->load(std::memory_order_relaxed))
        return false;
    index = sp.nextChild++;
    ++sp.busy;
    alpha = sp.root ? sp.RootBound(index) : sp.alpha;
    beta = sp.root ? INT_MAX : sp.beta;
    return true;
}

// With the lock held: a child's value. The window it had may be wider than the node's is now;
// its value is exact wherever it can still matter, so the update is the sequential search's.
void CParallelSearch::Report(SplitPoint& sp, int index, int alpha, int value)
{
    if (--sp.busy == 0)
        Signal(); // the owner may be waiting for this
    if (Aborted(&sp))
        return;
    if (sp.root || sp.probe) {
        sp.outcomes[index] = SplitPoint::Outcome{true, value > alpha, value};
        return;
    }
    if (sp.maximising) {
        if (value > sp.alpha)
            sp.alpha = value;
    } else if (value < sp.beta) {
        sp.beta = value;
    }
    if (sp.alpha >= sp.beta && !sp.cutoff) {
        sp.cutoff = true;
        Cancel(sp);
    }
}

// With the lock held on entry and on return: searches children of sp, the first one already
// taken, for as long as it has any left.
void CParallelSearch::SearchChildren(Worker& w, std::unique_lock<std::mutex>& guard, SplitPoint& sp, int index,
                                     int alpha, int beta)
{
    do {
        guard.unlock();
        const int v = sp.probe ? Probe(w, sp, index)
                               : SearchNode(w, &sp, sp.after, sp.next, sp.children[index], sp.ply, alpha, beta);
        guard.lock();
        Report(sp, index, alpha, v);
        // The next child is taken in the same breath: once busy drops to 0 the owner may leave.
    } while (TakeChild(sp, index, alpha, beta));
}

void CParallelSearch::Share(Worker& w, SplitPoint& sp)
{
    std::unique_lock<std::mutex> guard(lock);
    if (sp.parent && sp.parent->cancel.load())
        sp.cancel.store(true);
    splits.push_back(&sp);
    Signal();
    int index, alpha, beta;
    if (TakeChild(sp, index, alpha, beta))
        SearchChildren(w, guard, sp, index, alpha, beta);
    // Rather than idle, help the threads that are still working for this node.
    for (;;) {
        SplitPoint* below = nullptr;
        Idle(guard, [&] {
            below = nullptr;
            if (sp.busy == 0)
                return true;
            SplitPoint* found = FindWork(&sp);
            if (found == nullptr || !TakeChild(*found, index, alpha, beta))
                return false;
            below = found;
            return true;
        });
        if (sp.busy == 0 && below == nullptr)
            break;
        SearchChildren(w, guard, *below, index, alpha, beta);
    }
    splits.erase(std::find(splits.begin(), splits.end(), &sp));
}

// Puts children (of next, on the position after) best first for the side that chooses among
// them, by searches kOrderingReduction plies shallower, shared out when they are big enough;
// rank follows its child. Returns false when the request was stopped or the subtree cancelled.
bool CParallelSearch::OrderChildren(Worker& w, SplitPoint* parent, const CBitBoard& after, int next, int ply,
                                    int* children, int* rank, int count)
{
    FastSearchContext& c = w.context;
    const int probeDepth = std::max(ply, c.depth - kOrderingReduction);
    int estimate[64];
    if (!helpers.empty() && probeDepth - ply >= kMinSharedProbePlies) {
        SplitPoint sp;
        sp.probe = true;
        sp.probeDepth = probeDepth;
        sp.parent = parent;
        sp.after = after;
        sp.next = next;
        sp.ply = ply;
        sp.count = count;
        std::copy(children, children + count, sp.children);
        Share(w, sp);
        if (Aborted(parent))
            return false;
        for (int i = 0; i < count; ++i)
            estimate[i] = sp.outcomes[i].value;
    } else {
        const int depth = c.depth;
        c.depth = probeDepth;
        c.cancel = parent ? &parent->cancel : &kNotCancelled;
        for (int i = 0; i < count; ++i) {
            estimate[i] =
                kernel->alphaBeta(c, after.black, after.white, after.empty, next, children[i], ply, INT_MIN, INT_MAX);
            if (Aborted(parent))
                break;
        }
        c.depth = depth;
        if (Aborted(parent))
            return false;
    }
    const bool maximising = next == c.colour;
    int order[64];
    for (int i = 0; i < count; ++i)
        order[i] = i;
    std::stable_sort(order, order + count,
                     [&](int a, int b) { return maximising ? estimate[a] > estimate[b] : estimate[a] < estimate[b]; });
    int sortedChildren[64], sortedRank[64];
    for (int i = 0; i < count; ++i) {
        sortedChildren[i] = children[order[i]];
        sortedRank[i] = rank[order[i]];
    }
    std::copy(sortedChildren, sortedChildren + count, children);
    std::copy(sortedRank, sortedRank + count, rank);
    return true;
}

// One shallower search for OrderChildren, on whichever thread takes it.
int CParallelSearch::Probe(Worker& w, SplitPoint& sp, int index)
{
    FastSearchContext& c = w.context;
    const int depth = c.depth;
    c.depth = sp.probeDepth;
    c.cancel = &sp.cancel;
    c.stopped = false;
    const int v = kernel->alphaBeta(c, sp.after.black, sp.after.white, sp.after.empty, sp.next, sp.children[index],
                                    sp.ply, INT_MIN, INT_MAX);
    c.depth = depth;
    return v;
}

// The kernel's node, for nodes with enough plies below them to be shared: the first child
// first, then the others side by side.
int CParallelSearch::SearchNode(Worker& w, SplitPoint* parent, const CBitBoard& before, int side, int square, int ply,
                                int alpha, int beta)
{
    FastSearchContext& c = w.context;
    c.cancel = parent ? &parent->cancel : &kNotCancelled;
    c.stopped = false;
    if (c.depth - ply < kMinSharedPlies)
        return kernel->alphaBeta(c, before.black, before.white, before.empty, side, square, ply, alpha, beta);
    ++c.nodes;
    if (Aborted(parent))
        return 0;
    CBitBoard after = before;
    after.Play(CBitBoard::Square(square), side);
    const int next = 3 - side;
    SplitPoint sp;
    sp.count = kernel->orderMoves(after.Moves(next), sp.children);
    if (sp.count == 0)
        return kernel->evaluate(c, after.black, after.white, after.empty, side); // a pass ends the line

    const bool maximising = next == c.colour;
    if (sp.count > 1 && c.depth - ply >= kMinOrderedPlies &&
        !OrderChildren(w, parent, after, next, ply + 1, sp.children, sp.rank, sp.count))
        return 0;
    auto update = [&](int v) {
        if (maximising) {
            if (v > alpha)
                alpha = v;
        } else if (v < beta) {
            beta = v;
        }
        return alpha >= beta;
    };
    const std::uint64_t before0 = c.nodes;
    const int first = SearchNode(w, parent, after, next, sp.children[0], ply + 1, alpha, beta);
    if (Aborted(parent))
        return 0;
    if (update(first))
        return maximising ? beta : alpha;

    if (c.nodes - before0 < kMinSharedNodes) {
        // Small enough to finish here, as the sequential search does.
        for (int i = 1; i < sp.count; ++i) {
            c.cancel = parent ? &parent->cancel : &kNotCancelled;
            const int v =
                kernel->alphaBeta(c, after.black, after.white, after.empty, next, sp.children[i], ply + 1, alpha, beta);
            if (Aborted(parent))
                return 0;
            if (update(v))
                return maximising ? beta : alpha;
        }
        return maximising ? alpha : beta;
    }

    std::copy(sp.children + 1, sp.children + sp.count, sp.children);
    --sp.count;
    if (sp.count == 0)
        return maximising ? alpha : beta;
    sp.parent = parent;
    sp.after = after;
    sp.next = next;
    sp.ply = ply + 1;
    sp.maximising = maximising;
    sp.alpha = alpha;
    sp.beta = beta;
    Share(w, sp);
    if (Aborted(parent))
        return 0;
    if (sp.cutoff)
        return maximising ? sp.beta : sp.alpha;
    return maximising ? sp.alpha : sp.beta;
}

void CParallelSearch::HelperMain(std::size_t index)
{
    Worker& w = *workers[index];
    std::unique_lock<std::mutex> guard(lock);
    for (;;) {
        SplitPoint* sp = nullptr;
        int child = 0, alpha = 0, beta = 0;
        Idle(guard, [&] {
            if (shutdown)
                return true;
            if (!running)
                return false;
            sp = FindWork(nullptr);
            return sp != nullptr && TakeChild(*sp, child, alpha, beta);
        });
        if (shutdown)
            return;
        SearchChildren(w, guard, *sp, child, alpha, beta);
    }
}

SearchResult CParallelSearch::Run(const FastKernel& k, const FastSearchContext& base, const CBitBoard& root,
                                  const int* candidates, int count)
{
    {
        std::lock_guard<std::mutex> guard(lock);
        kernel = &k;
        stop = base.stop;
        for (auto& w : workers) {
            w->context = base;
            w->context.cancel = &kNotCancelled;
            w->context.stopped = false;
            w->context.nodes = 0;
        }
        running = true;
    }
    Worker& master = *workers[0];
    FastSearchContext& c = master.context;
    SplitPoint sp;
    sp.root = true;
    sp.after = root;
    sp.next = base.colour;
    sp.ply = 0;
    sp.count = count;
    std::copy(candidates, candidates + count, sp.children);
    for (int i = 0; i < count; ++i)
        sp.rank[i] = i;
    // The candidates are searched best guess first; the order of the move list still breaks ties.
    const bool ordered = count > 1 && c.depth >= kMinOrderedPlies;
    if (ordered && !OrderChildren(master, nullptr, root, base.colour, 0, sp.children, sp.rank, count))
        sp.count = 0;

    int best = INT_MIN;
    int bestRank = -1;
    if (sp.count > 0) {
        sp.firstValue = SearchNode(master, nullptr, root, base.colour, sp.children[0], 0, INT_MIN, INT_MAX);
        sp.firstRank = sp.rank[0];
        best = sp.firstValue;
        bestRank = sp.rank[0];
    }
    if (!Aborted(nullptr) && sp.count > 1) {
        std::copy(sp.children + 1, sp.children + sp.count, sp.children);
        std::copy(sp.rank + 1, sp.rank + sp.count, sp.rank);
        --sp.count;
        if (c.nodes < kMinSharedNodes) {
            // A small tree: the other candidates one after another, each with its bound.
            for (int i = 0; i < sp.count && !Aborted(nullptr); ++i) {
                c.cancel = &kNotCancelled;
                const int bound = sp.RootBound(i);
                const int v = kernel->alphaBeta(c, root.black, root.white, root.empty, base.colour, sp.children[i], 0,
                                                bound, INT_MAX);
                sp.outcomes[i] = SplitPoint::Outcome{true, v > bound, v};
            }
        } else {
            Share(master, sp);
        }
        for (int i = 0; i < sp.count; ++i) {
            const SplitPoint::Outcome& o = sp.outcomes[i];
            if (o.done && o.exact && (o.value > best || (o.value == best && sp.rank[i] < bestRank))) {
                best = o.value;
                bestRank = sp.rank[i];
            }
        }
    }

    SearchResult result;
    {
        std::lock_guard<std::mutex> guard(lock);
        running = false;
        for (const auto& w : workers)
            result.nodes += w->context.nodes;
    }
    if (Aborted(nullptr)) {
        result.stopped = true;
        return result;
    }
    result.move = CBitBoard::Square(candidates[bestRank]);
    result.pass = false;
    result.score = best;
    return result;
}
