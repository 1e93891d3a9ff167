/*
 * Holds a board window to exact pixels, hit-test answers and paint events at one fixed geometry:
 * an 11-pixel font and 40-pixel squares. The fixture builds the window as a child of a plain
 * parent, and a probe subclass gives access to the animation frame and logs the paint events.
 * Picture tests set cells, grab the hidden window into an image and compare colours. Paint tests
 * take another path: they show parent and window, let the pending events run, clear the log, act,
 * and then read what was painted.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPaintEvent>
#include <QPalette>

#include "render/ColorRef.h"
#include "render/GdiBoardWnd.h"

namespace {

// Exposes the animation frame and records what each paint covered.
class CProbeBoardWnd : public CGdiBoardWnd {
public:
    using CGdiBoardWnd::CGdiBoardWnd;
    // Writes the frame number straight into the base class, so a test can look at one step of a
    // flip without running AnimateFlips or waiting for its delays.
    void SetFrame(int n) { animFrame = n; }
    int Frame() const { return animFrame; }

    // One entry per paint event. AnimateFlips changes the frame and the cells as it goes, so both
    // are copied while the paint is handled; read after the run they would show just the settled
    // state.
    struct Paint {
        QRect rect;
        int frame;
        int watched; // the watched square's cell when the paint ran
    };
    // In the order the paints ran. Showing or grabbing the window adds entries too, so a test
    // clears the list just before the call it measures.
    std::vector<Paint> paints;
    CCoordinates watch{4, 4};

protected:
    void paintEvent(QPaintEvent* e) override
    {
        // The base class draws first and the entry follows, which makes the log a list of finished
        // paints.
        CGdiBoardWnd::paintEvent(e);
        paints.push_back({e->rect(), animFrame, board.GetCell(watch)});
    }
};

constexpr int kFont = 11;                      // pixel size of the description font
constexpr int kFrame = kFont + 2 * 5;          // frameWidth
// The 3 is one well pixel on the left, one on the right and the line that closes the eighth
// square: 2 * 21 + 2 + 8 * 40 + 1 = 365.
constexpr int kSide = 8 * 40 + 2 * kFrame + 3; // a window with 40-pixel squares
constexpr int kB = kFrame + 1;                 // left and top of the board rectangle
// 365 - 21 - 1 = 343, one past the last pixel: the board rectangle covers 22 to 342, which is 8 *
// 40 + 1 = 321 pixels.
constexpr int kBR = kSide - kFrame - 1;        // its right and bottom (exclusive)

QColor Rgb(COLORREF c)
{
    return ColorRefToQColor(c);
}

// Colours compared as #rrggbb: palette colours carry more than 8 bits per channel.
std::string Hex(const QColor& c)
{
    return c.name().toStdString();
}

struct GdiBoardWndTest : ::testing::Test {
    GdiBoardWndTest() : wnd(&parent)
    {
        // The font goes onto the parent and the child window inherits it. It is set before the
        // tools are built and the window is sized, because the frame width follows from the font
        // height: 11 + 2 * 5 = 21.
        QFont f = parent.font();
        f.setPixelSize(kFont);
        parent.setFont(f);
        parent.resize(kSide + 20, kSide + 20);
        wnd.PreSubclassWindow();
        wnd.RebuildTools();
        wnd.setGeometry(0, 0, kSide, kSide);
    }

    // grab() renders a widget even while it is hidden, so picture tests need no show(). Image and
    // widget coordinates agree as long as the device pixel ratio is 1.
    QImage Image() { return wnd.grab().toImage(); }
    QRect Square(int x, int y) { return wnd.SquareRect(wnd.BoardRect(), x, y); }
    QColor BoardColour() { return Rgb(MakeColorRef(31, 133, 51)); }

    // Columns of the square's middle row that are not board colour: (first offset, count).
    std::pair<int, int> Span(const QImage& img, int x, int y)
    {
        const QRect r = Square(x, y);
        // 39 / 2 = 19, the middle row: 19 pixels lie above it and 19 below.
        const int row = r.y() + r.height() / 2;
        // A square that shows nothing but board gives {-1, 0}. The count adds up the differing
        // pixels without looking for gaps, so the pair describes one run only if the shape is
        // solid.
        int first = -1, count = 0;
        for (int px = r.x(); px < r.x() + r.width(); ++px)
            if (img.pixelColor(px, row) != BoardColour()) {
                if (first < 0)
                    first = px - r.x();
                ++count;
            }
        return {first, count};
    }

    // Must stay declared before wnd. Members are destroyed in reverse order, so the window leaves
    // its parent first; the other way round the parent would delete a child that was not allocated
    // with new.
    QWidget parent;
    CProbeBoardWnd wnd;
};

TEST_F(GdiBoardWndTest, GeometryFollowsFontAndWidth)
{
    EXPECT_EQ(wnd.FontHeight(), kFont);
    EXPECT_EQ(wnd.FrameWidth(), kFrame);
    EXPECT_EQ(wnd.SquareSize(), 40);
    EXPECT_EQ(wnd.BoardRect(), QRect(kB, kB, 8 * 40 + 1, 8 * 40 + 1));
    // Squares repeat every 40 pixels, but the first of these is a grid line, so the square itself
    // is 39 wide and begins one pixel in. Square 8 begins at 22 + 7 * 40 + 1 = 303.
    EXPECT_EQ(Square(1, 1), QRect(kB + 1, kB + 1, 39, 39));
    EXPECT_EQ(Square(8, 8), QRect(kB + 7 * 40 + 1, kB + 7 * 40 + 1, 39, 39));
}

TEST_F(GdiBoardWndTest, PixelsAtKnownPlaces)
{
    wnd.Board().SetInitial(0);
    const QImage img = Image();
    const QPalette& pal = wnd.palette();
    COLORREF def[10];
    wnd.GetDefaultColors(def);
    // D4 and D5 start with a white and a black disc, and A1 is empty. A 35-pixel disc in a
    // 39-pixel square leaves two board pixels on either side, so the outline is looked for at
    // offset 2 and the gap at offset 1.
    const QRect d4 = Square(4, 4), d5 = Square(4, 5), a1 = Square(1, 1);
    struct {
        const char* what;
        QPoint at;
        QColor expected;
    } cases[] = {
        {"outer raised edge, left", {0, 50}, pal.color(QPalette::Midlight)},
        {"inner raised edge, left", {1, 50}, pal.color(QPalette::Light)},
        {"outer raised edge, right", {kSide - 1, 50}, pal.color(QPalette::Shadow)},
        {"inner raised edge, bottom", {50, kSide - 2}, pal.color(QPalette::Dark)},
        {"frame", {5, 5}, Rgb(MakeColorRef(172, 172, 172))},
        {"frame, lower right", {kSide - 5, kSide - 5}, Rgb(MakeColorRef(172, 172, 172))},
        {"well, left (shadow)", {kFrame, 100}, Rgb(def[COLOR_SHADOW])},
        {"well, top (shadow)", {100, kFrame}, Rgb(def[COLOR_SHADOW])},
        {"well, right (illumination)", {kSide - kFrame - 1, 100}, Rgb(def[COLOR_ILLUMINATION])},
        {"well, bottom (illumination)", {100, kSide - kFrame - 1}, Rgb(def[COLOR_ILLUMINATION])},
        {"board border", {kB, 100}, Qt::black},
        {"grid line between A and B", {kB + 40, kB + 20}, Qt::black},
        {"grid line between rows 1 and 2", {kB + 20, kB + 40}, Qt::black},
        {"empty square", a1.center(), BoardColour()},
        {"white disc at D4", d4.center(), Qt::white},
        {"black disc at D5", d5.center(), Qt::black},
        {"disc outline at D4's left", {d4.x() + 2, d4.center().y()}, Qt::black},
        {"gap left of D4's disc", {d4.x() + 1, d4.center().y()}, BoardColour()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Hex(img.pixelColor(c.at)), Hex(c.expected)) << c.what;
}

TEST_F(GdiBoardWndTest, LabelsSitAtTheirComputedPlaces)
{
    const QImage img = Image();
    QFont f = wnd.font();
    f.setPixelSize(kFont);
    const QFontMetrics dm(f);
    // Glyph edges may blend into the frame, so a loose range of reds is accepted instead of one
    // colour. The frame's own grey, 172 in all three channels, fails on green and blue.
    auto reddish = [&](int x, int y) {
        const QColor c = img.pixelColor(x, y);
        return c.red() > 120 && c.green() < 100 && c.blue() < 100;
    };
    // Every reddish pixel of the frame lies in one of the label boxes, and each box has some.
    const int hs = 20, hf = kFont / 2;
    // Four boxes per index: letter above, letter below, digit on the left, digit on the right. In
    // a failure message, box 6 is therefore index 6 / 4 + 1 = 2 and side 6 % 4 = 2, the left-hand
    // digit 2.
    std::vector<QRect> boxes;
    for (int i = 1; i <= 8; ++i) {
        // The far edge of column i and row i. Going back half a square and half the font height
        // puts the box near the middle: for i = 1, 62 - 20 - 5 = 37.
        const int x = kB + i * 40, y = kB + i * 40;
        const QString letter(QChar(64 + i)), digit = QString::number(i);
        boxes.emplace_back(x - hs - hf, kB - 3 - 5 - kFont, dm.horizontalAdvance(letter), dm.height());
        boxes.emplace_back(x - hs - hf, kBR + 5 - 3, dm.horizontalAdvance(letter), dm.height());
        boxes.emplace_back(kB - 5 - kFont + 2, y - hs - hf, dm.horizontalAdvance(digit), dm.height());
        boxes.emplace_back(kBR + 5 + hf - 3, y - hs - hf, dm.horizontalAdvance(digit), dm.height());
    }
    std::vector<int> hits(boxes.size(), 0);
    int stray = 0;
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            if (!reddish(x, y))
                continue;
            bool inside = false;
            // The search goes on after a match, so a pixel shared by two overlapping boxes counts
            // for both.
            for (size_t k = 0; k < boxes.size(); ++k)
                if (boxes[k].contains(x, y)) {
                    ++hits[k];
                    inside = true;
                }
            stray += inside ? 0 : 1;
        }
    // Both checks are needed: a label drawn in the wrong place leaves stray pixels, and a missing
    // label leaves its box without hits.
    EXPECT_EQ(stray, 0);
    for (size_t k = 0; k < boxes.size(); ++k)
        EXPECT_GT(hits[k], 0) << "label box " << k;
}

TEST_F(GdiBoardWndTest, MoveDotIsFivePixelsWideAndHiddenWithShowMovesOff)
{
    wnd.Board().SetInitial(-1);
    wnd.Board().SetCell(CCoordinates(3, 3), CELL_AVAILABLE);
    wnd.SetShowMoves(true);
    auto [first, count] = Span(Image(), 3, 3);
    EXPECT_EQ(count, 5);
    // The dot is centred in the 35 pixels a disc would take, (35 - 5) / 2 = 15, and these begin 2
    // pixels into the square. It covers offsets 17 to 21, around the centre at 19.
    EXPECT_EQ(first, 2 + 15);
    const QRect c3 = Square(3, 3);
    EXPECT_EQ(Hex(Image().pixelColor(c3.x() + 19, c3.y() + 19)), "#931c06");

    wnd.SetShowMoves(false);
    EXPECT_EQ(Span(Image(), 3, 3).second, 0);
}

TEST_F(GdiBoardWndTest, FlippingDiscInsetPerFrame)
{
    wnd.Board().SetInitial(-1);
    wnd.Board().SetCell(CCoordinates(2, 2), CELL_BLACK_TURNING);
    wnd.Board().SetCell(CCoordinates(5, 5), CELL_WHITE_TURNING);
    // The insets match 14 * n / 5 rounded down up to frame 5 (n = 3 gives 8.4, so 8) and run
    // backwards from frame 6 on; 14 is 0.4 of the 35-pixel disc. The colour changes between frames
    // 5 and 6, where the disc is narrowest.
    struct {
        int frame, inset;
        bool oldColour;
    } frames[] = {{1, 2, true},   {2, 5, true},   {3, 8, true},  {4, 11, true}, {5, 14, true},
                  {6, 14, false}, {7, 11, false}, {8, 8, false}, {9, 5, false}};
    for (const auto& f : frames) {
        wnd.SetFrame(f.frame);
        const QImage img = Image();
        auto [first, count] = Span(img, 2, 2);
        EXPECT_EQ(first, 2 + f.inset) << "frame " << f.frame;
        // The inset comes off both sides: at frame 4, 35 - 2 * 11 = 13 pixels remain.
        EXPECT_EQ(count, 35 - 2 * f.inset) << "frame " << f.frame;
        const QColor blackTurning = img.pixelColor(Square(2, 2).center());
        const QColor whiteTurning = img.pixelColor(Square(5, 5).center());
        EXPECT_EQ(Hex(blackTurning), f.oldColour ? "#000000" : "#ffffff") << "frame " << f.frame;
        EXPECT_EQ(Hex(whiteTurning), f.oldColour ? "#ffffff" : "#000000") << "frame " << f.frame;
    }

    // No animation running: an old-colour disc narrowed by one pixel on each side.
    wnd.SetFrame(0);
    auto [first, count] = Span(Image(), 2, 2);
    EXPECT_EQ(first, 3);
    EXPECT_EQ(count, 33);
    EXPECT_EQ(Hex(Image().pixelColor(Square(2, 2).center())), "#000000");

    // Two frames: the one old-colour frame is narrowed by 0.4 of the width.
    wnd.SetAnimation(1, 150);
    wnd.SetFrame(1);
    EXPECT_EQ(Span(Image(), 2, 2).first, 2 + 14);
}

TEST_F(GdiBoardWndTest, HitTestBoundaries)
{
    // Offsets from the board's left and top edge decide. Multiples of 40 are lines, and the 39
    // offsets after a line belong to a square. kBR - 2 is offset 319 = 7 * 40 + 39, the last pixel
    // of square 8; kBR - 1 is offset 320, the closing line.
    struct {
        QPoint p;
        bool hit;
        CCoordinates square;
    } cases[] = {
        {{kB + 1, kB + 1}, true, {1, 1}},
        {{kB + 39, kB + 39}, true, {1, 1}},
        {{kB + 41, kB + 1}, true, {2, 1}},
        {{kB + 20, kB + 7 * 40 + 39}, true, {1, 8}},
        {{kBR - 2, kBR - 2}, true, {8, 8}},
        {{kB, kB + 20}, false, {}},      // the board's left border
        {{kB + 20, kB}, false, {}},      // its top border
        {{kB + 40, kB + 20}, false, {}}, // a vertical grid line
        {{kB + 20, kB + 80}, false, {}}, // a horizontal grid line
        {{kBR - 1, kB + 20}, false, {}}, // the last pixel column inside the border
        {{kB + 20, kBR - 1}, false, {}}, // the last pixel row
        {{kBR, kB + 20}, false, {}},     // just outside
        {{kB - 1, kB + 20}, false, {}},  // the well
        {{3, 3}, false, {}},             // the frame
        {{-5, 100}, false, {}},
    };
    for (const auto& c : cases) {
        // Squares run from 1 to 8, so (9, 9) cannot be mistaken for an answer, and a value written
        // on a miss shows up.
        CCoordinates sq(9, 9);
        EXPECT_EQ(wnd.HitTest(c.p, sq), c.hit) << c.p.x() << "," << c.p.y();
        if (c.hit)
            EXPECT_EQ(sq, c.square) << c.p.x() << "," << c.p.y();
        else
            EXPECT_EQ(sq, CCoordinates(9, 9)) << "untouched on a miss";
    }
}

TEST_F(GdiBoardWndTest, AnimationSettingsRoundTrip)
{
    wnd.SetAnimation(7, 120);
    int a = 0, s = 0;
    wnd.GetAnimation(a, s);
    EXPECT_EQ(a, 7);
    EXPECT_EQ(s, 120);
    // Two frames per unit of accuracy, 2 * 7 = 14, and a delay that shrinks as the speed grows,
    // 200 - 120 = 80 ms.
    EXPECT_EQ(wnd.AnimFrames(), 14);
    EXPECT_EQ(wnd.AnimDelay(), 80);
}

TEST_F(GdiBoardWndTest, AnimationSettingsAreHeldToTheirRanges)
{
    // Accuracy is held to 1 to 20 and speed to 5 to 200, with the limits themselves passing
    // unchanged. A speed of 500 becomes 200, where the delay is 0; taken as it stands it would
    // give 200 - 500, a negative wait.
    const struct {
        int accuracy, speed, wantAccuracy, wantSpeed;
    } cases[] = {
        {0, 500, 1, 200}, {-3, 4, 1, 5}, {21, 150, 20, 150}, {1, 5, 1, 5}, {20, 200, 20, 200},
    };
    for (const auto& c : cases) {
        wnd.SetAnimation(c.accuracy, c.speed);
        int a = -1, s = -1;
        wnd.GetAnimation(a, s);
        EXPECT_EQ(a, c.wantAccuracy) << c.accuracy;
        EXPECT_EQ(s, c.wantSpeed) << c.speed;
    }

    // No frames would leave the disc turning for ever.
    wnd.SetAnimation(0, 200);
    wnd.Board().SetInitial(-1);
    wnd.Board().SetCell(CCoordinates(4, 4), CELL_BLACK_TURNING);
    wnd.AnimateFlips();
    // Reaching white shows that the accuracy of 0 was raised to 1: two frames run, and the last
    // one settles the disc.
    EXPECT_EQ(wnd.Board().GetCell(CCoordinates(4, 4)), CELL_WHITE);
}

TEST_F(GdiBoardWndTest, AnimateFlipsPaintsEachFrameAndSettlesAtTheLast)
{
    parent.show();
    wnd.show();
    // Lets the first full paints happen now; otherwise they could land in the log after it is
    // cleared.
    QApplication::processEvents();
    wnd.Board().SetInitial(-1);
    wnd.Board().SetCell(CCoordinates(4, 4), CELL_BLACK_TURNING);
    wnd.Board().SetCell(CCoordinates(6, 6), CELL_WHITE_TURNING);
    wnd.Board().SetCell(CCoordinates(1, 1), CELL_AVAILABLE);
    wnd.SetShowMoves(true);
    wnd.SetAnimation(2, 200); // four frames, no delay
    wnd.paints.clear();
    wnd.AnimateFlips();

    EXPECT_EQ(wnd.Board().GetCell(CCoordinates(4, 4)), CELL_WHITE);
    EXPECT_EQ(wnd.Board().GetCell(CCoordinates(6, 6)), CELL_BLACK);
    EXPECT_EQ(wnd.Board().GetCell(CCoordinates(1, 1)), CELL_EMPTY);
    EXPECT_EQ(wnd.Frame(), 0);

    // The cleared mark first, then per frame D4 and F6, each painted at once.
    std::vector<std::pair<int, int>> d4; // frame, cell
    int marks = 0, f6 = 0;
    for (const auto& p : wnd.paints) {
        if (p.rect == Square(1, 1))
            ++marks;
        if (p.rect == Square(4, 4))
            d4.emplace_back(p.frame, p.watched);
        if (p.rect == Square(6, 6))
            ++f6;
    }
    EXPECT_EQ(marks, 1);
    EXPECT_EQ(f6, 4);
    // The disc keeps its turning value, 3, through the first three frames. The last frame already
    // paints the settled white disc, so the cell must change before that paint and not after it.
    const std::vector<std::pair<int, int>> expected = {{1, 3}, {2, 3}, {3, 3}, {4, CELL_WHITE}};
    EXPECT_EQ(d4, expected);
    ASSERT_FALSE(wnd.paints.empty());
    EXPECT_EQ(wnd.paints.front().rect, Square(1, 1));
}

TEST_F(GdiBoardWndTest, AnimateFlipsWaitsTheFrameDelay)
{
    wnd.Board().SetInitial(-1);
    wnd.Board().SetCell(CCoordinates(4, 4), CELL_BLACK_TURNING);
    wnd.SetAnimation(2, 170); // four frames of 30 ms
    QElapsedTimer t;
    t.start();
    wnd.AnimateFlips();
    // The last frame waits as well: three waits of 30 ms would come to about 90 and miss the bound
    // of 116.
    EXPECT_GE(t.elapsed(), 4 * 30 - 4); // a lower bound only: sleeping never ends early
    EXPECT_EQ(wnd.Board().GetCell(CCoordinates(4, 4)), CELL_WHITE);
}

TEST_F(GdiBoardWndTest, ClearingMarksWithShowMovesOffRedrawsNothing)
{
    parent.show();
    wnd.show();
    QApplication::processEvents();
    wnd.Board().SetInitial(-1);
    wnd.Board().SetCell(CCoordinates(1, 1), CELL_AVAILABLE);
    wnd.SetShowMoves(false);
    wnd.paints.clear();
    // A mark that is not shown leaves no pixel to change, so no paint is due. The cell must still
    // go back to empty, whatever the option says.
    wnd.AnimateFlips();
    EXPECT_TRUE(wnd.paints.empty());
    EXPECT_EQ(wnd.Board().GetCell(CCoordinates(1, 1)), CELL_EMPTY);
}

TEST_F(GdiBoardWndTest, RedrawSquarePaintsBeforeReturning)
{
    parent.show();
    wnd.show();
    QApplication::processEvents();
    wnd.paints.clear();
    wnd.Board().SetCell(CCoordinates(3, 6), CELL_BLACK);
    // No processEvents() follows, so a paint that was merely queued would be missing from the log.
    // The ASSERT then guards the index into it.
    wnd.RedrawSquare(CCoordinates(3, 6));
    ASSERT_EQ(wnd.paints.size(), 1u);
    EXPECT_EQ(wnd.paints[0].rect, Square(3, 6));
}

TEST_F(GdiBoardWndTest, ResizeRepaintsOnlyWhenTheSquareSizeChanges)
{
    parent.show();
    wnd.show();
    QApplication::processEvents();
    wnd.paints.clear();
    wnd.resize(kSide - 3, kSide - 3); // (362 - 45) / 8 = 39: a new cell size, so it repaints
    QApplication::processEvents();
    EXPECT_EQ(wnd.SquareSize(), 39);
    EXPECT_FALSE(wnd.paints.empty());

    wnd.paints.clear();
    wnd.resize(kSide - 5, kSide - 5); // (360 - 45) / 8 is 39 as well: nothing to repaint
    QApplication::processEvents();
    EXPECT_EQ(wnd.SquareSize(), 39);
    EXPECT_TRUE(wnd.paints.empty());
}

TEST_F(GdiBoardWndTest, FitWindowMakesWholeCellsAndASquare)
{
    parent.show(); // a hidden widget gets its resize events only when shown
    wnd.setGeometry(7, 9, 274, 297);
    // The width alone sets the size: 274 - 45 = 229 leaves 5 over after eight 28-pixel squares, so
    // the window shrinks to 269 and the height of 297 is cut to match. The position stays where it
    // was.
    EXPECT_EQ(wnd.FitWindow(), (274 - 2 * kFrame - 3) % 8);
    EXPECT_EQ(wnd.geometry(), QRect(7, 9, 269, 269));
    EXPECT_EQ(wnd.SquareSize(), (269 - 2 * kFrame - 3) / 8);
    // 269 - 45 = 224 = 8 * 28 leaves nothing over, so a second call finds nothing to cut.
    EXPECT_EQ(wnd.FitWindow(), 0);
}

TEST_F(GdiBoardWndTest, SetColorsRebuildsTheTools)
{
    COLORREF c[10];
    // Reads the current table first, so that the entries not set here go back as they were.
    wnd.GetColors(c);
    c[COLOR_BOARD] = MakeColorRef(10, 20, 30);
    c[COLOR_BLACK_DISKS] = MakeColorRef(200, 0, 0);
    wnd.SetColors(c);
    wnd.Board().SetInitial(0);
    const QImage img = Image();
    // 10, 20, 30 in hex, and 200, 0, 0 on the next line. Both show up without the test calling
    // RebuildTools itself.
    EXPECT_EQ(Hex(img.pixelColor(Square(1, 1).center())), "#0a141e");
    EXPECT_EQ(Hex(img.pixelColor(Square(4, 5).center())), "#c80000");
}

TEST_F(GdiBoardWndTest, OutOfRangeCellsDrawNothing)
{
    wnd.Board().SetInitial(-1);
    // Two arbitrary numbers and the border value, none of which may come out as a disc or a mark.
    // Span counts 0 when the whole middle row stays board colour.
    wnd.Board().SetCell(CCoordinates(2, 2), 7);
    wnd.Board().SetCell(CCoordinates(3, 3), -100);
    wnd.Board().SetCell(CCoordinates(4, 4), CELL_BORDER);
    const QImage img = Image();
    EXPECT_EQ(Span(img, 2, 2).second, 0);
    EXPECT_EQ(Span(img, 3, 3).second, 0);
    EXPECT_EQ(Span(img, 4, 4).second, 0);
}

} // namespace
