// The main window with the 3D board from the keyboard, under a real X server: typed squares,
// the shortcuts while the board turns into view, and the arrow keys after a menu.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "app/AppTestSupport.h"
#include "app/MainDialog.h"
#include "platform/Profile.h"
#include "render/GLBoardWnd.h"
#include "render/LogListBox.h"
#include "res/Resource.h"

namespace {

// Both tests run on a dialog that starts from an emptied profile holding three GL settings.
// Starting a game blocks inside its command until the game is over, so a test arms its timers and
// When() callbacks first and checks what they recorded afterwards.
struct GLKeyboardTest : ::testing::Test {
    GLKeyboardTest()
    {
        // The settings go in before the dialog is built, so they are in place whenever it reads
        // them.
        Profile::RemoveAll();
        Profile::WriteProfileInt("Appearance", "GLMode", 1);
        Profile::WriteProfileInt("Appearance", "SpeedGL", 200);
        Profile::WriteProfileInt("Appearance", "AccuracyGL", 1);
        dlg = std::make_unique<CMainDialog>(CServices{.prompt = &prompt});
    }
    ~GLKeyboardTest() override
    {
        // The dialog goes first, so that anything it might store while closing is wiped as well.
        dlg.reset();
        Profile::RemoveAll();
    }

    void Open(int whiteKind)
    {
        ASSERT_NE(QGuiApplication::platformName(), QStringLiteral("offscreen"))
            << "OpenGL needs a real display: run with QT_QPA_PLATFORM=xcb (ctest does)";
        ASSERT_TRUE(dlg->Create());
        dlg->OnInitDialog();
        dlg->PlayersSettings().m_nWhiteKind = whiteKind;
        dlg->PlayersSettings().m_nWhiteLevel = 0;
        dlg->show();
        dlg->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dlg.get()));
        ASSERT_TRUE(QTest::qWaitFor([&] { return Board()->IsSceneReady(); }, 5000));
    }

    // Null when the dialog's board is of another class.
    CGLBoardWnd* Board() { return dynamic_cast<CGLBoardWnd*>(dlg->BoardWnd()); }
    static QWidget* Focus() { return QApplication::focusWidget(); }
    QString TopLine() { return dlg->LogList()->count() ? dlg->LogList()->item(0)->text() : QString(); }
    // Counts the rows holding the text anywhere, each row once at most; ". Black at " has other
    // text in front of it.
    int LinesStartingWith(const QString& start)
    {
        int n = 0;
        for (int i = 0; i < dlg->LogList()->count(); ++i)
            n += dlg->LogList()->item(i)->text().contains(start);
        return n;
    }
    void CtrlKey(Qt::Key key)
    {
        // With no focused widget the key goes to the dialog itself.
        QTest::keyClick(Focus() ? Focus() : dlg.get(), key, Qt::ControlModifier);
        QCoreApplication::sendPostedEvents();
    }
    // Side 0 is Black: in the first test White is the computer, and the moves typed for side 0 are
    // counted as "Black at" lines.
    bool HumanWaits(short side) { return dlg->IsGameRunning() && dlg->SideToMove() == side && dlg->AcceptsClick(); }
    // Goes up each column in turn, a1 to a8 and then b1, and names the first marked cell: x = 3, y
    // = 4 gives "c4". Empty when no cell is marked, and then nothing is typed.
    QByteArray FirstMarked()
    {
        for (int x = 1; x <= 8; ++x)
            for (int y = 1; y <= 8; ++y)
                if (dlg->BoardWnd()->Board().GetCell(CCoordinates(x, y)) == CELL_AVAILABLE)
                    return QByteArray(1, char('a' + x - 1)) + char('0' + y);
        return {};
    }
    // Only arms the wait; f runs later, from the event loop. If the condition never comes true,
    // the game is stopped, so that the blocked call that started it can return and the test ends
    // with a failure.
    void When(std::function<bool()> cond, std::function<void()> f)
    {
        PollUntil(
            std::move(cond),
            [this, f](bool ready) {
                if (!ready) {
                    ADD_FAILURE() << "the game never reached the expected state";
                    dlg->StopPlaying();
                    return;
                }
                f();
            },
            20000, 2);
    }

    // Declared before dlg because the dialog is given its address and must not outlive it.
    CScriptedPrompt prompt;
    std::unique_ptr<CMainDialog> dlg;
};

