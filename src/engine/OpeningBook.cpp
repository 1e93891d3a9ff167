/*
 * Turns a table of move strings into an in-memory opening book and answers with a continuation for
 * the current game. Build parses each string in four orientations into lists of squares, and
 * FindMove later compares those lists with the game's history. A matching line offers its next
 * square, which must also pass a trial flip on the board, and PickIndex draws one of the squares
 * offered. Build has to run before FindMove can succeed, since an empty book yields no candidates.
 */
#include "engine/OpeningBook.h"

#include <ctime>
#include <random>

namespace {

// The base lines, all beginning with C4; the other three orientations are derived.
const char* const kBaseLines[COpeningBook::BaseLineCount] = {
    "C4C3",
    "C4C3D3C5B2",
    "C4C3D3C5B3",
    "C4C3D3C5B3F4B5B4C6D6F5",
    "C4C3D3C5B4",
    "C4C3D3C5B4D2C2F4D6C6F5E6F7",
    "C4C3D3C5B4D2D6",
    "C4C3D3C5B4D2E2",
    "C4C3D3C5B4E3",
    "C4C3D3C5B5",
    "C4C3D3C5B6C6B5",
    "C4C3D3C5B6E3",
    "C4C3D3C5D6",
    "C4C3D3C5D6E3",
    "C4C3D3C5D6F4B4",
    "C4C3D3C5D6F4B4B6B5C6B3",
    "C4C3D3C5D6F4B4B6B5C6F5",
    "C4C3D3C5D6F4B4C6B5B3B6E3C2A4A5A6D2",
    "C4C3D3C5D6F4B4E3B3",
    "C4C3D3C5D6F4F5",
    "C4C3D3C5D6F4F5D2",
    "C4C3D3C5D6F4F5D2B5",
    "C4C3D3C5D6F4F5D2G4D7",
    "C4C3D3C5D6F4F5E6C6D7",
    "C4C3D3C5D6F4F5E6F6",
    "C4C3D3C5F6",
    "C4C3D3C5F6E2C6",
    "C4C3D3C5F6E3C6F5F4G5",
    "C4C3D3C5F6F5",
    "C4C3D3E3B2",
    "C4C3D3E3C2",
    "C4C3D3E3C2D6E2D2F3F4E6",
    "C4C3D3E3D2",
    "C4C3D3E3D2B4B3D6F4F3E6F5G6",
    "C4C3D3E3D2B4B5",
    "C4C3D3E3D2B4F4",
    "C4C3D3E3D2C5",
    "C4C3D3E3E2",
    "C4C3D3E3F2C5",
    "C4C3D3E3F2F3E2",
    "C4C3D3E3F4",
    "C4C3D3E3F4C5",
    "C4C3D3E3F4D6D2",
    "C4C3D3E3F4D6D2C5C2",
    "C4C3D3E3F4D6D2F2E2F3C2",
    "C4C3D3E3F4D6D2F2E2F3E6",
    "C4C3D3E3F4D6D2F3E2C2F2C5B3D1E1F1B4",
    "C4C3D3E3F4D6E6",
    "C4C3D3E3F4D6E6B4",
    "C4C3D3E3F4D6E6B4D7G4",
    "C4C3D3E3F4D6E6B4E2",
    "C4C3D3E3F4D6E6F5F3G4",
    "C4C3D3E3F4D6E6F5F6",
    "C4C3D3E3F6",
    "C4C3D3E3F6B5F3",
    "C4C3D3E3F6C5F3E6D6E7",
    "C4C3D3E3F6E6",
    "C4C3E6C5",
    "C4C3F5C5",
    "C4C5",
    "C4E3",
    "C4E3F4C5D6E6",
    "C4E3F4C5D6F3C6",
    "C4E3F4C5D6F3D3",
    "C4E3F4C5D6F3D3C3",
    "C4E3F4C5D6F3E2",
    "C4E3F4C5D6F3E6C3D3E2",
    "C4E3F4C5D6F3E6C3D3E2B5",
    "C4E3F4C5D6F3E6C3D3E2B5F5",
    "C4E3F4C5D6F3E6C3D3E2B5F5B3",
    "C4E3F4C5D6F3E6C3D3E2B5F5B4F6C2E7D2C7",
    "C4E3F4C5D6F3E6C3D3E2B6F5",
    "C4E3F4C5D6F3E6C3D3E2B6F5B4F6G5D7",
    "C4E3F4C5D6F3E6C3D3E2B6F5G5",
    "C4E3F4C5D6F3E6C3D3E2B6F5G5F6",
    "C4E3F4C5D6F3E6C3D3E2D2",
    "C4E3F4C5D6F3E6C6",
    "C4E3F4C5E6",
    "C4E3F5B4",
    "C4E3F5B4F3",
    "C4E3F5B4F3F4E2E6G5F6D6C6",
    "C4E3F5E6D3",
    "C4E3F5E6F4",
    "C4E3F5E6F4C5D6C6F7F3",
    "C4E3F5E6F4C5D6C6F7G5G6",
    "C4E3F6B4",
    "C4E3F6E6F5",
    "C4E3F6E6F5C5C3",
    "C4E3F6E6F5C5C3B4",
    "C4E3F6E6F5C5C3B4D6C6B5A6B6C7",
    "C4E3F6E6F5C5C3C6",
    "C4E3F6E6F5C5C3G5",
    "C4E3F6E6F5C5D3",
    "C4E3F6E6F5C5D6",
    "C4E3F6E6F5C5F4G5G4F3C6D3D6",
    "C4E3F6E6F5C5F4G5G4F3C6D3D6B3C3B4E2B6",
    "C4E3F6E6F5C5F4G6F7",
    "C4E3F6E6F5C5F4G6F7D3",
    "C4E3F6E6F5G6",
};

// Applies one of the start position's symmetries to a square. C4, which is (3, 4), stays C4 for 0
// and becomes D3, E6 and F5 for 1, 2 and 3.
CCoordinates Orient(CCoordinates c, int orientation)
{
    switch (orientation) {
    case 1: return CCoordinates(c.y, c.x);         // A1-H8 diagonal
    case 2: return CCoordinates(9 - c.y, 9 - c.x); // A8-H1 diagonal
    case 3: return CCoordinates(9 - c.x, 9 - c.y); // half turn
    default: return c;
    }
}

} // namespace

