// The main window with the 3D board, under a real X server: the wait box at start, the turn
// into the play view before a game, the tilt-away at an asked exit, the lists after the
// settings dialog.
#include <gtest/gtest.h>

#include <memory>

#include <QApplication>
#include <QLabel>
#include <QMatrix4x4>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QVector3D>

#include "app/AppTestSupport.h"
#include "app/ColorsPage.h"
#include "app/ExitLayoutDialog.h"
#include "app/GLWaitDialog.h"
#include "app/MainDialog.h"
#include "app/SettingsDialog.h"
#include "platform/ColorDialog.h"
#include "platform/Profile.h"
#include "render/ColorRef.h"
#include "render/GLBoardWnd.h"
#include "res/Resource.h"
#include "res/StringTable.h"

namespace {

// A fixture with a main dialog whose profile asks for OpenGL. Questions and colour choices are
// answered by scripted objects, so no real box is left waiting for a person.
struct GLMainWindowTest : ::testing::Test {
    GLMainWindowTest()
    {
        // The old settings go first and the new ones are written before the dialog is constructed,
        // so whichever step of its start reads them finds these values.
        Profile::RemoveAll();
        Profile::WriteProfileInt("Appearance", "GLMode", 1);
        Profile::WriteProfileInt("Appearance", "SpeedGL", 200);
        Profile::WriteProfileInt("Appearance", "AccuracyGL", 1);
        dlg = std::make_unique<CMainDialog>(CServices{.prompt = &prompt, .colors = &colors});
    }
    ~GLMainWindowTest() override
    {
        // The dialog goes before the profile is wiped, so that whatever it stores on its way out
        // cannot reach the next test.
        dlg.reset();
        Profile::RemoveAll();
    }

    // Takes the window to the state the tests begin from: shown, with the scene made and the board
    // still tilted. It returns nothing because the ASSERT macros need a void function.
    void Open()
    {
        ASSERT_NE(QGuiApplication::platformName(), QStringLiteral("offscreen"))
            << "OpenGL needs a real display: run with QT_QPA_PLATFORM=xcb (ctest does)";
        ASSERT_TRUE(dlg->Create());
        ASSERT_TRUE(dlg->m_bOpenGL);
        dlg->OnInitDialog();
        dlg->PlayersSettings().m_nWhiteKind = KIND_HUMAN;
        dlg->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dlg.get()));
        ASSERT_NE(Board(), nullptr);
        // The scene may be finished some time after the window is exposed. The wait keeps the
        // event loop running and gives up after five seconds.
        ASSERT_TRUE(QTest::qWaitFor([&] { return Board()->IsSceneReady(); }, 5000));
    }

    // The cast gives null when the dialog has made another kind of board. Open() checks for that
    // before a test draws or clicks.
    CGLBoardWnd* Board() { return dynamic_cast<CGLBoardWnd*>(dlg->BoardWnd()); }

    // Searches the top-level widgets, so the dialog need not hand out a pointer. A hidden box
    // counts as none, which lets a test wait for it to go.
    static CGLWaitDialog* VisibleWaitBox()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<CGLWaitDialog*>(w); box && box->isVisible())
                return box;
        return nullptr;
    }

    // Runs f from the event loop (inside whatever wait runs then) once cond holds.
    void When(std::function<bool()> cond, std::function<void()> f, const char* what)
    {
        PollUntil(
            std::move(cond),
            [f, what](bool ready) {
                // A condition that is not reached fails the test, but f still runs: where f stops
                // the game, the call that plays it can return instead of hanging.
                if (!ready)
                    ADD_FAILURE() << "never reached: " << what;
                f();
            },
            10000, 1);
    }

    // To be called before the command that starts a game. That command plays the game inside its
    // own wait, and it returns to the test after this callback has stopped the play.
    void StopWhenHumanWaits()
    {
        When([this] { return dlg->IsGameRunning() && dlg->AcceptsClick(); }, [this] { dlg->StopPlaying(); },
             "the human waits");
    }

    // Samples one point by fractions of the frame, so the frame's size does not matter: 500 by 500
    // gives (200, 300). Half the width would hit the line between the fourth and fifth columns
    // instead of a square.
    QColor BoardPixel()
    {
        const QImage frame = Board()->GrabFrame();
        return frame.pixelColor(frame.width() * 2 / 5, frame.height() * 3 / 5);
    }

    CScriptedPrompt prompt;
    // The default answer fails the test and cancels. A test that expects the colour dialog puts
    // its own function into answer first.
    CScriptedColorChooser colors{[](CColorDialog&) {
        ADD_FAILURE() << "a colour dialog nobody answers";
        return int(IDCANCEL);
    }};
    // Declared after prompt and colors because it is given their addresses: members are destroyed
    // in reverse order, so both outlive it.
    std::unique_ptr<CMainDialog> dlg;
};

