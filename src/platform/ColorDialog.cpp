#include "platform/ColorDialog.h"

#include <QColorDialog>

CColorDialog::CColorDialog(const QColor& initial, unsigned flags, QWidget* owner)
    : m_initial(initial), m_color(initial), m_flags(flags), m_pOwner(owner)
{}

int CColorDialog::DoModal()
{
    QColorDialog dialog(m_initial, m_pOwner);
    // Qt's own dialog always shows the custom colours and the mixer; a desktop's native one
    // may not.
    if (m_flags & CC_FULLOPEN)
        dialog.setOption(QColorDialog::DontUseNativeDialog, true);
    if (dialog.exec() != QDialog::Accepted)
        return IDCANCEL;
    m_color = dialog.selectedColor();
    return IDOK;
}
