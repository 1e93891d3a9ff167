// Bitboard rules kernel. Each translation unit that compiles it for its own instruction set
// includes it inside a namespace of its own, after <cstdint>, so that copies built with
// different compiler flags never share a symbol. It includes nothing itself.
//
// Square (x, y), both 1..8, is bit (x - 1) * 8 + (y - 1): one byte per column. Stepping in y
// is a shift by 1 and can wrap into the next column, stepping in x is a shift by 8 and falls
// off the board. Only cells exactly 0 are empty; cells that are neither empty nor a disc
// (marks, turning discs, stray values from a file) are walls that stop every line.

using Bits = std::uint64_t;

// The search's hot path must end up in one function per node, whatever the inliner thinks.
#ifndef TESSARO_KERNEL_INLINE
#define TESSARO_KERNEL_INLINE inline __attribute__((always_inline))
#endif

// Squares whose y is 2..7: the only ones a y-step may leave without wrapping.
constexpr Bits kInnerY = 0x7E7E7E7E7E7E7E7EULL;

constexpr int BitIndex(int x, int y)
{
    return (x - 1) * 8 + (y - 1);
}
constexpr Bits SquareBit(int x, int y)
{
    return Bits(1) << BitIndex(x, y);
}

#if defined(__POPCNT__) || !(defined(__x86_64__) || defined(__i386__))
TESSARO_KERNEL_INLINE int PopCount(Bits b)
{
    return __builtin_popcountll(b);
}
#else
// Without the instruction the compiler calls a library routine; adding bits in parallel inline
// is quicker.
TESSARO_KERNEL_INLINE int PopCount(Bits b)
{
    b = b - ((b >> 1) & 0x5555555555555555ULL);
    b = (b & 0x3333333333333333ULL) + ((b >> 2) & 0x3333333333333333ULL);
    b = (b + (b >> 4)) & 0x0F0F0F0F0F0F0F0FULL;
    return static_cast<int>((b * 0x0101010101010101ULL) >> 56);
}
#endif
TESSARO_KERNEL_INLINE int LowestIndex(Bits b)
{
    return __builtin_ctzll(b);
}

// The squares next to any square of b, in all eight directions.
TESSARO_KERNEL_INLINE Bits Neighbours(Bits b)
{
    const Bits vertical = b | ((b << 1) & ~Bits(0x0101010101010101ULL)) | ((b >> 1) & ~Bits(0x8080808080808080ULL));
    return vertical | (vertical << 8) | (vertical >> 8);
}

// The rays leaving each square in the four directions that raise the bit index (+1, +7, +8,
// +9) and the four that lower it, not including the square itself.
struct RayTable {
    alignas(32) Bits up[64][4];
    alignas(32) Bits down[64][4];
};

constexpr RayTable MakeRays()
{
    RayTable r{};
    const int steps[4][2] = {{0, 1}, {1, -1}, {1, 0}, {1, 1}}; // +1, +7, +8, +9: kShifts
    for (int d = 0; d < 4; ++d)
        for (int x = 1; x <= 8; ++x)
            for (int y = 1; y <= 8; ++y) {
                Bits up = 0, down = 0;
                for (int k = 1; k < 8; ++k) {
                    const int ux = x + k * steps[d][0], uy = y + k * steps[d][1];
                    if (ux >= 1 && ux <= 8 && uy >= 1 && uy <= 8)
                        up |= SquareBit(ux, uy);
                    const int dx = x - k * steps[d][0], dy = y - k * steps[d][1];
                    if (dx >= 1 && dx <= 8 && dy >= 1 && dy <= 8)
                        down |= SquareBit(dx, dy);
                }
                r.up[BitIndex(x, y)][d] = up;
                r.down[BitIndex(x, y)][d] = down;
            }
    return r;
}

inline constexpr RayTable kRays = MakeRays();

#if defined(__AVX2__)
// Four directions side by side: +1, +7, +8 and +9 towards higher bits, the same towards lower.
typedef Bits Lanes __attribute__((vector_size(32)));

TESSARO_KERNEL_INLINE Bits OrLanes(Lanes v)
{
    return (v[0] | v[1]) | (v[2] | v[3]);
}

TESSARO_KERNEL_INLINE Lanes Broadcast(Bits b)
{
    return Lanes{b, b, b, b};
}