TEST_F(GLMainWindowTest, WaitBoxWhileTheBoardIsMade)
{
    QString shownText;
    // Runs while OnInitDialog paints the box.
    Later([&] {
        // With no visible box at that moment the text stays empty, and the comparison after Open()
        // fails.
        if (CGLWaitDialog* box = VisibleWaitBox())
            shownText = box->TextLabel()->text();
    });
    Open();
    EXPECT_EQ(shownText, "OpenGL initializing, please wait...");
    EXPECT_TRUE(QTest::qWaitFor([] { return VisibleWaitBox() == nullptr; }, 3000)) << "gone once the scene is made";
    EXPECT_TRUE(Board()->IsViewTilted()) << "the board rests tilted until play begins";
    EXPECT_EQ(Board()->GetTiltAngle(), -60.0f);
}

TEST_F(GLMainWindowTest, GameStartTurnsTheBoardFlatWithTheMenuGrey)
{
    Open();
    // The state of the first two menus is recorded rather than assumed, since the test wants them
    // back as they were, not simply enabled.
    QList<bool> enabledBefore;
    for (QAction* a : dlg->MenuBar()->actions().mid(0, 2))
        enabledBefore << a->isEnabled();
    QList<bool> enabledDuringTurn;
    bool closeAsked = false;
    bool sawTurning = false;
    // Inside the animation, which processes what is waiting at every step.
    When([&] { return Board()->IsViewTilted() && Board()->GetTiltAngle() > -59.0f; },
         [&] {
             // The board rests at -60 and ends near 0. An angle above -59 shows that the turn has
             // begun, and a view still tilted shows that it is not over.
             sawTurning = Board()->IsViewTilted();
             for (QAction* a : dlg->MenuBar()->actions().mid(0, 2))
                 enabledDuringTurn << a->isEnabled();
             // The number of questions before and after Close(true) tells whether the exit was
             // asked about while the board moved.
             const auto asked = prompt.asked.size();
             dlg->Close(true); // dropped, not deferred
             closeAsked = prompt.asked.size() != asked;
         },
         "the board turning");
    // The second callback armed for the same command. Its condition needs a running game that
    // accepts a click, and it ends the play so that OnCommand returns.
    StopWhenHumanWaits();
    dlg->OnCommand(ID_NEW_GAME);

    ASSERT_TRUE(sawTurning);
    EXPECT_EQ(enabledDuringTurn, QList<bool>({false, false}));
    EXPECT_FALSE(closeAsked) << "no exit while the board turns";
    EXPECT_FALSE(dlg->IsClosing());
    EXPECT_FALSE(Board()->IsViewTilted());
    EXPECT_LT(Board()->GetTiltAngle(), 0.01f);
    QList<bool> enabledAfter;
    for (QAction* a : dlg->MenuBar()->actions().mid(0, 2))
        enabledAfter << a->isEnabled();
    EXPECT_TRUE(enabledAfter.value(0)) << "Game is back";
    EXPECT_EQ(enabledAfter, enabledBefore) << "both entries come back as they were";

    // A second game finds the board flat already.
    StopWhenHumanWaits();
    dlg->OnCommand(ID_NEW_GAME);
    EXPECT_FALSE(Board()->IsViewTilted());
}

TEST_F(GLMainWindowTest, AskedExitTiltsTheBoardAway)
{
    Open();
    StopWhenHumanWaits();
    dlg->OnCommand(ID_NEW_GAME);
    // A flat board is the starting point here. From the resting tilt of -60 the check for a tilted
    // view below would hold without any tilt-away.
    ASSERT_FALSE(Board()->IsViewTilted());

    prompt.answers = {QMessageBox::Yes};
    dlg->Close(true);
    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_EQ(prompt.asked[0].text, LoadString(IDS_EXIT_PROGRAM));
    EXPECT_TRUE(Board()->IsViewTilted());
    // The tilt goes well past the resting -60. The comparison allows for a last step that ends
    // beyond -90.
    EXPECT_LE(Board()->GetTiltAngle(), -90.0f);
    EXPECT_EQ(Profile::GetProfileInt("Appearance", "GLMode", -1), 1);
    QByteArray colours;
    EXPECT_TRUE(Profile::GetProfileBinary("Appearance", "ColorsGL", colours));
    // The table has ten colours, and at four bytes for a colour that makes 40.
    EXPECT_EQ(colours.size(), 40);
}

