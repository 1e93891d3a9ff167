#pragma once

#include <QString>

// The radio group index of the network page.
enum NetworkRole : int {
    ROLE_SERVER = 0,
    ROLE_CLIENT = 1,
};

// How a network game is reached. Port and address are stored in the "Network" section; the
// role is not, so every run starts as server.
class CNetworkSettings {
public:
    CNetworkSettings() = default;
    virtual ~CNetworkSettings() = default;

    // load: read port and address (defaults when missing); otherwise write them.
    void Exchange(bool load);

    void GetValues(QString& address, int& port, int& role) const;
    void SetValues(const QString& address, int port, int role);

    int m_nRole = ROLE_SERVER;
    int m_nPort = 4000;
    QString m_strAddress = QStringLiteral("loopback");
};
