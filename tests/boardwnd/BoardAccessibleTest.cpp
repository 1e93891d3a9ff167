/*
 * Asks the board widget for its accessible interface and checks the table of 64 cells it gives:
 * their names follow the discs and the shown moves, their press action reaches the owner as a
 * mouse click does, and the focus follows the square typed. Each test starts with a new window in
 * the starting position and a fake owner, which accepts or refuses clicks and records those
 * accepted. Table rows and columns count from 0, while CCoordinates count from 1.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QTest>

#include "boardwnd/BoardWnd.h"
#include "support/FakeBoardOwner.h"
#include "support/TestBoardWnd.h"

// The board as assistive tools query it in the process: names, order, focus and the press.
// That the bridge hears of changes is checked through the bus (tests/app/accessible_board.py).
namespace {

struct BoardAccessibleTest : ::testing::Test {
    BoardAccessibleTest()
    {
        wnd.SetOwner(&owner);
        wnd.Board().SetInitial(0);
    }
    // Qt keeps the interface in its own cache, so callers must not delete it.
    QAccessibleInterface* Board() { return QAccessible::queryAccessibleInterface(&wnd); }
    // Takes a capital letter and a digit. "D3" becomes row 2, column 3, and cellAt wants the row
    // first.
    QAccessibleInterface* Cell(const char* name)
    {
        return Board()->tableInterface()->cellAt(name[1] - '1', name[0] - 'A');
    }
    CTestBoardWnd wnd;
    CFakeOwner owner;
};

// The name expected for a cell index, counted row by row from A1: 27 is column 3 and row 3, so
// "D4, " and the content.
QString Expected(int index, const QString& content)
{
    return QString(QChar(u'A' + index % 8)) + QString::number(index / 8 + 1) + ", " + content;
}

} // namespace

TEST_F(BoardAccessibleTest, SixtyFourCellsInReadingOrderNamedBySquareAndContent)
{
    QAccessibleInterface* board = Board();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->role(), QAccessible::Table);
    EXPECT_EQ(board->text(QAccessible::Name), "Board");
    ASSERT_EQ(board->childCount(), 64);
    ASSERT_NE(board->tableInterface(), nullptr);
    EXPECT_EQ(board->tableInterface()->rowCount(), 8);
    EXPECT_EQ(board->tableInterface()->columnCount(), 8);
    for (int i = 0; i < 64; ++i) {
        QAccessibleInterface* cell = board->child(i);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->role(), QAccessible::Cell);
        EXPECT_EQ(cell->parent(), board);
        EXPECT_EQ(board->indexOfChild(cell), i);
        ASSERT_NE(cell->tableCellInterface(), nullptr);
        EXPECT_EQ(cell->tableCellInterface()->rowIndex(), i / 8);
        EXPECT_EQ(cell->tableCellInterface()->columnIndex(), i % 8);
        // Compares pointers: the child list and the table must hand out the same object for a
        // square.
        EXPECT_EQ(board->tableInterface()->cellAt(i / 8, i % 8), cell);
        const QString name = cell->text(QAccessible::Name);
        // The four starting discs: D4 and E5 are white, E4 and D5 are black.
        if (i == 27 || i == 36)
            EXPECT_EQ(name, Expected(i, "white")) << i;
        else if (i == 28 || i == 35)
            EXPECT_EQ(name, Expected(i, "black")) << i;
        else
            EXPECT_EQ(name, Expected(i, "empty")) << i;
    }
    // One past the end, a negative index and a row too many all give null.
    EXPECT_EQ(board->child(64), nullptr);
    EXPECT_EQ(board->child(-1), nullptr);
    EXPECT_EQ(board->tableInterface()->cellAt(8, 0), nullptr);
}

TEST_F(BoardAccessibleTest, LegalMovesAreNamedOnlyWhileShown)
{
    // D3 is legal for Black because White's D4 lies between it and Black's D5, and C4 because D4
    // lies between it and E4. C3 meets two white discs and then the empty F6, so it is not.
    wnd.Board().MarkAvailableMoves(CELL_BLACK);
    wnd.SetShowMoves(true);
    EXPECT_EQ(Cell("D3")->text(QAccessible::Name), "D3, empty, legal move");
    EXPECT_EQ(Cell("C4")->text(QAccessible::Name), "C4, empty, legal move");
    EXPECT_EQ(Cell("C3")->text(QAccessible::Name), "C3, empty");
    // The marks stay on the board; only the showing of them is switched off.
    wnd.SetShowMoves(false);
    EXPECT_EQ(Cell("D3")->text(QAccessible::Name), "D3, empty");
    // A disc on its way over is named by the colour it turns to.
    wnd.Board().SetCell(CCoordinates(4, 4), CELL_WHITE_TURNING);
    EXPECT_EQ(Cell("D4")->text(QAccessible::Name), "D4, black");
}

TEST_F(BoardAccessibleTest, PressIsTheLeftClick)
{
    // F6 is no legal move in the starting position, so what decides here is whether the owner
    // accepts.
    QAccessibleInterface* f6 = Cell("F6");
    ASSERT_NE(f6->actionInterface(), nullptr);
    EXPECT_EQ(f6->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    // Refused as a click is while no one waits for one.
    owner.accepts = false;
    f6->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(owner.clicks.empty());
    owner.accepts = true;
    f6->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // A real click on the same square, to compare with the press recorded just before.
    QTest::mouseClick(&wnd, Qt::LeftButton, {}, CTestBoardWnd::Centre(CCoordinates(6, 6)));
    ASSERT_EQ(owner.clicks.size(), 2u);
    EXPECT_EQ(owner.clicks[0], CCoordinates(6, 6));
    EXPECT_EQ(owner.clicks[1], owner.clicks[0]);
    // Another action name does nothing.
    f6->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_EQ(owner.clicks.size(), 2u);
}

TEST_F(BoardAccessibleTest, TheTypedSquareIsTheFocusedCell)
{
    owner.accepts = true;
    wnd.setFocusPolicy(Qt::StrongFocus);
    wnd.show();
    wnd.activateWindow();
    // Fatal, because a widget has the keyboard focus only while its window is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&wnd));
    wnd.setFocus();
    ASSERT_TRUE(wnd.hasFocus());
    EXPECT_EQ(Board()->focusChild(), nullptr); // nothing typed yet
    // Typing the square also plays it: the owner gets one click at column 5, row 6. The letter may
    // be small.
    QTest::keyClicks(&wnd, "e6");
    QAccessibleInterface* e6 = Cell("E6");
    EXPECT_EQ(Board()->focusChild(), e6);
    EXPECT_TRUE(e6->state().focused);
    EXPECT_FALSE(Cell("E5")->state().focused);
    ASSERT_EQ(owner.clicks.size(), 1u);
    EXPECT_EQ(owner.clicks[0], CCoordinates(5, 6));
    // Without the focus no square claims it.
    wnd.clearFocus();
    // The typed square alone is not enough; the board must have the keyboard too.
    EXPECT_EQ(Board()->focusChild(), nullptr);
    EXPECT_FALSE(e6->state().focused);
}
