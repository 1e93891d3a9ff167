#pragma once

#include <QString>

#include "platform/ChildDialog.h"

class QButtonGroup;
class QLineEdit;

// Settings page: how a network game is reached. The server's name is asked only of a client.
class CNetworkPage : public CChildDialog {
    Q_OBJECT
public:
    enum : unsigned {
        IDC_ADDRESS = 1005,
        IDC_PORT = 1006,
        IDC_SERVER = 1007,
        IDC_CLIENT = 1009,
        IDC_ADDRESS_LABEL = 1023,
    };

    CNetworkPage();

    // Shows the name field for a client, hides it for a server.
    void UpdateAddressVisibility();
    void LoadValues() override;

    QString m_strAddress;
    int m_nRole = 0;
    int m_nPort = 0;

protected:
    void CreateControls() override;
    bool OnInitDialog() override;
    bool TakeValues(CDataExchange& dx) override;

private:
    QLineEdit* m_pAddress = nullptr;
    QLineEdit* m_pPort = nullptr;
    // Server and Client, by the role as id.
    QButtonGroup* m_pRoles = nullptr;
};
