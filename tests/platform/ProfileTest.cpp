#include <gtest/gtest.h>

#include <QFile>

#include "platform/Profile.h"

TEST(Profile, ValuesBySectionAndTheStoreIsIsolated)
{
    const QString path = Profile::StorePath();
    EXPECT_TRUE(path.startsWith(qEnvironmentVariable("TESSARO_TEST_HOME"))) << path.toStdString();
    EXPECT_TRUE(path.endsWith("Kestrin Software/Tessaro.conf")) << path.toStdString();

    EXPECT_EQ(Profile::GetProfileInt("Players", "Absent", 42), 42);
    Profile::WriteProfileInt("Players", "White", 1);
    Profile::WriteProfileInt("Players", "Negative", -3);
    Profile::WriteProfileString("Network", "Address", "loopback");
    const QByteArray bytes("\x01\x00\xFF", 3);
    Profile::WriteProfileBinary("Appearance", "Colors", bytes);
    Profile::Flush();
    EXPECT_TRUE(QFile::exists(path));

    EXPECT_EQ(Profile::GetProfileInt("Players", "White", 0), 1);
    EXPECT_EQ(Profile::GetProfileInt("Players", "Negative", 0), -3);
    EXPECT_EQ(Profile::GetProfileInt("Network", "White", 9), 9) << "sections are separate";
    EXPECT_EQ(Profile::GetProfileString("Network", "Address"), "loopback");
    QByteArray back;
    EXPECT_TRUE(Profile::GetProfileBinary("Appearance", "Colors", back));
    EXPECT_EQ(back, bytes);
    EXPECT_FALSE(Profile::GetProfileBinary("Appearance", "Missing", back));

    Profile::WriteProfileString("Players", "Garbage", "12abc");
    EXPECT_EQ(Profile::GetProfileInt("Players", "Garbage", 7), 7) << "a non-number reads as absent";

    Profile::RemoveAll();
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(Profile::GetProfileInt("Players", "White", 5), 5);
}