COpeningBook::COpeningBook() = default;

COpeningBook::~COpeningBook() = default;

void COpeningBook::Clear()
{
    // Destroys the lines themselves, so references obtained from GetLine dangle afterwards. The
    // random source is kept.
    lines.clear();
}

void COpeningBook::Build(bool inverse)
{
    Clear();
    // The table must hold exactly BaseLineCount strings: a shorter list would leave null pointers,
    // which the parsing loop would dereference.
    for (const char* text : kBaseLines)
        for (int orientation = 0; orientation < 4; ++orientation) {
            auto line = std::make_unique<coordarray>();
            for (const char* p = text; p[0] && p[1]; p += 2) {
                // Column letter and row digit become 1-based coordinates: "C4" gives 'C' - 'A' + 1
                // = 3 and '4' - '0' = 4.
                CCoordinates c = Orient(CCoordinates(p[0] - 'A' + 1, p[1] - '0'), orientation);
                // Mirrors the rows after orienting, so C4 becomes C5.
                if (inverse)
                    c = CCoordinates(c.x, 9 - c.y);
                line->push_back(c);
            }
            lines.push_back(std::move(line));
        }
}

// FindMove draws from a copy of this function, so a source that should advance from one choice to
// the next must hold its state by pointer or reference.
void COpeningBook::SetRandomSource(RandomSource source)
{
    random = std::move(source);
}

COpeningBook::RandomSource COpeningBook::ClockSource()
{
    // Seeded once per choice, not per draw: reseeding before a redraw within the same second
    // would repeat the rejected draw until the clock moved on.
    auto engine = std::make_shared<std::minstd_rand>(static_cast<unsigned>(std::time(nullptr)));
    // The engine is held through a shared pointer, so copies of the function advance one common
    // sequence.
    return [engine] { return std::uniform_int_distribution<int>(0, 32767)(*engine); };
}

int COpeningBook::PickIndex(int count, const RandomSource& draw)
{
    // count must lie in 1..32767, or a division by zero follows here or below. With count 3 the
    // step is 10922, so draws of 32766 and 32767 give q = 3 and are repeated.
    const int step = 32767 / count;
    int q;
    do
        q = (draw() & 0x7FFF) / step;
    while (q >= count);
    return q;
}

bool COpeningBook::FindMove(const CMoveHistory& history, const CBoard& board, int colour, CCoordinates* out) const
{
    if (!history.IsBookUsable())
        return false;
    struct Candidate {
        const coordarray* line;
        int index;
    };
    std::vector<Candidate> candidates;
    CBoard probe = board; // Flip wants a mutable board even in test mode
    for (const auto& line : lines) {
        const int k = history.MatchLine(*line);
        // Squares are not deduplicated: one that several matching lines continue with is entered
        // once for each and is proportionally likelier to be drawn.
        if (k != -1 && probe.Flip((*line)[static_cast<std::size_t>(k)], colour, FLIP_TEST) == 1)
            candidates.push_back({line.get(), k});
    }
    // Also keeps a zero count away from PickIndex; *out stays untouched on failure.
    if (candidates.empty())
        return false;
    const int pick = PickIndex(static_cast<int>(candidates.size()), random ? random : ClockSource());
    const Candidate& chosen = candidates[static_cast<std::size_t>(pick)];
    *out = (*chosen.line)[static_cast<std::size_t>(chosen.index)];
    return true;
}
