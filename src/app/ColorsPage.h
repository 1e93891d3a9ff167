#pragma once

#include "platform/ChildDialog.h"
#include "render/ColorRef.h"

class CBoardWnd;
class CColorSwatch;
class QComboBox;

// Settings page: the board's colour table, one entry at a time. The page works on its own
// copy of the table; "&Defaults" fills the copy with the board view's own defaults.
class CColorsPage : public CChildDialog {
    Q_OBJECT
public:
    enum : unsigned {
        IDC_COLOR_ENTRY = 1015,
        IDC_SWATCH = 1016,
        IDC_DEFAULTS = 1017,
    };

    CColorsPage();

    // Shows the selected entry's colour.
    void UpdateSwatch();
    void OnDefaults();
    // Lets the user choose the selected entry's colour.
    void OnSwatchClicked();
    void LoadValues() override;

    CBoardWnd* boardWnd = nullptr;
    COLORREF pageColors[10] = {};
    CColorSwatch* swatch = nullptr;
    int selection = COLOR_BOARD;

protected:
    void CreateControls() override;
    bool OnInitDialog() override;
    bool TakeValues(CDataExchange& dx) override;

private:
    QComboBox* m_pEntries = nullptr;
};
