#include <gtest/gtest.h>

#include "platform/Profile.h"
#include "settings/WindowSettings.h"

namespace {

TEST(WindowSettingsTest, StoredInAppearanceAndReadBackSafely)
{
    Profile::RemoveAll();
    CWindowSettings defaults;
    defaults.Exchange(true);
    EXPECT_EQ(defaults.m_nSizeSteps, 0);
    EXPECT_EQ(defaults.m_bShowLastMove, 1) << "marked unless the user said otherwise";

    CWindowSettings written;
    written.m_nSizeSteps = 7;
    written.m_bShowLastMove = 0;
    written.Exchange(false);
    EXPECT_EQ(Profile::GetProfileInt("Appearance", "WindowSteps", -1), 7);
    EXPECT_EQ(Profile::GetProfileInt("Appearance", "ShowLastMove", -1), 0);
    CWindowSettings read;
    read.Exchange(true);
    EXPECT_EQ(read.m_nSizeSteps, 7);
    EXPECT_EQ(read.m_bShowLastMove, 0);

    // Values written by hand: a negative size is none, a huge one stops far beyond any screen
    // (so that no size made from it overflows), any other flag than 0 is on.
    struct {
        const char *steps, *flag;
        int wantSteps, wantFlag;
    } cases[] = {{"-3", "5", 0, 1}, {"0", "-1", 0, 1}, {"12", "0", 12, 0}, {"4294967295", "4294967295", 10000, 1}};
    for (const auto& c : cases) {
        Profile::WriteProfileString("Appearance", "WindowSteps", c.steps);
        Profile::WriteProfileString("Appearance", "ShowLastMove", c.flag);
        CWindowSettings s;
        s.Exchange(true);
        EXPECT_EQ(s.m_nSizeSteps, c.wantSteps) << c.steps;
        EXPECT_EQ(s.m_bShowLastMove, c.wantFlag) << c.flag;
    }
    Profile::RemoveAll();
}

} // namespace
