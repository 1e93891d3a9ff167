/*
 * Builds a page from template rectangles in dialog units and lays it out again when the horizontal
 * base changes. Create has the controls made first, since SetBaseX measures the ones recorded in
 * m_placed, and values are loaded last.
 */
#include "platform/ChildDialog.h"

#include <algorithm>

#include <QLineEdit>

#include "platform/DataExchange.h"
#include "platform/SpinButtonCtrl.h"
#include "platform/TextFit.h"

CChildDialog::CChildDialog(int templateWidth, int templateHeight)
    : m_templateWidth(templateWidth), m_templateHeight(templateHeight)
{}

CChildDialog::~CChildDialog() = default;

bool CChildDialog::Create(QWidget* parent)
{
    hide();
    setParent(parent);
    // The font is the parent's from here on, and so are the dialog units.
    m_nBaseX = CDialogUnits(font()).BaseX();
    const CDialogUnits du = Units();
    resize(du.X(m_templateWidth), du.Y(m_templateHeight));
    CreateControls();
    // Wider where a text needs it; an English page keeps its font's units.
    SetBaseX(m_nBaseX);
    return OnInitDialog();
}

bool CChildDialog::OnInitDialog()
{
    LoadValues();
    return true;
}

bool CChildDialog::Save(bool quiet)
{
    CDataExchange dx(this, quiet);
    // A failure recorded in dx counts even when TakeValues returned true.
    const bool taken = TakeValues(dx) && !dx.Failed();
    m_pFailed = taken ? nullptr : dx.FailedControl();
    return taken;
}

void CChildDialog::SetBaseX(int baseX)
{
    std::vector<CTextFit::Item> items;
    for (const Placed& p : m_placed)
        if (p.control)
            items.push_back({p.control, p.units.width()});
    const CDialogUnits own(font());
    // With a request of 7 and texts that need 8, base becomes 8. The layout is skipped only when
    // base is the font's own and already in use.
    const int base = std::max(baseX, CTextFit::FittingBaseX(own, items));
    if (base == m_nBaseX && base == own.BaseX())
        return;
    m_nBaseX = base;
    PlaceAll();
}

void CChildDialog::PlaceAll()
{
    const CDialogUnits du = Units();
    resize(du.X(m_templateWidth), du.Y(m_templateHeight));
    // Every control gets its rectangle before arrows are attached again, as a field may be listed
    // after its arrows.
    for (const Placed& p : m_placed)
        if (p.control)
            p.control->setGeometry(du.Rect(p.units.x(), p.units.y(), p.units.width(), p.units.height()));
    // Arrows share their field's place with it, as when they were attached.
    for (const Placed& p : m_placed)
        if (auto* arrows = qobject_cast<CSpinButtonCtrl*>(p.control.data()); arrows && arrows->GetBuddy())
            arrows->SetBuddy(arrows->GetBuddy());
}

void CChildDialog::PlaceItem(unsigned id, QWidget* control, int x, int y, int cx, int cy)
{
    control->setParent(this);
    control->setGeometry(Units().Rect(x, y, cx, cy));
    // Template units are kept rather than pixels, so each new layout starts from exact values.
    m_placed.push_back({control, QRect(x, y, cx, cy)});
    // Controls under IDC_STATIC share that id, so GetDlgItem cannot find them.
    if (id != IDC_STATIC)
        m_items.insert(id, control);
}
