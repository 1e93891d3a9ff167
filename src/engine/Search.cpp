#include "engine/Search.h"

#include <algorithm>

namespace {

constexpr CCoordinates Sq(char letter, int row)
{
    return CCoordinates(letter - 'A' + 1, row);
}

// Square weights by [x][y]; the table is symmetric.
constexpr int kWeights[9][9] = {
    {},
    {0, 90, -8, 5, 5, 5, 5, -8, 90},
    {0, -8, -15, 0, 0, 0, 0, -15, -8},
    {0, 5, 0, 0, 0, 0, 0, 0, 5},
    {0, 5, 0, 0, 0, 0, 0, 0, 5},
    {0, 5, 0, 0, 0, 0, 0, 0, 5},
    {0, 5, 0, 0, 0, 0, 0, 0, 5},
    {0, -8, -15, 0, 0, 0, 0, -15, -8},
    {0, 90, -8, 5, 5, 5, 5, -8, 90},
};

// Once a corner is taken, the squares next to it stop being a gift to the opponent.
struct CornerRule {
    CCoordinates corner, edgeA, edgeB, diagonal;
};
constexpr CornerRule kCorners[4] = {
    {Sq('A', 1), Sq('A', 2), Sq('B', 1), Sq('B', 2)},
    {Sq('H', 1), Sq('G', 1), Sq('H', 2), Sq('G', 2)},
    {Sq('A', 8), Sq('A', 7), Sq('B', 8), Sq('B', 7)},
    {Sq('H', 8), Sq('H', 7), Sq('G', 8), Sq('G', 7)},
};
constexpr int kTakenEdgeWeight = 8;
constexpr int kTakenDiagonalWeight = 15;

// Rounds towards plus infinity for negative quotients too (b > 0).
constexpr int CeilDiv(int a, int b)
{
    return a >= 0 ? (a + b - 1) / b : -((-a) / b);
}

struct WeightTable {
    int w[9][9];
};

WeightTable AdjustedWeights(const CBoard& board)
{
    WeightTable t;
    for (int x = 0; x < 9; ++x)
        for (int y = 0; y < 9; ++y)
            t.w[x][y] = kWeights[x][y];
    for (const CornerRule& r : kCorners) {
        if (board.GetCell(r.corner) == CELL_EMPTY)
            continue;
        t.w[r.edgeA.x][r.edgeA.y] = kTakenEdgeWeight;
        t.w[r.edgeB.x][r.edgeB.y] = kTakenEdgeWeight;
        t.w[r.diagonal.x][r.diagonal.y] = kTakenDiagonalWeight;
    }
    return t;
}

} // namespace

int CSearch::ClampLevel(int level)
{
    return std::clamp(level, MinLevel, MaxLevel);
}

CSearch::CSearch(int level) : depth(static_cast<std::int8_t>(ClampLevel(level))) {}

PhaseFactors CSearch::FactorsFor(int moveCount)
{
    const int n = moveCount;
    const int k1 = CeilDiv(n, 10);
    const int k2 = n < 20 ? CeilDiv(n, 5) + 1 : CeilDiv(51 - n, 5) + 1;
    return PhaseFactors{k1 + 4, k1 + 1, k2};
}

void CSearch::SetContext(int colour, int moveCount)
{
    this->colour = colour;
    factors = FactorsFor(moveCount);
}

void CSearch::CutDepth(int moveCount)
{
    // The move count is the number of discs minus 4, so this is the number of empty squares
    // minus one. A count past the end (a board fuller than the count says) must not leave a
    // negative depth, which no ply would ever reach.
    const int remaining = std::max(59 - moveCount, 0);
    if (depth > remaining) {
        depth = static_cast<std::int8_t>(remaining);
        if (!exactEndgame) {
            exactEndgame = true;
            evaluate = &CSearch::EvaluateDiscs;
        }
    }
}

int CSearch::SquareWeight(const CBoard& board, CCoordinates square)
{
    return AdjustedWeights(board).w[square.x][square.y];
}

