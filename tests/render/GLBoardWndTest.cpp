// The 3D board under a real X server with Mesa: pixels of rendered frames, picking, the view
// animations and the arrow keys.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMatrix4x4>
#include <QMouseEvent>
#include <QScreen>
#include <QTest>
#include <QVector3D>

#include "platform/Profile.h"
#include "render/ColorRef.h"
#include "render/GLBoardWnd.h"

namespace {

// Compares what the view draws with colours computed on the CPU. The fixture shows a board window;
// Project rebuilds the camera from the window's reported tilt and turn to find where a board point
// lands, Lit computes the colour that point should have, and ExpectColour compares the two. Both
// read the angles at the moment of the call, so a test has to bring the view into position,
// usually with Flatten, before it computes points or colours. The owner stub records clicks in a
// list and refuses them until a test sets its flag.
class CTestOwner : public CBoardOwner {
public:
    bool AcceptsClick() override { return accepts; }
    void SquareClicked(CCoordinates s) override { clicks.push_back(s); }
    bool IsEditing() override { return false; }
    void SquareRightClicked(CCoordinates) override {}
    void SaveUndoPoint() override {}
    void EnableUndo(bool) override {}
    void LogLine(const QString&) override {}
    short GetMoveCount() override { return 0; }
    short GetSideToMove() override { return 0; }
    QString CurrentPlayerName() override { return QStringLiteral("Black"); }
    bool IsInverseStart() override { return false; }
    bool HasComputerPlayer() override { return false; }

