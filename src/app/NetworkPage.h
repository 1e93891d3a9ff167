#pragma once

#include <QString>

#include "platform/ChildDialog.h"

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

    QString m_strAddress;
    int m_nRole = 0;
    int m_nPort = 0;

protected:
    void CreateControls() override;
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;
};