TEST_F(GLKeyboardTest, AWholeGameByTypedSquaresAndNoShortcutWhileTheBoardTurns)
{
    Open(KIND_COMPUTER);
    struct {
        bool sawTurn = false, focusOnBoard = true;
        int moves = 0;
    } seen;
    // While the board turns into view the Game drop-down is grey, and so is its key.
    When([&] { return Board()->IsViewTilted() && Board()->GetTiltAngle() > -59.0f; },
         [&] {
             seen.sawTurn = true;
             CtrlKey(Qt::Key_N);
         });
    QTimer player;
    QObject::connect(&player, &QTimer::timeout, [&] {
        if (!HumanWaits(0))
            return;
        // One move with the focus elsewhere leaves this false for good.
        seen.focusOnBoard = seen.focusOnBoard && Focus() == Board();
        QTest::keyClicks(Focus(), FirstMarked().constData());
        ++seen.moves;
    });
    player.start(2);
    QTimer guard; // a game the keys never reach is stopped, not waited for
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&] {
        ADD_FAILURE() << "the game did not end";
        dlg->StopPlaying();
    });
    guard.start(120000);
    CtrlKey(Qt::Key_N); // the game runs in here
    player.stop();

    EXPECT_TRUE(seen.sawTurn);
    EXPECT_TRUE(seen.focusOnBoard);
    EXPECT_GT(seen.moves, 5);
    // One log line for each square typed: a square that was ignored would break the match.
    EXPECT_EQ(LinesStartingWith(". Black at "), seen.moves);
    EXPECT_TRUE(TopLine().startsWith("The end of the game.") || TopLine() == "The game ended in a draw.")
        << "played to the end, not stopped by the key during the turn: " << TopLine().toStdString();
}

TEST_F(GLKeyboardTest, ArrowKeysTurnTheBoardAfterAMenuAndInTheNextGame)
{
    Open(KIND_HUMAN);
    struct {
        bool popup = false, focusAfterMenu = false, focusInSecondGame = false;
        float turnAfterMenu = 0, turnInSecondGame = 0;
    } seen;
    When([&] { return HumanWaits(0); },
         [&] {
             QMenuBar* const bar = dlg->MenuBar();
             QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(dlg->GameMenu()->menuAction()).center());
             When([] { return QApplication::activePopupWidget() != nullptr; },
                  [&] {
                      seen.popup = true;
                      QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
                      // The arrow key is sent only once the popup has closed and the board has the
                      // focus again, since it goes to whichever widget is focused.
                      When([&] { return QApplication::activePopupWidget() == nullptr && Focus() == Board(); },
                           [&] {
                               seen.focusAfterMenu = true;
                               QTest::keyClick(Focus(), Qt::Key_Left);
                               seen.turnAfterMenu = Board()->GetTurnAngle();
                               // Ends the first game, which lets the command below return.
                               dlg->StopPlaying();
                           });
                  });
         });
    dlg->OnCommand(ID_NEW_GAME);
    ASSERT_TRUE(seen.popup);
    EXPECT_TRUE(seen.focusAfterMenu);
    EXPECT_EQ(seen.turnAfterMenu, -5.0f);

    // The board is flat already, so it does not turn; it still gets the keyboard.
    dlg->MenuBar()->setFocus();
    // The focus is moved off the board on purpose, so that finding it there later shows that the
    // new game brought it back.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Focus() == dlg->MenuBar(); }, 3000));
    When([&] { return HumanWaits(0); },
         [&] {
             seen.focusInSecondGame = Focus() == Board();
             if (Focus())
                 QTest::keyClick(Focus(), Qt::Key_Right);
             seen.turnInSecondGame = Board()->GetTurnAngle();
             dlg->StopPlaying();
         });
    dlg->OnCommand(ID_NEW_GAME);
    EXPECT_TRUE(seen.focusInSecondGame);
    // The angle carries over between games: -5 from the Left key, plus 5 for Right, gives 0.
    EXPECT_EQ(seen.turnInSecondGame, 0.0f) << "one step right of where the last game left it";
}

} // namespace
