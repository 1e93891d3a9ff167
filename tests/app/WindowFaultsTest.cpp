// The main window with the 2D board on a real X server without a window manager: where it
// opens, what a sequence of sizes leaves behind, what a window manager's sizes and states
// leave, and where the keyboard goes after a menu.
#include <functional>

#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QWindow>

#include "FakeWindowManager.h"
#include "PlayFixture.h"
#include "app/GraphicModeDialog.h"

namespace {

struct WindowFaultsTest : PlayFixture {
    void SetUp() override
    {
        ASSERT_NE(QGuiApplication::platformName(), QStringLiteral("offscreen"))
            << "run on a real X server: QT_QPA_PLATFORM=xcb (ctest does)";
    }
    static QRect Free(QWidget* w) { return w->screen()->availableGeometry(); }
    // Sizes as the X server sets them when no window manager holds the window to its minimum.
    // Returns once the server's answer has come and the window has stepped back into shape:
    // a size in whole steps of eight from its smallest (the old size is one too, so a resize
    // must have been seen first).
    static void ServerResize(CMainDialog* w, QSize size)
    {
        if (w->size() == size)
            return;
        struct CResizes : QObject {
            int n = 0;
            bool eventFilter(QObject*, QEvent* e) override
            {
                n += e->type() == QEvent::Resize;
                return false;
            }
        } resizes;
        w->installEventFilter(&resizes);
        w->windowHandle()->resize(size);
        const bool settled = QTest::qWaitFor(
            [&] {
                const int extra = w->height() - w->MinHeight();
                return resizes.n > 0 && extra >= 0 && extra % 8 == 0 && w->width() - w->MinWidth() == extra;
            },
            10000);
        w->removeEventFilter(&resizes);
        EXPECT_TRUE(settled) << "after " << size.width() << "x" << size.height() << " the window is " << w->width()
                             << "x" << w->height();
    }
};

// A second window of the same kind, side by side with the test's own.
struct SecondWindow : PlayFixture {
    void TestBody() override {}
};

void ExpectCentred(const QRect& window, const QRect& free, const char* what)
{
    EXPECT_LE(std::abs(window.center().x() - free.center().x()), 1) << what;
    EXPECT_LE(std::abs(window.center().y() - free.center().y()), 1) << what;
    EXPECT_GE(window.top(), free.top()) << what << ": the title bar stays on the screen";
}

TEST_F(WindowFaultsTest, MainWindowAndFirstStartQuestionOpenCentred)
{
    Profile::RemoveAll(); // a first start: the graphic mode question comes
    QRect question;
    OnNextModal([&](QWidget* w) {
        if (auto* d = qobject_cast<CGraphicModeDialog*>(w)) {
            question = d->frameGeometry();
            ExpectCentred(question, Free(d), "the graphic mode question");
            d->accept();
        }
    });
    ASSERT_TRUE(dlg->Create());
    EXPECT_FALSE(question.isNull()) << "the question was seen";
    dlg->OnInitDialog();
    dlg->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dlg.get()));
    ExpectCentred(dlg->frameGeometry(), Free(dlg.get()), "the main window");
}

TEST_F(WindowFaultsTest, AnySequenceOfSizesEndsAsAFreshWindowOfTheLastSize)
{
    Open();
    const QSize smallest(dlg->MinWidth(), dlg->MinHeight());
    const QSize last = smallest + QSize(37, 41);
    for (const QSize s : {QSize(30, 30), QSize(900, 120), QSize(120, 900), smallest + QSize(100, 3), last})
        ServerResize(dlg.get(), s);
    EXPECT_EQ(dlg->size(), smallest + QSize(40, 40)) << "in whole steps of eight, after the height";

    SecondWindow fresh;
    fresh.Open();
    ServerResize(fresh.dlg.get(), last);
    ASSERT_EQ(fresh.dlg->size(), dlg->size());
    EXPECT_EQ(dlg->BoardWnd()->geometry(), fresh.dlg->BoardWnd()->geometry());
    EXPECT_EQ(dlg->LogList()->geometry(), fresh.dlg->LogList()->geometry());
    EXPECT_EQ(dlg->ScoreStrip()->geometry(), fresh.dlg->ScoreStrip()->geometry());
    EXPECT_EQ(dlg->BoardWnd()->width(), dlg->BoardWnd()->height()) << "the board stays square";
    EXPECT_TRUE(dlg->LogList()->isVisible() && dlg->LogList()->height() > 0);
    EXPECT_EQ(Board()->grab().toImage(), fresh.Board()->grab().toImage());
}

