#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

#include "engine/BitBoard.h"
#include "engine/FastKernel.h"
#include "engine/Search.h"
#include "model/Board.h"

// The computer's search on bitboards. It visits the same nodes in the same order as CSearch,
// gives every leaf the same value and so chooses the same move with the same score, only much
// sooner. Like CSearch, one object serves one computer player for one game: the depth cut and
// the switch to counting discs stick.
//
// With several threads, or when allowed to take the moves in an order of its own choosing
// (CParallelSearch), the move and the score stay the same but the nodes differ: they then
// depend on the order and the timing.
class CParallelSearch;

class CFastSearch {
public:
    explicit CFastSearch(int level);
    ~CFastSearch();
    CFastSearch(CFastSearch&&) noexcept;
    CFastSearch& operator=(CFastSearch&&) noexcept;

    SearchResult Search(const CBoard& board, int colour, int moveCount, const std::atomic<bool>& stop);

    // 1 searches on the calling thread only; 0 means one thread per processor core. Searches
    // shallower than fromDepth keep to the plain search's tree on one thread: they end before
    // extra threads or a chosen order would pay.
    void SetThreads(int threads, int fromDepth = 0);
    int GetThreads() const { return threads; }
    // Lets the search try moves best guess first (by shallower searches) also on one thread.
    void SetFreeOrder(bool on) { freeOrder = on; }
    static int HardwareThreads();
    // The threads a computer player searches with: up to four cores. Level-9 searches last
    // milliseconds here, and more threads spend what they add on sharing the work.
    static int DefaultThreads();

    // The kernel copy to run; BestFastKernel() unless a test picks one.
    void SetKernel(const FastKernel& k) { kernel = &k; }
    const FastKernel& GetKernel() const { return *kernel; }

    // Called with every leaf a single-threaded search scores (tests compare it with CSearch).
    void SetLeafHook(FastLeafHook hook, void* data);

    // The parts of Search, named as CSearch names them so that the two can be compared.
    void CutDepth(int moveCount) { plan.CutDepth(moveCount); }
    void SetContext(int colour, int moveCount);
    int AlphaBeta(const CBoard& board, int side, CCoordinates move, short ply, int alpha, int beta);
    int EvaluateLeaf(const CBoard& board, int side) const;
    int Evaluate(const CBoard& board, int side) const;
    int EvaluateDiscs(const CBoard& board, int side) const;

    int GetDepth() const { return plan.GetDepth(); }
    bool IsExactEndgame() const { return plan.IsExactEndgame(); }
    int GetColour() const { return plan.GetColour(); }

private:
    FastSearchContext MakeContext(const std::atomic<bool>& stop) const;
    int EvaluateAs(const CBoard& board, int side, bool exact) const;

    // Holds the depth and the evaluation switch, kept by the plain search's own rules.
    CSearch plan;
    PhaseFactors factors;
    const FastKernel* kernel;
    int threads = 1;
    int parallelFromDepth = 0;
    bool freeOrder = false;
    // Made at the first request that needs it and kept for the game: its threads sleep between
    // requests.
    std::unique_ptr<CParallelSearch> pool;
    int poolThreads = 0;
    FastLeafHook leafHook = nullptr;
    void* leafHookData = nullptr;
};

// A search as the first move request of a fresh computer player of that level would make it,
// without the book; the fast counterpart of SearchPosition.
SearchResult FastSearchPosition(const CBoard& board, int colour, int moveCount, int level,
                                const std::atomic<bool>& stop, int threads = 1);
