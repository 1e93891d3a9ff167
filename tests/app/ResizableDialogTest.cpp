/*
 * Checks how a CResizableDialog lays out anchored child controls as its size changes, and when it
 * reports to its frame handler. Both tests fix the starting size, call OnCreate, register controls
 * by id with anchor flags, then show and resize the window. Since the window system may apply
 * changes late, they wait for a condition before comparing geometry. The second test records what
 * is visible from inside the callbacks, which exposes the order of layout and notification.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "app/ResizableDialog.h"

namespace {

// Makes OnCreate callable from the tests, which run it without a real creation sequence.
class CTestDialog : public CResizableDialog {
public:
    using CResizableDialog::OnCreate;
};

TEST(ResizableDialogTest, AnchoredControlsFollowTheEdges)
{
    CTestDialog d;
    d.resize(200, 150);
    // The size must be set before this call, because the size at creation becomes the minimum.
    ASSERT_TRUE(d.OnCreate());
    EXPECT_EQ(d.MinWidth(), 200);
    EXPECT_EQ(d.MinHeight(), 150);
    EXPECT_EQ(d.minimumSize(), QSize(200, 150));

    struct {
        unsigned flags;
        QRect before, grown, shrunk; // after +11/+7 from the start, then -3/-3 from there
    } cases[] = {
        {CResizableDialog::ANCHOR_MOVE_X | CResizableDialog::ANCHOR_MOVE_Y,
         {10, 10, 20, 20},
         {21, 17, 20, 20},
         {18, 14, 20, 20}},
        {CResizableDialog::ANCHOR_SIZE_X | CResizableDialog::ANCHOR_SIZE_Y,
         {10, 10, 20, 20},
         {10, 10, 31, 27},
         {10, 10, 28, 24}},
        // Halves are truncated toward zero: +11 -> +5, +7 -> +3, -3 -> -1.
        {CResizableDialog::ANCHOR_HALF_X | CResizableDialog::ANCHOR_HALF_Y,
         {10, 10, 20, 20},
         {15, 13, 20, 20},
         {14, 12, 20, 20}},
        // Within an axis the stretching flag wins over moving.
        {CResizableDialog::ANCHOR_SIZE_X | CResizableDialog::ANCHOR_MOVE_X | CResizableDialog::ANCHOR_MOVE_Y,
         {10, 10, 20, 20},
         {10, 17, 31, 20},
         {10, 14, 28, 20}},
        {0, {10, 10, 20, 20}, {10, 10, 20, 20}, {10, 10, 20, 20}},
    };
    std::vector<QWidget*> controls;
    unsigned id = 1000;
    // The dialog is each control's parent and deletes it. Ids run from 1000 in case order, so
    // controls[i] matches cases[i] in the loops below.
    for (const auto& c : cases) {
        auto* w = new QWidget(&d);
        w->setGeometry(c.before);
        d.SetDlgItem(id, w);
        d.AddAnchor(id, c.flags);
        controls.push_back(w);
        ++id;
    }
    EXPECT_EQ(d.Anchors().size(), 4u) << "an anchor without flags is not kept";
    d.show();
    QApplication::processEvents();

    d.resize(211, 157);
    EXPECT_TRUE(QTest::qWaitFor([&] { return d.size() == QSize(211, 157); }, 5000));
    for (size_t i = 0; i < controls.size(); ++i)
        EXPECT_EQ(controls[i]->geometry(), cases[i].grown) << "case " << i;

    // Still above the 200x150 minimum, so the shrink is not clamped. The half-anchored control
    // goes from 15,13 to 14,12.
    d.resize(208, 154);
    EXPECT_TRUE(QTest::qWaitFor([&] { return d.size() == QSize(208, 154); }, 5000));
    for (size_t i = 0; i < controls.size(); ++i)
        EXPECT_EQ(controls[i]->geometry(), cases[i].shrunk) << "case " << i;

    // QRect::bottomRight is the last pixel inside, so a 208x154 client area ends at 207,153.
    EXPECT_TRUE(d.GripperVisible());
    EXPECT_EQ(d.GripperRect().bottomRight(), QPoint(207, 153));
}

// What the window answers to its sizes, moves and states is its frame handler's business: it is
// told once the controls and the grip have followed, and never of a size while minimised.
TEST(ResizableDialogTest, TheFrameHandlerIsToldOnceTheControlsHaveFollowed)
{
    struct CRecorder : CResizableDialog::CFrameHandler {
        CTestDialog* dialog = nullptr;
        QWidget* control = nullptr;
        std::vector<QRect> controlWhenSized; // one per size, with the size told last
        QSize lastSize;
        int minimisedWhenSized = 0, moves = 0;
        std::vector<Qt::WindowStates> oldStates;
        std::vector<bool> gripWhenChanged;
        void OnSized(QSize size) override
        {
            // Sampled inside the callback: a control laid out after the notification would show
            // its old geometry here.
            controlWhenSized.push_back(control->geometry());
            lastSize = size;
            minimisedWhenSized += dialog->isMinimized();
        }
        void OnMoved() override { ++moves; }
        void OnStateChanged(Qt::WindowStates oldState) override
        {
            oldStates.push_back(oldState);
            gripWhenChanged.push_back(dialog->GripperVisible());
        }
    } recorder;

    // Declared after the recorder, so it is destroyed first and its handler pointer never dangles.
    CTestDialog d;
    d.resize(200, 150);
    ASSERT_TRUE(d.OnCreate());
    auto* control = new QWidget(&d);
    control->setGeometry(10, 10, 20, 20);
    d.SetDlgItem(1000, control);
    d.AddAnchor(1000, CResizableDialog::ANCHOR_SIZE_X | CResizableDialog::ANCHOR_SIZE_Y);
    recorder.dialog = &d;
    recorder.control = control;
    d.SetFrameHandler(&recorder);
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));

    d.resize(230, 170);
    // lastSize is set after the geometry is pushed, so back() is valid once this wait succeeds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return recorder.lastSize == QSize(230, 170); }, 5000));
    // Growing by 30 and 20 stretches the 20x20 control to 50x40.
    EXPECT_EQ(recorder.controlWhenSized.back(), QRect(10, 10, 50, 40)) << "the control had followed";
    d.move(d.pos() + QPoint(5, 5));
    EXPECT_TRUE(QTest::qWaitFor([&] { return recorder.moves > 0; }, 5000));

    d.showMaximized();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !recorder.oldStates.empty(); }, 5000));
    EXPECT_EQ(recorder.oldStates.back(), Qt::WindowNoState);
    EXPECT_FALSE(recorder.gripWhenChanged.back()) << "the grip had gone";

    d.showMinimized();
    ASSERT_TRUE(QTest::qWaitFor([&] { return d.isMinimized(); }, 5000));
    d.resize(260, 190);
    ASSERT_TRUE(QTest::qWaitFor([&] { return d.size() == QSize(260, 190); }, 5000));
    // Drains pending events so that a late notification would be counted before the checks.
    QApplication::processEvents();
    EXPECT_EQ(recorder.minimisedWhenSized, 0);
    EXPECT_NE(recorder.lastSize, QSize(260, 190));

    // The count is taken while still minimised, so restoring the window would raise it if the
    // handler were still called.
    const size_t told = recorder.oldStates.size();
    d.SetFrameHandler(nullptr);
    d.showNormal();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !d.isMinimized(); }, 5000));
    QApplication::processEvents();
    EXPECT_EQ(recorder.oldStates.size(), told) << "nobody is told once the handler is taken away";
}

} // namespace
