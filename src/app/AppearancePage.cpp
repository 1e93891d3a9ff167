/*
 * Builds a settings page of two check boxes and two sliders and ties each of them to a public int
 * of the page. CreateControls makes the items, OnInitDialog gives the sliders their ranges and
 * then transfers the values again, and DoDataExchange holds the one list of item and field pairs.
 * Ranges have to be set before positions, because a slider clamps its position to its current
 * range.
 */
#include "app/AppearancePage.h"

#include <algorithm>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QSlider>

#include "platform/DataExchange.h"

namespace {

// An item that is missing or not a slider is left alone. The page step is 39 for 5 to 200 and 3
// for 1 to 20.
void SetSliderRange(QWidget* item, int lower, int upper)
{
    auto* slider = qobject_cast<QSlider*>(item);
    if (!slider)
        return;
    slider->setRange(lower, upper);
    // A page is a fifth of the range, a line one position.
    slider->setPageStep(std::max(1, (upper - lower) / 5));
    slider->setSingleStep(1);
}

} // namespace

CAppearancePage::CAppearancePage() : CChildDialog(195, 106) {}

void CAppearancePage::CreateControls()
{
    AddItem(IDC_SHOW_MOVES, new QCheckBox(QStringLiteral("Show available moves")), 7, 7, 120, 10);
    AddItem(IDC_STATIC, new QGroupBox(QStringLiteral("Animation")), 7, 22, 181, 58);
    AddItem(IDC_STATIC, new QLabel(QStringLiteral("Precision:")), 14, 39, 40, 8);
    auto* accuracy = AddItem(IDC_ACCURACY, new QSlider(Qt::Horizontal), 54, 33, 106, 18);
    accuracy->setTickPosition(QSlider::TicksAbove);
    accuracy->setTickInterval(1);
    AddItem(IDC_STATIC, new QLabel(QStringLiteral("Speed:")), 14, 61, 40, 8);
    auto* speed = AddItem(IDC_SPEED, new QSlider(Qt::Horizontal), 54, 58, 106, 14);
    speed->setTickPosition(QSlider::NoTicks);
    AddItem(IDC_STATIC, new QLabel(QStringLiteral("max.")), 163, 50, 20, 8);
    AddItem(IDC_OPENGL, new QCheckBox(QStringLiteral("OpenGL Mode")), 7, 88, 100, 10);
}

bool CAppearancePage::OnInitDialog()
{
    CChildDialog::OnInitDialog();
    // A new QSlider runs from 0 to 99, so a speed of 150 set earlier would have been cut to 99,
    // and widening the range does not bring it back.
    SetSliderRange(GetDlgItem(IDC_SPEED), 5, 200);
    SetSliderRange(GetDlgItem(IDC_ACCURACY), 1, 20);
    // The positions went in before the ranges were right.
    UpdateData(false);
    return true;
}

void CAppearancePage::DoDataExchange(CDataExchange& dx)
{
    DDX_Check(dx, IDC_SHOW_MOVES, showMovesValue);
    DDX_Slider(dx, IDC_ACCURACY, accuracyValue);
    DDX_Slider(dx, IDC_SPEED, speedValue);
    DDX_Check(dx, IDC_OPENGL, glModeValue);
}
