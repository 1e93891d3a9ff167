/*
 * Keeps the port, address and role of a network game in memory, hands them over as a set, and
 * exchanges port and address with the profile.
 */
#include "settings/NetworkSettings.h"

#include "platform/Profile.h"

namespace {
const QString kSection = QStringLiteral("Network");
}

void CNetworkSettings::Exchange(bool load)
{
    if (load) {
        // The stored number is taken without a range check. Both fallbacks equal the members'
        // initial values.
        m_nPort = Profile::GetProfileInt(kSection, QStringLiteral("Port"), 4000);
        m_strAddress = Profile::GetProfileString(kSection, QStringLiteral("Address"), QStringLiteral("loopback"));
    } else {
        Profile::WriteProfileInt(kSection, QStringLiteral("Port"), m_nPort);
        Profile::WriteProfileString(kSection, QStringLiteral("Address"), m_strAddress);
    }
}

void CNetworkSettings::GetValues(QString& address, int& port, int& role) const
{
    address = m_strAddress;
    port = m_nPort;
    role = m_nRole;
}

void CNetworkSettings::SetValues(const QString& address, int port, int role)
{
    m_strAddress = address;
    m_nPort = port;
    m_nRole = role;
}
