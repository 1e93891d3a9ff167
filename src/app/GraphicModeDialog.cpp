/*
 * Asks for the board view with two radio buttons and hands the choice over in m_nGraphicMode. The
 * caller may set that field, runs exec, which checks the matching button, and reads the field back
 * after OK.
 */
#include "app/GraphicModeDialog.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

#include "res/Resource.h"
#include "res/StringTable.h"

CGraphicModeDialog::CGraphicModeDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(LoadString(IDS_APP_NAME));
    auto* group = new QGroupBox(LoadString(IDS_GRAPHIC_MODE_PROMPT), this);
    m_pOpenGL = new QRadioButton(LoadString(IDS_GRAPHIC_MODE_OPENGL), group);
    m_pGdi = new QRadioButton(LoadString(IDS_GRAPHIC_MODE_GDI), group);
    auto* buttons = new QButtonGroup(this);
    buttons->addButton(m_pOpenGL, 0);
    buttons->addButton(m_pGdi, 1);
    auto* inner = new QVBoxLayout(group);
    inner->addWidget(m_pOpenGL);
    inner->addWidget(m_pGdi);

    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(box, &QDialogButtonBox::accepted, this, &CGraphicModeDialog::accept);
    connect(box, &QDialogButtonBox::rejected, this, &CGraphicModeDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(box);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// 0 checks OpenGL and any other value GDI; the button group is exclusive, so the other button is
// cleared.
int CGraphicModeDialog::exec()
{
    (m_nGraphicMode == 0 ? m_pOpenGL : m_pGdi)->setChecked(true);
    return QDialog::exec();
}

void CGraphicModeDialog::accept()
{
    // Within the dialog only OK writes the field; Cancel goes to reject and leaves the earlier
    // value.
    m_nGraphicMode = m_pOpenGL->isChecked() ? 0 : 1;
    QDialog::accept();
}
