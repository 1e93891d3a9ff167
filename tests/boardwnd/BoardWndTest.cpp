/*
 * Drives a board window through new games, moves, set positions and mouse clicks, and checks what
 * reaches its owner, history, opening book and signals. The tests set fields of the fake owner
 * (move count, computer, editing) as inputs and read its log, undo count and click lists as
 * results. PlayMove accepts only a square marked CELL_AVAILABLE, so the tests mark D3 by hand
 * before a move that should succeed. The last local action works as a mailbox: reading it empties
 * it.
 */
#include <gtest/gtest.h>

#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include "boardwnd/BoardWnd.h"
#include "res/StringTable.h"
#include "support/FakeBoardOwner.h"
#include "support/TestBoardWnd.h"

namespace {

struct BoardWndTest : ::testing::Test {
    // Eighty pixels a side makes a square 10 pixels wide, which the click points in MouseRouting
    // rely on. The body runs after both members are built, so the owner's address is valid
    // although owner is declared after wnd.
    BoardWndTest()
    {
        wnd.resize(80, 80);
        wnd.SetOwner(&owner);
    }
    CTestBoardWnd wnd;
    CFakeOwner owner;
};

} // namespace

TEST_F(BoardWndTest, PlayMoveLogsRecordsAndAnimates)
{
    wnd.NewGame(true);
    wnd.Board().SetCell(CCoordinates(4, 3), CELL_AVAILABLE);
    wnd.ArmUndoPoint();
    ASSERT_TRUE(wnd.PlayMove(CCoordinates(4, 3), CELL_BLACK));
    EXPECT_EQ(owner.log, QStringList{"1. Black at D3."});
    EXPECT_EQ(owner.undoPoints, 1);
    EXPECT_TRUE(owner.undoEnabled);
    EXPECT_EQ(wnd.animations, 1);
    // D3 encloses White's disc on D4 against Black's on D5, so D4 turns.
    EXPECT_EQ(wnd.Board().GetCell(CCoordinates(4, 4)), CELL_BLACK);
    ASSERT_EQ(wnd.History().Moves().size(), 1u);
    EXPECT_EQ(wnd.History().Moves()[0].square, CCoordinates(4, 3));

    // Not recording local moves: the mailbox says nothing of the move.
    CCoordinates sq(7, 7);
    // The pending action is still the new game. Neither call writes to sq, which keeps its 7, 7.
    EXPECT_EQ(wnd.TakeLastLocalAction(&sq), ACTION_NEW_GAME);
    EXPECT_EQ(wnd.TakeLastLocalAction(&sq), ACTION_NONE);
    EXPECT_EQ(sq, CCoordinates(7, 7));
}

TEST_F(BoardWndTest, PlayMoveRefusesUnmarkedSquare)
{
    wnd.NewGame(true);
    wnd.SetRecordLocalMoves(true);
    const CBoard before = wnd.Board();
    wnd.ArmUndoPoint();
    EXPECT_FALSE(wnd.PlayMove(CCoordinates(4, 3), CELL_BLACK)) << "legal but not marked";
    EXPECT_TRUE(owner.log.isEmpty());
    EXPECT_TRUE(wnd.History().Moves().empty());
    EXPECT_TRUE(wnd.Board() == before);
    EXPECT_EQ(owner.undoPoints, 0);
    EXPECT_EQ(wnd.TakeLastLocalAction(nullptr), ACTION_NONE);

    // The mark decides, not the rules: D3 turns nothing for White here, yet the move goes through.
    // The logged number is the owner's move count plus one, 4 + 1 = 5.
    wnd.Board().SetCell(CCoordinates(4, 3), CELL_AVAILABLE);
    owner.moveCount = 4;
    owner.side = 1;
    ASSERT_TRUE(wnd.PlayMove(CCoordinates(4, 3), CELL_WHITE));
    EXPECT_EQ(owner.log.front(), "5. White at D3.");
    EXPECT_EQ(owner.undoPoints, 1) << "the armed point survives a refused move";
    CCoordinates sq;
    EXPECT_EQ(wnd.TakeLastLocalAction(&sq), ACTION_MOVE);
    EXPECT_EQ(sq, CCoordinates(4, 3));
}

TEST_F(BoardWndTest, NewGameAndTheBook)
{
    // Clears the field, so the zero disc count below proves that NewGame(false) laid out no start
    // position.
    wnd.Board().SetInitial(-1);
    owner.computer = true; // even with a computer player the position's game leaves the book alone
    wnd.NewGame(false);
    short b, w;
    wnd.Board().CountDiscs(b, w);
    EXPECT_EQ(b + w, 0) << "NewGame(false) keeps the position";
    EXPECT_EQ(wnd.Book().GetCount(), 0);
    EXPECT_TRUE(wnd.GetHumanPassed());

    owner.computer = false;
    wnd.NewGame(true);
    EXPECT_EQ(wnd.Book().GetCount(), 0) << "two humans: the book is not built";

    owner.inverse = true;
    owner.computer = true;
    wnd.NewGame(true);
    EXPECT_EQ(wnd.Book().GetCount(), 396);
    EXPECT_EQ(wnd.Board().GetCell(CCoordinates(4, 4)), CELL_BLACK);
    EXPECT_EQ(wnd.Board().GetCell(CCoordinates(5, 5)), CELL_BLACK);
    EXPECT_EQ(wnd.Board().GetCell(CCoordinates(4, 5)), CELL_WHITE);

    wnd.History().Reset(0, true);
    // A source that always returns 0 makes the book's choice repeatable. C5 is legal for Black
    // from the inverse start, where it encloses D5 against E5, but not from the normal one.
    wnd.Book().SetRandomSource([] { return 0; });
    CCoordinates out;
    ASSERT_TRUE(wnd.FindBookMove(&out));
    EXPECT_EQ(out, CCoordinates(3, 5)) << "C5 from the inverse start";
}

