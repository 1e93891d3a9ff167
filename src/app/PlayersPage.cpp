#include "app/PlayersPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

#include "app/SettingsTabCtrl.h"
#include "platform/DataExchange.h"
#include "platform/DigitsEdit.h"
#include "platform/Prompt.h"
#include "platform/Services.h"
#include "platform/SpinButtonCtrl.h"
#include "res/Resource.h"
#include "res/StringTable.h"
#include "settings/PlayersSettings.h"

namespace {
constexpr int kMinLevel = 0;
constexpr int kMaxLevel = 9;
// The settings dialog's Network tab.
constexpr int kNetworkTab = 1;
} // namespace

CPlayersPage::CPlayersPage() : CChildDialog(195, 106) {}

void CPlayersPage::CreateControls()
{
    AddItem(IDC_STATIC, new QLabel(QStringLiteral("Black:")), 7, 34, 30, 8);
    AddItem(IDC_STATIC, new QLabel(QStringLiteral("White:")), 7, 56, 30, 8);
    const QStringList kinds{QStringLiteral("Human"), QStringLiteral("Computer"), QStringLiteral("Network")};
    auto* black = AddItem(IDC_BLACK_KIND, new QComboBox, 43, 32, 75, 12);
    auto* white = AddItem(IDC_WHITE_KIND, new QComboBox, 43, 54, 75, 12);
    for (QComboBox* combo : {black, white})
        combo->addItems(kinds); // the item index is the kind

    struct Level {
        unsigned label, edit, spin;
        int y;
        CSpinButtonCtrl** control;
    };
    for (const Level& l : {Level{IDC_BLACK_LEVEL_LABEL, IDC_BLACK_LEVEL, IDC_BLACK_SPIN, 32, &m_blackSpin},
                           Level{IDC_WHITE_LEVEL_LABEL, IDC_WHITE_LEVEL, IDC_WHITE_SPIN, 54, &m_whiteSpin}}) {
        AddItem(l.label, new QLabel(QStringLiteral("Level:")), 132, l.y + 2, 30, 8);
        auto* edit = AddItem(l.edit, new CDigitsEdit, 167, l.y, 21, 12);
        edit->setAlignment(Qt::AlignCenter);
        auto* spin = AddItem(l.spin, new CSpinButtonCtrl, 167, l.y, 21, 12);
        spin->SetBuddy(edit);
        *l.control = spin;
    }
    AddItem(IDC_INVERSE, new QCheckBox(QStringLiteral("Inverse initial position")), 7, 78, 120, 10);

    connect(white, &QComboBox::activated, this, [this] {
        CheckNetworkPlayers();
        UpdateLevelVisibility(White);
    });
    connect(black, &QComboBox::activated, this, [this] {
        CheckNetworkPlayers();
        UpdateLevelVisibility(Black);
    });
}

bool CPlayersPage::OnInitDialog()
{
    CChildDialog::OnInitDialog();
    m_whiteSpin->SetRange(kMinLevel, kMaxLevel);
    m_blackSpin->SetRange(kMinLevel, kMaxLevel);
    UpdateLevelVisibility(Black);
    UpdateLevelVisibility(White);
    return true;
}

void CPlayersPage::DoDataExchange(CDataExchange& dx)
{
    DDX_CBIndex(dx, IDC_WHITE_KIND, m_nWhiteKind);
    DDX_CBIndex(dx, IDC_BLACK_KIND, m_nBlackKind);
    // A level is hidden and not kept while its colour is not the computer's, so it is not
    // checked then either: a stale value there must not hold the dialog open.
    if (!dx.m_bSaveAndValidate || m_nBlackKind == KIND_COMPUTER) {
        DDX_Text(dx, IDC_BLACK_LEVEL, m_nBlackLevel);
        DDV_MinMaxInt(dx, m_nBlackLevel, kMinLevel, kMaxLevel);
    }
    if (!dx.m_bSaveAndValidate || m_nWhiteKind == KIND_COMPUTER) {
        DDX_Text(dx, IDC_WHITE_LEVEL, m_nWhiteLevel);
        DDV_MinMaxInt(dx, m_nWhiteLevel, kMinLevel, kMaxLevel);
    }
    DDX_Check(dx, IDC_INVERSE, m_bInverse);
}

void CPlayersPage::UpdateLevelVisibility(Colour colour)
{
    const bool computer = (colour == White ? m_nWhiteKind : m_nBlackKind) == KIND_COMPUTER;
    const unsigned items[2][3] = {{IDC_BLACK_LEVEL, IDC_BLACK_LEVEL_LABEL, IDC_BLACK_SPIN},
                                  {IDC_WHITE_LEVEL, IDC_WHITE_LEVEL_LABEL, IDC_WHITE_SPIN}};
    for (const unsigned id : items[colour])
        if (QWidget* item = GetDlgItem(id))
            item->setVisible(computer);
}

void CPlayersPage::CheckNetworkPlayers()
{
    // Only the kinds matter here; a bad level is reported when the dialog is confirmed.
    const bool taken = UpdateDataQuietly();
    if (m_pTab)
        m_pTab->EnableTab(kNetworkTab, m_nWhiteKind == KIND_NETWORK || m_nBlackKind == KIND_NETWORK);
    if (m_nWhiteKind == KIND_NETWORK && m_nBlackKind == KIND_NETWORK) {
        m_nBlackKind = KIND_HUMAN;
        if (taken) {
            UpdateData(false);
        } else if (auto* black = qobject_cast<QComboBox*>(GetDlgItem(IDC_BLACK_KIND))) {
            // The level typed stays as it is.
            black->setCurrentIndex(m_nBlackKind);
        }
        CServices::Of(this).prompt->MessageBox(window(), LoadString(IDS_TWO_NET_PLAYERS), QMessageBox::Ok,
                                               QMessageBox::Information);
    }
}
