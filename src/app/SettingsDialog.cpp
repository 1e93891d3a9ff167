#include "app/SettingsDialog.h"

#include <algorithm>

#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>

#include "app/AccessibleFactory.h"
#include "app/AppearancePage.h"
#include "app/ColorsPage.h"
#include "app/NetworkPage.h"
#include "app/PlayersPage.h"
#include "boardwnd/BoardWnd.h"
#include "platform/DialogUnits.h"
#include "platform/DialogResult.h"
#include "platform/TextFit.h"
#include "res/Resource.h"
#include "res/StringTable.h"
#include "settings/NetworkSettings.h"
#include "settings/PlayersSettings.h"

namespace {
constexpr int kButtonWidth = 50;
constexpr int kTabWidth = 203;
} // namespace

CSettingsDialog::CSettingsDialog(QWidget* parent) : QDialog(parent)
{
    // The tabs and the colour swatch tell assistive tools more than their base classes do.
    InstallAccessibleFactory();
    setWindowTitle(LoadString(IDS_SETTINGS_TITLE));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    m_pOk = new QPushButton(LoadString(IDS_BUTTON_OK), this);
    m_pOk->setDefault(true);
    m_pCancel = new QPushButton(LoadString(IDS_BUTTON_CANCEL), this);
    Place(CDialogUnits(font()));
    connect(m_pOk, &QPushButton::clicked, this, &CSettingsDialog::OnOK);
    connect(m_pCancel, &QPushButton::clicked, this, &CSettingsDialog::OnCancel);

    // Ctrl+Tab and Ctrl+Shift+Tab turn the pages, passing over the disabled ones.
    auto* next = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab), this);
    auto* previous = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), this);
    connect(next, &QShortcut::activated, this, [this] { m_tab.SelectNextTab(1); });
    connect(previous, &QShortcut::activated, this, [this] { m_tab.SelectNextTab(-1); });
    // And Ctrl+PgDown and Ctrl+PgUp, as in other tabbed dialogs.
    auto* down = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageDown), this);
    auto* up = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageUp), this);
    connect(down, &QShortcut::activated, this, [this] { m_tab.SelectNextTab(1); });
    connect(up, &QShortcut::activated, this, [this] { m_tab.SelectNextTab(-1); });
}

CSettingsDialog::~CSettingsDialog()
{
    // The pages go while m_tab still exists, whatever the order in which the members are declared:
    // the Players page holds a pointer to it.
    m_pAppearancePage.reset();
    m_pPlayersPage.reset();
    m_pNetworkPage.reset();
    m_pColorsPage.reset();
}

void CSettingsDialog::Place(const CDialogUnits& du)
{
    // The template: 278 x 138 dialog units, OK and Cancel on the right, the tabs on the left.
    setFixedSize(du.X(278), du.Y(138));
    m_pOk->setGeometry(du.Rect(221, 7, kButtonWidth, 14));
    m_pCancel->setGeometry(du.Rect(221, 24, kButtonWidth, 14));
    m_tab.Attach(this, du.Rect(7, 7, kTabWidth, 124));
}

void CSettingsDialog::FitTexts()
{
    // One horizontal unit for the dialog and all its pages: the widest that any of them needs,
    // and the tab strip without scroll arrows.
    const CDialogUnits du(font());
    const CTextFit::Item items[] = {{m_pOk, kButtonWidth}, {m_pCancel, kButtonWidth}, {&m_tab, kTabWidth}};
    int base = CTextFit::FittingBaseX(du, items);
    for (const CChildDialog* page : Pages())
        base = std::max(base, page->BaseX());
    if (base == du.BaseX())
        return;
    for (CChildDialog* page : Pages())
        page->SetBaseX(base);
    Place(du.WithBaseX(base));
}

std::array<CChildDialog*, 4> CSettingsDialog::Pages() const
{
    return {m_pPlayersPage.get(), m_pNetworkPage.get(), m_pAppearancePage.get(), m_pColorsPage.get()};
}

int CSettingsDialog::DoModal()
{
    OnInitDialog();
    return exec() == QDialog::Accepted ? IDOK : IDCANCEL;
}