EvaluationTerms CSearch::ComputeTerms(const CBoard& board, int side)
{
    EvaluationTerms t;
    const int opp = 3 - side;
    short black = 0, white = 0;
    board.CountDiscs(black, white);
    if (black == 0 || white == 0) {
        t.opponentWipedOut = true;
        return t;
    }
    t.material = side == CELL_BLACK ? black - white : white - black;
    t.mobility = board.CountMoves(side) - board.CountMoves(opp);
    const int balance = board.FrontierBalance(); // White frontier discs minus Black's
    t.frontier = side == CELL_BLACK ? balance : -balance;
    const WeightTable weights = AdjustedWeights(board);
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y) {
            const int v = board.GetCell(CCoordinates(x, y));
            if (v == side)
                t.position += weights.w[x][y];
            else if (v == opp)
                t.position -= weights.w[x][y];
        }
    return t;
}

int CSearch::Evaluate(const CBoard& board, int side) const
{
    const EvaluationTerms t = ComputeTerms(board, side);
    int score;
    if (t.opponentWipedOut)
        score = INT_MAX; // only the opponent of the mover can be out of discs here
    else
        score =
            t.material + factors.mobility * t.mobility + factors.frontier * t.frontier + factors.square * t.position;
    return side == colour ? score : -score;
}

int CSearch::EvaluateDiscs(const CBoard& board, int side) const
{
    short black = 0, white = 0;
    board.CountDiscs(black, white);
    const int score = side == CELL_BLACK ? black - white : white - black;
    return side == colour ? score : -score;
}

int CSearch::AlphaBeta(CBoard board, int side, CCoordinates move, short ply, int alpha, int beta)
{
    ++nodes;
    if (stop && stop->load(std::memory_order_relaxed)) {
        stopped = true;
        return 0; // never used: a stopped search reports nothing
    }
    board.SetCell(move, side);
    board.Flip(move, side, FLIP_APPLY);
    if (ply == depth)
        return EvaluateLeaf(board, side);

    const int next = 3 - side;
    const bool maximising = next == colour;
    bool noMove = true;
    for (const CCoordinates square : moveOrder) {
        if (board.GetCell(square) != CELL_EMPTY || board.Flip(square, next, FLIP_TEST) == 0)
            continue;
        noMove = false;
        const int v = AlphaBeta(board, next, square, static_cast<short>(ply + 1), alpha, beta);
        if (stopped)
            return 0;
        if (maximising) {
            if (v > alpha)
                alpha = v;
            if (alpha >= beta)
                return beta;
        } else {
            if (v < beta)
                beta = v;
            if (alpha >= beta)
                return alpha;
        }
    }
    // A pass ends the line: the other player does not get to continue it.
    if (noMove)
        return EvaluateLeaf(board, side);
    return maximising ? alpha : beta;
}

SearchResult CSearch::Search(const CBoard& board, int colour, int moveCount, const std::atomic<bool>& stop)
{
    SearchResult result;
    nodes = 0;
    stopped = false;
    if (colour != CELL_BLACK && colour != CELL_WHITE)
        return result; // nobody to search for: a pass

    CutDepth(moveCount);
    SetContext(colour, moveCount);
    this->stop = &stop;

    CBoard root = board;
    int best = INT_MIN;
    CCoordinates bestMove;
    for (const CCoordinates square : moveOrder) {
        if (root.GetCell(square) != CELL_EMPTY || root.Flip(square, colour, FLIP_TEST) != 1)
            continue;
        // The window (best, +inf): a candidate that cannot beat the best so far is cut early,
        // and a tie keeps the square that came first.
        const int v = AlphaBeta(root, colour, square, 0, best, INT_MAX);
        if (stopped)
            break;
        if (v > best) {
            best = v;
            bestMove = square;
        }
    }

    this->stop = nullptr;
    result.nodes = nodes;
    if (stopped) {
        result.stopped = true;
        return result;
    }
    if (best != INT_MIN) {
        result.move = bestMove;
        result.pass = false;
        result.score = best;
    }
    return result;
}

SearchResult SearchPosition(const CBoard& board, int colour, int moveCount, int level, const std::atomic<bool>& stop)
{
    CSearch search(level);
    return search.Search(board, colour, moveCount, stop);
}
