// Speed of the plain search and its evaluation on the bench positions of tessaro-cli.
// Run: build/bin/tessaro_bench [--benchmark_filter=PlainSearch/level:6]
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "BenchPositions.h"
#include "engine/Search.h"

namespace {

const std::atomic<bool> kNoStop{false};

void PlainSearch(benchmark::State& state, const BenchPosition* p, int level)
{
    const CBoard board = BenchBoard(*p);
    const int n = BenchMoveCount(board);
    std::uint64_t nodes = 0;
    for (auto _ : state) {
        const SearchResult r = SearchPosition(board, p->colour, n, level, kNoStop);
        benchmark::DoNotOptimize(r.score);
        nodes += r.nodes;
    }
    state.counters["nodes/s"] = benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kIsRate);
    state.counters["nodes"] = benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kAvgIterations);
}

// One leaf evaluation per position, scored for the side that has just moved.
void PlainEvaluate(benchmark::State& state)
{
    std::vector<CBoard> boards;
    std::vector<CSearch> searches;
    for (const BenchPosition& p : BenchPositions()) {
        boards.push_back(BenchBoard(p));
        searches.emplace_back(p.level);
        searches.back().SetContext(p.colour, BenchMoveCount(boards.back()));
    }
    for (auto _ : state)
        for (std::size_t i = 0; i < boards.size(); ++i)
            benchmark::DoNotOptimize(searches[i].Evaluate(boards[i], 3 - searches[i].GetColour()));
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * boards.size()));
}

// From setting the stop flag to the worker's end, with a level-9 search under way.
void StopLatency(benchmark::State& state)
{
    const BenchPosition& p = BenchPositions()[3];
    const CBoard board = BenchBoard(p);
    for (auto _ : state) {
        std::atomic<bool> stop{false};
        std::thread worker([&] { SearchPosition(board, p.colour, BenchMoveCount(board), 9, stop); });
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        const auto t0 = std::chrono::steady_clock::now();
        stop.store(true);
        worker.join();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    }
}

// Level 8 and 9 searches of the early positions take seconds each: run those once.
void RegisterAll()
{
    for (const int level : {4, 6, 8, 9})
        for (const BenchPosition& p : BenchPositions()) {
            const std::string name = "PlainSearch/level:" + std::to_string(level) + "/" + p.name;
            auto* b = benchmark::RegisterBenchmark(name.c_str(), PlainSearch, &p, level)->Unit(benchmark::kMillisecond);
            if (level >= 8)
                b->Iterations(1);
        }
    benchmark::RegisterBenchmark("PlainEvaluate", PlainEvaluate);
    benchmark::RegisterBenchmark("StopLatency/level:9", StopLatency)
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond)
        ->Iterations(20);
}

} // namespace

int main(int argc, char** argv)
{
    RegisterAll();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
