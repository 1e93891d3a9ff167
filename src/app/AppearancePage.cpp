/*
 * Builds the settings page for move display, animation and OpenGL, and carries its values between
 * the controls and the page's value fields. CreateControls makes the items, OnInitDialog sets the
 * slider ranges and then loads the fields, and TakeValues copies the controls back. The pointers
 * must be set by CreateControls before either copy runs.
 */
#include "app/AppearancePage.h"

#include <algorithm>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QSlider>
#include "res/Resource.h"
#include "res/StringTable.h"

namespace {

// The division drops the remainder: 5 to 200 gives a page step of 39, and 1 to 20 gives 3. The
// floor of 1 keeps paging working for ranges narrower than five.
void SetSliderRange(QSlider* slider, int lower, int upper)
{
    slider->setRange(lower, upper);
    // A page is a fifth of the range, a line one position.
    slider->setPageStep(std::max(1, (upper - lower) / 5));
    slider->setSingleStep(1);
}

} // namespace

CAppearancePage::CAppearancePage() : CChildDialog(195, 106) {}

void CAppearancePage::CreateControls()
{
    m_pShowMoves = AddItem(IDC_SHOW_MOVES, new QCheckBox(LoadString(IDS_APPEARANCE_SHOW_MOVES)), 7, 7, 120, 10);
    AddItem(IDC_STATIC, new QGroupBox(LoadString(IDS_APPEARANCE_ANIMATION)), 7, 22, 181, 58);
    auto* precision = AddItem(IDC_STATIC, new QLabel(LoadString(IDS_APPEARANCE_PRECISION)), 14, 39, 40, 8);
    m_pAccuracy = AddItem(IDC_ACCURACY, new QSlider(Qt::Horizontal), 54, 33, 106, 18);
    m_pAccuracy->setTickPosition(QSlider::TicksAbove);
    m_pAccuracy->setTickInterval(1);
    auto* speed = AddItem(IDC_STATIC, new QLabel(LoadString(IDS_APPEARANCE_SPEED)), 14, 61, 40, 8);
    m_pSpeed = AddItem(IDC_SPEED, new QSlider(Qt::Horizontal), 54, 58, 106, 14);
    // Each label names its slider for assistive tools.
    precision->setBuddy(m_pAccuracy);
    speed->setBuddy(m_pSpeed);
    m_pSpeed->setTickPosition(QSlider::NoTicks);
    AddItem(IDC_STATIC, new QLabel(LoadString(IDS_APPEARANCE_MAX)), 163, 50, 20, 8);
    m_pGLMode = AddItem(IDC_OPENGL, new QCheckBox(LoadString(IDS_APPEARANCE_OPENGL)), 7, 88, 100, 10);
}

bool CAppearancePage::OnInitDialog()
{
    CChildDialog::OnInitDialog();
    // A new QSlider spans 0 to 99 and clamps its value, so a speed of 150 would be held at 99
    // until this range is set.
    SetSliderRange(m_pSpeed, 5, 200);
    SetSliderRange(m_pAccuracy, 1, 20);
    // The positions went in before the ranges were right.
    LoadValues();
    return true;
}

void CAppearancePage::LoadValues()
{
    // The flags are integers: any nonzero value checks the box, but TakeValues writes back just 0
    // or 1.
    m_pShowMoves->setChecked(showMovesValue != 0);
    m_pAccuracy->setValue(accuracyValue);
    m_pSpeed->setValue(speedValue);
    m_pGLMode->setChecked(glModeValue != 0);
}

bool CAppearancePage::TakeValues(CDataExchange&)
{
    showMovesValue = m_pShowMoves->isChecked() ? 1 : 0;
    accuracyValue = m_pAccuracy->value();
    speedValue = m_pSpeed->value();
    glModeValue = m_pGLMode->isChecked() ? 1 : 0;
    return true;
}
