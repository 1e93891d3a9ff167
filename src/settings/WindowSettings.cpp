#include "settings/WindowSettings.h"

#include <algorithm>

#include "platform/Profile.h"
#include "settings/AppearanceSection.h"

void CWindowSettings::Exchange(bool load)
{
    const QString section = AppearanceSection();
    if (load) {
        m_nSizeSteps = std::max(0, Profile::GetProfileInt(section, QStringLiteral("WindowSteps"), 0));
        m_bShowLastMove = Profile::GetProfileInt(section, QStringLiteral("ShowLastMove"), 1) != 0 ? 1 : 0;
    } else {
        Profile::WriteProfileInt(section, QStringLiteral("WindowSteps"), m_nSizeSteps);
        Profile::WriteProfileInt(section, QStringLiteral("ShowLastMove"), m_bShowLastMove);
    }
}
