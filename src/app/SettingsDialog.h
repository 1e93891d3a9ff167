#pragma once

#include <array>
#include <memory>

#include <QDialog>

#include "app/SettingsTabCtrl.h"

class CAppearancePage;
class CBoardWnd;
class CChildDialog;
class CColorsPage;
class CDialogUnits;
class CNetworkPage;
class CNetworkSettings;
class CPlayersPage;
class CPlayersSettings;
class QPushButton;

// The tabbed settings dialog: Players, Network, Appearance and Colors. It works on copies:
// OK checks every page and then writes them all back, Cancel changes nothing. While a game
// runs, who plays and how the network is reached cannot be changed.
class CSettingsDialog : public QDialog {
    Q_OBJECT
public:
    enum : unsigned { IDC_TAB = 1010 };
    enum Tab { TAB_PLAYERS = 0, TAB_NETWORK = 1, TAB_APPEARANCE = 2, TAB_COLORS = 3 };

    explicit CSettingsDialog(QWidget* parent = nullptr);
    ~CSettingsDialog() override;

    // Builds the pages from the records and the board window, then runs the dialog; IDOK
    // when it was confirmed.
    int DoModal();
    // Builds the pages; DoModal does it first.
    bool OnInitDialog();

    // The main window's renderer flag (true: the 3D view at the next start), not owned. The
    // dialog needs nothing else of the main window.
    bool* m_pOpenGL = nullptr;
    bool m_bGameRunning = false;
    CPlayersSettings* m_pPlayersSettings = nullptr;
    CNetworkSettings* m_pNetworkSettings = nullptr;
    CBoardWnd* m_pBoardWnd = nullptr;
    CSettingsTabCtrl m_tab;
    std::unique_ptr<CAppearancePage> m_pAppearancePage;
    std::unique_ptr<CNetworkPage> m_pNetworkPage;
    std::unique_ptr<CPlayersPage> m_pPlayersPage;
    std::unique_ptr<CColorsPage> m_pColorsPage;

    QPushButton* OkButton() const { return m_pOk; }
    QPushButton* CancelButton() const { return m_pCancel; }

protected:
    void OnOK();
    void OnCancel();
    void accept() override { OnOK(); }
    void reject() override { OnCancel(); }

private:
    // Tab runs through the dialog as it reads.
    void SetTabOrder();
    // Takes a page's values from its controls; false (the page's tab selected, the focus on
    // the bad value) when one is bad. taken tells whether the values can be written back.
    bool TakePage(CChildDialog& page, int tab, bool& taken);
    // Places the buttons and the tab control, and sizes the dialog, in these units.
    void Place(const CDialogUnits& du);
    // Widens the dialog and its pages together where a text would not show whole.
    void FitTexts();
    std::array<CChildDialog*, 4> Pages() const;

    QPushButton* m_pOk = nullptr;
    QPushButton* m_pCancel = nullptr;
};
