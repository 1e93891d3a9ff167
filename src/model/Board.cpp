/*
 * Finds outflanked discs by walking straight lines from a square, and rests legality, placing and
 * move counting on that one walk. PlaceDisc leaves the outflanked discs in a turning state that
 * matches neither colour, so SettleTurningDiscs has to run before a count or legality test can see
 * the new position. Move marks live in the same cells, and a marked square fails IsLegalMove until
 * ClearMarks empties it.
 */
#include "model/Board.h"

CBoard::CBoard()
{
    // SetInitial writes only 1..8, so the ring has to be filled here; without it a walk could run
    // past the array.
    for (int x = 0; x < 10; ++x)
        for (int y = 0; y < 10; ++y)
            cells[x][y] = CELL_BORDER;
    SetInitial(0);
}

void CBoard::SetInitial(short mode)
{
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y)
            cells[x][y] = CELL_EMPTY;
    if (mode == -1)
        return;
    const bool inverse = mode == 1;
    const int a = inverse ? CELL_BLACK : CELL_WHITE;
    const int b = inverse ? CELL_WHITE : CELL_BLACK;
    cells[4][4] = a;
    cells[5][5] = a;
    cells[4][5] = b;
    cells[5][4] = b;
}

// Counts the opposing discs after start until another value stops the walk; they are outflanked
// only if that value is colour. For Black at (4,3) going (0,1) on the normal start, (4,4) is White
// and (4,5) Black, so the result is 1.
std::int8_t CBoard::FlipLine(CCoordinates start, CCoordinates dir, int colour, int mode)
{
    const int opp = 3 - colour;
    std::int8_t count = 0;
    // Flip passes (0,0) as well; a walk with that step would stay on one opposing disc forever.
    if (dir.x == 0 && dir.y == 0)
        return 0;
    CCoordinates pos = start + dir;
    while (GetCell(pos) == opp) {
        pos += dir;
        ++count;
    }
    if (GetCell(pos) != colour)
        return 0;
    if (mode != FLIP_TEST && count > 0) {
        // The turning value names the colour being left: White 2 becomes 4, which
        // SettleTurningDiscs turns to Black.
        const int value = mode == FLIP_MARK ? opp + 2 : colour;
        for (CCoordinates p = start + dir; !(p == pos); p += dir)
            SetCell(p, value);
    }
    return count;
}

std::int8_t CBoard::Flip(CCoordinates square, int colour, int mode)
{
    int sum = 0;
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy) {
            sum += FlipLine(square, CCoordinates(dx, dy), colour, mode);
            // One outflanked line is enough for legality, so in test mode 1 means legal and is not
            // a disc count.
            if (mode == FLIP_TEST && sum != 0)
                return 1;
        }
    return static_cast<std::int8_t>(sum);
}

std::int8_t CBoard::PlaceDisc(CCoordinates square, int colour)
{
    SetCell(square, colour);
    return Flip(square, colour, FLIP_MARK);
}

bool CBoard::IsLegalMove(CCoordinates square, int colour) const
{
    // Test mode never writes, so the cast only satisfies the shared signature.
    return GetCell(square) == CELL_EMPTY && const_cast<CBoard*>(this)->Flip(square, colour, FLIP_TEST) == 1;
}

bool CBoard::MarkAvailableMoves(int colour)
{
    const bool repaint = Repaints();
    bool any = false;
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y) {
            const CCoordinates c(x, y);
            if (IsLegalMove(c, colour)) {
                SetCell(c, CELL_AVAILABLE);
                any = true;
                if (repaint)
                    view->RedrawSquare(c);
            }
        }
    return any;
}

void CBoard::ClearMarks(bool redraw)
{
    const bool repaint = redraw && Repaints();
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y)
            if (cells[x][y] == CELL_AVAILABLE) {
                cells[x][y] = CELL_EMPTY;
                if (repaint)
                    view->RedrawSquare(CCoordinates(x, y));
            }
}

bool CBoard::IsTurning(CCoordinates c) const
{
    const int v = GetCell(c);
    return v == CELL_BLACK_TURNING || v == CELL_WHITE_TURNING;
}

void CBoard::SettleTurningDiscs()
{
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y) {
            if (cells[x][y] == CELL_BLACK_TURNING)
                cells[x][y] = CELL_WHITE;
            else if (cells[x][y] == CELL_WHITE_TURNING)
                cells[x][y] = CELL_BLACK;
        }
}

// Turning discs count for neither side.
void CBoard::CountDiscs(short& black, short& white) const
{
    black = 0;
    white = 0;
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y) {
            if (cells[x][y] == CELL_BLACK)
                ++black;
            else if (cells[x][y] == CELL_WHITE)
                ++white;
        }
}

short CBoard::CountMoves(int colour) const
{
    short n = 0;
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y)
            if (IsLegalMove(CCoordinates(x, y), colour))
                ++n;
    return n;
}

int CBoard::FrontierBalance() const
{
    int balance = 0;
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y) {
            const int v = cells[x][y];
            if (v != CELL_BLACK && v != CELL_WHITE)
                continue;
            // Only CELL_EMPTY makes a frontier disc, not a mark or the border, so leftover marks
            // can change the balance. The normal start gives 0, with two frontier discs of each
            // colour.
            bool frontier = false;
            for (int dx = -1; dx <= 1 && !frontier; ++dx)
                for (int dy = -1; dy <= 1; ++dy)
                    if (cells[x + dx][y + dy] == CELL_EMPTY) {
                        frontier = true;
                        break;
                    }
            if (frontier)
                balance += v == CELL_WHITE ? 1 : -1;
        }
    return balance;
}

void CBoard::SaveRaw(std::int8_t out[64]) const
{
    int i = 0;
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y) {
            const int v = cells[x][y];
            out[i++] = static_cast<std::int8_t>(v == CELL_AVAILABLE ? CELL_EMPTY : v);
        }
}

// Index i follows SaveRaw's order, so a count of 10 fills column 1 and then (2,1) and (2,2); zero
// or less changes nothing.
void CBoard::LoadRaw(const std::int8_t* in, int count)
{
    int i = 0;
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y, ++i)
            if (i < count)
                cells[x][y] = in[i];
}

bool CBoard::operator==(const CBoard& other) const
{
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y)
            if (cells[x][y] != other.cells[x][y])
                return false;
    return true;
}
