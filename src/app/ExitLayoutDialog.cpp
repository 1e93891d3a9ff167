/*
 * Builds a fixed-size modal row of four buttons, each of which closes the dialog with its own id
 * as the result of exec(). The layout is computed in dialog units and scaled to the font, with a
 * wider horizontal unit where a label needs it. Every button has the same width.
 */
#include "app/ExitLayoutDialog.h"

#include <vector>

#include <QPushButton>

#include "platform/DialogUnits.h"
#include "platform/TextFit.h"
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
    m_pSave = AddButton(LoadString(IDS_EXIT_LAYOUT_SAVE), IDC_SAVE);
    m_pDontSave = AddButton(LoadString(IDS_EXIT_LAYOUT_DONT_SAVE), IDC_DONT_SAVE);
    m_pPlayThis = AddButton(LoadString(IDS_EXIT_LAYOUT_PLAY_THIS), IDC_PLAY_THIS);
    m_pCancel = AddButton(LoadString(IDS_BUTTON_CANCEL), IDC_CANCEL);
    m_pSave->setDefault(true);
    m_pSave->setFocus();

    // Wider as a whole where a button's text needs it.
    QPushButton* const buttons[] = {m_pSave, m_pDontSave, m_pPlayThis, m_pCancel};
    std::vector<CTextFit::Item> items;
    for (QPushButton* button : buttons)
        items.push_back({button, kButtonWidth});
    const CDialogUnits own(font());
    const CDialogUnits du = own.WithBaseX(CTextFit::FittingBaseX(own, items));
    // In units the dialog is 14 + 200 + 12 = 226 wide and 14 + 14 = 28 high; the buttons start at
    // 7, 61, 115 and 169, and the last ends at 219, leaving the right margin of 7.
    setFixedSize(du.X(2 * kMargin + 4 * kButtonWidth + 3 * kGap), du.Y(2 * kMargin + kButtonHeight));
    const int step = kButtonWidth + kGap;
    for (int i = 0; i < 4; ++i)
        buttons[i]->setGeometry(du.Rect(kMargin + i * step, kMargin, kButtonWidth, kButtonHeight));
}

QPushButton* CExitLayoutDialog::AddButton(const QString& text, int result)
{
    auto* button = new QPushButton(text, this);
    connect(button, &QPushButton::clicked, this, [this, result] { done(result); });
    return button;
}

// Esc and the close box arrive here. QDialog's own reject() would return 0, which is none of the
// button ids, so the result is made the same as Cancel's.
void CExitLayoutDialog::reject()
{
    done(IDC_CANCEL);
}
