#pragma once

#include <atomic>
#include <cstdint>

// The bitboard search kernel's interface. The kernel is compiled once for every instruction
// set it supports (each copy in a namespace of its own); this header holds plain data and
// function pointers only, so that no inline code is shared between the copies.

using FastLeafHook = void (*)(void* data, std::uint64_t black, std::uint64_t white, std::uint64_t empty, int side,
                              int value);

// One search's settings and counters. Scores are from the searching colour's side.
struct FastSearchContext {
    int colour;
    int depth;
    bool exactEndgame; // leaves are scored by the disc count
    int mobilityFactor;
    int frontierFactor;
    int squareFactor;
    const std::atomic<bool>* stop;   // the request's stop, tested at every node; never null
    const std::atomic<bool>* cancel; // this subtree is no longer needed (parallel search); never null
    bool stopped;
    std::uint64_t nodes;
    // Tests only: called with every leaf the search scores, and the value it gave.
    FastLeafHook leafHook;
    void* leafHookData;
};

struct FastKernel {
    const char* name;
    // One node: side plays square (a bit index) on the position, then the subtree below it to
    // the context's depth; the same value, node for node, as CSearch::AlphaBeta.
    int (*alphaBeta)(FastSearchContext& context, std::uint64_t black, std::uint64_t white, std::uint64_t empty,
                     int side, int square, int ply, int alpha, int beta);
    // The leaf score the search gives a position on which side has just moved.
    int (*evaluate)(const FastSearchContext& context, std::uint64_t black, std::uint64_t white, std::uint64_t empty,
                    int side);
    // Writes the candidate squares among moves (bit indices) in the order every node tries
    // them; returns how many.
    int (*orderMoves)(std::uint64_t moves, int* out);
    // Perft as CBitBoard::Perft counts it (UINT64_MAX for that many or more), with the mover's
    // discs first.
    std::uint64_t (*perft)(std::uint64_t mover, std::uint64_t other, std::uint64_t empty, int depth);
};

// The copy every processor runs.
const FastKernel& GenericFastKernel();
// The copy for processors with AVX2, BMI and POPCNT; null when it was not built or the
// processor lacks them.
const FastKernel* Avx2FastKernel();
// The fastest copy this processor runs.
const FastKernel& BestFastKernel();
