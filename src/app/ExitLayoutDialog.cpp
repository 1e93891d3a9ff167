#include "app/ExitLayoutDialog.h"

#include <QPushButton>

#include "platform/DialogUnits.h"
#include "res/Resource.h"
#include "res/StringTable.h"

namespace {

// The template in dialog units: four 50 x 14 buttons in a row, 7 from the edges, 4 apart.
constexpr int kMargin = 7;
constexpr int kButtonWidth = 50;
constexpr int kButtonHeight = 14;
constexpr int kGap = 4;

} // namespace

CExitLayoutDialog::CExitLayoutDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(LoadString(IDS_EXIT_LAYOUT_TITLE));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setModal(true);
    const CDialogUnits du(font());
    setFixedSize(du.X(2 * kMargin + 4 * kButtonWidth + 3 * kGap), du.Y(2 * kMargin + kButtonHeight));

    const int step = kButtonWidth + kGap;
    m_pSave = AddButton(LoadString(IDS_EXIT_LAYOUT_SAVE), IDC_SAVE, kMargin);
    m_pDontSave = AddButton(LoadString(IDS_EXIT_LAYOUT_DONT_SAVE), IDC_DONT_SAVE, kMargin + step);
    m_pPlayThis = AddButton(LoadString(IDS_EXIT_LAYOUT_PLAY_THIS), IDC_PLAY_THIS, kMargin + 2 * step);
    m_pCancel = AddButton(LoadString(IDS_BUTTON_CANCEL), IDC_CANCEL, kMargin + 3 * step);
    m_pSave->setDefault(true);
    m_pSave->setFocus();
}

QPushButton* CExitLayoutDialog::AddButton(const QString& text, int result, int x)
{
    const CDialogUnits du(font());
    auto* button = new QPushButton(text, this);
    button->setGeometry(du.Rect(x, kMargin, kButtonWidth, kButtonHeight));
    connect(button, &QPushButton::clicked, this, [this, result] { done(result); });
    return button;
}

void CExitLayoutDialog::reject()
{
    done(IDC_CANCEL);
}
