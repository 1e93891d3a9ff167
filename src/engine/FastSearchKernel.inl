// The search kernel on bitboards. Included after BitKernel.inl inside the same namespace by
// each translation unit that builds a copy of the kernel; it includes nothing itself (it needs
// <atomic>, <climits>, <cstdint>, FastKernel.h and MoveOrder.h before it).
//
// It computes exactly what CSearch computes: the same nodes in the same order, the same
// cut-offs, the same leaf values. Only the representation differs.

// Moves are walked in the search's move order (kMoveOrder) through a second bit set in which
// bit i stands for the i-th square of the order: spreading a board set into it takes one table
// look-up per column.
struct OrderTables {
    Bits spread[8][256];      // column byte -> its squares' places in the order
    unsigned char square[64]; // place in the order -> bit index on the board
};

constexpr OrderTables MakeOrderTables()
{
    OrderTables t{};
    int place[64] = {};
    for (int i = 0; i < 64; ++i)
        place[i] = -1;
    for (int i = 0; i < kMoveOrderCount; ++i) {
        const int index = BitIndex(kMoveOrder[i].x, kMoveOrder[i].y);
        place[index] = i;
        t.square[i] = static_cast<unsigned char>(index);
    }
    for (int column = 0; column < 8; ++column)
        for (int byte = 0; byte < 256; ++byte)
            for (int bit = 0; bit < 8; ++bit)
                if ((byte >> bit) & 1) {
                    const int p = place[column * 8 + bit];
                    if (p >= 0)
                        t.spread[column][byte] |= Bits(1) << p;
                }
    return t;
}

inline constexpr OrderTables kOrder = MakeOrderTables();

// The candidate squares of moves (the centre drops out) as places in the order.
TESSARO_KERNEL_INLINE Bits InOrder(Bits moves)
{
    return (kOrder.spread[0][moves & 0xFF] | kOrder.spread[1][(moves >> 8) & 0xFF]) |
           (kOrder.spread[2][(moves >> 16) & 0xFF] | kOrder.spread[3][(moves >> 24) & 0xFF]) |
           (kOrder.spread[4][(moves >> 32) & 0xFF] | kOrder.spread[5][(moves >> 40) & 0xFF]) |
           (kOrder.spread[6][(moves >> 48) & 0xFF] | kOrder.spread[7][moves >> 56]);
}

// Square weights as sets: the board's table is 90 on corners, 5 on the other edge squares,
// -8 next to a corner along an edge, -15 diagonally next to it, 0 elsewhere.
constexpr Bits kCornerSquares = SquareBit(1, 1) | SquareBit(8, 1) | SquareBit(1, 8) | SquareBit(8, 8);
constexpr Bits kEdgeSquares = (SquareBit(1, 3) | SquareBit(1, 4) | SquareBit(1, 5) | SquareBit(1, 6)) |
                              (SquareBit(8, 3) | SquareBit(8, 4) | SquareBit(8, 5) | SquareBit(8, 6)) |
                              (SquareBit(3, 1) | SquareBit(4, 1) | SquareBit(5, 1) | SquareBit(6, 1)) |
                              (SquareBit(3, 8) | SquareBit(4, 8) | SquareBit(5, 8) | SquareBit(6, 8));

// Per corner: the corner, its two edge neighbours and its diagonal neighbour.
constexpr Bits kCornerNear[4][3] = {
    {SquareBit(1, 1), SquareBit(1, 2) | SquareBit(2, 1), SquareBit(2, 2)},
    {SquareBit(8, 1), SquareBit(7, 1) | SquareBit(8, 2), SquareBit(7, 2)},
    {SquareBit(1, 8), SquareBit(1, 7) | SquareBit(2, 8), SquareBit(2, 7)},
    {SquareBit(8, 8), SquareBit(8, 7) | SquareBit(7, 8), SquareBit(7, 7)},
};
constexpr Bits kEdgeNear = kCornerNear[0][1] | kCornerNear[1][1] | kCornerNear[2][1] | kCornerNear[3][1];
constexpr Bits kDiagonalNear = kCornerNear[0][2] | kCornerNear[1][2] | kCornerNear[2][2] | kCornerNear[3][2];