bool CSettingsDialog::OnInitDialog()
{
    m_pPlayersPage = std::make_unique<CPlayersPage>();
    m_pPlayersPage->m_pTab = &m_tab;
    if (m_pPlayersSettings) {
        // The levels of colours not played by the computer are shown as stored, so that
        // choosing the computer again brings back its level instead of 0.
        m_pPlayersPage->m_nBlackLevel = m_pPlayersSettings->m_nBlackLevel;
        m_pPlayersPage->m_nWhiteLevel = m_pPlayersSettings->m_nWhiteLevel;
        m_pPlayersSettings->GetValues(m_pPlayersPage->m_nBlackKind, m_pPlayersPage->m_nWhiteKind,
                                      m_pPlayersPage->m_nBlackLevel, m_pPlayersPage->m_nWhiteLevel,
                                      m_pPlayersPage->m_bInverse);
    }
    m_pPlayersPage->Create(this);
    m_tab.AddPage(m_pPlayersPage.get(), LoadString(IDS_PAGE_PLAYERS));

    m_pNetworkPage = std::make_unique<CNetworkPage>();
    if (m_pNetworkSettings)
        m_pNetworkSettings->GetValues(m_pNetworkPage->m_strAddress, m_pNetworkPage->m_nPort, m_pNetworkPage->m_nRole);
    m_pNetworkPage->Create(this);
    m_tab.AddPage(m_pNetworkPage.get(), LoadString(IDS_PAGE_NETWORK));

    m_pAppearancePage = std::make_unique<CAppearancePage>();
    if (m_pBoardWnd) {
        m_pAppearancePage->showMovesValue = m_pBoardWnd->ShowsMoves() ? 1 : 0;
        m_pBoardWnd->GetAnimation(m_pAppearancePage->accuracyValue, m_pAppearancePage->speedValue);
    }
    if (m_pOpenGL)
        m_pAppearancePage->glModeValue = *m_pOpenGL ? 1 : 0;
    m_pAppearancePage->Create(this);
    m_tab.AddPage(m_pAppearancePage.get(), LoadString(IDS_PAGE_APPEARANCE));

    m_pColorsPage = std::make_unique<CColorsPage>();
    m_pColorsPage->boardWnd = m_pBoardWnd;
    if (m_pBoardWnd)
        m_pBoardWnd->GetColors(m_pColorsPage->pageColors);
    m_pColorsPage->Create(this);
    m_tab.AddPage(m_pColorsPage.get(), LoadString(IDS_PAGE_COLORS));

    FitTexts();
    SetTabOrder();

    m_tab.SetHotColor(MakeColorRef(0, 0, 255));
    if (m_bGameRunning) {
        m_tab.EnableTab(TAB_PLAYERS, false);
        m_tab.EnableTab(TAB_NETWORK, false);
        m_tab.SelectTab(TAB_APPEARANCE);
    } else {
        m_pPlayersPage->CheckNetworkPlayers();
    }
    return true;
}

void CSettingsDialog::SetTabOrder()
{
    // As the dialog reads: the tabs, the page shown (each page orders its own controls), then
    // OK and Cancel on the right. The hidden pages' controls are passed over by Tab.
    QList<QWidget*> order{&m_tab};
    for (QWidget* page : {static_cast<QWidget*>(m_pPlayersPage.get()), static_cast<QWidget*>(m_pNetworkPage.get()),
                          static_cast<QWidget*>(m_pAppearancePage.get()), static_cast<QWidget*>(m_pColorsPage.get())}) {
        if (!page)
            continue;
        for (QWidget* w = page->nextInFocusChain(); w != page && page->isAncestorOf(w); w = w->nextInFocusChain())
            order << w;
    }
    order << m_pOk << m_pCancel;
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

bool CSettingsDialog::TakePage(CChildDialog& page, int tab, bool& taken)
{
    if (!m_tab.IsTabEnabled(tab)) {
        // A page that cannot be reached cannot be put right either: a bad value on it (one
        // edited in the settings file) keeps its record as it is instead of holding the
        // dialog open, and nothing is said about it.
        taken = page.SaveValuesQuietly();
        return true;
    }
    taken = page.SaveValues();
    if (taken)
        return true;
    m_tab.SelectTab(tab);
    // The page may have been hidden when the focus was put on the bad value.
    if (QWidget* bad = page.FailedControl())
        bad->setFocus(Qt::OtherFocusReason);
    return false;
}

void CSettingsDialog::OnOK()
{
    if (!m_pPlayersPage || !m_pNetworkPage || !m_pAppearancePage || !m_pColorsPage)
        return;
    bool players = false, network = false, appearance = false, colors = false;
    if (!TakePage(*m_pPlayersPage, TAB_PLAYERS, players) || !TakePage(*m_pNetworkPage, TAB_NETWORK, network) ||
        !TakePage(*m_pAppearancePage, TAB_APPEARANCE, appearance))
        return;
    colors = m_pColorsPage->SaveValues();

    if (players && m_pPlayersSettings) {
        const CPlayersPage& p = *m_pPlayersPage;
        m_pPlayersSettings->SetValues(p.m_nBlackKind, p.m_nWhiteKind, p.m_nBlackLevel, p.m_nWhiteLevel, p.m_bInverse);
    }
    if (network && m_pNetworkSettings) {
        const CNetworkPage& n = *m_pNetworkPage;
        m_pNetworkSettings->SetValues(n.m_strAddress, n.m_nPort, n.m_nRole);
    }
    if (m_pBoardWnd && appearance) {
        const CAppearancePage& a = *m_pAppearancePage;
        m_pBoardWnd->SetAnimation(a.accuracyValue, a.speedValue);
        m_pBoardWnd->SetShowMoves(a.showMovesValue == 1);
    }
    if (m_pOpenGL && appearance)
        *m_pOpenGL = m_pAppearancePage->glModeValue == 1;
    if (m_pBoardWnd && colors)
        m_pBoardWnd->SetColors(m_pColorsPage->pageColors);
    QDialog::done(QDialog::Accepted);
}

void CSettingsDialog::OnCancel()
{
    // The pages' values are dropped here, as only OnOK copies them back.
    QDialog::done(QDialog::Rejected);
}