TEST_F(GLMainWindowTest, ExitWithoutQuestionDoesNotTilt)
{
    Open();
    StopWhenHumanWaits();
    dlg->OnCommand(ID_NEW_GAME);
    // The argument decides between an exit with a question and one without. Without it the board
    // must keep the flat view the game left.
    dlg->Close(false);
    EXPECT_TRUE(prompt.asked.empty());
    EXPECT_FALSE(Board()->IsViewTilted()) << "the board stays as it was";
}

TEST_F(GLMainWindowTest, ListsAreRebuiltAfterTheSettingsDialog)
{
    Open();
    // The position is set once and then left alone, so the frames compared below differ in colour
    // and not in discs.
    Board()->Board().SetInitial(-1);
    const QColor before = BoardPixel();
    // The replacement colour has blue 160 above green, the reverse of the board's own colour. A
    // margin of 30 each way leaves room for what the scene makes of the plain values.
    ASSERT_GT(before.green(), before.blue() + 30) << "a square of the tilted board";

    COLORREF table[10];
    Board()->GetColors(table);
    table[COLOR_BOARD] = MakeColorRef(30, 40, 200);
    Board()->SetColors(table);
    EXPECT_EQ(BoardPixel(), before) << "the lists keep the old colours";

    // Cancel rebuilds as well.
    dlg->SettingsDialogEnded(false, true);
    const QColor after = BoardPixel();
    EXPECT_GT(after.blue(), after.green() + 30);
    EXPECT_TRUE(prompt.asked.empty());
}

TEST_F(GLMainWindowTest, ColoursChosenInTheDialogShowOnTheBoard)
{
    Open();
    Board()->Board().SetInitial(-1);
    const QColor before = BoardPixel();
    ASSERT_GT(before.green(), before.blue() + 30);
    // Replaces the fixture's failing answer: the chooser takes the new colour and reports OK.
    colors.answer = [](CColorDialog& d) {
        d.SetColor(QColor(30, 40, 200));
        return int(IDOK);
    };
    bool chosen = false;
    // Armed before ID_SETTINGS, since the dialog is modal and the command returns after it has
    // closed.
    OnNextModal([&](QWidget* w) {
        auto* d = qobject_cast<CSettingsDialog*>(w);
        if (d) {
            d->m_tab.SelectTab(CSettingsDialog::TAB_COLORS);
            d->m_pColorsPage->OnSwatchClicked(); // Board background, the page's first entry
            // Read before OK is clicked, so a failure shows whether the page missed the colour or
            // the board did.
            chosen = d->m_pColorsPage->pageColors[COLOR_BOARD] == MakeColorRef(30, 40, 200);
            d->OkButton()->click();
        }
    });
    dlg->OnCommand(ID_SETTINGS);
    EXPECT_EQ(colors.shown, 1);
    EXPECT_TRUE(chosen);
    const QColor after = BoardPixel();
    EXPECT_GT(after.blue(), after.green() + 30) << "the lists were made again with the new colour";
    EXPECT_TRUE(dlg->m_bOpenGL);
    EXPECT_TRUE(prompt.asked.empty());
}

TEST_F(GLMainWindowTest, RendererChangeAsksToRestart)
{
    Open();
    // Declined: the flag goes back, the lists are rebuilt.
    prompt.answers = {QMessageBox::No};
    // The flag is changed by hand to the state a different choice in the dialog would leave.
    // SettingsDialogEnded then has to ask, and on No it has to set the flag back.
    dlg->m_bOpenGL = false;
    dlg->SettingsDialogEnded(true, true);
    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_EQ(prompt.asked[0].text, LoadString(IDS_RESTART_FOR_MODE));
    EXPECT_TRUE(dlg->m_bOpenGL);
    EXPECT_FALSE(dlg->IsClosing());

    // Accepted: the program ends at once, no exit question, no tilt-away, the new mode stored.
    prompt.answers = {QMessageBox::Yes};
    dlg->m_bOpenGL = false;
    dlg->SettingsDialogEnded(true, true);
    // The list of questions still holds the first one. Two in total means one new question about
    // the restart and none about the exit.
    EXPECT_EQ(prompt.asked.size(), 2u);
    EXPECT_TRUE(dlg->IsClosing());
    EXPECT_TRUE(Board()->IsViewTilted());
    // No game was started in this test, so the board still has its resting angle. A tilt-away
    // would have taken it to -90 or beyond.
    EXPECT_EQ(Board()->GetTiltAngle(), -60.0f);
    EXPECT_EQ(Profile::GetProfileInt("Appearance", "GLMode", -1), 0);
}