// The neighbours whose weight a taken corner raises (edge ones -8 -> 8, diagonal -15 -> 15),
// for each combination of taken corners: bit k of the index is corner k of kCornerNear.
struct TakenNeighbours {
    Bits edge[16];
    Bits diagonal[16];
};

constexpr TakenNeighbours MakeTakenNeighbours()
{
    TakenNeighbours t{};
    for (int mask = 0; mask < 16; ++mask)
        for (int k = 0; k < 4; ++k)
            if (mask & (1 << k)) {
                t.edge[mask] |= kCornerNear[k][1];
                t.diagonal[mask] |= kCornerNear[k][2];
            }
    return t;
}

inline constexpr TakenNeighbours kTaken = MakeTakenNeighbours();

// Bits 0, 56, 7 and 63 (A1, H1, A8, H8) of the squares that are not empty, as a 4-bit index.
TESSARO_KERNEL_INLINE int TakenCorners(Bits notEmpty)
{
    return int(notEmpty & 1) | int((notEmpty >> 55) & 2) | int((notEmpty >> 5) & 4) | int((notEmpty >> 60) & 8);
}

TESSARO_KERNEL_INLINE int Balance(Bits s, Bits o, Bits mask)
{
    return PopCount(s & mask) - PopCount(o & mask);
}

// Evaluate's score for the side whose discs are s (the side that has just moved), before the
// sign for the searching colour.
TESSARO_KERNEL_INLINE int WeightedScore(const FastSearchContext& c, Bits s, Bits o, Bits empty)
{
    const int mine = PopCount(s);
    const int theirs = PopCount(o);
    if (mine == 0 || theirs == 0)
        return INT_MAX;
    const int material = mine - theirs;
    Bits movesOfS, movesOfO;
    LegalMovesOfBoth(s, o, empty, movesOfS, movesOfO);
    const int mobility = PopCount(movesOfS) - PopCount(movesOfO);
    const Bits nearEmpty = Neighbours(empty);
    const int frontier = Balance(o, s, nearEmpty);
    // A corner that is not empty, whatever it holds, lifts its neighbours' weights.
    const int taken = TakenCorners(~empty);
    const int position = 90 * Balance(s, o, kCornerSquares) + 5 * Balance(s, o, kEdgeSquares) -
                         8 * Balance(s, o, kEdgeNear) - 15 * Balance(s, o, kDiagonalNear) +
                         16 * Balance(s, o, kTaken.edge[taken]) + 30 * Balance(s, o, kTaken.diagonal[taken]);
    return material + c.mobilityFactor * mobility + c.frontierFactor * frontier + c.squareFactor * position;
}

template<bool Exact> TESSARO_KERNEL_INLINE int SideScore(const FastSearchContext& c, Bits s, Bits o, Bits empty)
{
    if constexpr (Exact)
        return PopCount(s) - PopCount(o);
    else
        return WeightedScore(c, s, o, empty);
}

TESSARO_KERNEL_INLINE int ColourOf(const FastSearchContext& c, bool computer)
{
    return computer ? c.colour : 3 - c.colour;
}

template<bool SideIsComputer, bool Exact, bool Checked>
TESSARO_KERNEL_INLINE int Leaf(FastSearchContext& c, Bits mover, Bits other, Bits empty)
{
    const int score = SideScore<Exact>(c, mover, other, empty);
    const int value = SideIsComputer ? score : -score;
    if constexpr (Checked) {
        const int side = ColourOf(c, SideIsComputer);
        const Bits black = side == 1 ? mover : other;
        const Bits white = side == 1 ? other : mover;
        c.leafHook(c.leafHookData, black, white, empty, side, value);
    }
    return value;
}

