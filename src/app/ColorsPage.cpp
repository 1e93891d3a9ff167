/*
 * Edits a ten-entry colour table through a combo box that picks the entry and a swatch that shows
 * and changes it. The combo's index is the table index, held in selection and refreshed through
 * SaveValues before it is used to show or store a colour. Changes stay in pageColors; nothing here
 * passes them to the board.
 */
#include "app/ColorsPage.h"

#include <QComboBox>
#include <QPushButton>

#include "app/ColorSwatch.h"
#include "boardwnd/BoardWnd.h"
#include "platform/ColorDialog.h"
#include "platform/DataExchange.h"
#include "platform/Services.h"
#include "res/Resource.h"
#include "res/StringTable.h"

CColorsPage::CColorsPage() : CChildDialog(195, 106) {}

void CColorsPage::CreateControls()
{
    m_pEntries = AddItem(IDC_COLOR_ENTRY, new QComboBox, 7, 7, 130, 12);
    // In the order of the colour table.
    m_pEntries->addItems({LoadString(IDS_COLOR_SHADOW), LoadString(IDS_COLOR_ILLUMINATION), LoadString(IDS_COLOR_LINES),
                          LoadString(IDS_COLOR_BOARD), LoadString(IDS_COLOR_FRAME), LoadString(IDS_COLOR_DESCRIPTION),
                          LoadString(IDS_COLOR_BLACK_DISKS), LoadString(IDS_COLOR_WHITE_DISKS),
                          LoadString(IDS_COLOR_MOVE_DOT), LoadString(IDS_COLOR_WINDOW_GL)});
    swatch = AddItem(IDC_SWATCH, new CColorSwatch, 7, 25, 181, 58);
    auto* defaults = AddItem(IDC_DEFAULTS, new QPushButton(LoadString(IDS_COLORS_DEFAULTS)), 138, 88, 50, 14);
    // Enter belongs to the dialog's OK, not to this button.
    defaults->setAutoDefault(false);

    // activated fires only when the user picks an entry, not when code sets the index, so
    // OnInitDialog has to paint the first colour itself.
    connect(m_pEntries, &QComboBox::activated, this, &CColorsPage::UpdateSwatch);
    connect(defaults, &QPushButton::clicked, this, &CColorsPage::OnDefaults);
    connect(swatch, &CColorSwatch::clicked, this, &CColorsPage::OnSwatchClicked);
}

bool CColorsPage::OnInitDialog()
{
    CChildDialog::OnInitDialog();
    UpdateSwatch();
    return true;
}

void CColorsPage::LoadValues()
{
    SetComboIndex(m_pEntries, selection);
}

bool CColorsPage::TakeValues(CDataExchange&)
{
    selection = m_pEntries->currentIndex();
    return true;
}

void CColorsPage::UpdateSwatch()
{
    SaveValues();
    // currentIndex() is -1 when nothing is selected, and pageColors has ten elements, so only 0 to
    // 9 may index it.
    if (swatch && selection >= 0 && selection < 10) {
        swatch->SetSwatchColor(pageColors[selection]);
        // The swatch is the colour of the entry chosen; assistive tools hear it by that name.
        swatch->setAccessibleName(m_pEntries->itemText(selection));
    }
}

void CColorsPage::OnDefaults()
{
    // Without a board the table keeps its colours and the swatch is merely shown again.
    if (boardWnd)
        boardWnd->GetDefaultColors(pageColors);
    UpdateSwatch();
}

void CColorsPage::OnSwatchClicked()
{
    if (selection < 0 || selection >= 10)
        return;
    CColorDialog chooser(ColorRefToQColor(pageColors[selection]), CColorDialog::CC_FULLOPEN);
    if (CServices::Of(this).colors->DoModal(chooser) != IDOK)
        return;
    // The selection is read again after the modal chooser closes, so the colour goes to the entry
    // selected now; the range check is repeated because the index may have changed.
    SaveValues();
    if (selection < 0 || selection >= 10)
        return;
    pageColors[selection] = QColorToColorRef(chooser.GetColor());
    swatch->SetSwatchColor(pageColors[selection]);
}
