// The fast search beside the plain one, on the bench positions of tessaro-cli.
//   FastSearch/level:L/POSITION     one thread, nodes/s (compare PlainSearch/level:L/POSITION)
//   PlainVsFast/level:L             both over all positions in one go: their nodes/s and ratio
//   FastThreads/level:9/threads:1   all positions, the plain search's tree on one thread
//   FastFreeOrder/level:9/threads:N all positions, the computer player's search on N threads
//   FastSearchGeneric/level:8       all positions with the kernel for processors without AVX2
//   FastEvaluate                    one leaf evaluation in the kernel (compare PlainEvaluate)
//   FastStopLatency/threads:N       from raising the stop flag to the search's return
// Run: build/bin/tessaro_bench --benchmark_filter='Fast|PlainVsFast'
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "BenchPositions.h"
#include "engine/FastSearch.h"
#include "engine/Search.h"

namespace {

const std::atomic<bool> kNoStop{false};

void FastSearchBench(benchmark::State& state, const BenchPosition* p, int level)
{
    const CBoard board = BenchBoard(*p);
    const int n = BenchMoveCount(board);
    std::uint64_t nodes = 0;
    for (auto _ : state) {
        const SearchResult r = FastSearchPosition(board, p->colour, n, level, kNoStop, 1);
        benchmark::DoNotOptimize(r.score);
        nodes += r.nodes;
    }
    state.counters["nodes/s"] = benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kIsRate);
    state.counters["nodes"] = benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kAvgIterations);
}

double Seconds(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// The copy of the kernel for processors without AVX2, over every position at one level.
void GenericKernel(benchmark::State& state, int level)
{
    std::uint64_t nodes = 0;
    for (auto _ : state)
        for (const BenchPosition& p : BenchPositions()) {
            const CBoard board = BenchBoard(p);
            CFastSearch s(level);
            s.SetKernel(GenericFastKernel());
            nodes += s.Search(board, p.colour, BenchMoveCount(board), kNoStop).nodes;
        }
    state.counters["nodes/s"] = benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kIsRate);
}

// Both searches over every position, one thread each; the counters put their speeds side by side.
void PlainVsFast(benchmark::State& state, int level)
{
    double plainSeconds = 0, fastSeconds = 0;
    std::uint64_t plainNodes = 0, fastNodes = 0;
    bool same = true;
    for (auto _ : state)
        for (const BenchPosition& p : BenchPositions()) {
            const CBoard board = BenchBoard(p);
            const int n = BenchMoveCount(board);
            auto t0 = std::chrono::steady_clock::now();
            const SearchResult a = SearchPosition(board, p.colour, n, level, kNoStop);
            plainSeconds += Seconds(t0);
            t0 = std::chrono::steady_clock::now();
            const SearchResult b = FastSearchPosition(board, p.colour, n, level, kNoStop, 1);
            fastSeconds += Seconds(t0);
            plainNodes += a.nodes;
            fastNodes += b.nodes;
            same = same && a.nodes == b.nodes && a.score == b.score && a.move == b.move;
        }
    if (!same)
        state.SkipWithError("the fast search disagrees with the plain one");
    const double plainRate = static_cast<double>(plainNodes) / plainSeconds;
    const double fastRate = static_cast<double>(fastNodes) / fastSeconds;
    state.counters["plain nodes/s"] = plainRate;
    state.counters["fast nodes/s"] = fastRate;
    state.counters["ratio"] = fastRate / plainRate;
    state.counters["nodes"] = static_cast<double>(fastNodes) / static_cast<double>(state.iterations());
}

// Every position at level 9, one search object per position kept across iterations (as a
// computer player keeps its own for the game, threads included). FastThreads/threads:1 is the
// plain search's tree on one thread; FastFreeOrder is the computer player's search, which takes
// moves best guess first and shares the work among N threads (0 = all cores). The wall time
// per iteration against FastThreads/threads:1 is the speed-up.
void LevelNineSet(benchmark::State& state, bool freeOrder)
{
    const int threads = static_cast<int>(state.range(0));
    std::vector<CFastSearch> searches;
    std::vector<CBoard> boards;
    for (const BenchPosition& p : BenchPositions()) {
        boards.push_back(BenchBoard(p));
        searches.emplace_back(9);
        searches.back().SetThreads(threads);
        searches.back().SetFreeOrder(freeOrder);
    }
    std::uint64_t nodes = 0;
    for (auto _ : state)
        for (std::size_t i = 0; i < boards.size(); ++i) {
            const BenchPosition& p = BenchPositions()[i];
            const SearchResult r = searches[i].Search(boards[i], p.colour, BenchMoveCount(boards[i]), kNoStop);
            benchmark::DoNotOptimize(r.score);
            nodes += r.nodes;
        }
    state.counters["threads"] = threads == 0 ? CFastSearch::HardwareThreads() : threads;
    state.counters["nodes"] = benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kAvgIterations);
}