TESSARO_KERNEL_INLINE Bits LegalMoves(Bits p, Bits o, Bits empty)
{
    const Lanes shift = {1, 7, 8, 9};
    const Lanes shift2 = {2, 14, 16, 18};
    const Lanes m = Lanes{kInnerY, kInnerY, ~Bits(0), kInnerY} & o;
    const Lanes pv = Broadcast(p);
    const Lanes pmUp = m & (m << shift);
    const Lanes pmDown = m & (m >> shift);
    Lanes up = m & (pv << shift);
    Lanes down = m & (pv >> shift);
    up |= m & (up << shift);
    down |= m & (down >> shift);
    up |= pmUp & (up << shift2);
    down |= pmDown & (down >> shift2);
    up |= pmUp & (up << shift2);
    down |= pmDown & (down >> shift2);
    return OrLanes((up << shift) | (down >> shift)) & empty;
}

TESSARO_KERNEL_INLINE Bits FlippedBy(int sq, Bits p, Bits o)
{
    const Lanes shift = {1, 7, 8, 9};
    const Lanes up = *reinterpret_cast<const Lanes*>(kRays.up[sq]);
    const Lanes down = *reinterpret_cast<const Lanes*>(kRays.down[sq]);
    const Lanes pv = Broadcast(p);
    const Lanes ov = Broadcast(o);
    // Towards higher bits the first square that is not an opponent disc is the lowest one.
    const Lanes upEnd = ~ov & up;
    const Lanes upFirst = upEnd & (Lanes{} - upEnd);
    const Lanes upFlips = Lanes((upFirst & pv) != 0) & (upFirst - 1) & up;
    // Towards lower bits it is the highest one: smear it down along the ray; what the smear
    // leaves uncovered is the run of opponent discs next to sq.
    Lanes below = ~ov & down;
    below |= below >> shift;
    below |= below >> (shift + shift);
    below |= below >> (shift + shift + shift + shift);
    const Lanes downFirst = below & ~(below >> shift) & down;
    const Lanes downFlips = Lanes((downFirst & pv) != 0) & down & ~below;
    return OrLanes(upFlips | downFlips);
}
#else
// Every empty square where the mover (p) closes at least one line of opponent discs (o).
TESSARO_KERNEL_INLINE Bits LegalMoves(Bits p, Bits o, Bits empty)
{
    const Bits m = o & kInnerY;
    Bits moves = 0;
    Bits t, pm;
    // Doubling: two single steps cover runs of 1..2 discs, two double steps extend to 6.
#define TESSARO_MOVES_DIR(SH, MASK)                                                                                    \
    t = (MASK)&SH(p, 1);                                                                                               \
    t |= (MASK)&SH(t, 1);                                                                                              \
    pm = (MASK)&SH((MASK), 1);                                                                                         \
    t |= pm & SH(t, 2);                                                                                                \
    t |= pm & SH(t, 2);                                                                                                \
    moves |= SH(t, 1);
#define TESSARO_UP1(b, k) ((b) << (1 * (k)))
#define TESSARO_DN1(b, k) ((b) >> (1 * (k)))
#define TESSARO_UP8(b, k) ((b) << (8 * (k)))
#define TESSARO_DN8(b, k) ((b) >> (8 * (k)))
#define TESSARO_UP9(b, k) ((b) << (9 * (k)))
#define TESSARO_DN9(b, k) ((b) >> (9 * (k)))
#define TESSARO_UP7(b, k) ((b) << (7 * (k)))
#define TESSARO_DN7(b, k) ((b) >> (7 * (k)))
    TESSARO_MOVES_DIR(TESSARO_UP1, m)
    TESSARO_MOVES_DIR(TESSARO_DN1, m)
    TESSARO_MOVES_DIR(TESSARO_UP8, o)
    TESSARO_MOVES_DIR(TESSARO_DN8, o)
    TESSARO_MOVES_DIR(TESSARO_UP9, m)
    TESSARO_MOVES_DIR(TESSARO_DN9, m)
    TESSARO_MOVES_DIR(TESSARO_UP7, m)
    TESSARO_MOVES_DIR(TESSARO_DN7, m)
#undef TESSARO_MOVES_DIR
#undef TESSARO_UP1
#undef TESSARO_DN1
#undef TESSARO_UP8
#undef TESSARO_DN8
#undef TESSARO_UP9
#undef TESSARO_DN9
#undef TESSARO_UP7
#undef TESSARO_DN7
    return moves & empty;
}

