#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "model/Board.h"
#include "model/MoveHistory.h"

// Fixed lines of play from the starting position, each in the four orientations that map the
// start onto itself; built in memory for every game with a computer player.
class COpeningBook {
public:
    // A draw from 0..32767, like the C library's rand().
    using RandomSource = std::function<int()>;

    COpeningBook();
    ~COpeningBook();

    void Build(bool inverse);
    void Clear();

    int GetCount() const { return static_cast<int>(lines.size()); }
    const coordarray& GetLine(int i) const { return *lines[static_cast<std::size_t>(i)]; }

    // The book's continuation for colour, or false when the game has left every line.
    bool FindMove(const CMoveHistory& history, const CBoard& board, int colour, CCoordinates* out) const;

    // Tests make the choice deterministic; an empty source restores the clock (ClockSource).
    void SetRandomSource(RandomSource source);

    // A fresh sequence seeded from the clock's seconds; every FindMove takes a new one, so the
    // draws of one choice (the redraws included) follow one sequence.
    static RandomSource ClockSource();

    // The index drawn among count candidates: q = r / (32767 / count), drawn again while q >= count.
    static int PickIndex(int count, const RandomSource& random);

    static constexpr int BaseLineCount = 99;

private:
    std::vector<std::unique_ptr<coordarray>> lines;
    RandomSource random; // empty: ClockSource
};
