#include "app/NetworkPage.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "platform/DataExchange.h"
#include "platform/DigitsEdit.h"
#include "settings/NetworkSettings.h"

namespace {
// A TCP port. Port 0 would have the server listen where no client can know to connect.
constexpr int kMinPort = 1;
constexpr int kMaxPort = 65535;
} // namespace

CNetworkPage::CNetworkPage() : CChildDialog(195, 106) {}

void CNetworkPage::CreateControls()
{
    // The group boxes come first so that the controls inside lie above them.
    AddItem(IDC_STATIC, new QGroupBox(QStringLiteral("Server")), 7, 7, 181, 53);
    AddItem(IDC_STATIC, new QGroupBox(QStringLiteral("Socket")), 7, 67, 181, 32);
    AddItem(IDC_STATIC, new QLabel(QStringLiteral("Port:")), 14, 21, 30, 8);
    AddItem(IDC_PORT, new CDigitsEdit, 13, 35, 40, 14);
    AddItem(IDC_ADDRESS_LABEL, new QLabel(QStringLiteral("Name:")), 64, 21, 30, 8);
    AddItem(IDC_ADDRESS, new QLineEdit, 63, 35, 119, 14);
    auto* server = AddItem(IDC_SERVER, new QRadioButton(QStringLiteral("&Server")), 45, 83, 50, 10);
    auto* client = AddItem(IDC_CLIENT, new QRadioButton(QStringLiteral("&Client")), 117, 83, 50, 10);
    // In this order: the index in the group is the role.
    auto* roles = new QButtonGroup(this);
    roles->addButton(server);
    roles->addButton(client);
    connect(roles, &QButtonGroup::buttonClicked, this, &CNetworkPage::UpdateAddressVisibility);
}

bool CNetworkPage::OnInitDialog()
{
    CChildDialog::OnInitDialog();
    UpdateAddressVisibility();
    return true;
}

void CNetworkPage::DoDataExchange(CDataExchange& dx)
{
    DDX_Text(dx, IDC_ADDRESS, m_strAddress);
    DDX_Radio(dx, IDC_SERVER, m_nRole);
    DDX_Text(dx, IDC_PORT, m_nPort);
    DDV_MinMaxInt(dx, m_nPort, kMinPort, kMaxPort);
}

void CNetworkPage::UpdateAddressVisibility()
{
    // Only the role matters here, and it is read before the port: a bad port is reported when
    // the dialog is confirmed, not on every click.
    UpdateDataQuietly();
    const bool client = m_nRole == ROLE_CLIENT;
    for (const unsigned id : {IDC_ADDRESS_LABEL, IDC_ADDRESS})
        if (QWidget* item = GetDlgItem(id))
            item->setVisible(client);
}