// side (the computer when SideIsComputer) plays square, then the subtree below it. mover and
// other are the discs of side and of its opponent before the move.
template<bool SideIsComputer, bool Exact, bool Checked>
int Node(FastSearchContext& c, Bits mover, Bits other, Bits empty, int square, int ply, int alpha, int beta)
{
    ++c.nodes;
    if (c.stop->load(std::memory_order_relaxed) || c.cancel->load(std::memory_order_relaxed)) {
        c.stopped = true;
        return 0;
    }
    const Bits bit = Bits(1) << square;
    const Bits flipped = FlippedBy(square, mover, other);
    mover |= flipped | bit;
    other &= ~flipped;
    empty &= ~bit;
    if (ply == c.depth)
        return Leaf<SideIsComputer, Exact, Checked>(c, mover, other, empty);

    Bits moves = InOrder(LegalMoves(other, mover, empty));
    // A pass ends the line with the last mover's score.
    if (moves == 0)
        return Leaf<SideIsComputer, Exact, Checked>(c, mover, other, empty);

    // The children are the opponent's moves: it maximises when the opponent is the computer.
    constexpr bool maximising = !SideIsComputer;
    const bool childrenAreLeaves = ply + 1 == c.depth;
    while (moves != 0) {
        {
            const int child = kOrder.square[LowestIndex(moves)];
            moves &= moves - 1;
            int v;
            if (childrenAreLeaves) {
                // The last ply inline: most nodes are leaves, and a call per leaf shows.
                ++c.nodes;
                if (c.stop->load(std::memory_order_relaxed) || c.cancel->load(std::memory_order_relaxed)) {
                    c.stopped = true;
                    return 0;
                }
                const Bits childBit = Bits(1) << child;
                const Bits childFlipped = FlippedBy(child, other, mover);
                v = Leaf<!SideIsComputer, Exact, Checked>(c, other | childFlipped | childBit, mover & ~childFlipped,
                                                          empty & ~childBit);
            } else {
                v = Node<!SideIsComputer, Exact, Checked>(c, other, mover, empty, child, ply + 1, alpha, beta);
                if (c.stopped)
                    return 0;
            }
            if constexpr (maximising) {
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
    }
    return maximising ? alpha : beta;
}

template<bool Exact, bool Checked>
int NodeFor(FastSearchContext& c, Bits black, Bits white, Bits empty, int side, int square, int ply, int alpha,
            int beta)
{
    const Bits mover = side == 1 ? black : white;
    const Bits other = side == 1 ? white : black;
    if (side == c.colour)
        return Node<true, Exact, Checked>(c, mover, other, empty, square, ply, alpha, beta);
    return Node<false, Exact, Checked>(c, mover, other, empty, square, ply, alpha, beta);
}

inline int AlphaBetaEntry(FastSearchContext& c, Bits black, Bits white, Bits empty, int side, int square, int ply,
                          int alpha, int beta)
{
    if (c.leafHook != nullptr)
        return c.exactEndgame ? NodeFor<true, true>(c, black, white, empty, side, square, ply, alpha, beta)
                              : NodeFor<false, true>(c, black, white, empty, side, square, ply, alpha, beta);
    return c.exactEndgame ? NodeFor<true, false>(c, black, white, empty, side, square, ply, alpha, beta)
                          : NodeFor<false, false>(c, black, white, empty, side, square, ply, alpha, beta);
}

inline int EvaluateEntry(const FastSearchContext& c, Bits black, Bits white, Bits empty, int side)
{
    const Bits mover = side == 1 ? black : white;
    const Bits other = side == 1 ? white : black;
    const int score =
        c.exactEndgame ? SideScore<true>(c, mover, other, empty) : SideScore<false>(c, mover, other, empty);
    return side == c.colour ? score : -score;
}

inline int OrderMovesEntry(Bits moves, int* out)
{
    int n = 0;
    for (Bits m = InOrder(moves); m != 0; m &= m - 1)
        out[n++] = kOrder.square[LowestIndex(m)];
    return n;
}

inline constexpr FastKernel MakeKernel(const char* name)
{
    return FastKernel{name, &AlphaBetaEntry, &EvaluateEntry, &OrderMovesEntry, &PerftCount<std::uint64_t>};
}
