#pragma once

#include "platform/ChildDialog.h"

class CSettingsTabCtrl;
class CSpinButtonCtrl;
class QCheckBox;
class QComboBox;
class QLineEdit;

// Settings page: who plays Black and White, the computer's level for each, and the inverted
// start. A level is shown only for a colour the computer plays. At most one colour can be
// played over the network, and the Network tab is enabled only while one is.
class CPlayersPage : public CChildDialog {
    Q_OBJECT
public:
    enum : unsigned {
        IDC_WHITE_KIND = 1003,
        IDC_BLACK_KIND = 1004,
        IDC_BLACK_LEVEL = 1012,
        IDC_BLACK_SPIN = 1013,
        IDC_WHITE_LEVEL = 1014,
        IDC_WHITE_SPIN = 1015,
        IDC_BLACK_LEVEL_LABEL = 1021,
        IDC_WHITE_LEVEL_LABEL = 1022,
        IDC_INVERSE = 1040,
    };
    enum Colour { Black, White };

    CPlayersPage();

    void UpdateLevelVisibility(Colour colour);
    // Takes the kinds from the combo boxes, enables the Network tab when a colour is played
    // over the network, and puts Black back to Human when both are.
    void CheckNetworkPlayers();
    void LoadValues() override;

    CSettingsTabCtrl* m_pTab = nullptr;
    CSpinButtonCtrl* m_whiteSpin = nullptr;
    CSpinButtonCtrl* m_blackSpin = nullptr;
    int m_nWhiteKind = 1;
    int m_nBlackKind = 0;
    int m_nBlackLevel = 0;
    int m_nWhiteLevel = 0;
    int m_bInverse = 0;

protected:
    void CreateControls() override;
    bool OnInitDialog() override;
    bool TakeValues(CDataExchange& dx) override;

private:
    QComboBox* m_pWhiteKind = nullptr;
    QComboBox* m_pBlackKind = nullptr;
    QLineEdit* m_pBlackLevel = nullptr;
    QLineEdit* m_pWhiteLevel = nullptr;
    QCheckBox* m_pInverse = nullptr;
};
