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
    auto* blackLabel = AddItem(IDC_STATIC, new QLabel(LoadString(IDS_PLAYERS_BLACK_LABEL)), 7, 34, 30, 8);
    auto* whiteLabel = AddItem(IDC_STATIC, new QLabel(LoadString(IDS_PLAYERS_WHITE_LABEL)), 7, 56, 30, 8);
    const QStringList kinds{LoadString(IDS_PLAYER_KIND_HUMAN), LoadString(IDS_PLAYER_KIND_COMPUTER),
                            LoadString(IDS_PLAYER_KIND_NETWORK)};
    m_pBlackKind = AddItem(IDC_BLACK_KIND, new QComboBox, 43, 32, 75, 12);
    m_pWhiteKind = AddItem(IDC_WHITE_KIND, new QComboBox, 43, 54, 75, 12);
    for (QComboBox* combo : {m_pBlackKind, m_pWhiteKind})
        combo->addItems(kinds); // the item index is the kind
    // Each label names its field for assistive tools (and would carry its mnemonic).
    blackLabel->setBuddy(m_pBlackKind);
    whiteLabel->setBuddy(m_pWhiteKind);

    // A level is a digits-only edit with up and down arrows beside it, not a QSpinBox: a spin
    // box keeps its text a value of its range, so on leaving the field a typed 12 (or an empty
    // field, or a pasted "9x") is replaced by one, where these fields keep what was typed for
    // OK to report. It would look different too, with the arrows inside the field's frame.
    struct Level {
        unsigned label, edit, spin;
        int y;
        QLineEdit** field;
        CSpinButtonCtrl** control;
    };
    for (const Level& l :
         {Level{IDC_BLACK_LEVEL_LABEL, IDC_BLACK_LEVEL, IDC_BLACK_SPIN, 32, &m_pBlackLevel, &m_blackSpin},
          Level{IDC_WHITE_LEVEL_LABEL, IDC_WHITE_LEVEL, IDC_WHITE_SPIN, 54, &m_pWhiteLevel, &m_whiteSpin}}) {
        auto* label = AddItem(l.label, new QLabel(LoadString(IDS_PLAYERS_LEVEL_LABEL)), 132, l.y + 2, 30, 8);
        auto* edit = AddItem(l.edit, new CDigitsEdit, 167, l.y, 21, 12);
        label->setBuddy(edit);
        edit->setAlignment(Qt::AlignCenter);
        auto* spin = AddItem(l.spin, new CSpinButtonCtrl, 167, l.y, 21, 12);
        spin->SetBuddy(edit);
        *l.field = edit;
        *l.control = spin;
    }
    m_pInverse = AddItem(IDC_INVERSE, new QCheckBox(LoadString(IDS_PLAYERS_INVERSE)), 7, 78, 120, 10);
    // Tab goes as the page reads, row by row: each colour's kind, then its level.
    setTabOrder(m_pBlackKind, m_pBlackLevel);
    setTabOrder(m_pBlackLevel, m_pWhiteKind);
    setTabOrder(m_pWhiteKind, m_pWhiteLevel);
    setTabOrder(m_pWhiteLevel, m_pInverse);

    connect(m_pWhiteKind, &QComboBox::activated, this, [this] {
        CheckNetworkPlayers();
        UpdateLevelVisibility(White);
    });
    connect(m_pBlackKind, &QComboBox::activated, this, [this] {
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

void CPlayersPage::LoadValues()
{
    SetComboIndex(m_pWhiteKind, m_nWhiteKind);
    SetComboIndex(m_pBlackKind, m_nBlackKind);
    m_pBlackLevel->setText(QString::number(m_nBlackLevel));
    m_pWhiteLevel->setText(QString::number(m_nWhiteLevel));
    m_pInverse->setChecked(m_bInverse != 0);
}

bool CPlayersPage::TakeValues(CDataExchange& dx)
{
    m_nWhiteKind = m_pWhiteKind->currentIndex();
    m_nBlackKind = m_pBlackKind->currentIndex();
    // A level is hidden and not kept while its colour is not the computer's, so it is not
    // checked then either: a stale value there must not hold the dialog open.
    if (m_nBlackKind == KIND_COMPUTER && !dx.Integer(m_pBlackLevel, m_nBlackLevel, kMinLevel, kMaxLevel))
        return false;
    if (m_nWhiteKind == KIND_COMPUTER && !dx.Integer(m_pWhiteLevel, m_nWhiteLevel, kMinLevel, kMaxLevel))
        return false;
    m_bInverse = m_pInverse->isChecked() ? 1 : 0;
    return true;
}

void CPlayersPage::UpdateLevelVisibility(Colour colour)
{
    const bool computer = (colour == White ? m_nWhiteKind : m_nBlackKind) == KIND_COMPUTER;
    // The rows follow the Colour enum: Black is 0 and White is 1, so a colour picks its own row.
    const unsigned items[2][3] = {{IDC_BLACK_LEVEL, IDC_BLACK_LEVEL_LABEL, IDC_BLACK_SPIN},
                                  {IDC_WHITE_LEVEL, IDC_WHITE_LEVEL_LABEL, IDC_WHITE_SPIN}};
    for (const unsigned id : items[colour])
        if (QWidget* item = GetDlgItem(id))
            item->setVisible(computer);
}

void CPlayersPage::CheckNetworkPlayers()
{
    // Only the kinds matter here; a bad level is reported when the dialog is confirmed.
    const bool taken = SaveValuesQuietly();
    if (m_pTab)
        m_pTab->EnableTab(kNetworkTab, m_nWhiteKind == KIND_NETWORK || m_nBlackKind == KIND_NETWORK);
    if (m_nWhiteKind == KIND_NETWORK && m_nBlackKind == KIND_NETWORK) {
        m_nBlackKind = KIND_HUMAN;
        if (taken) {
            LoadValues();
        } else {
            // The level typed stays as it is.
            m_pBlackKind->setCurrentIndex(m_nBlackKind);
        }
        CServices::Of(this).prompt->MessageBox(window(), LoadString(IDS_TWO_NET_PLAYERS), QMessageBox::Ok,
                                               QMessageBox::Information);
    }
}
