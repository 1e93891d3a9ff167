#pragma once

#include <cstdint>

#include "model/BoardView.h"
#include "model/Coordinates.h"

enum : int {
    CELL_EMPTY = 0,
    CELL_BLACK = 1,
    CELL_WHITE = 2,
    CELL_BLACK_TURNING = 3,
    CELL_WHITE_TURNING = 4,
    CELL_AVAILABLE = 5,
    CELL_BORDER = 6,
};

enum : int {
    FLIP_TEST = 0,
    FLIP_MARK = 1,
    FLIP_APPLY = 2,
};

// One position and its rules. A plain value: 10 x 10 cells with a border ring that stops
// every walk, so no walk needs a bounds test.
class CBoard {
public:
    CBoard();
    CBoard(const CBoard&) = default;
    CBoard& operator=(const CBoard&) = default;

    void SetInitial(short mode); // 0 normal, 1 inverse, -1 empty

    int GetCell(CCoordinates c) const { return cells[c.x][c.y]; }
    void SetCell(CCoordinates c, int value) { cells[c.x][c.y] = value; }

    std::int8_t FlipLine(CCoordinates start, CCoordinates dir, int colour, int mode);
    std::int8_t Flip(CCoordinates square, int colour, int mode);
    std::int8_t PlaceDisc(CCoordinates square, int colour);
    bool IsLegalMove(CCoordinates square, int colour) const;
    bool MarkAvailableMoves(int colour);
    void ClearMarks(bool redraw);
    bool IsTurning(CCoordinates c) const;
    // Every turning disc takes the colour it turns to, as the last frame of a flip leaves it;
    // nothing is redrawn.
    void SettleTurningDiscs();
    void CountDiscs(short& black, short& white) const;
    short CountMoves(int colour) const;
    int FrontierBalance() const;

    // Archive form: 64 signed 32-bit values, x outer, y inner, values as they stand.
    // Ar offers IsStoring() and operator<< / operator>> for std::int32_t.
    template<class Ar> void Serialize(Ar& ar);

    // Raw form: 64 signed bytes, marks written as 0. File offers Write(const void*, n) and
    // Read(void*, n) returning the bytes read; a short read leaves the remaining cells alone.
    template<class File> void SaveRaw(File& file) const;
    template<class File> void LoadRaw(File& file);

    void SaveRaw(std::int8_t out[64]) const;
    void LoadRaw(const std::int8_t* in, int count);

    void SetView(IBoardView* v) { view = v; }
    IBoardView* GetView() const { return view; }

    bool operator==(const CBoard& other) const; // compares the field cells only

private:
    bool Repaints() const { return view != nullptr && view->ShowsMoves(); }

    IBoardView* view = nullptr;
    std::int32_t cells[10][10];
};

template<class Ar> void CBoard::Serialize(Ar& ar)
{
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y) {
            if (ar.IsStoring()) {
                ar << static_cast<std::int32_t>(cells[x][y]);
            } else {
                std::int32_t v = 0;
                ar >> v;
                cells[x][y] = v;
            }
        }
}

template<class File> void CBoard::SaveRaw(File& file) const
{
    std::int8_t raw[64];
    SaveRaw(raw);
    file.Write(raw, 64);
}

template<class File> void CBoard::LoadRaw(File& file)
{
    std::int8_t raw[64];
    const int n = static_cast<int>(file.Read(raw, 64));
    LoadRaw(raw, n);
}
