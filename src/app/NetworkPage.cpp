#include "app/NetworkPage.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "platform/DataExchange.h"
#include "platform/DigitsEdit.h"
#include "settings/NetworkSettings.h"
#include "res/Resource.h"
#include "res/StringTable.h"

namespace {
// A TCP port. Port 0 would have the server listen where no client can know to connect.
constexpr int kMinPort = 1;
constexpr int kMaxPort = 65535;
} // namespace

CNetworkPage::CNetworkPage() : CChildDialog(195, 106) {}

void CNetworkPage::CreateControls()
{
    // The group boxes come first so that the controls inside lie above them.
    AddItem(IDC_STATIC, new QGroupBox(LoadString(IDS_NETWORK_SERVER_GROUP)), 7, 7, 181, 53);
    AddItem(IDC_STATIC, new QGroupBox(LoadString(IDS_NETWORK_SOCKET_GROUP)), 7, 67, 181, 32);
    auto* portLabel = AddItem(IDC_STATIC, new QLabel(LoadString(IDS_NETWORK_PORT_LABEL)), 14, 21, 30, 8);
    // The port stays a line edit (of digits) for the same reason as the levels: what was typed
    // is kept for OK to check.
    m_pPort = AddItem(IDC_PORT, new CDigitsEdit, 13, 35, 40, 14);
    auto* addressLabel = AddItem(IDC_ADDRESS_LABEL, new QLabel(LoadString(IDS_NETWORK_NAME_LABEL)), 64, 21, 30, 8);
    m_pAddress = AddItem(IDC_ADDRESS, new QLineEdit, 63, 35, 119, 14);
    // Each label names its field for assistive tools.
    portLabel->setBuddy(m_pPort);
    addressLabel->setBuddy(m_pAddress);
    auto* server = AddItem(IDC_SERVER, new QRadioButton(LoadString(IDS_NETWORK_SERVER)), 45, 83, 50, 10);
    auto* client = AddItem(IDC_CLIENT, new QRadioButton(LoadString(IDS_NETWORK_CLIENT)), 117, 83, 50, 10);
    m_pRoles = new QButtonGroup(this);
    m_pRoles->addButton(server, ROLE_SERVER);
    m_pRoles->addButton(client, ROLE_CLIENT);
    connect(m_pRoles, &QButtonGroup::buttonClicked, this, &CNetworkPage::UpdateAddressVisibility);
    // Tab stops once in the radio group, at the role chosen, as in other dialogs; the arrows
    // move between the roles. (Qt would stop at the group's first button, chosen or not.)
    connect(m_pRoles, &QButtonGroup::idToggled, this, [this] {
        for (QAbstractButton* role : m_pRoles->buttons())
            role->setFocusPolicy(role->isChecked() || !m_pRoles->checkedButton() ? Qt::StrongFocus : Qt::ClickFocus);
    });
}

bool CNetworkPage::OnInitDialog()
{
    CChildDialog::OnInitDialog();
    UpdateAddressVisibility();
    return true;
}

void CNetworkPage::LoadValues()
{
    m_pAddress->setText(m_strAddress);
    CheckButton(m_pRoles, m_nRole);
    m_pPort->setText(QString::number(m_nPort));
}

bool CNetworkPage::TakeValues(CDataExchange& dx)
{
    m_strAddress = m_pAddress->text();
    m_nRole = m_pRoles->checkedId(); // -1 for none
    return dx.Integer(m_pPort, m_nPort, kMinPort, kMaxPort);
}

void CNetworkPage::UpdateAddressVisibility()
{
    // Only the role matters here, and it is read before the port: a bad port is reported when
    // the dialog is confirmed, not on every click.
    SaveValuesQuietly();
    const bool client = m_nRole == ROLE_CLIENT;
    for (const unsigned id : {IDC_ADDRESS_LABEL, IDC_ADDRESS})
        if (QWidget* item = GetDlgItem(id))
            item->setVisible(client);
}
