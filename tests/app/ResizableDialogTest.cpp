#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "app/ResizableDialog.h"

namespace {

class CTestDialog : public CResizableDialog {
public:
    using CResizableDialog::OnCreate;
};

TEST(ResizableDialogTest, AnchoredControlsFollowTheEdges)
{
    CTestDialog d;
    d.resize(200, 150);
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

    d.resize(208, 154);
    EXPECT_TRUE(QTest::qWaitFor([&] { return d.size() == QSize(208, 154); }, 5000));
    for (size_t i = 0; i < controls.size(); ++i)
        EXPECT_EQ(controls[i]->geometry(), cases[i].shrunk) << "case " << i;

    EXPECT_TRUE(d.GripperVisible());
    EXPECT_EQ(d.GripperRect().bottomRight(), QPoint(207, 153));
}

} // namespace
