/*
 * Exchanges two main window values with the profile section shared with the board's looks, and
 * limits them on loading only.
 */
#include "settings/WindowSettings.h"

#include <algorithm>

#include "platform/Profile.h"
#include "settings/AppearanceSection.h"

void CWindowSettings::Exchange(bool load)
{
    const QString section = AppearanceSection();
    if (load) {
        // Far beyond any screen, yet small enough that no size made from it overflows.
        constexpr int kMaxSizeSteps = 10000;
        // A stored -3 becomes 0 and 20000 becomes 10000.
        m_nSizeSteps = std::clamp(Profile::GetProfileInt(section, QStringLiteral("WindowSteps"), 0), 0, kMaxSizeSteps);
        // Any nonzero number is read as 1.
        m_bShowLastMove = Profile::GetProfileInt(section, QStringLiteral("ShowLastMove"), 1) != 0 ? 1 : 0;
    } else {
        Profile::WriteProfileInt(section, QStringLiteral("WindowSteps"), m_nSizeSteps);
        Profile::WriteProfileInt(section, QStringLiteral("ShowLastMove"), m_bShowLastMove);
    }
}
