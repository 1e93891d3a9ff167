#pragma once

#include <atomic>
#include <climits>
#include <cstdint>

#include "engine/MoveOrder.h"
#include "model/Board.h"

// What one search found. When pass is true (no legal move on the candidate squares) move and
// score mean nothing; when stopped is true the search was cut short and nothing of it counts.
struct SearchResult {
    CCoordinates move;
    bool pass = true;
    int score = 0;           // the chosen move's value, from the searching colour's side
    std::uint64_t nodes = 0; // AlphaBeta calls, i.e. moves applied below the root
    bool stopped = false;
};

// The multipliers of the evaluation's terms; they follow the game's move count.
struct PhaseFactors {
    int mobility = 0; // k1 + 4
    int frontier = 0; // k1 + 1
    int square = 0;   // k2
};

// The raw terms of Evaluate for the side that just moved, before the phase factors.
struct EvaluationTerms {
    bool opponentWipedOut = false; // a colour has no disc: the other terms are not computed
    int material = 0;
    int mobility = 0;
    int frontier = 0;
    int position = 0;
};

// The computer's fixed-depth alpha-beta search with its evaluation. One object lives for one
// game of one computer player: the depth only ever shrinks and the switch to counting discs
// happens at most once, and both stick (an undo does not bring them back). Standard C++ only,
// so the search can run on a worker thread and in the terminal tool.
class CSearch {
public:
    using EvaluateFn = int (CSearch::*)(const CBoard& board, int side) const;

    static constexpr int MinLevel = 0;
    static constexpr int MaxLevel = 9;
    static constexpr int CandidateCount = kMoveOrderCount;
    // The squares every node tries, in order; the centre is never a candidate.
    static constexpr const CCoordinates (&moveOrder)[CandidateCount] = kMoveOrder;

    // The stored level is not trusted: anything outside 0..9 would search far past what a
    // move can afford (the whole remaining game at 50), so it is clamped here.
    static int ClampLevel(int level);
    explicit CSearch(int level);

    // One move request: cuts the depth to what is left of the game, then searches every
    // candidate of colour on board. moveCount is the game's move count (discs - 4 for a game
    // started from a position). stop is tested at every node.
    SearchResult Search(const CBoard& board, int colour, int moveCount, const std::atomic<bool>& stop);

    // The parts of Search, public so that other searches can be checked against them.
    // Fixes the evaluation's point of view and factors for the coming search.
    void SetContext(int colour, int moveCount);
    // From here the search sees the end of the game: depth becomes what is left and the
    // evaluation becomes the disc count, for the rest of this object's life.
    void CutDepth(int moveCount);
    int AlphaBeta(CBoard board, int side, CCoordinates move, short ply, int alpha, int beta);

    // Leaf scores of a board on which side has just moved, from the searching colour's side.
    int Evaluate(const CBoard& board, int side) const;
    int EvaluateDiscs(const CBoard& board, int side) const;
    int EvaluateLeaf(const CBoard& board, int side) const { return (this->*evaluate)(board, side); }

    static PhaseFactors FactorsFor(int moveCount);
    static EvaluationTerms ComputeTerms(const CBoard& board, int side);
    // The square weight of (x, y) after the corner adjustment for this board.
    static int SquareWeight(const CBoard& board, CCoordinates square);

    int GetDepth() const { return depth; }
    bool IsExactEndgame() const { return exactEndgame; }
    int GetColour() const { return colour; }
    std::uint64_t GetNodes() const { return nodes; }

private:
    bool exactEndgame = false;
    std::int8_t depth;
    EvaluateFn evaluate = &CSearch::Evaluate;

    int colour = CELL_BLACK;
    PhaseFactors factors;
    const std::atomic<bool>* stop = nullptr;
    bool stopped = false;
    std::uint64_t nodes = 0;
};

// A search as the first move request of a fresh computer player of that level would make it,
// without the book: what the terminal tool and the benchmarks ask.
SearchResult SearchPosition(const CBoard& board, int colour, int moveCount, int level, const std::atomic<bool>& stop);
