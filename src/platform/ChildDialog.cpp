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
    UpdateData(false);
    return true;
}

void CChildDialog::DoDataExchange(CDataExchange&) {}

bool CChildDialog::UpdateData(bool saveAndValidate)
{
    return Exchange(saveAndValidate, false);
}

bool CChildDialog::UpdateDataQuietly()
{
    return Exchange(true, true);
}

bool CChildDialog::Exchange(bool save, bool quiet)
{
    CDataExchange dx(
        this, [this](unsigned id) { return GetDlgItem(id); }, save, quiet);
    try {
        DoDataExchange(dx);
    } catch (const CDataExchange::Failure& failure) {
        m_pFailed = failure.control;
        return false;
    }
    m_pFailed = nullptr;
    return true;
}

void CChildDialog::PlaceItem(unsigned id, QWidget* control, int x, int y, int cx, int cy)
{
    control->setParent(this);
    control->setGeometry(Units().Rect(x, y, cx, cy));
    if (id != IDC_STATIC)
        m_items.insert(id, control);
}
