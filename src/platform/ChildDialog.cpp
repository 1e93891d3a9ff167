#include "platform/ChildDialog.h"

#include "platform/DataExchange.h"

CChildDialog::CChildDialog(int templateWidth, int templateHeight)
    : m_templateWidth(templateWidth), m_templateHeight(templateHeight)
{}

CChildDialog::~CChildDialog() = default;

bool CChildDialog::Create(QWidget* parent)
{
    hide();
    setParent(parent);
    // The font is the parent's from here on, and so are the dialog units.
    const CDialogUnits du = Units();
    resize(du.X(m_templateWidth), du.Y(m_templateHeight));
    CreateControls();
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
    const bool taken = TakeValues(dx) && !dx.Failed();
    m_pFailed = taken ? nullptr : dx.FailedControl();
    return taken;
}

void CChildDialog::PlaceItem(unsigned id, QWidget* control, int x, int y, int cx, int cy)
{
    control->setParent(this);
    control->setGeometry(Units().Rect(x, y, cx, cy));
    if (id != IDC_STATIC)
        m_items.insert(id, control);
}
