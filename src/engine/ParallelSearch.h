#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/BitBoard.h"
#include "engine/FastKernel.h"
#include "engine/Search.h"

// The fast search on several threads, with the sequential search's move and score.
//
// A node's fail-hard value depends only on the value of its subtree and on its window, never on
// the order in which its children are searched. So once a node's first child has been searched
// (and has not cut it off), its other children may be searched side by side, each with the
// window the node has when it starts; a node that gets cut off cancels the children still
// running. Only nodes with enough plies below them are shared; the rest run whole in the
// kernel. At the root, where a tie must keep the earlier square, a candidate is searched with a
// window that still gives its exact value whenever it could be chosen.
//
// The threads are kept between requests and sleep while none runs. The node counts depend on
// the timing; the moves and scores do not.
class CParallelSearch {
public:
    using Bits = CBitBoard::Bits;

    // threads counts the calling one: threads - 1 helpers are started.
    explicit CParallelSearch(int threads);
    ~CParallelSearch();
    CParallelSearch(const CParallelSearch&) = delete;
    CParallelSearch& operator=(const CParallelSearch&) = delete;

    // One request: base carries the settings and the stop flag; candidates are the root's
    // legal squares (bit indices) in the move order, count >= 1.
    SearchResult Run(const FastKernel& kernel, const FastSearchContext& base, const CBitBoard& root,
                     const int* candidates, int count);

    int ThreadCount() const { return static_cast<int>(helpers.size()) + 1; }

private:
    struct SplitPoint;
    struct Worker {
        FastSearchContext context;
    };

    int SearchNode(Worker& w, SplitPoint* parent, const CBitBoard& before, int side, int square, int ply, int alpha,
                   int beta);
    bool OrderChildren(Worker& w, SplitPoint* parent, const CBitBoard& after, int next, int ply, int* children,
                       int* rank, int count);
    int Probe(Worker& w, SplitPoint& sp, int index);
    void Share(Worker& w, SplitPoint& sp);
    void SearchChildren(Worker& w, std::unique_lock<std::mutex>& guard, SplitPoint& sp, int index, int alpha, int beta);
    // These run with the lock held.
    bool TakeChild(SplitPoint& sp, int& index, int& alpha, int& beta);
    void Report(SplitPoint& sp, int index, int alpha, int value);
    SplitPoint* FindWork(const SplitPoint* under) const;
    void Cancel(SplitPoint& sp);
    void Signal();
    template<class Ready> void Idle(std::unique_lock<std::mutex>& guard, Ready ready);

    bool Aborted(const SplitPoint* parent) const;
    void HelperMain(std::size_t index);

    std::vector<std::unique_ptr<Worker>> workers; // [0] is the calling thread's
    std::vector<std::thread> helpers;

    // Set for the duration of one request.
    const FastKernel* kernel = nullptr;
    const std::atomic<bool>* stop = nullptr;

    mutable std::mutex lock; // guards the split points' shared fields and the list
    std::condition_variable changed;
    std::atomic<unsigned> generation{0}; // bumped (under the lock) by every change idle threads wait for
    int sleepers = 0;
    std::vector<SplitPoint*> splits; // shared nodes, newest last
    bool running = false;
    bool shutdown = false;
};
