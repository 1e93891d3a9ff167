// The 3D view's own marks (the last move, the hint) and typed squares, under a real X server.
#include <gtest/gtest.h>

#include <memory>

#include <QGuiApplication>
#include <QImage>
#include <QTest>

#include "render/ColorRef.h"
#include "render/GLBoardWnd.h"
#include "support/BoardPictures.h"
#include "support/FakeBoardOwner.h"

namespace {

// Sets up a shown window as the board tests do, but leaves it face-on with the shortest animation.
struct GLMarksTest : ::testing::Test {
    void SetUp() override
    {
        ASSERT_NE(QGuiApplication::platformName(), QStringLiteral("offscreen"))
            << "OpenGL needs a real display: run with QT_QPA_PLATFORM=xcb (ctest does)";
        wnd = std::make_unique<CGLBoardWnd>();
        wnd->SetOwner(&owner);
        wnd->resize(400, 400);
        wnd->InitScene();
        wnd->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(wnd.get()));
        ASSERT_TRUE(QTest::qWaitFor([&] { return wnd->IsSceneReady(); }, 5000));
        wnd->SetAnimation(1, 200);
        wnd->TiltView(true);
    }

    // The colour seen at a point of a square: (dx, dy) square sides from its centre, z high.
    QColor At(const char* square, float dx, float dy, float z = 0.0f)
    {
        // The window itself projects the point here. If it gives none, the invalid colour reads as
        // black, which is neither reddish nor greenish.
        const auto p = wnd->SquarePointOnScreen(Sq(square), dx, dy, z);
        EXPECT_TRUE(p.has_value());
        const QImage frame = wnd->GrabFrame();
        return p ? frame.pixelColor(int(p->x()), int(p->y())) : QColor();
    }

    CFakeOwner owner;
    std::unique_ptr<CGLBoardWnd> wnd;
};

bool Reddish(const QColor& c)
{
    return c.red() > c.green() + 40 && c.red() > c.blue() + 40;
}

// The bare board, 76, 127, 51 before lighting, passes this, so it serves as the test for a square
// without a ring.
bool Greenish(const QColor& c)
{
    return c.green() > c.red() + 20 && c.green() > c.blue() + 20;
}

TEST_F(GLMarksTest, LastMoveRingAroundTheDiscWhoseCentreKeepsItsColour)
{
    wnd->NewGame(true);
    wnd->Board().MarkAvailableMoves(CELL_BLACK);
    ASSERT_TRUE(wnd->PlayMove(Sq("D3"), CELL_BLACK));
    // The ring lies between the disc's rim (0.4 of a square from the centre) and 0.48.
    const QColor ring = At("D3", 0.45f, 0.0f);
    EXPECT_TRUE(Reddish(ring)) << ring.name().toStdString();
    const QColor centre = At("D3", 0.0f, 0.0f, 10.0f);
    // The black disc has about 31 per channel when lit, far below the average of 90 allowed here.
    EXPECT_LT(centre.red() + centre.green() + centre.blue(), 3 * 90) << "the black disc's top";
    EXPECT_TRUE(Reddish(At("D3", 0.0f, -0.45f))) << "all the way round";

    wnd->SetShowLastMove(false);
    QTest::qWait(50);
    EXPECT_TRUE(Greenish(At("D3", 0.45f, 0.0f))) << "the bare board with the mark off";
    wnd->SetShowLastMove(true);

    // The next move takes it along.
    wnd->Board().MarkAvailableMoves(CELL_WHITE);
    // C3 is legal for White because it encloses D4, which the first move turned black, against the
    // white E5.
    ASSERT_TRUE(wnd->PlayMove(Sq("C3"), CELL_WHITE));
    QTest::qWait(50);
    EXPECT_TRUE(Greenish(At("D3", 0.45f, 0.0f)));
    EXPECT_TRUE(Reddish(At("C3", 0.45f, 0.0f)));
}

TEST_F(GLMarksTest, HintRingOnTheEmptySquare)
{
    wnd->NewGame(true);
    wnd->Board().MarkAvailableMoves(CELL_BLACK);
    // F5 is legal for Black: it encloses the white E5 against the black D5.
    wnd->SetHint(Sq("F5"));
    QTest::qWait(50);
    const QColor ring = At("F5", 0.35f, 0.0f);
    EXPECT_GT(ring.red(), 150) << "the white discs' colour, lit";
    EXPECT_GT(ring.blue(), 150);
    // Sampled at the same offset as the hint, so it shows that other legal squares get no ring.
    EXPECT_TRUE(Greenish(At("C4", 0.35f, 0.0f))) << "an unhinted legal square";
    // The hint is kept apart from the cells: the square stays marked as available and can still be
    // played.
    EXPECT_EQ(wnd->Board().GetCell(Sq("F5")), CELL_AVAILABLE);
    ASSERT_TRUE(wnd->PlayMove(Sq("F5"), CELL_BLACK));
    // Playing a move clears the hint; (0, 0) stands for none.
    EXPECT_EQ(wnd->GetHint(), CCoordinates(0, 0));
}

TEST_F(GLMarksTest, TypedSquaresReachTheOwnerAndArrowsStillTurn)
{
    owner.accepts = true;
    QTest::keyClicks(wnd.get(), "e6");
    // The arrow comes between two complete squares, so it must turn the view by one step of 5
    // degrees without disturbing the typing. The letters are tried in both lower and upper case.
    QTest::keyClick(wnd.get(), Qt::Key_Left);
    QTest::keyClicks(wnd.get(), "C4");
    EXPECT_EQ(owner.clicks, (std::vector<CCoordinates>{Sq("E6"), Sq("C4")}));
    EXPECT_EQ(wnd->GetTurnAngle(), -5.0f);
}

} // namespace