    bool accepts = false;
    std::vector<CCoordinates> clicks;
};

// A square window makes the projection's aspect ratio 1. Face-on, a 50-unit square then covers
// about 39 pixels.
constexpr int kSize = 400;

// Carries two scales: FromColorRef fills it with 0 to 1, while Lit returns 0 to 255, the scale
// ExpectColour needs.
struct Rgb {
    double r, g, b;
};

Rgb FromColorRef(COLORREF c)
{
    // Red sits in the low byte: (76, 127, 51) is packed as 0x337F4C, which unpacks to about 0.298,
    // 0.498 and 0.2.
    return {(c & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, ((c >> 16) & 0xFF) / 255.0};
}

// The fixed pipeline's lighting of one vertex (eye space, infinite viewer, one-sided), for
// the lights of the play view (0 and 1) or of the tilted view (2).
Rgb Lit(Rgb c, QVector3D eyePos, QVector3D eyeNormal, bool tiltedLights, double matSpecular, double shininess)
{
    // The positions are in eye space and are not passed through ModelView, so the lights stay put
    // while the board turns beneath them.
    struct Light {
        QVector3D pos;
        double ambient, diffuse, specular;
    };
    std::vector<Light> lights;
    if (tiltedLights)
        lights.push_back({{0, 500, 50}, 0.1, 0.8, 1.0});
    else
        lights = {{{500, 0, 50}, 0.1, 0.5, 0.6}, {{-500, 0, 50}, 0.1, 0.5, 0.6}};
    const QVector3D n = eyeNormal.normalized();
    // k scales the material's colour, while spec is added equally to all channels. At the centre
    // of the face-on board both play lights have nl = 0.832, so k = 0.2 + 2 * (0.1 + 0.416) =
    // 1.232, and the default green of 127 comes out near 160.
    double k = 0.2, spec = 0.0; // global ambient
    for (const Light& l : lights) {
        const QVector3D dir = (l.pos - eyePos).normalized();
        const double nl = QVector3D::dotProduct(n, dir);
        // A light behind the surface still adds its ambient share; the clamp keeps its negative
        // diffuse term from darkening the result.
        k += l.ambient + std::max(nl, 0.0) * l.diffuse;
        // The half vector can lean towards the normal even when the light is behind the surface,
        // so without this test a face turned away could get a highlight.
        if (nl > 0) {
            // With an infinite viewer the direction to the eye is (0, 0, 1) for all points, so the
            // half vector depends on the light direction alone.
            const QVector3D h = (dir + QVector3D(0, 0, 1)).normalized();
            spec += std::pow(std::max<double>(QVector3D::dotProduct(n, h), 0.0), shininess) * matSpecular * l.specular;
        }
    }
    // Clamped as the framebuffer clamps: a white disc's 230 times about 1.23 would be 282 and ends
    // at 255.
    auto ch = [&](double v) { return std::min(1.0, v * k + spec) * 255.0; };
    return {ch(c.r), ch(c.g), ch(c.b)};
}

struct GLBoardTest : ::testing::Test {
    void SetUp() override
    {
        ASSERT_NE(QGuiApplication::platformName(), QStringLiteral("offscreen"))
            << "OpenGL needs a real display: run with QT_QPA_PLATFORM=xcb (ctest does)";
        wnd = std::make_unique<CGLBoardWnd>();
        wnd->SetOwner(&owner);
        wnd->resize(kSize, kSize);
        wnd->InitScene();
        wnd->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(wnd.get()));
        // Exposure comes from the window system and says nothing about the GL scene, so the
        // scene's own readiness is awaited separately.
        ASSERT_TRUE(QTest::qWaitFor([&] { return wnd->IsSceneReady(); }, 5000));
        // The lowest accuracy and the highest speed that SetAnimation keeps; AnimationSettings
        // checks both limits.
        wnd->SetAnimation(1, 200);
    }

    // Must match the view's own camera, or the sampled pixels and the expected lighting both go
    // wrong. Qt multiplies on the right, so a point is first turned about y, then tilted about x,
    // then moved 700 away from the eye.
    QMatrix4x4 ModelView() const
    {
        QMatrix4x4 mv;
        mv.translate(0, 0, -700);
        mv.rotate(wnd->GetTiltAngle(), 1, 0, 0);
        mv.rotate(wnd->GetTurnAngle(), 0, 1, 0);
        return mv;
    }

    // Where a point of the board (centre at the origin, z towards the viewer) appears.
    QPointF Project(QVector3D p) const
    {
        QMatrix4x4 proj;
        proj.perspective(40.0f, float(wnd->width()) / float(wnd->height()), 1.0f, 1000.0f);
        // map() also divides by w, so the result is already in the range -1 to 1 for visible
        // points. The next line flips y, because window rows count downwards.
        const QVector3D ndc = (proj * ModelView()).map(p);
        return {(ndc.x() + 1.0) / 2.0 * wnd->width(), (1.0 - ndc.y()) / 2.0 * wnd->height()};
    }

    // Columns run left to right and rows top to bottom, both from 1: (1, 1) is at (-175, 175) and
    // (8, 8) at (175, -175).
    static QVector3D SquareCentre(int column, int row, float z = 0.0f)
    {
        return {-200.0f + (column - 0.5f) * 50.0f, 200.0f - (row - 0.5f) * 50.0f, z};
    }

    // The pixel under the projected point of the current frame.
    QColor PixelAt(QVector3D p)
    {
        // A new frame is grabbed on each call, so changes made to the board just before are in the
        // picture without waiting for a repaint.
        const QImage frame = wnd->GrabFrame();
        const QPointF at = Project(p);
        return frame.pixelColor(int(at.x()), int(at.y()));
    }

    QVector3D EyePos(QVector3D p) const { return ModelView().map(p); }
    // mapVector leaves out the translation, as a direction needs. Face-on the normal stays (0, 0,
    // 1); at a tilt of -60 it becomes about (0, 0.87, 0.5), leaning up towards the light of the
    // tilted view.
    QVector3D EyeNormal() const { return ModelView().mapVector(QVector3D(0, 0, 1)); }

    // The view reacts to the release of a key, so no press is sent. sendEvent delivers the event
    // before it returns, and the angles can be checked on the next line.
    void Key(int key, bool autoRepeat = false)
    {
        QKeyEvent e(QEvent::KeyRelease, key, Qt::NoModifier, QString(), autoRepeat);
        QCoreApplication::sendEvent(wnd.get(), &e);
    }

    // Queued rather than sent, so that the release is delivered while the following TiltView call
    // runs its animation. The event queue takes ownership, hence the plain new.
    void PostLeftRelease(QPoint at)
    {
        QCoreApplication::postEvent(wnd.get(), new QMouseEvent(QEvent::MouseButtonRelease, QPointF(at), QPointF(at),
                                                               Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
    }

    // TiltView runs the whole animation before it returns. It may stop a tiny angle past 0, so
    // tests that compare angles exactly press Space afterwards.
    void Flatten()
    {
        wnd->TiltView(true);
        ASSERT_FALSE(wnd->IsViewTilted());
    }

    // Declared before the window so that it is destroyed after it: the window holds a pointer to
    // this owner.
    CTestOwner owner;
    std::unique_ptr<CGLBoardWnd> wnd;
};

// The tolerance is in steps of the 0 to 255 scale and applies to each channel separately.
void ExpectColour(const QColor& got, Rgb want, double tolerance, const char* what)
{
    EXPECT_NEAR(got.red(), want.r, tolerance) << what;
    EXPECT_NEAR(got.green(), want.g, tolerance) << what;
    EXPECT_NEAR(got.blue(), want.b, tolerance) << what;
}

// Gives names such as D3 for (4, 3). The buffer is shared between calls, so a result has to be
// used before the next call overwrites it.
const char* Name(CCoordinates c)
{
    static char buf[3];
    buf[0] = c.Letter();
    buf[1] = char('0' + c.y);
    buf[2] = 0;
    return buf;
}

TEST_F(GLBoardTest, DefaultColourTable)
{
    const COLORREF want[10] = {
        MakeColorRef(0, 0, 0),     MakeColorRef(0, 0, 0),       MakeColorRef(0, 0, 0),    MakeColorRef(76, 127, 51),
        MakeColorRef(102, 51, 51), MakeColorRef(153, 127, 127), MakeColorRef(25, 25, 25), MakeColorRef(230, 230, 230),
        MakeColorRef(147, 28, 6),  MakeColorRef(12, 12, 50),
    };
    COLORREF got[10] = {};
    wnd->GetDefaultColors(got);
    EXPECT_TRUE(std::equal(got, got + 10, want));
    wnd->GetColors(got);
    EXPECT_TRUE(std::equal(got, got + 10, want)) << "a new view starts with its defaults";
}

TEST_F(GLBoardTest, FaceOnFrameAfterNewGame)
{
    wnd->NewGame(true);
    Flatten();
    const QImage frame = wnd->GrabFrame();
    ASSERT_EQ(frame.size(), QSize(kSize, kSize));
    // Face-on, this pixel lies some 253 units from the centre both ways, well outside the frame,
    // so nothing but the clear colour can be there.
    EXPECT_EQ(frame.pixelColor(1, 1), QColor(12, 12, 50)) << "clear colour in the corner";
    EXPECT_EQ(frame.pixelColor(kSize - 2, kSize - 2), QColor(12, 12, 50));

    // Disc tops lie at z = 10, lit by lights 0 and 1 with a shininess of 120.
    const QVector3D d5 = SquareCentre(4, 5, 10), d4 = SquareCentre(4, 4, 10);
    ExpectColour(PixelAt(d5), Lit(FromColorRef(MakeColorRef(25, 25, 25)), EyePos(d5), EyeNormal(), false, 1.0, 120), 6,
                 "Black disc at D5");
    ExpectColour(PixelAt(d4), Lit(FromColorRef(MakeColorRef(230, 230, 230)), EyePos(d4), EyeNormal(), false, 1.0, 120),
                 6, "White disc at D4");
}

TEST_F(GLBoardTest, LitBoardColourOfTheFaceOnBoard)
{
    // Leaves the centre squares empty; the discs of a new game would cover four of the points
    // sampled here.
    wnd->Board().SetInitial(-1);
    Flatten();
    // Squares carry the frame's dull material (specular 0.1, shininess 50). The board's
    // centre is a grid crossing, so look at the four squares around it and two corners.
    for (CCoordinates sq : {CCoordinates(4, 4), CCoordinates(5, 4), CCoordinates(4, 5), CCoordinates(5, 5),
                            CCoordinates(1, 1), CCoordinates(8, 8)}) {
        const QVector3D p = SquareCentre(sq.x, sq.y);
        ExpectColour(PixelAt(p), Lit(FromColorRef(MakeColorRef(76, 127, 51)), EyePos(p), EyeNormal(), false, 0.1, 50),
                     5, Name(sq));
    }
}

TEST_F(GLBoardTest, TiltedViewIsLitFromAbove)
{
    wnd->Board().SetInitial(-1);
    // No Flatten here: a new view rests tilted. At the board's centre green is about 129 under
    // light 2 but about 104 under lights 0 and 1, so the wrong lights would miss by far more than
    // the tolerance.
    ASSERT_TRUE(wnd->IsViewTilted());
    ASSERT_EQ(wnd->GetTiltAngle(), -60.0f);
    for (CCoordinates sq : {CCoordinates(2, 2), CCoordinates(4, 5), CCoordinates(7, 7)}) {
        const QVector3D p = SquareCentre(sq.x, sq.y);
        ExpectColour(PixelAt(p), Lit(FromColorRef(MakeColorRef(76, 127, 51)), EyePos(p), EyeNormal(), true, 0.1, 50), 5,
                     Name(sq));
    }
}

TEST_F(GLBoardTest, EverySquarePicksItselfInEveryView)
{
    // A board full of discs: they are not drawn for picking, so a click on one finds the
    // square under it.
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y)
            wnd->Board().SetCell(CCoordinates(x, y), (x + y) % 2 ? CELL_BLACK : CELL_WHITE);
    // Projects with the current angles, so the same loop serves every view. The result is reset to
    // (0, 0) for each square so that a value left from the one before cannot pass.
    auto pickAll = [&](const char* view) {
        for (int x = 1; x <= 8; ++x)
            for (int y = 1; y <= 8; ++y) {
                const QPointF at = Project(SquareCentre(x, y));
                CCoordinates got(0, 0);
                ASSERT_TRUE(wnd->HitTest(at.toPoint(), got)) << view << " " << Name(CCoordinates(x, y));
                EXPECT_EQ(got, CCoordinates(x, y)) << view << " " << Name(CCoordinates(x, y));
            }
    };
    pickAll("tilted");
    Flatten();
    pickAll("face-on");
    // Six releases of 5 degrees each bring the tilt to about -30 and the turn to 30.
    for (int i = 0; i < 6; ++i) {
        Key(Qt::Key_Up);
        Key(Qt::Key_Right);
    }
    ASSERT_EQ(wnd->GetTurnAngle(), 30.0f);
    pickAll("turned");
}

TEST_F(GLBoardTest, NoSquareOffTheSquares)
{
    Flatten();
    const float gh = wnd->GetLabelHeight();
    // In board units, where the squares end at 200 from the centre. The letter's middle works out
    // at 215 whatever its height: with 14 it is 200 + 8 + 7.
    const struct {
        QVector3D where;
        const char* what;
    } cases[] = {
        {{-215, -215, 7}, "frame corner"},
        {{0, -236, 3}, "frame's outer side"},
        {{-25, 200 + (30 - gh) / 2 + gh / 2, 8}, "letter D above the board"},
        {{-50, -25, 1}, "grid line between C5 and D5"},
        {{0, 0, 1}, "grid crossing at the centre"},
    };
    CCoordinates got(0, 0);
    for (const auto& c : cases)
        EXPECT_FALSE(wnd->HitTest(Project(c.where).toPoint(), got)) << c.what;
    // The last two points lie outside the window itself, where picking must also report no square.
    for (QPoint p : {QPoint(1, 1), QPoint(kSize - 2, 3), QPoint(-20, 100), QPoint(100, kSize + 50)})
        EXPECT_FALSE(wnd->HitTest(p, got)) << "beyond the frame at " << p.x() << "," << p.y();
}

TEST_F(GLBoardTest, ClicksReachTheOwnerOnlyOnSquares)
{
    Flatten();
    owner.accepts = true;
    QTest::mouseClick(wnd.get(), Qt::LeftButton, Qt::NoModifier, Project(SquareCentre(4, 3)).toPoint());
    // This click hits the frame and the next one the background; neither may add to the list.
    QTest::mouseClick(wnd.get(), Qt::LeftButton, Qt::NoModifier, Project({-215, -215, 7}).toPoint());
    QTest::mouseClick(wnd.get(), Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    ASSERT_EQ(owner.clicks.size(), 1u);
    EXPECT_EQ(owner.clicks[0], CCoordinates(4, 3));

    owner.accepts = false;
    QTest::mouseClick(wnd.get(), Qt::LeftButton, Qt::NoModifier, Project(SquareCentre(6, 5)).toPoint());
    EXPECT_EQ(owner.clicks.size(), 1u) << "no click while the owner takes none";
}

TEST_F(GLBoardTest, ArrowKeysOnlyInThePlayViewAndWithinLimits)
{
    for (int key : {Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right, Qt::Key_Space})
        Key(key);
    EXPECT_EQ(wnd->GetTiltAngle(), -60.0f) << "resting tilted: keys do nothing";
    EXPECT_EQ(wnd->GetTurnAngle(), 0.0f);

    Flatten();
    // Flatten may leave a remainder of up to 0.01 degrees, which the exact comparisons below would
    // not accept; Space sets both angles to exactly 0.
    Key(Qt::Key_Space);
    ASSERT_EQ(wnd->GetTiltAngle(), 0.0f);
    const struct {
        int key;
        bool tilt;
        float limit;
    } cases[] = {
        {Qt::Key_Up, true, -90.0f},
        {Qt::Key_Down, true, 90.0f},
        {Qt::Key_Left, false, -90.0f},
        {Qt::Key_Right, false, 90.0f},
    };
    for (const auto& c : cases) {
        Key(c.key);
        EXPECT_EQ(c.tilt ? wnd->GetTiltAngle() : wnd->GetTurnAngle(), c.limit > 0 ? 5.0f : -5.0f) << c.key;
        // Eighteen steps of 5 degrees reach the limit; with the first press these make 41, so an
        // angle that was not clamped would end at 205.
        for (int i = 0; i < 40; ++i)
            Key(c.key);
        EXPECT_EQ(c.tilt ? wnd->GetTiltAngle() : wnd->GetTurnAngle(), c.limit) << c.key;
        Key(Qt::Key_Space);
        EXPECT_EQ(wnd->GetTiltAngle(), 0.0f);
        EXPECT_EQ(wnd->GetTurnAngle(), 0.0f);
    }
    Key(Qt::Key_Up, true);
    EXPECT_EQ(wnd->GetTiltAngle(), 0.0f) << "a held key's repeats do not turn";
}

TEST_F(GLBoardTest, FlattenRunsToFaceOn)
{
    wnd->TiltView(true);
    EXPECT_FALSE(wnd->IsViewTilted());
    // The tilt climbs from -60 and may end slightly past 0, but not short of it.
    EXPECT_GE(wnd->GetTiltAngle(), 0.0f);
    EXPECT_LT(wnd->GetTiltAngle(), 0.01f);
    wnd->TiltView(true);
    EXPECT_LT(wnd->GetTiltAngle(), 0.01f) << "a second flatten does nothing";
}

TEST_F(GLBoardTest, ClickDuringFlattenEndsItFaceOn)
{
    wnd->NewGame(true);
    owner.accepts = true;
    // Queued before the animation starts, so it is waiting when the animation first handles
    // events. The owner accepts clicks here, so a release passed on as a click would show up in
    // its list.
    PostLeftRelease(Project(SquareCentre(4, 3)).toPoint());
    wnd->TiltView(true);
    // Exactly 0, unlike a full run, which may leave a small remainder.
    EXPECT_EQ(wnd->GetTiltAngle(), 0.0f);
    EXPECT_FALSE(wnd->IsViewTilted());
    EXPECT_TRUE(owner.clicks.empty()) << "the release only ended the animation";

    // The frame shows the board face-on, in the play lighting.
    const QVector3D d4 = SquareCentre(4, 4, 10);
    ExpectColour(PixelAt(d4), Lit(FromColorRef(MakeColorRef(230, 230, 230)), EyePos(d4), EyeNormal(), false, 1.0, 120),
                 6, "White disc at D4");
    const QVector3D c3 = SquareCentre(3, 3);
    ExpectColour(PixelAt(c3), Lit(FromColorRef(MakeColorRef(76, 127, 51)), EyePos(c3), EyeNormal(), false, 0.1, 50), 5,
                 "C3");

    // Once the animation is over, a release is a click again.
    QTest::mouseClick(wnd.get(), Qt::LeftButton, Qt::NoModifier, Project(SquareCentre(4, 3)).toPoint());
    ASSERT_EQ(owner.clicks.size(), 1u);
    EXPECT_EQ(owner.clicks[0], CCoordinates(4, 3));
}

TEST_F(GLBoardTest, TiltAway)
{
    Flatten();
    // Gives the view a turn of 5 degrees, so that there is something for TiltView to undo.
    Key(Qt::Key_Right);
    wnd->TiltView(false);
    EXPECT_TRUE(wnd->IsViewTilted());
    EXPECT_LE(wnd->GetTiltAngle(), -90.0f);
    EXPECT_GT(wnd->GetTiltAngle(), -91.2f);
    EXPECT_EQ(wnd->GetTurnAngle(), 0.0f) << "the turn is undone first";
    wnd->TiltView(false);
    EXPECT_LE(wnd->GetTiltAngle(), -90.0f) << "a second tilt-away does nothing";
    Key(Qt::Key_Space);
    EXPECT_LE(wnd->GetTiltAngle(), -90.0f) << "no keys once tilted away";
}

TEST_F(GLBoardTest, ClickDuringTiltAwayLeavesTheRestingTilt)
{
    wnd->Board().SetInitial(-1);
    Flatten();
    PostLeftRelease(QPoint(200, 200));
    wnd->TiltView(false);
    // A full run ends near -90, as TiltAway shows; an interrupted one goes back to the resting
    // angle.
    EXPECT_EQ(wnd->GetTiltAngle(), -60.0f);
    EXPECT_TRUE(wnd->IsViewTilted());
    // Resting tilted again, lit from above.
    const QVector3D p = SquareCentre(4, 5);
    ExpectColour(PixelAt(p), Lit(FromColorRef(MakeColorRef(76, 127, 51)), EyePos(p), EyeNormal(), true, 0.1, 50), 5,
                 "D5");
}

TEST_F(GLBoardTest, PlayedMoveFlipsAndSettles)
{
    wnd->NewGame(true);
    Flatten();
    // Marks the legal squares, C4 among them; the check below expects its mark to be gone after
    // the move. D3 then captures White's D4 against the Black disc on D5.
    ASSERT_TRUE(wnd->Board().MarkAvailableMoves(CELL_BLACK));
    ASSERT_TRUE(wnd->PlayMove(CCoordinates(4, 3), CELL_BLACK));
    EXPECT_EQ(wnd->Board().GetCell(CCoordinates(4, 3)), CELL_BLACK);
    EXPECT_EQ(wnd->Board().GetCell(CCoordinates(4, 4)), CELL_BLACK) << "D4 turned";
    EXPECT_EQ(wnd->Board().GetCell(CCoordinates(3, 4)), CELL_EMPTY) << "marks cleared";
    const QVector3D d4 = SquareCentre(4, 4, 10);
    ExpectColour(PixelAt(d4), Lit(FromColorRef(MakeColorRef(25, 25, 25)), EyePos(d4), EyeNormal(), false, 1.0, 120), 6,
                 "D4 shows its new colour");
}

TEST_F(GLBoardTest, AnimationSettings)
{
    // Accuracy is held to 1 to 20 and speed to at most 200, each on its own: {0, 150} becomes {1,
    // 150}.
    const struct {
        int accuracy, speed, wantAccuracy, wantSpeed;
    } cases[] = {
        {5, 150, 5, 150},   {1, 5, 1, 5},
        {20, 200, 20, 200}, {0, 150, 1, 150}, // no frames would leave discs turning for ever
        {25, 250, 20, 200},
    };
    for (const auto& c : cases) {
        wnd->SetAnimation(c.accuracy, c.speed);
        int a = -1, s = -1;
        wnd->GetAnimation(a, s);
        EXPECT_EQ(a, c.wantAccuracy) << c.accuracy;
        EXPECT_EQ(s, c.wantSpeed) << c.speed;
    }
    // Accuracy 0 is raised to 1, so the move's animation can finish and PlayMove returns.
    wnd->SetAnimation(0, 200);
    wnd->NewGame(true);
    wnd->Board().MarkAvailableMoves(CELL_BLACK);
    ASSERT_TRUE(wnd->PlayMove(CCoordinates(3, 4), CELL_BLACK));
    EXPECT_EQ(wnd->Board().GetCell(CCoordinates(4, 4)), CELL_BLACK);
}

TEST_F(GLBoardTest, NewColoursShowAfterRebuildingTheLists)
{
    wnd->Board().SetInitial(-1);
    Flatten();
    COLORREF table[10];
    wnd->GetColors(table);
    table[COLOR_BOARD] = MakeColorRef(40, 60, 160);
    table[COLOR_GL_BACKGROUND] = MakeColorRef(0, 90, 0);
    wnd->SetColors(table);
    const QVector3D p = SquareCentre(3, 6);
    // Both colours can be computed before the lists are rebuilt, since the view does not move in
    // this test.
    const Rgb oldBoard = Lit(FromColorRef(MakeColorRef(76, 127, 51)), EyePos(p), EyeNormal(), false, 0.1, 50);
    const Rgb newBoard = Lit(FromColorRef(table[COLOR_BOARD]), EyePos(p), EyeNormal(), false, 0.1, 50);

    EXPECT_EQ(wnd->GrabFrame().pixelColor(1, 1), QColor(0, 90, 0)) << "the clear colour is read every frame";
    ExpectColour(PixelAt(p), oldBoard, 5, "lists keep the old colour");
    wnd->RebuildLists();
    ExpectColour(PixelAt(p), newBoard, 5, "rebuilt lists");
}

TEST_F(GLBoardTest, MarksOnlyWhenShown)
{
    wnd->Board().SetInitial(-1);
    wnd->Board().SetCell(CCoordinates(3, 6), CELL_AVAILABLE);
    Flatten();
    const QVector3D top = SquareCentre(3, 6, 15); // the sphere sits on the disc's mid-height
    const QColor mark = PixelAt(top);
    EXPECT_GT(mark.red(), mark.green() + 60) << "the move-dot colour";
    wnd->SetShowMoves(false);
    const QVector3D p = SquareCentre(3, 6);
    ExpectColour(PixelAt(p), Lit(FromColorRef(MakeColorRef(76, 127, 51)), EyePos(p), EyeNormal(), false, 0.1, 50), 5,
                 "no mark drawn");
    EXPECT_EQ(wnd->Board().GetCell(CCoordinates(3, 6)), CELL_AVAILABLE) << "the cell stays marked";
}

TEST_F(GLBoardTest, MarkDoesNotLiftTheDiscsAfterIt)
{
    wnd->Board().SetInitial(-1);
    // Two marks come before H4 in its row, so any lift they left behind would raise H4's disc into
    // the height sampled below.
    wnd->Board().SetCell(CCoordinates(1, 4), CELL_AVAILABLE);
    wnd->Board().SetCell(CCoordinates(2, 4), CELL_AVAILABLE);
    wnd->Board().SetCell(CCoordinates(8, 4), CELL_WHITE);
    Flatten();
    Key(Qt::Key_Space);
    for (int i = 0; i < 18; ++i)
        Key(Qt::Key_Up); // edge-on: heights become screen heights
    ASSERT_EQ(wnd->GetTiltAngle(), -90.0f);
    const QColor mark = PixelAt(SquareCentre(1, 4, 12));
    EXPECT_GT(mark.red(), mark.green() + 60) << "A4's mark rises above the rim";
    // At -90 the board's z points up the screen. The disc's top is at 10, so 15 is about 4 pixels
    // above it and must show the background.
    EXPECT_EQ(PixelAt(SquareCentre(8, 4, 15)), QColor(12, 12, 50)) << "nothing above H4's disc top";
}

TEST_F(GLBoardTest, DiscAfterAMarkKeepsItsColour)
{
    // Drawn in this order along row 4: a White disc (ending on its black underside), a mark,
    // a Black disc. The mark's colour must not stay on the material.
    wnd->Board().SetInitial(-1);
    wnd->Board().SetCell(CCoordinates(1, 4), CELL_WHITE);
    wnd->Board().SetCell(CCoordinates(2, 4), CELL_AVAILABLE);
    wnd->Board().SetCell(CCoordinates(3, 4), CELL_BLACK);
    Flatten();
    const QVector3D c4 = SquareCentre(3, 4, 10);
    ExpectColour(PixelAt(c4), Lit(FromColorRef(MakeColorRef(25, 25, 25)), EyePos(c4), EyeNormal(), false, 1.0, 120), 6,
                 "Black disc at C4");
}

TEST_F(GLBoardTest, FrameInTheLinesColourAfterTheLabels)
{
    // The labels are drawn in their own colour just before the frame; a frame that shares the
    // grid lines' colour must not come out in the labels' colour.
    COLORREF table[10];
    wnd->GetColors(table);
    table[COLOR_FRAME] = table[COLOR_LINES];
    wnd->SetColors(table);
    wnd->RebuildLists();
    Flatten();
    // The lines' colour is dark, while the labels' default of (153, 127, 127) would be far above
    // these limits.
    const QColor corner = PixelAt({-215, -215, 7});
    EXPECT_LT(corner.red(), 30);
    EXPECT_LT(corner.green(), 30);
}

TEST_F(GLBoardTest, FirstDiscInTheBoardColour)
{
    // The board's squares are drawn last in the board; the first disc after them (A8) may
    // share their colour and must still be drawn in it.
    COLORREF table[10];
    wnd->GetColors(table);
    table[COLOR_BLACK_DISKS] = table[COLOR_BOARD];
    wnd->SetColors(table);
    wnd->RebuildLists();
    wnd->Board().SetInitial(-1);
    wnd->Board().SetCell(CCoordinates(1, 8), CELL_BLACK);
    Flatten();
    const QVector3D a8 = SquareCentre(1, 8, 10);
    ExpectColour(PixelAt(a8), Lit(FromColorRef(table[COLOR_BOARD]), EyePos(a8), EyeNormal(), false, 1.0, 120), 6,
                 "A8's disc top");
}

TEST_F(GLBoardTest, LabelsAreDrawnOnTheFrame)
{
    EXPECT_GT(wnd->GetLabelWidth(), 8.0f);
    EXPECT_LT(wnd->GetLabelWidth(), 20.0f);
    EXPECT_GT(wnd->GetLabelHeight(), 8.0f);
    EXPECT_LT(wnd->GetLabelHeight(), 20.0f);

    Flatten();
    const QImage frame = wnd->GrabFrame();
    // Count pixels of the top frame strip that are closer to the label colour than to the
    // frame's: every letter covers some.
    const Rgb label = FromColorRef(MakeColorRef(153, 127, 127)), rim = FromColorRef(MakeColorRef(102, 51, 51));
    for (int column = 1; column <= 8; ++column) {
        // The upper left corner of the column's strip, and b the lower right. From 202 to 228 the
        // strip stays clear of the squares, which end at 200.
        const QPointF a = Project({-200.0f + (column - 1) * 50.0f, 228, 8});
        const QPointF b = Project({-200.0f + column * 50.0f, 202, 8});
        int inked = 0;
        for (int y = int(a.y()) + 1; y < int(b.y()); ++y)
            for (int x = int(a.x()) + 1; x < int(b.x()); ++x) {
                const QColor c = frame.pixelColor(x, y);
                // Sums the differences of the three channels against the unlit colours; the
                // comparison asks which of the two is nearer, not for a match.
                auto dist = [&](Rgb r) {
                    return std::abs(c.redF() - r.r) + std::abs(c.greenF() - r.g) + std::abs(c.blueF() - r.b);
                };
                if (dist(label) < dist(rim))
                    ++inked;
            }
        EXPECT_GT(inked, 10) << "letter " << char('A' + column - 1);
    }
}

TEST_F(GLBoardTest, DamagedCellsDrawNothing)
{
    wnd->Board().SetInitial(-1);
    const CCoordinates bad[] = {{1, 1}, {4, 4}, {8, 8}, {5, 2}};
    // Values that are neither a disc nor a mark, one for each square in bad; they must look like
    // an empty square.
    const int values[] = {7, -1, 100000, CELL_BORDER};
    for (int i = 0; i < 4; ++i)
        wnd->Board().SetCell(bad[i], values[i]);
    Flatten();
    for (const CCoordinates& sq : bad) {
        const QVector3D p = SquareCentre(sq.x, sq.y);
        ExpectColour(PixelAt(p), Lit(FromColorRef(MakeColorRef(76, 127, 51)), EyePos(p), EyeNormal(), false, 0.1, 50),
                     5, Name(sq));
    }
    CCoordinates got;
    EXPECT_TRUE(wnd->HitTest(Project(SquareCentre(4, 4)).toPoint(), got));
    EXPECT_EQ(got, CCoordinates(4, 4));
}

TEST_F(GLBoardTest, ZeroSizedViewport)
{
    // The aspect ratio is width over height, so a zero height must not reach that division
    // unguarded.
    wnd->SetupViewport(0, 0);
    wnd->SetupViewport(0, 300);
    wnd->SetupViewport(300, 0);
    EXPECT_FALSE(wnd->GrabFrame().isNull());
    // Project works from the window's size, which never changed, so the viewport has to match it
    // again before picking.
    wnd->SetupViewport(kSize, kSize);
    CCoordinates got;
    EXPECT_TRUE(wnd->HitTest(Project(SquareCentre(2, 7)).toPoint(), got));
    EXPECT_EQ(got, CCoordinates(2, 7));
}

TEST_F(GLBoardTest, KeepsItsOwnAppearanceValues)
{
    Profile::RemoveAll();
    QByteArray gl(40, '\0'), gdi(40, '\0');
    // Ten colours of four bytes each, the fourth being 0. Entry 2 takes bytes 8 to 10 and reads
    // back as (18, 19, 20). The GDI table starts at 100, so a mix-up of the two keys would show.
    for (int i = 0; i < 40; ++i) {
        gl[i] = char(i % 4 == 3 ? 0 : 10 + i);
        gdi[i] = char(i % 4 == 3 ? 0 : 100 + i);
    }
    Profile::WriteProfileBinary("Appearance", "ColorsGL", gl);
    Profile::WriteProfileBinary("Appearance", "ColorsGDI", gdi);
    Profile::WriteProfileInt("Appearance", "AccuracyGL", 7);
    Profile::WriteProfileInt("Appearance", "SpeedGL", 120);
    Profile::WriteProfileInt("Appearance", "AccuracyGDI", 2);
    Profile::WriteProfileInt("Appearance", "SpeedGDI", 30);
    wnd->ExchangeAppearance(true);
    COLORREF got[10];
    wnd->GetColors(got);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(got[i], MakeColorRef(10 + 4 * i, 11 + 4 * i, 12 + 4 * i)) << i;
    int a = 0, s = 0;
    wnd->GetAnimation(a, s);
    EXPECT_EQ(a, 7);
    EXPECT_EQ(s, 120);

    Profile::RemoveAll();
    // With nothing stored, loading has to bring back the defaults rather than keep the values
    // loaded before.
    wnd->ExchangeAppearance(true);
    COLORREF def[10];
    wnd->GetDefaultColors(def);
    wnd->GetColors(got);
    EXPECT_TRUE(std::equal(got, got + 10, def));
}

TEST_F(GLBoardTest, InvalidatingTheWindowShowsTheNewPosition)
{
    wnd->Board().SetInitial(-1);
    Flatten();
    QTest::qWait(50);
    const QVector3D e6 = SquareCentre(5, 6, 10);
    auto onScreen = [&] {
        // Reads the real screen, because GrabFrame draws the current board itself and would show
        // the disc even if the window had not been repainted.
        const QImage shot = wnd->screen()->grabWindow(wnd->winId()).toImage();
        // The screenshot is in device pixels while Project works in logical ones.
        const QPointF at = Project(e6) * shot.devicePixelRatio();
        return shot.pixelColor(int(at.x()), int(at.y()));
    };
    // An empty square's green is about 160 when lit and a Black disc's about 32, so 100 and 60
    // tell them apart with room to spare.
    ASSERT_GT(onScreen().green(), 100) << "an empty square first";
    // What NewGame and SetPosition do: change the board, invalidate the board window.
    wnd->Board().SetCell(CCoordinates(5, 6), CELL_BLACK);
    // Only schedules a repaint, so the screen is polled for up to two seconds.
    wnd->update();
    EXPECT_TRUE(QTest::qWaitFor([&] { return onScreen().green() < 60; }, 2000)) << "E6 shows its disc";
}

} // namespace
