/*
 * Checks a list box for log lines that puts each new line on top, scrolls back to it and stores
 * one width per line to set its horizontal scroll range. Adding and deleting have to keep the
 * widths in step with the items and the extent equal to the widest; ExpectInvariant works this out
 * again from the texts. Passing null to AddLine empties the list. Further tests cover tab stops,
 * the background and giving the focus back.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include "platform/DialogUnits.h"
#include "render/LogListBox.h"

namespace {

// The line edit serves as the other widget that can hold the focus. Both pointers belong to window
// as their parent, so nothing here deletes them.
struct LogListBoxTest : ::testing::Test {
    LogListBoxTest() : list(new CLogListBox(&window)), edit(new QLineEdit(&window))
    {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(edit);
        layout->addWidget(list);
        window.resize(200, 200);
    }
    // Text width plus one average character.
    int Width(const QString& text) const
    {
        const QFontMetrics fm = list->fontMetrics();
        return fm.horizontalAdvance(text) + fm.averageCharWidth();
    }
    void ExpectInvariant() const
    {
        // An ASSERT, because the loop below indexes LineWidths() by item and must not run past its
        // end.
        ASSERT_EQ(int(list->LineWidths().size()), list->count());
        int widest = 0;
        for (int i = 0; i < list->count(); ++i) {
            EXPECT_EQ(list->LineWidths()[size_t(i)], Width(list->item(i)->text())) << "line " << i;
            widest = std::max(widest, list->LineWidths()[size_t(i)]);
        }
        EXPECT_EQ(list->GetHorizontalExtent(), widest);
    }

    QWidget window;
    CLogListBox* list;
    QLineEdit* edit;
};

} // namespace

TEST_F(LogListBoxTest, NewestLineOnTopAndTheExtentOfTheWidest)
{
    list->AddLine("The game has started.");
    EXPECT_EQ(list->GetHorizontalExtent(), Width("The game has started."));
    list->AddLine("Go.");
    EXPECT_EQ(list->GetHorizontalExtent(), Width("The game has started.")) << "a shorter line keeps it";
    const QString longer = "The end of the game. Black won ( Black: 40, White: 24).";
    // The byte array lives only until the end of this statement, so the list must have taken over
    // the text by then.
    list->AddLine(longer.toUtf8().constData());
    EXPECT_EQ(list->GetHorizontalExtent(), Width(longer));
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->item(0)->text(), longer);
    EXPECT_EQ(list->item(2)->text(), "The game has started.");
    ExpectInvariant();
}

TEST_F(LogListBoxTest, ScrollsBackToTheTopAfterEveryLine)
{
    window.show();
    for (int i = 0; i < 60; ++i)
        list->AddLine(QString("line %1").arg(i));
    QCoreApplication::processEvents(); // the view lays its items out later
    QScrollBar* bar = list->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    bar->setValue(bar->maximum()); // the user scrolled down
    list->AddLine("newest");
    QCoreApplication::processEvents();
    EXPECT_EQ(bar->value(), 0);
    EXPECT_EQ(list->indexAt(QPoint(2, 2)).row(), 0);
}

TEST_F(LogListBoxTest, HorizontalScrollReachesTheWidestLine)
{
    window.show();
    const QString wide(200, QChar('W'));
    list->AddLine(wide);
    // Added last, so that the range is seen to follow the widest line and not the newest.
    list->AddLine("short");
    const int page = list->viewport()->width();
    ASSERT_GT(Width(wide), page);
    // The range is the extent less the visible width, so that at full scroll the widest line ends
    // at the right edge.
    EXPECT_EQ(list->horizontalScrollBar()->maximum(), Width(wide) - page);
    list->AddLine(nullptr);
    EXPECT_EQ(list->horizontalScrollBar()->maximum(), 0);
}

TEST_F(LogListBoxTest, DeletingAndClearing)
{
    list->AddLine("a much longer line than the rest");
    list->AddLine("mid line");
    list->AddLine("x");
    const int widest = Width("a much longer line than the rest");

    // New lines go on top, so index 0 is "x" and index 2 the longest line. The result is the
    // number of lines left, or -1 for an index out of range.
    EXPECT_EQ(list->DeleteString(0), 2) << "narrower: extent kept";
    EXPECT_EQ(list->GetHorizontalExtent(), widest);
    EXPECT_EQ(list->DeleteString(1), 1) << "the widest: recomputed";
    EXPECT_EQ(list->GetHorizontalExtent(), Width("mid line"));
    ExpectInvariant();
    EXPECT_EQ(list->DeleteString(5), -1);
    EXPECT_EQ(list->DeleteString(-1), -1);
    EXPECT_EQ(list->count(), 1);
    EXPECT_EQ(list->DeleteString(0), 0);
    EXPECT_EQ(list->GetHorizontalExtent(), 0);

    list->AddLine("again");
    list->AddLine("and again, longer");
    EXPECT_EQ(list->InsertString(7, "bad index"), -1);
    // AddString appends below the two lines present and returns the new index, unlike AddLine,
    // which puts its line at 0.
    EXPECT_EQ(list->AddString("at the end"), 2);
    EXPECT_EQ(list->item(2)->text(), "at the end");
    ExpectInvariant();
    list->AddLine(nullptr);
    EXPECT_EQ(list->count(), 0);
    EXPECT_TRUE(list->LineWidths().empty());
    EXPECT_EQ(list->GetHorizontalExtent(), 0);

    // Two lines of equal width: deleting one keeps the other's.
    list->AddLine("same");
    list->AddLine("same");
    // The deleted line was as wide as the extent, yet the extent must not shrink while an equal
    // line remains.
    list->DeleteString(0);
    EXPECT_EQ(list->GetHorizontalExtent(), Width("same"));
}

TEST_F(LogListBoxTest, TabStops)
{
    // The first argument is the pixel width of 52 letters, so 312 means an average of 6. A
    // horizontal dialog unit is a quarter of that: 8 units are 8 * 6 / 4 = 12 pixels, and 2 units
    // are 3.
    EXPECT_EQ(CDialogUnits(312, 0).X(8), 12);
    EXPECT_EQ(CDialogUnits(312, 0).X(2), 3);

    // The game log has no tab-stop style: requests are refused and nothing is recorded.
    const int eight = 8;
    EXPECT_FALSE(list->SetTabStops(1, &eight));
    list->AddLine("a\tb");
    EXPECT_EQ(list->TabCount(), 0);
    EXPECT_EQ(list->TabStops(), nullptr);
    EXPECT_EQ(list->LineWidths()[0], Width("a\tb"));

    CLogListBox tabbed;
    tabbed.SetUseTabStops(true);
    const CDialogUnits du(
        tabbed.fontMetrics().horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"), 0);
    tabbed.AddLine("plain");
    ASSERT_EQ(tabbed.TabCount(), 1) << "the first line sets the default stop of 2 units";
    EXPECT_EQ(tabbed.TabStops()[0], du.X(2));
    EXPECT_EQ(tabbed.LineWidths().size(), 1u);

    const int stops[] = {40, 80};
    ASSERT_TRUE(tabbed.SetTabStops(2, stops));
    const int first = du.X(40);
    const int second = du.X(80);
    EXPECT_EQ(tabbed.TabStops()[1], second);
    tabbed.AddLine("a\tb\tc");
    const QFontMetrics fm = tabbed.fontMetrics();
    // The sum below needs this: if "a" reached past the first stop, its tab would jump to a later
    // one. As it is, the second tab ends at the second stop and "c" starts there.
    ASSERT_GT(first, fm.horizontalAdvance("a"));
    EXPECT_EQ(tabbed.LineWidths()[0], second + fm.horizontalAdvance("c") + fm.averageCharWidth());
    EXPECT_EQ(tabbed.LineWidths().size(), 2u);
    EXPECT_EQ(tabbed.GetHorizontalExtent(), std::max(tabbed.LineWidths()[0], tabbed.LineWidths()[1]));
}

TEST_F(LogListBoxTest, ButtonFaceBackground)
{
    const QColor face = QApplication::palette().color(QPalette::Active, QPalette::Button);
    EXPECT_EQ(list->BackColour(), face);
    EXPECT_EQ(list->palette().color(QPalette::Base), face);
    window.show();
    list->AddLine("x");
    const QImage image = list->viewport()->grab().toImage();
    // Close to the bottom right corner, away from the one short line at the top left.
    EXPECT_EQ(image.pixelColor(image.width() - 2, image.height() - 2), face);
}

TEST_F(LogListBoxTest, NeverKeepsTheFocus)
{
    window.show();
    // hasFocus() is true only inside the active window, so the window is activated before the edit
    // gets the focus.
    QApplication::setActiveWindow(&window);
    edit->setFocus();
    QCoreApplication::processEvents();
    ASSERT_TRUE(edit->hasFocus());

    list->AddLine("line");
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(edit->hasFocus());
    list->setFocus(Qt::OtherFocusReason);
    QCoreApplication::processEvents();
    EXPECT_FALSE(list->hasFocus());
    EXPECT_TRUE(edit->hasFocus()) << "handed back to the one that had it";
}