void FastThreads(benchmark::State& state)
{
    LevelNineSet(state, false);
}
void FastFreeOrder(benchmark::State& state)
{
    LevelNineSet(state, true);
}

// One leaf evaluation in the kernel, on bit sets, as the search makes it (PlainEvaluate makes
// the plain one on a CBoard).
void FastEvaluate(benchmark::State& state)
{
    struct Leaf {
        CBitBoard board;
        int side;
        FastSearchContext context;
    };
    const std::atomic<bool> never{false};
    std::vector<Leaf> leaves;
    for (const BenchPosition& p : BenchPositions()) {
        const CBoard board = BenchBoard(p);
        const PhaseFactors f = CSearch::FactorsFor(BenchMoveCount(board));
        FastSearchContext c{};
        c.colour = p.colour;
        c.depth = p.level;
        c.mobilityFactor = f.mobility;
        c.frontierFactor = f.frontier;
        c.squareFactor = f.square;
        c.stop = &never;
        c.cancel = &never;
        leaves.push_back(Leaf{CBitBoard::FromBoard(board), 3 - p.colour, c});
    }
    const FastKernel& kernel = BestFastKernel();
    for (auto _ : state)
        for (const Leaf& l : leaves)
            benchmark::DoNotOptimize(kernel.evaluate(l.context, l.board.black, l.board.white, l.board.empty, l.side));
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * leaves.size()));
    state.SetLabel(std::string(kernel.name) + " kernel");
}

// From raising the stop flag to the search's return, with the computer player's search on
// the given number of threads (its threads are kept, as for a game).
void FastStopLatency(benchmark::State& state)
{
    const int threads = static_cast<int>(state.range(0));
    const BenchPosition& p = BenchPositions()[3];
    const CBoard board = BenchBoard(p);
    CFastSearch search(9);
    search.SetThreads(threads);
    search.SetFreeOrder(true);
    for (auto _ : state) {
        std::atomic<bool> stop{false};
        std::atomic<bool> started{false};
        std::chrono::steady_clock::time_point returned;
        std::thread worker([&] {
            started = true;
            search.Search(board, p.colour, BenchMoveCount(board), stop);
            returned = std::chrono::steady_clock::now();
        });
        while (!started)
            std::this_thread::yield();
        std::this_thread::sleep_for(std::chrono::milliseconds(3));
        const auto t0 = std::chrono::steady_clock::now();
        stop.store(true);
        worker.join();
        state.SetIterationTime(std::chrono::duration<double>(returned - t0).count());
    }
}

const bool kRegistered = [] {
    for (const int level : {4, 6, 8, 9})
        for (const BenchPosition& p : BenchPositions()) {
            const std::string name = "FastSearch/level:" + std::to_string(level) + "/" + p.name;
            benchmark::RegisterBenchmark(name.c_str(), FastSearchBench, &p, level)->Unit(benchmark::kMillisecond);
        }
    for (const int level : {6, 8})
        benchmark::RegisterBenchmark(("PlainVsFast/level:" + std::to_string(level)).c_str(), PlainVsFast, level)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
    const int all = CFastSearch::HardwareThreads();
    benchmark::RegisterBenchmark("FastThreads/level:9", FastThreads)
        ->ArgName("threads")
        ->Arg(1)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->MinTime(2.0);
    auto* free = benchmark::RegisterBenchmark("FastFreeOrder/level:9", FastFreeOrder)
                     ->ArgName("threads")
                     ->Unit(benchmark::kMillisecond)
                     ->UseRealTime()
                     ->MinTime(2.0);
    for (const int n : {1, 2, 4, 8})
        if (n < all)
            free->Arg(n);
    free->Arg(all);
    benchmark::RegisterBenchmark("FastSearchGeneric/level:8", GenericKernel, 8)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("FastEvaluate", FastEvaluate);
    for (const int n : {1, all})
        benchmark::RegisterBenchmark("FastStopLatency/level:9", FastStopLatency)
            ->ArgName("threads")
            ->Arg(n)
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond)
            ->Iterations(20);
    return true;
}();

} // namespace