TEST_F(WindowFaultsTest, TheBoardHasTheKeyboardAfterAMenuClosesWithEsc)
{
    Open();
    EXPECT_EQ(Focus(), Board()) << "from the start";
    QMenuBar* const bar = dlg->MenuBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(dlg->GameMenu()->menuAction()).center());
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }, 3000));
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Focus() == Board(); }, 3000))
        << "the keyboard is with " << (Focus() ? Focus()->metaObject()->className() : "nobody");

    // So the next Esc asks to leave.
    prompt.answers = {QMessageBox::No};
    Key(Qt::Key_Escape);
    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_EQ(prompt.asked[0].text, "Exit program?");

    // A click on the board takes the keyboard back from wherever it went.
    bar->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Focus() == bar; }, 3000));
    const QPoint d3 = Board()->SquareRect(Board()->BoardRect(), 4, 3).center();
    QTest::mouseClick(Board(), Qt::LeftButton, {}, d3);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Focus() == Board(); }, 3000));
}

// Under a window manager: the window it maximises, makes full screen, or gives a size of its
// own ends wholly on the screen's free area, its board in whole cells, and comes back to its
// size before.
struct ImposedGeometryTest : WindowFaultsTest {
    void OpenAtThreeSteps()
    {
        Open();
        ASSERT_TRUE(wm.Connected());
        smallest = QSize(dlg->MinWidth(), dlg->MinHeight());
        smallestBoard = Board()->width();
        dlg->resize(smallest + QSize(24, 24));
        ASSERT_TRUE(wm.Settle(dlg.get()));
        before = dlg->geometry();
        ASSERT_EQ(before.size(), smallest + QSize(24, 24));
    }
    QRect Free() const { return dlg->screen()->availableGeometry(); }
    // The most whole steps that fit a width and height.
    int StepsIn(QSize s) const
    {
        return std::max(0, std::min(s.width() - smallest.width(), s.height() - smallest.height()) / 8);
    }
    void ExpectOnScreen(const char* what)
    {
        EXPECT_TRUE(Free().contains(dlg->frameGeometry()))
            << what << ": the window at " << Rect(dlg->frameGeometry()) << " on " << Rect(Free());
        EXPECT_TRUE(Free().contains(wm.Geometry(dlg.get())))
            << what << ": the server has it at " << Rect(wm.Geometry(dlg.get()));
    }
    // The board square in whole cells, steps more than the smallest, with the strip and the
    // log below it, all inside the window.
    void ExpectLaidOutIn(int steps, const char* what)
    {
        const QRect board = Board()->geometry(), client = dlg->rect();
        EXPECT_EQ(board.width(), smallestBoard + 8 * steps) << what;
        EXPECT_EQ(board.width(), board.height()) << what << ": the board stays square";
        for (QWidget* const w : {static_cast<QWidget*>(Board()), static_cast<QWidget*>(dlg->ScoreStrip()),
                                 static_cast<QWidget*>(dlg->LogList())})
            EXPECT_TRUE(client.contains(w->geometry())) << what << ": " << w->metaObject()->className() << " at "
                                                        << Rect(w->geometry()) << " in " << Rect(client);
        EXPECT_GT(dlg->LogList()->height(), 0) << what;
    }
    static std::string Rect(const QRect& r)
    {
        return std::to_string(r.width()) + "x" + std::to_string(r.height()) + "+" + std::to_string(r.x()) + "+" +
               std::to_string(r.y());
    }

    CFakeWindowManager wm;
    QSize smallest;
    int smallestBoard = 0;
    QRect before;
};

