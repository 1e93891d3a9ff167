/*
 * Checks the board's rules on small hand-built positions: starting set-ups, turning discs,
 * legal-move marks, frontier counts, stored forms and copying. Squares are mostly named by text
 * such as "D4", while coordinates 0 and 9 reach the border ring around the field. Two helpers
 * stand in for the board's partners: an archive that keeps its bytes in memory and a view that
 * records repaint requests. Each test builds its own boards, so no state passes between tests.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "model/Board.h"
#include "support/BoardPictures.h"

namespace {

// Walks column by column, so names come out by letter, then digit; expected lists must use that
// order. Square (3, 4) becomes "C4".
std::vector<std::string> LegalMoves(const CBoard& b, int colour)
{
    std::vector<std::string> out;
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y)
            if (b.IsLegalMove(CCoordinates(x, y), colour))
                out.push_back(std::string{char('A' + x - 1), char('0' + y)});
    return out;
}

// A byte-collecting archive with the interface CBoard::Serialize expects.
struct VectorArchive {
    // Clearing this after a save makes the same Serialize call read the bytes back; pos is still 0
    // then, because writing never moves it.
    bool storing = true;
    std::vector<std::uint8_t> bytes;
    std::size_t pos = 0;
    bool IsStoring() const { return storing; }
    VectorArchive& operator<<(std::int32_t v)
    {
        // Low byte first, four bytes per value: 5 is stored as 5, 0, 0, 0. The unsigned cast keeps
        // the shifts well defined for negative values.
        for (int i = 0; i < 4; ++i)
            bytes.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i)));
        return *this;
    }
    // Needs four unread bytes per value; pos carries on between calls, so values return in the
    // order they were stored.
    VectorArchive& operator>>(std::int32_t& v)
    {
        std::uint32_t u = 0;
        for (int i = 0; i < 4; ++i)
            u |= std::uint32_t(bytes[pos++]) << (8 * i);
        v = static_cast<std::int32_t>(u);
        return *this;
    }
};

struct CountingView : IBoardView {
    bool show = true;
    std::vector<CCoordinates> redrawn;
    bool ShowsMoves() const override { return show; }
    void RedrawSquare(CCoordinates c) override { redrawn.push_back(c); }
};

} // namespace

TEST(Board, StartingPositions)
{
    CBoard b;
    EXPECT_EQ(b.GetCell(Sq("D4")), CELL_WHITE);
    EXPECT_EQ(b.GetCell(Sq("E5")), CELL_WHITE);
    EXPECT_EQ(b.GetCell(Sq("D5")), CELL_BLACK);
    EXPECT_EQ(b.GetCell(Sq("E4")), CELL_BLACK);
    EXPECT_EQ(b.GetCell(CCoordinates(0, 3)), CELL_BORDER);
    EXPECT_EQ(b.GetCell(CCoordinates(9, 9)), CELL_BORDER);
    EXPECT_EQ(LegalMoves(b, CELL_BLACK), (std::vector<std::string>{"C4", "D3", "E6", "F5"}));

    b.SetInitial(1);
    EXPECT_EQ(b.GetCell(Sq("D4")), CELL_BLACK);
    EXPECT_EQ(b.GetCell(Sq("E4")), CELL_WHITE);
    EXPECT_EQ(LegalMoves(b, CELL_BLACK), (std::vector<std::string>{"C5", "D6", "E3", "F4"}));

    // An argument of -1 gives a field without discs. The counters start at -1 so that a zero
    // proves CountDiscs wrote them.
    b.SetInitial(-1);
    short black = -1, white = -1;
    b.CountDiscs(black, white);
    EXPECT_EQ(black, 0);
    EXPECT_EQ(white, 0);
    EXPECT_EQ(b.GetCell(CCoordinates(9, 0)), CELL_BORDER);
}

TEST(Board, FlipModes)
{
    CBoard b;
    b.SetInitial(-1);
    // Black at A1 would close C3 and B2 along the diagonal ... with two White discs.
    b.SetCell(Sq("B2"), CELL_WHITE);
    b.SetCell(Sq("C3"), CELL_WHITE);
    b.SetCell(Sq("D4"), CELL_BLACK);
    b.SetCell(Sq("B1"), CELL_WHITE);
    b.SetCell(Sq("C1"), CELL_BLACK);

    EXPECT_EQ(b.Flip(Sq("A1"), CELL_BLACK, FLIP_TEST), 1) << "test mode gives 1, not the count";
    EXPECT_EQ(b.GetCell(Sq("B2")), CELL_WHITE);

    // Each mode works on its own copy of the same position. The count of 3 is B2 and C3, closed by
    // D4, plus B1, closed by C1.
    CBoard marked = b;
    EXPECT_EQ(marked.Flip(Sq("A1"), CELL_BLACK, FLIP_MARK), 3);
    EXPECT_EQ(marked.GetCell(Sq("B2")), CELL_WHITE_TURNING);
    EXPECT_EQ(marked.GetCell(Sq("C3")), CELL_WHITE_TURNING);
    EXPECT_EQ(marked.GetCell(Sq("B1")), CELL_WHITE_TURNING);
    EXPECT_EQ(marked.GetCell(Sq("A1")), CELL_EMPTY) << "the start square is never written";

    CBoard applied = b;
    EXPECT_EQ(applied.Flip(Sq("A1"), CELL_BLACK, FLIP_APPLY), 3);
    EXPECT_EQ(applied.GetCell(Sq("C3")), CELL_BLACK);
    // A direction of (0, 0) never leaves the start square, so it must give 0.
    EXPECT_EQ(applied.FlipLine(Sq("A1"), CCoordinates(0, 0), CELL_BLACK, FLIP_APPLY), 0);
}

TEST(Board, LinesEndingUnclosedTurnNothing)
{
    struct Case {
        const char* what;
        int endValue; // value at C1, or -1 for "the line runs into the border"
    };
    const Case cases[] = {
        {"empty end", CELL_EMPTY},
        {"mark at the end", CELL_AVAILABLE},
        {"Black turning at the end", CELL_BLACK_TURNING},
        {"White turning at the end", CELL_WHITE_TURNING},
        {"border", -1},
    };
    for (const Case& c : cases) {
        CBoard b;
        b.SetInitial(-1);
        // Black plays A1, White discs on B1 (and C1 unless the end is the border).
        b.SetCell(Sq("B1"), CELL_WHITE);
        if (c.endValue >= 0) {
            b.SetCell(Sq("C1"), c.endValue);
        } else {
            // White fills B1 to H1, so the next step lands on the border at x = 9 with no Black
            // disc to close the line.
            for (int x = 3; x <= 8; ++x)
                b.SetCell(CCoordinates(x, 1), CELL_WHITE);
        }
        // Comparing whole boards also catches a line that turned B1 before finding its end
        // unclosed.
        const CBoard before = b;
        EXPECT_EQ(b.FlipLine(Sq("A1"), CCoordinates(1, 0), CELL_BLACK, FLIP_APPLY), 0) << c.what;
        EXPECT_TRUE(b == before) << c.what;
    }
}

TEST(Board, PlaceDiscMarksTurningDiscs)
{
    CBoard b;
    // D5 is the Black disc that closes the line over D4, so one disc turns and D5 itself stays as
    // it was.
    EXPECT_EQ(b.PlaceDisc(Sq("D3"), CELL_BLACK), 1);
    EXPECT_EQ(b.GetCell(Sq("D3")), CELL_BLACK);
    EXPECT_EQ(b.GetCell(Sq("D4")), CELL_WHITE_TURNING);
    EXPECT_TRUE(b.IsTurning(Sq("D4")));
    EXPECT_FALSE(b.IsTurning(Sq("D5")));
}

TEST(Board, MarksAreNotEmpty)
{
    CBoard b;
    CountingView view;
    b.SetView(&view);
    EXPECT_EQ(b.CountMoves(CELL_BLACK), 4);
    EXPECT_TRUE(b.MarkAvailableMoves(CELL_BLACK));
    EXPECT_EQ(view.redrawn.size(), 4u);
    EXPECT_EQ(b.GetCell(Sq("D3")), CELL_AVAILABLE);
    EXPECT_EQ(b.CountMoves(CELL_BLACK), 0) << "marked squares are not legal moves";
    EXPECT_FALSE(b.IsLegalMove(Sq("D3"), CELL_BLACK));

    // A mark next to a disc does not make it a frontier disc.
    CBoard f;
    f.SetInitial(-1);
    f.SetCell(Sq("A1"), CELL_WHITE);
    f.SetCell(Sq("A2"), CELL_BLACK);
    f.SetCell(Sq("B1"), CELL_BLACK);
    f.SetCell(Sq("B2"), CELL_AVAILABLE);
    // Only A2 and B1 touch empty squares (A3, C1, ...); A1's neighbours are A2, B1, B2 and border.
    EXPECT_EQ(f.FrontierBalance(), -2);
    // With B2 empty, A1 becomes a frontier disc too: one White minus two Black gives -1.
    f.SetCell(Sq("B2"), CELL_EMPTY);
    EXPECT_EQ(f.FrontierBalance(), -1);

    // Drops the four repaints recorded while marking, so that only those from ClearMarks would
    // show.
    view.redrawn.clear();
    view.show = false;
    b.ClearMarks(true);
    EXPECT_TRUE(view.redrawn.empty()) << "no repaint when moves are not shown";
    // The marks are gone from the cells even though nothing was repainted.
    EXPECT_EQ(b.CountMoves(CELL_BLACK), 4);
}

TEST(Board, ArchiveAndRawForms)
{
    CBoard b;
    b.SetCell(Sq("A1"), CELL_AVAILABLE);
    b.SetCell(Sq("A2"), CELL_BLACK_TURNING);

    VectorArchive ar;
    b.Serialize(ar);
    // 64 field squares of four bytes each; the border is not stored. Stops here on a mismatch,
    // since the lines below index into the bytes.
    ASSERT_EQ(ar.bytes.size(), 256u);
    EXPECT_EQ(ar.bytes[0], 5) << "marks travel as 5";
    EXPECT_EQ(ar.bytes[4], 3);
    // D4 = (4,4): index (4-1)*8 + (4-1) = 27.
    EXPECT_EQ(ar.bytes[27 * 4], CELL_WHITE);
    EXPECT_EQ(ar.bytes[27 * 4 + 1], 0);

    CBoard loaded;
    // Emptied first, so equality can only come from what Serialize loads.
    loaded.SetInitial(-1);
    ar.storing = false;
    loaded.Serialize(ar);
    EXPECT_TRUE(loaded == b);

    std::int8_t raw[64];
    b.SaveRaw(raw);
    EXPECT_EQ(raw[0], 0) << "marks are saved as 0";
    // A turning disc, unlike a mark, keeps its value in the raw form.
    EXPECT_EQ(raw[1], 3);
    EXPECT_EQ(raw[27], CELL_WHITE);
    EXPECT_EQ(raw[(5 - 1) * 8 + (4 - 1)], CELL_BLACK); // E4

    std::int8_t odd[64] = {};
    odd[0] = -7;
    odd[63] = 100;
    CBoard r;
    r.LoadRaw(odd, 64);
    EXPECT_EQ(r.GetCell(Sq("A1")), -7) << "values are taken as read, sign-extended";
    EXPECT_EQ(r.GetCell(Sq("H8")), 100);
    // The ring square next to H8 must survive a load of the last field square.
    EXPECT_EQ(r.GetCell(CCoordinates(9, 8)), CELL_BORDER);
    // Neither -7 nor 100 counts as a disc, so no line can be closed.
    EXPECT_EQ(r.CountMoves(CELL_BLACK), 0);
}

TEST(Board, CopyKeepsViewAndCells)
{
    CBoard b;
    CountingView view;
    b.SetView(&view);
    b.SetCell(Sq("H8"), CELL_BLACK);
    CBoard c = b;
    EXPECT_EQ(c.GetView(), &view);
    EXPECT_TRUE(c == b);
    EXPECT_EQ(c.GetCell(CCoordinates(0, 0)), CELL_BORDER);
}
