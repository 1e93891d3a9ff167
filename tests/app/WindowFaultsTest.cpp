// The main window with the 2D board on a real X server without a window manager: where it
// opens, what a sequence of sizes leaves behind, and where the keyboard goes after a menu.
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QWindow>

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
        EXPECT_TRUE(settled) << "after " << size.width() << "x" << size.height() << " the window is "
                             << w->width() << "x" << w->height();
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
    prompt.answers = {IDNO};
    Key(Qt::Key_Escape);
    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_EQ(prompt.asked[0].first, "Exit program?");

    // A click on the board takes the keyboard back from wherever it went.
    bar->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Focus() == bar; }, 3000));
    const QPoint d3 = Board()->SquareRect(Board()->BoardRect(), 4, 3).center();
    QTest::mouseClick(Board(), Qt::LeftButton, {}, d3);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Focus() == Board(); }, 3000));
}

} // namespace