TEST_F(ImposedGeometryTest, WhateverTheWindowManagerDoesTheWindowEndsOnTheScreenInWholeSteps)
{
    using WM = CFakeWindowManager;
    struct {
        const char* what;
        std::function<void(ImposedGeometryTest&)> act;
        bool kept; // the state stays and the window keeps the window manager's geometry
    } cases[] = {
        {"a geometry larger than the screen",
         [](ImposedGeometryTest& t) {
             t.wm.Configure(t.dlg.get(), QRect(300, 250, t.Free().width() + 200, t.Free().height() + 300));
         },
         false},
        {"maximised",
         [](ImposedGeometryTest& t) {
             t.wm.SetState(t.dlg.get(), WM::Maximised);
             t.wm.Configure(t.dlg.get(), t.Free());
         },
         true},
        {"full screen",
         [](ImposedGeometryTest& t) {
             t.wm.SetState(t.dlg.get(), WM::FullScreen);
             t.wm.Configure(t.dlg.get(), t.dlg->screen()->geometry());
         },
         true},
        {"maximised: the size first, the state after, then the move",
         [](ImposedGeometryTest& t) {
             t.wm.Configure(t.dlg.get(), QRect(t.before.topLeft(), t.Free().size()));
             t.wm.SetState(t.dlg.get(), WM::Maximised);
             t.wm.Move(t.dlg.get(), t.Free().topLeft());
         },
         true},
        {"maximised: the size first, the program's answer, then the state and the move",
         [](ImposedGeometryTest& t) {
             t.wm.Configure(t.dlg.get(), QRect(t.before.topLeft(), t.Free().size()));
             ASSERT_TRUE(t.wm.Settle(t.dlg.get()));
             t.wm.SetState(t.dlg.get(), WM::Maximised);
             t.wm.Move(t.dlg.get(), t.Free().topLeft());
         },
         true},
        {"maximised, and placed again after the program's own answer",
         [](ImposedGeometryTest& t) {
             t.wm.SetState(t.dlg.get(), WM::Maximised);
             t.wm.Configure(t.dlg.get(), QRect(t.before.topLeft(), t.Free().size()));
             ASSERT_TRUE(t.wm.Settle(t.dlg.get()));
             t.wm.Move(t.dlg.get(), t.Free().topLeft());
         },
         true},
        {"a size larger than the screen, then the old place again after the program's own sizing",
         [](ImposedGeometryTest& t) {
             t.wm.Configure(t.dlg.get(), QRect(t.before.topLeft(), t.Free().size() + QSize(100, 100)));
             ASSERT_TRUE(t.wm.Settle(t.dlg.get()));
             t.wm.Move(t.dlg.get(), t.before.topLeft());
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        dlg.reset();
        dlg = std::make_unique<CMainDialog>(CServices{.prompt = &prompt});
        OpenAtThreeSteps();
        c.act(*this);
        ASSERT_TRUE(wm.Settle(dlg.get()));
        ExpectOnScreen(c.what);
        if (c.kept) {
            EXPECT_TRUE(dlg->isMaximized() || dlg->isFullScreen()) << c.what;
            EXPECT_EQ(Rect(dlg->geometry()), Rect(dlg->isFullScreen() ? dlg->screen()->geometry() : Free()))
                << c.what << ": the window manager's geometry stays";
            // The cells fit the window: rounded down, never up.
            ExpectLaidOutIn(StepsIn(dlg->size()), c.what);

            // Back to normal, the window manager leaving its geometry: the size before.
            wm.SetState(dlg.get(), WM::Normal);
            ASSERT_TRUE(wm.Settle(dlg.get()));
            EXPECT_FALSE(dlg->isMaximized() || dlg->isFullScreen()) << c.what;
            EXPECT_EQ(Rect(dlg->geometry()), Rect(before)) << c.what << ": un-maximised, the size and place before";
            ExpectOnScreen(c.what);
            ExpectLaidOutIn(3, c.what);
        } else {
            const int fit = StepsIn(Free().size());
            EXPECT_EQ(dlg->size(), smallest + QSize(8 * fit, 8 * fit)) << c.what << ": the most whole steps that fit";
            ExpectLaidOutIn(fit, c.what);
        }
    }
}

TEST_F(ImposedGeometryTest, TheExitStoresTheSizeFromBeforeTheMaximise)
{
    OpenAtThreeSteps();
    wm.SetState(dlg.get(), CFakeWindowManager::Maximised);
    wm.Configure(dlg.get(), Free());
    ASSERT_TRUE(wm.Settle(dlg.get()));
    ASSERT_TRUE(dlg->isMaximized());
    dlg->Close(false);
    EXPECT_EQ(Profile::GetProfileInt("Appearance", "WindowSteps", -1), 3);
}

TEST_F(ImposedGeometryTest, TheWindowAsksForNoMaximiseBox)
{
    OpenAtThreeSteps();
    EXPECT_FALSE(dlg->windowFlags() & Qt::WindowMaximizeButtonHint);
    // flags, functions, decorations, as a window manager reads them.
    const std::vector<uint32_t> hints = wm.MotifHints(dlg.get());
    ASSERT_GE(hints.size(), 3u) << "the window gives its decorations";
    constexpr uint32_t kFunctions = 1, kDecorations = 2, kFuncMaximise = 1u << 4, kDecorMaximise = 1u << 6;
    if (hints[0] & kFunctions) {
        EXPECT_FALSE(hints[1] & kFuncMaximise);
    }
    ASSERT_TRUE(hints[0] & kDecorations);
    EXPECT_FALSE(hints[2] & kDecorMaximise);
}

} // namespace
