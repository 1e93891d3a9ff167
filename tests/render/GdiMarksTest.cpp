// The 2D view's own marks (the last move, the hint, the keyboard cursor) and the keys.
#include <gtest/gtest.h>

#include <algorithm>

#include <QApplication>
#include <QImage>
#include <QTest>

#include "render/ColorRef.h"
#include "render/GdiBoardWnd.h"
#include "support/BoardPictures.h"
#include "support/FakeBoardOwner.h"
#include "support/OutlineReading.h"

namespace {

constexpr int kFont = 11;
// With 40-pixel squares the window is 8 * 40 + 2 * 21 + 3 = 365 pixels wide.
constexpr int kFrame = kFont + 2 * 5;

std::string Hex(const QColor& c)
{
    return c.name().toStdString();
}

// A board window with a fake owner behind it. The window is never shown: pictures come from
// grab(), and keys and clicks are sent straight to it. The owner's fields play the game's part:
// whether it accepts a click, how many moves it counts and whether the layout is being edited.
struct GdiMarksTest : ::testing::Test {
    GdiMarksTest() : wnd(&parent)
    {
        QFont f = parent.font();
        f.setPixelSize(kFont);
        parent.setFont(f);
        parent.resize(500, 500);
        wnd.PreSubclassWindow();
        wnd.RebuildTools();
        // The shortest animation there is: two frames with no delay between them, so that playing
        // a move costs the tests no waiting.
        wnd.SetAnimation(1, 200);
        wnd.SetOwner(&owner);
        SetSquareSize(40);
    }

    // Inverts the window's own sum, in which the square size is (width - 45) / 8: a size of 17
    // gives 181 pixels, and (181 - 45) / 8 is 17 again.
    void SetSquareSize(int s) { wnd.setGeometry(0, 0, 8 * s + 2 * kFrame + 3, 8 * s + 2 * kFrame + 3); }
    QImage Image() { return wnd.grab().toImage(); }
    QRect Square(CCoordinates c) { return wnd.SquareRect(wnd.BoardRect(), c.x, c.y); }
    QColor Colour(int index)
    {
        // Asks the window each time instead of keeping a copy, so the expected colours follow a
        // call to SetColors.
        COLORREF table[10];
        wnd.GetColors(table);
        return ColorRefToQColor(table[index]);
    }
    // Black's move as the human player makes it: the legal moves marked, then played.
    void Play(const char* square, int colour)
    {
        wnd.Board().MarkAvailableMoves(colour);
        // An ASSERT in a helper leaves just the helper. After a refused move the test itself runs
        // on, which is why some callers also check the marked move.
        ASSERT_TRUE(wnd.PlayMove(Sq(square), colour)) << square;
    }