TEST_F(GLMainWindowTest, EditingWaitsForTheBoardViewAndPicksTheClickedSquare)
{
    Open();
    ASSERT_TRUE(Board()->IsViewTilted());
    dlg->OnCommand(ID_EDIT_LAYOUT_NEW);
    ASSERT_TRUE(dlg->IsEditing());
    EXPECT_FALSE(Board()->IsViewTilted()) << "the board turned into its playing view first";
    EXPECT_FALSE(dlg->IsClosing());
    EXPECT_TRUE(dlg->MenuBar()->actions().value(0)->isEnabled()) << "Project is not left grey";

    // Where the centre of a square lies on the face-on board (the scene's camera: 40 degrees,
    // 700 units away, squares of 50 around the origin, top of the discs at z = 10).
    auto at = [this](CCoordinates c) {
        QMatrix4x4 m;
        m.perspective(40.0f, float(Board()->width()) / float(Board()->height()), 1.0f, 1000.0f);
        m.translate(0, 0, -700);
        // Squares count from 1, so half a square is taken off to reach the centre. For e6 that
        // gives x = -200 + 4.5 * 50 = 25 and y = 200 - 5.5 * 50 = -75.
        const QVector3D ndc = m.map(QVector3D(-200.0f + (c.x - 0.5f) * 50.0f, 200.0f - (c.y - 0.5f) * 50.0f, 10.0f));
        // Turns the range -1 to 1 into widget coordinates, with y reversed because it grows
        // downwards in a widget. On a square board e6 lies at about 0.55 of the width and 0.65 of
        // the height.
        return QPointF((ndc.x() + 1.0) / 2.0 * Board()->width(), (1.0 - ndc.y()) / 2.0 * Board()->height());
    };
    auto green = [this, &at](CCoordinates c) {
        const QImage frame = Board()->GrabFrame();
        // The grabbed frame is measured in device pixels, while at() and the mouse clicks use
        // widget coordinates, so the ratio is applied here alone.
        const QPointF p = at(c) * frame.devicePixelRatio();
        return frame.pixelColor(int(p.x()), int(p.y())).green();
    };
    const CCoordinates e6(5, 6);
    // Green above 100 stands for an empty square, below 60 for a Black disc and above 150 for a
    // White one. The view is polled because it may follow the board's data later.
    ASSERT_TRUE(QTest::qWaitFor([&] { return green(e6) > 100; }, 3000)) << "an empty square first";

    QTest::mouseClick(Board(), Qt::LeftButton, {}, at(e6).toPoint());
    EXPECT_EQ(Board()->Board().GetCell(e6), CELL_BLACK);
    EXPECT_TRUE(QTest::qWaitFor([&] { return green(e6) < 60; }, 3000)) << "the view shows the Black disc";
    // The right button turns the Black disc White, and the same button on the White disc then
    // empties the square.
    QTest::mouseClick(Board(), Qt::RightButton, {}, at(e6).toPoint());
    EXPECT_EQ(Board()->Board().GetCell(e6), CELL_WHITE);
    EXPECT_TRUE(QTest::qWaitFor([&] { return green(e6) > 150; }, 3000)) << "the view shows the White disc";
    QTest::mouseClick(Board(), Qt::RightButton, {}, at(e6).toPoint());
    EXPECT_EQ(Board()->Board().GetCell(e6), CELL_EMPTY);
    // Another square, to see that the pick is the square under the pointer.
    const CCoordinates b7(2, 7);
    QTest::mouseClick(Board(), Qt::LeftButton, {}, at(b7).toPoint());
    EXPECT_EQ(Board()->Board().GetCell(b7), CELL_BLACK);
    // The square e6 was emptied again, so the disc on b7 must be the one that is left.
    short black = 0, white = 0;
    Board()->Board().CountDiscs(black, white);
    EXPECT_EQ(black + white, 1);

    OnNextModal(
        [](QWidget* w) {
            // Leaving the editor asks about the unsaved layout. Any other dialog is rejected, so
            // that an unexpected one does not hold up the test.
            if (auto* d = qobject_cast<CExitLayoutDialog*>(w))
                d->DontSaveButton()->click();
            else if (auto* other = qobject_cast<QDialog*>(w))
                other->reject();
        },
        dlg.get());
    dlg->OnCommand(ID_EXIT_EDITING);
    EXPECT_FALSE(dlg->IsEditing());
}

} // namespace