// The opponent discs a disc of the mover on square sq turns over; 0 when it closes no line.
TESSARO_KERNEL_INLINE Bits FlippedBy(int sq, Bits p, Bits o)
{
    Bits flipped = 0;
    for (int d = 0; d < 4; ++d) {
        // Towards higher bits the first square that is not an opponent disc is the lowest one.
        const Bits up = kRays.up[sq][d];
        const Bits upEnd = ~o & up;
        const Bits upFirst = upEnd & (Bits(0) - upEnd);
        flipped |= (Bits(0) - Bits((upFirst & p) != 0)) & (upFirst - 1) & up;
        // Towards lower bits it is the highest one.
        const Bits down = kRays.down[sq][d];
        const Bits downEnd = (~o & down) | 1;
        const Bits downFirst = Bits(1) << (63 - __builtin_clzll(downEnd));
        flipped |= (Bits(0) - Bits((downFirst & p & down) != 0)) & down & ~((downFirst << 1) - 1);
    }
    return flipped;
}

#endif

// The legal moves of both sides at once: the evaluation counts both.
#if defined(__AVX2__)
TESSARO_KERNEL_INLINE void LegalMovesOfBoth(Bits s, Bits o, Bits empty, Bits& ofS, Bits& ofO)
{
    ofS = LegalMoves(s, o, empty);
    ofO = LegalMoves(o, s, empty);
}
#else
// Two lanes, one per side, with the same shifts: plain SSE2 on any x86-64.
typedef Bits BitPair __attribute__((vector_size(16)));

TESSARO_KERNEL_INLINE void LegalMovesOfBoth(Bits s, Bits o, Bits empty, Bits& ofS, Bits& ofO)
{
    const BitPair p = {s, o};
    const BitPair q = {o, s};
    const BitPair inner = q & BitPair{kInnerY, kInnerY};
    BitPair moves = {0, 0};
    BitPair t, pm;
#define TESSARO_PAIR_DIR(OP, N, MASK)                                                                                  \
    t = (MASK) & (p OP(N));                                                                                            \
    t |= (MASK) & (t OP(N));                                                                                           \
    pm = (MASK) & ((MASK)OP(N));                                                                                       \
    t |= pm & (t OP(2 * (N)));                                                                                         \
    t |= pm & (t OP(2 * (N)));                                                                                         \
    moves |= t OP(N);
    TESSARO_PAIR_DIR(<<, 1, inner)
    TESSARO_PAIR_DIR(>>, 1, inner)
    TESSARO_PAIR_DIR(<<, 8, q)
    TESSARO_PAIR_DIR(>>, 8, q)
    TESSARO_PAIR_DIR(<<, 9, inner)
    TESSARO_PAIR_DIR(>>, 9, inner)
    TESSARO_PAIR_DIR(<<, 7, inner)
    TESSARO_PAIR_DIR(>>, 7, inner)
#undef TESSARO_PAIR_DIR
    ofS = moves[0] & empty;
    ofO = moves[1] & empty;
}
#endif

// Positions exactly depth plies ahead with p to move; a forced pass is a ply, and a line whose
// game ends before depth contributes nothing. The count stops at the largest Count, which so
// stands for that many or more: deep enough, a count passes even 64 bits.
template<typename Count = std::uint64_t> inline Count PerftCount(Bits p, Bits o, Bits empty, int depth)
{
    if (depth <= 0)
        return 1;
    Bits moves = LegalMoves(p, o, empty);
    if (moves == 0) {
        if (LegalMoves(o, p, empty) == 0)
            return 0;
        return PerftCount<Count>(o, p, empty, depth - 1);
    }
    if (depth == 1)
        return static_cast<Count>(PopCount(moves));
    Count total = 0;
    while (moves) {
        const int sq = LowestIndex(moves);
        const Bits bit = moves & (Bits(0) - moves);
        moves ^= bit;
        const Bits f = FlippedBy(sq, p, o);
        if (__builtin_add_overflow(total, PerftCount<Count>(o & ~f, p | f | bit, empty & ~bit, depth - 1), &total))
            return static_cast<Count>(~Count(0));
    }
    return total;
}