    // Parent and owner are declared before the window and so outlive it. The window leaves its
    // parent before the parent could delete it, and the owner pointer it was given stays valid to
    // the end.
    QWidget parent;
    CFakeOwner owner;
    CGdiBoardWnd wnd;
};

TEST_F(GdiMarksTest, LastMoveMarkSitsInTheCornerAndLeavesTheDiscReadable)
{
    for (const int size : {40, 23, 17}) {
        SetSquareSize(size);
        wnd.NewGame(true);
        Play("D3", CELL_BLACK);
        ASSERT_EQ(wnd.GetMarkedMove(), Sq("D3"));
        // Two pictures that differ in one setting, so the pixels that differ are the mark's. The
        // setting goes back on afterwards because the next move's mark is looked for further down.
        const QImage on = Image();
        wnd.SetShowLastMove(false);
        const QImage off = Image();
        wnd.SetShowLastMove(true);

        const QRect d3 = Square(Sq("D3"));
        int changed = 0, outline = 0;
        for (int y = 0; y < on.height(); ++y)
            for (int x = 0; x < on.width(); ++x) {
                if (on.pixel(x, y) == off.pixel(x, y))
                    continue;
                // Only in the square's top-left corner, only over the bare board, in the dot
                // colour or its outline's (white on the green board).
                EXPECT_TRUE(d3.contains(x, y) && x < d3.center().x() && y < d3.center().y()) << x << "," << y;
                EXPECT_EQ(Hex(off.pixelColor(x, y)), Hex(Colour(COLOR_BOARD))) << size << ": " << x << "," << y;
                const std::string seen = Hex(on.pixelColor(x, y));
                if (seen == "#ffffff")
                    ++outline;
                else
                    EXPECT_EQ(seen, Hex(Colour(COLOR_MOVE_DOT))) << size << ": " << x << "," << y;
                ++changed;
            }
        // What is left after taking off the outline is the dot-coloured part. Both parts need more
        // than five pixels, so a mark reduced to its outline, or to its dot, at the smallest size
        // fails.
        EXPECT_GT(changed - outline, 5) << size;
        EXPECT_GT(outline, 5) << size;
        EXPECT_EQ(Hex(on.pixelColor(d3.topLeft())), Hex(Colour(COLOR_MOVE_DOT))) << size;
        EXPECT_EQ(Hex(on.pixelColor(d3.center())), Hex(Colour(COLOR_BLACK_DISKS))) << size;
        EXPECT_EQ(wnd.Board().GetCell(Sq("D3")), CELL_BLACK) << "the cell holds the disc, not the mark";

        // The next move takes the mark along.
        Play("C3", CELL_WHITE);
        // C3 is a legal answer: it takes D4, which Black has just turned, between C3 and E5. The
        // corner of D3 has to return to board colour although its disc stays.
        const QImage next = Image();
        EXPECT_EQ(Hex(next.pixelColor(d3.topLeft())), Hex(Colour(COLOR_BOARD))) << size;
        EXPECT_EQ(Hex(next.pixelColor(Square(Sq("C3")).topLeft())), Hex(Colour(COLOR_MOVE_DOT))) << size;
    }
}

TEST_F(GdiMarksTest, LastMoveFollowsUndoNewGameAndEditing)
{
    wnd.NewGame(true);
    Play("D3", CELL_BLACK);
    // A copy, taken before White's move changes the window's board.
    const CBoard afterBlack = wnd.Board();
    Play("C3", CELL_WHITE);
    ASSERT_EQ(wnd.GetMarkedMove(), Sq("C3"));
    // Undo to the position after Black's move: the owner's move count is then one short.
    owner.moveCount = 0;
    // The owner's count is lowered first, so that it already fits the earlier position when
    // SetPosition runs.
    wnd.SetPosition(afterBlack);
    EXPECT_EQ(wnd.GetMarkedMove(), Sq("D3"));

    CCoordinates at;
    // GetMarkedMove names the move, while LastMoveMarkAt tells whether its mark is to be drawn.
    // Editing switches off the drawing without any new position being set.
    EXPECT_TRUE(wnd.LastMoveMarkAt(at));
    owner.editing = true;
    EXPECT_FALSE(wnd.LastMoveMarkAt(at)) << "no mark on a layout being edited";
    EXPECT_EQ(Hex(Image().pixelColor(Square(Sq("D3")).topLeft())), Hex(Colour(COLOR_BOARD)));
    owner.editing = false;

    wnd.NewGame(true);
    // Squares count from 1, so (0, 0) lies off the board and stands for no move.
    EXPECT_EQ(wnd.GetMarkedMove(), CCoordinates(0, 0));
    EXPECT_FALSE(wnd.LastMoveMarkAt(at));
}

TEST_F(GdiMarksTest, HintRingsTheSquareUntilAMoveIsPlayed)
{
    wnd.NewGame(true);
    // The moves are marked here and not through Play, because the hint has to be set between the
    // marking and the move. The same marks then serve PlayMove below.
    wnd.Board().MarkAvailableMoves(CELL_BLACK);
    wnd.SetHint(Sq("C4"));
    const QRect c4 = Square(Sq("C4"));
    const QImage img = Image();
    // Offset 3 on the middle row falls on the ring. The same pixel is read again after the move,
    // when it must be board colour.
    EXPECT_EQ(Hex(img.pixelColor(c4.x() + 3, c4.center().y())), Hex(Colour(COLOR_WHITE_DISKS))) << "the ring";
    EXPECT_EQ(Hex(img.pixelColor(c4.center())), Hex(Colour(COLOR_MOVE_DOT))) << "the move dot inside it";
    EXPECT_EQ(wnd.Board().GetCell(Sq("C4")), CELL_AVAILABLE) << "the cell keeps its mark value only";

    ASSERT_TRUE(wnd.PlayMove(Sq("D3"), CELL_BLACK));
    EXPECT_EQ(wnd.GetHint(), CCoordinates(0, 0));
    EXPECT_EQ(Hex(Image().pixelColor(c4.x() + 3, c4.center().y())), Hex(Colour(COLOR_BOARD)));

    wnd.SetHint(CCoordinates(9, 1));
    EXPECT_EQ(wnd.GetHint(), CCoordinates(0, 0)) << "no square, no hint";
}

TEST_F(GdiMarksTest, TypedSquaresGoTheWayOfAClick)
{
    // accepts says whether the owner takes a click, and clicks is what must have reached it. In
    // a1h8e9 two pairs go through and e9 does not, since the rows end at 8; 39 has no letter to
    // start from, and i lies past the last column, h.
    struct {
        const char* keys;
        bool accepts;
        std::vector<CCoordinates> clicks;
    } cases[] = {
        {"d3", true, {Sq("D3")}},  {"D3", true, {Sq("D3")}}, {"d3", false, {}}, // nobody waits for a click
        {"dx3", true, {}},                                                      // the digit must follow the letter
        {"i3", true, {}},          {"39", true, {}},         {"a1h8e9", true, {Sq("A1"), Sq("H8")}},
        {"cd5", true, {Sq("D5")}}, // a second letter replaces the first
    };
    for (const auto& c : cases) {
        owner.accepts = c.accepts;
        owner.clicks.clear();
        // The key events go directly to the widget, so it needs neither to be visible nor to have
        // the focus.
        QTest::keyClicks(&wnd, c.keys);
        EXPECT_EQ(owner.clicks, c.clicks) << c.keys;
        QTest::keyClick(&wnd, Qt::Key_Escape); // leaves no letter waiting
    }
    // With Ctrl the letters are commands.
    owner.accepts = true;
    owner.clicks.clear();
    QTest::keyClick(&wnd, Qt::Key_D, Qt::ControlModifier);
    QTest::keyClick(&wnd, Qt::Key_3, Qt::ControlModifier);
    // Plain d and 3 would have sent D3, as in the first case above, so an empty list shows that
    // Ctrl kept them from being read as a square.
    EXPECT_TRUE(owner.clicks.empty());
}

TEST_F(GdiMarksTest, ArrowKeysMoveAVisibleCursorThatSpaceAndEnterPlay)
{
    owner.accepts = true;
    wnd.NewGame(true);
    EXPECT_FALSE(wnd.IsCursorShown());
    QTest::keyClick(&wnd, Qt::Key_Right);
    ASSERT_TRUE(wnd.IsCursorShown()) << "the first arrow shows the cursor where it is";
    EXPECT_EQ(wnd.GetCursor(), Sq("D4"));
    QTest::keyClick(&wnd, Qt::Key_Up);
    EXPECT_EQ(wnd.GetCursor(), Sq("D3"));
    const QRect d3 = Square(Sq("D3"));
    EXPECT_EQ(Hex(Image().pixelColor(d3.x() + 1, d3.center().y())), "#ffffff") << "white on the green board";
    EXPECT_EQ(Hex(Image().pixelColor(d3.center())), Hex(Colour(COLOR_BOARD)));

    QTest::keyClick(&wnd, Qt::Key_Return);
    QTest::keyClick(&wnd, Qt::Key_Space);
    QTest::keyClick(&wnd, Qt::Key_Enter, Qt::KeypadModifier);
    // Return, Space and the keypad's Enter send one click each, all for the square under the
    // cursor.
    EXPECT_EQ(owner.clicks, std::vector<CCoordinates>(3, Sq("D3")));

    // The cursor stops at the edges.
    for (int i = 0; i < 10; ++i) {
        // From D3, three steps left and five down reach A8. The presses left over must change
        // nothing, so the cursor may not wrap round to the far side.
        QTest::keyClick(&wnd, Qt::Key_Left);
        QTest::keyClick(&wnd, Qt::Key_Down);
    }
    EXPECT_EQ(wnd.GetCursor(), Sq("A8"));

    // A mouse click hides it; the next Space shows it again before it plays.
    QTest::mousePress(&wnd, Qt::LeftButton, {}, Square(Sq("E6")).center());
    QTest::mouseRelease(&wnd, Qt::LeftButton, {}, Square(Sq("E6")).center());
    EXPECT_FALSE(wnd.IsCursorShown());
    // The left edge of A8, where the cursor stood until the click, must be bare again.
    EXPECT_EQ(Hex(Image().pixelColor(Square(Sq("A8")).x() + 1, Square(Sq("A8")).center().y())),
              Hex(Colour(COLOR_BOARD)));
    // Drops the clicks recorded so far, so that an empty list means this Space sent none.
    owner.clicks.clear();
    QTest::keyClick(&wnd, Qt::Key_Space);
    EXPECT_TRUE(wnd.IsCursorShown());
    EXPECT_TRUE(owner.clicks.empty());
}

TEST_F(GdiMarksTest, CursorStandsOutFromTheBoardAndFromTheLastMoveMark)
{
    struct {
        const char* what;
        QColor board;
    } boards[] = {
        {"the default green", QColor()},
        {"white", QColor(255, 255, 255)},
        {"black", QColor(0, 0, 0)},
        {"the description red", QColor(180, 20, 20)},
        {"middle grey", QColor(119, 119, 119)},
        {"the move dot's red", QColor(147, 28, 6)},
    };
    for (const auto& b : boards) {
        COLORREF table[10];
        // Starts from the defaults for each board, so no colour carries over from the round before
        // and the dot and disc colours stay the same throughout.
        wnd.GetDefaultColors(table);
        if (b.board.isValid())
            table[COLOR_BOARD] = MakeColorRef(b.board.red(), b.board.green(), b.board.blue());
        wnd.SetColors(table);
        wnd.NewGame(true);
        Play("D3", CELL_BLACK);
        QTest::keyClick(&wnd, Qt::Key_Right); // shows the cursor where it is
        // Works from whatever square the cursor is on: first sideways to column 4, then up or down
        // to row 3. Each press brings D3 one step nearer, so the loop ends.
        for (CCoordinates c = wnd.GetCursor(); c != Sq("D3"); c = wnd.GetCursor())
            QTest::keyClick(&wnd, c.x < 4   ? Qt::Key_Right
                                  : c.x > 4 ? Qt::Key_Left
                                  : c.y < 3 ? Qt::Key_Down
                                            : Qt::Key_Up);
        ASSERT_EQ(wnd.GetMarkedMove(), Sq("D3")) << "the cursor on the last move's square";
        const QImage img = Image();
        const QRect r = Square(Sq("D3"));
        const QColor board = Colour(COLOR_BOARD), dot = Colour(COLOR_MOVE_DOT);

        // Its edge, on each side of the square: one colour the board cannot hide.
        const QColor edge = img.pixelColor(r.x(), r.center().y());
        // The middle of the left edge gives the reference colour; the middles of the top, right
        // and bottom edges must match it.
        for (const QPoint p :
             {QPoint(r.center().x(), r.y()), QPoint(r.right(), r.center().y()), QPoint(r.center().x(), r.bottom())})
            EXPECT_EQ(Hex(img.pixelColor(p)), Hex(edge)) << b.what << " at " << p.x() << "," << p.y();
        // Beside the board, and apart from the mark it shares the square with.
        double best = 0;
        // The row lies 3 * 39 / 8 = 14 pixels above the bottom one, at offset 24, which is below
        // the middle and so away from the mark in the top-left corner. The best of the three
        // outermost columns counts: a frame made of a light and a dark line passes if either
        // stands out.
        for (int inset = 0; inset < 3; ++inset)
            best = std::max(best, Contrast(img.pixelColor(r.x() + inset, r.bottom() - 3 * r.height() / 8), board));
        EXPECT_GE(best, 3.0) << b.what << ": the cursor against the board";
        EXPECT_NE(Hex(edge), Hex(dot)) << b.what << ": the cursor against the last-move mark";
        // A ratio of 3:1 between cursor and mark is asked for on the default board alone; on the
        // other boards it is enough that the two colours differ.
        if (!b.board.isValid()) {
            EXPECT_GE(Contrast(edge, dot), 3.0) << "the cursor against the last-move mark";
        }
        // The mark still shows inside the frame.
        EXPECT_EQ(Hex(img.pixelColor(r.x() + 4, r.y() + 4)), Hex(dot)) << b.what;
        EXPECT_EQ(Hex(img.pixelColor(r.center())), Hex(Colour(COLOR_BLACK_DISKS))) << b.what;
        QTest::mouseClick(&wnd, Qt::LeftButton, {}, Square(Sq("H8")).center()); // hides the cursor
    }
}

// The marks of the program's own keep their colour and gain an outline that stands out at
// least 3:1 from the board pixels beside it, on the default board and on boards the user
// coloured; on the default green the outline parts each mark's own colour from the board.
TEST_F(GdiMarksTest, OwnMarksAreOutlinedAtLeastThreeToOneAgainstTheBoard)
{
    const struct {
        const char* what;
        QColor board; // invalid: the default
    } boards[] = {
        {"the default green", QColor()},        {"a light cream", QColor(240, 230, 200)},
        {"white", QColor(255, 255, 255)},       {"black", QColor(0, 0, 0)},
        {"middle grey", QColor(119, 119, 119)}, {"the move dot's red", QColor(147, 28, 6)},
        {"a dark blue", QColor(20, 30, 90)},
    };
    for (const auto& b : boards) {
        COLORREF table[10];
        wnd.GetDefaultColors(table);
        if (b.board.isValid())
            table[COLOR_BOARD] = MakeColorRef(b.board.red(), b.board.green(), b.board.blue());
        wnd.SetColors(table);
        const QColor board = Colour(COLOR_BOARD);

        // Compares a picture holding one mark with the bare one, around a single square. isBoard
        // asks the bare picture, so that grid lines and discs next to a mark are not taken for
        // board.
        auto check = [&](const char* mark, const QImage& on, const QImage& off, const char* square,
                         const QColor& fill) {
            auto isBoard = [&](int x, int y) { return off.pixelColor(x, y) == board; };
            const OutlineReading r = ReadOutline(on, off, Square(Sq(square)), isBoard);
            // Guards the contrast check that follows: with hardly any outline found beside the
            // board, the least contrast would say little.
            EXPECT_GE(r.pairs, 8) << b.what << ", " << mark << ": no outline beside the board";
            EXPECT_GE(r.least, 3.0) << b.what << ", " << mark << ": " << Hex(r.weakest) << " on " << Hex(board);
            if (!b.board.isValid()) {
                EXPECT_EQ(r.seen.count(fill.rgb()), 0u) << mark << ": its own colour touches the board";
            }
        };

        wnd.NewGame(true);
        Play("D3", CELL_BLACK);
        const QImage lastOn = Image();
        wnd.SetShowLastMove(false);
        // The baseline for all three checks: D3 has been played, but no last-move mark, hint or
        // cursor is drawn. The hint and the cursor are then shown one at a time, so that the
        // difference from this picture belongs to one mark.
        const QImage bare = Image();
        check("the last move", lastOn, bare, "D3", Colour(COLOR_MOVE_DOT));

        // C5 is still empty after D3, so the ring has bare board beside it.
        wnd.SetHint(Sq("C5"));
        check("the hint", Image(), bare, "C5", Colour(COLOR_WHITE_DISKS));
        wnd.SetHint(CCoordinates(0, 0));

        QTest::keyClick(&wnd, Qt::Key_Right); // shows the cursor where it is
        // D6 is empty as well, so no disc takes the place of the board pixels next to the cursor.
        for (CCoordinates c = wnd.GetCursor(); c != Sq("D6"); c = wnd.GetCursor())
            QTest::keyClick(&wnd, c.x < 4   ? Qt::Key_Right
                                  : c.x > 4 ? Qt::Key_Left
                                  : c.y < 6 ? Qt::Key_Down
                                            : Qt::Key_Up);
        const QImage cursorOn = Image();
        const QRect d6 = Square(Sq("D6"));
        // The cursor's own colour is read off the picture, at the middle of its left edge, and not
        // looked up in the colour table as for the other two marks.
        check("the cursor", cursorOn, bare, "D6", cursorOn.pixelColor(d6.x(), d6.center().y()));
        QTest::mouseClick(&wnd, Qt::LeftButton, {}, Square(Sq("H8")).center()); // hides the cursor
        // Back on for the next board, whose first picture has to show the last-move mark.
        wnd.SetShowLastMove(true);
    }
}

} // namespace