TEST_F(BoardWndTest, SetPositionKeepsViewAndClearsMarks)
{
    struct View : IBoardView {
        bool ShowsMoves() const override { return true; }
        void RedrawSquare(CCoordinates) override {}
    } view;
    wnd.Board().SetView(&view);
    CBoard position;
    // Marks Black's four opening squares. A marked square does not count as a move, so CountMoves
    // below would give 0 if the marks came across with the position.
    position.MarkAvailableMoves(CELL_BLACK);
    wnd.History().Reset(0, true);
    for (int i = 0; i < 6; ++i)
        wnd.History().Add(1, CCoordinates(i + 1, 1));
    owner.moveCount = 3; // undo to the position after four moves
    wnd.SetPosition(position);
    // No view was set on position, so this pointer has to be the one the window's board already
    // had.
    EXPECT_EQ(wnd.Board().GetView(), &view);
    EXPECT_EQ(wnd.Board().CountMoves(CELL_BLACK), 4) << "marks are cleared";
    // The history is cut to the owner's move count plus one: 3 + 1 = 4 of the 6 entries stay.
    EXPECT_EQ(wnd.History().Moves().size(), 4u);
    EXPECT_EQ(wnd.TakeLastLocalAction(nullptr), ACTION_POSITION);
    EXPECT_EQ(wnd.TakeLastLocalAction(nullptr), ACTION_NONE);
}

TEST_F(BoardWndTest, MouseRouting)
{
    wnd.show();
    // At 10 pixels a square, x = 35 falls in column 4 and y = 25 in row 3, which is D3.
    QTest::mouseClick(&wnd, Qt::LeftButton, {}, QPoint(35, 25));
    EXPECT_TRUE(owner.clicks.empty()) << "no click accepted";
    owner.accepts = true;
    QTest::mouseClick(&wnd, Qt::LeftButton, {}, QPoint(35, 25));
    ASSERT_EQ(owner.clicks.size(), 1u);
    EXPECT_EQ(owner.clicks[0], CCoordinates(4, 3));

    QTest::mouseClick(&wnd, Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_TRUE(owner.rightClicks.empty()) << "right click outside editing";
    owner.editing = true;
    QTest::mouseClick(&wnd, Qt::RightButton, {}, QPoint(5, 5));
    ASSERT_EQ(owner.rightClicks.size(), 1u);
    EXPECT_EQ(owner.rightClicks[0], CCoordinates(1, 1));
    EXPECT_EQ(owner.clicks.size(), 1u);
}

// Beside the views, what follows the board (the score strip, the hint) hears of each change: a
// move once its discs have turned, a position put in place, a game set up; a refused move is none.
TEST_F(BoardWndTest, SaysWhatChanged)
{
    // A spy counts only from its construction on, so both must exist before NewGame.
    QSignalSpy positions(&wnd, &CBoardWnd::PositionSet), games(&wnd, &CBoardWnd::GameSetUp);
    std::vector<CCoordinates> moves;
    short blackSeen = 0, whiteSeen = 0;
    // Runs inside PlayMove while the signal is being emitted, so the counts show the board at that
    // moment. From two discs each, one placed and one turned give 4 and 1; a signal sent before
    // the turning would give 3 and 2.
    QObject::connect(&wnd, &CBoardWnd::MovePlayed, [&](CCoordinates square) {
        moves.push_back(square);
        wnd.Board().CountDiscs(blackSeen, whiteSeen);
    });

    wnd.NewGame(true);
    EXPECT_EQ(games.count(), 1);
    EXPECT_FALSE(wnd.PlayMove(CCoordinates(4, 3), CELL_BLACK)) << "not marked";
    EXPECT_TRUE(moves.empty());
    wnd.Board().SetCell(CCoordinates(4, 3), CELL_AVAILABLE);
    ASSERT_TRUE(wnd.PlayMove(CCoordinates(4, 3), CELL_BLACK));
    EXPECT_EQ(moves, std::vector<CCoordinates>{CCoordinates(4, 3)});
    EXPECT_EQ(blackSeen, 4);
    EXPECT_EQ(whiteSeen, 1);

    wnd.SetPosition(CBoard());
    EXPECT_EQ(positions.count(), 1);
    EXPECT_EQ(games.count(), 1);
    EXPECT_EQ(moves.size(), 1u);
}
