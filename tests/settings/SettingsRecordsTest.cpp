/*
 * Checks how the player and network records move between memory and the profile store.
 * Exchange(true) loads a record's members and Exchange(false) writes them, while SetValues and
 * GetValues trade values with the caller and leave the store out of it. The fixture empties the
 * store and traces each access, so a test can compare the order of the keys as well as their
 * values. Two rules run through the cases: the network role is not stored, and a level is passed
 * in or out only while its colour is played by the computer.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStringList>

#include "platform/Profile.h"
#include "settings/NetworkSettings.h"
#include "settings/PlayersSettings.h"

namespace {

// Every test starts from an empty store and records which values the records touch.
struct SettingsRecordsTest : ::testing::Test {
    SettingsRecordsTest()
    {
        Profile::RemoveAll();
        // Set after the store is emptied, so the lists hold only what the test itself touches.
        Profile::SetTrace([this](const QString& section, const QString& entry, bool write) {
            (write ? writes : reads) << section + "/" + entry;
        });
    }
    // The trace captures this, so it must be cleared before the lists go; a later Profile call
    // would otherwise append to a destroyed fixture.
    ~SettingsRecordsTest() override { Profile::SetTrace({}); }

    QStringList reads, writes;
};

} // namespace

TEST_F(SettingsRecordsTest, StoreLivesInTheTestFolder)
{
    const QByteArray home = qgetenv("TESSARO_TEST_HOME");
    // Every path starts with an empty string, so without this check the prefix test below would
    // pass for any store, even the user's own.
    ASSERT_FALSE(home.isEmpty());
    EXPECT_TRUE(Profile::StorePath().startsWith(QString::fromUtf8(home))) << Profile::StorePath().toStdString();
    EXPECT_TRUE(Profile::StorePath().endsWith("/Kestrin Software/Tessaro.conf")) << Profile::StorePath().toStdString();
}

TEST_F(SettingsRecordsTest, DefaultsOnAnEmptyStore)
{
    CPlayersSettings players;
    // Each member starts away from its default, so a load that skipped one would show.
    players.m_nBlackKind = players.m_nWhiteKind = players.m_nBlackLevel = players.m_nWhiteLevel = 9;
    players.m_bInverse = 1;
    players.Exchange(true);
    EXPECT_EQ(players.m_nBlackKind, KIND_HUMAN);
    EXPECT_EQ(players.m_nWhiteKind, KIND_COMPUTER);
    EXPECT_EQ(players.m_nBlackLevel, 0);
    EXPECT_EQ(players.m_nWhiteLevel, 4);
    EXPECT_EQ(players.m_bInverse, 0);

    CNetworkSettings network;
    network.SetValues("example.org", 1, ROLE_CLIENT);
    network.Exchange(true);
    EXPECT_EQ(network.m_nPort, 4000);
    EXPECT_EQ(network.m_strAddress, "loopback");
    EXPECT_EQ(network.m_nRole, ROLE_CLIENT) << "loading leaves the role alone";

    // The same defaults must hold in a new record that was never loaded.
    const CNetworkSettings fresh;
    EXPECT_EQ(fresh.m_nRole, ROLE_SERVER);
    EXPECT_EQ(fresh.m_nPort, 4000);
    EXPECT_EQ(fresh.m_strAddress, "loopback");
    const CPlayersSettings freshPlayers;
    EXPECT_EQ(freshPlayers.m_nWhiteKind, KIND_COMPUTER);
    EXPECT_EQ(freshPlayers.m_nWhiteLevel, 4);
}

TEST_F(SettingsRecordsTest, ValuesGoInTheTableOrder)
{
    CPlayersSettings players;
    CNetworkSettings network;
    players.Exchange(true);
    network.Exchange(true);
    const QStringList order = {"Players/White",   "Players/Black", "Players/WhiteLevel", "Players/BlackLevel",
                               "Players/Inverse", "Network/Port",  "Network/Address"};
    EXPECT_EQ(reads, order);
    EXPECT_TRUE(writes.isEmpty());
    // Drops the reads made by loading, so the last check speaks of saving alone.
    reads.clear();
    players.Exchange(false);
    network.Exchange(false);
    EXPECT_EQ(writes, order) << "the role is never written";
    EXPECT_TRUE(reads.isEmpty());
}

TEST_F(SettingsRecordsTest, SurviveARestartExceptTheRole)
{
    {
        CPlayersSettings players;
        // Black is a computer, so its level 7 is taken; White is a network player, so the 2 is
        // ignored and the default 4 is what gets stored.
        players.SetValues(KIND_COMPUTER, KIND_NETWORK, 7, 2, 1);
        players.Exchange(false);
        CNetworkSettings network;
        network.SetValues("10.0.0.2", 4711, ROLE_CLIENT);
        network.Exchange(false);
        // The file is read directly below, so pending values must have reached the disk first.
        ASSERT_TRUE(Profile::Flush());
    }
    // What a new process would see: the INI file itself.
    QSettings file(Profile::StorePath(), QSettings::IniFormat);
    // Kinds are stored as plain numbers, computer as 1 and network as 2, so renumbering them would
    // change the meaning of existing files.
    EXPECT_EQ(file.value("Players/Black").toString(), "1");
    EXPECT_EQ(file.value("Players/White").toString(), "2");
    EXPECT_EQ(file.value("Players/BlackLevel").toString(), "7");
    EXPECT_EQ(file.value("Players/WhiteLevel").toString(), "4") << "White is not a computer: its level stays";
    EXPECT_EQ(file.value("Players/Inverse").toString(), "1");
    EXPECT_EQ(file.value("Network/Port").toString(), "4711");
    EXPECT_EQ(file.value("Network/Address").toString(), "10.0.0.2");
    QStringList keys = file.allKeys();
    keys.sort();
    // The whole key set is compared, so an added key, such as one for the role, fails here.
    EXPECT_EQ(keys, (QStringList{"Network/Address", "Network/Port", "Players/Black", "Players/BlackLevel",
                                 "Players/Inverse", "Players/White", "Players/WhiteLevel"}));

    CPlayersSettings players;
    players.Exchange(true);
    EXPECT_EQ(players.m_nBlackKind, KIND_COMPUTER);
    EXPECT_EQ(players.m_nWhiteKind, KIND_NETWORK);
    EXPECT_EQ(players.m_nBlackLevel, 7);
    EXPECT_EQ(players.m_nWhiteLevel, 4);
    EXPECT_EQ(players.m_bInverse, 1);
    CNetworkSettings network;
    network.Exchange(true);
    EXPECT_EQ(network.m_nRole, ROLE_SERVER);
    EXPECT_EQ(network.m_nPort, 4711);
    EXPECT_EQ(network.m_strAddress, "10.0.0.2");
}

TEST_F(SettingsRecordsTest, LoadingDoesNotValidate)
{
    // Numbers come back exactly as stored, even a level of -3 or a port above 65535, so code that
    // uses a loaded record must check the ranges itself. Only a text that is no number falls back
    // to the default.
    Profile::WriteProfileInt("Players", "Black", 5);
    Profile::WriteProfileInt("Players", "WhiteLevel", -3);
    Profile::WriteProfileString("Players", "BlackLevel", "seven"); // the wrong type: default
    Profile::WriteProfileInt("Network", "Port", 99999);
    CPlayersSettings players;
    players.Exchange(true);
    EXPECT_EQ(players.m_nBlackKind, 5);
    EXPECT_EQ(players.m_nWhiteLevel, -3);
    EXPECT_EQ(players.m_nBlackLevel, 0);
    CNetworkSettings network;
    network.Exchange(true);
    EXPECT_EQ(network.m_nPort, 99999);
}

TEST(PlayersSettingsValues, LevelIsKeptWhileTheColourIsNotComputer)
{
    CPlayersSettings s;
    s.SetValues(KIND_COMPUTER, KIND_COMPUTER, 7, 3, 0);
    // Black becomes human: its level 7 stays; White's new level is taken.
    s.SetValues(KIND_HUMAN, KIND_COMPUTER, 1, 8, 1);
    EXPECT_EQ(s.m_nBlackKind, KIND_HUMAN);
    EXPECT_EQ(s.m_nBlackLevel, 7);
    EXPECT_EQ(s.m_nWhiteLevel, 8);
    EXPECT_EQ(s.m_bInverse, 1);

    // -1 marks an output that GetValues left untouched.
    int bk = -1, wk = -1, bl = -1, wl = -1, inv = -1;
    s.GetValues(bk, wk, bl, wl, inv);
    EXPECT_EQ(bk, KIND_HUMAN);
    EXPECT_EQ(wk, KIND_COMPUTER);
    EXPECT_EQ(bl, -1) << "a human's level is not handed out";
    EXPECT_EQ(wl, 8);
    EXPECT_EQ(inv, 1);

    // Computer again: the old level comes back.
    s.SetValues(KIND_COMPUTER, KIND_NETWORK, 2, 0, 0);
    EXPECT_EQ(s.m_nBlackLevel, 2);
    s.SetValues(KIND_HUMAN, KIND_NETWORK, 9, 9, 0);
    s.SetValues(KIND_COMPUTER, KIND_NETWORK, 2, 9, 0);
    // wl still holds 8 from the earlier call; without this reset the check for -1 could not show
    // that White's level is held back.
    bl = wl = -1;
    s.GetValues(bk, wk, bl, wl, inv);
    EXPECT_EQ(bl, 2);
    EXPECT_EQ(wl, -1);
    // White's 8 outlasts the three calls that made it a network player, whatever level they
    // passed.
    EXPECT_EQ(s.m_nWhiteLevel, 8);
}

TEST(NetworkSettingsValues, CopiedUnconditionally)
{
    // Unlike the player levels, address, port and role pass through without conditions; the role
    // is left out only by Exchange.
    CNetworkSettings s;
    s.SetValues("host", 12, ROLE_CLIENT);
    QString address;
    int port = 0, role = 0;
    s.GetValues(address, port, role);
    EXPECT_EQ(address, "host");
    EXPECT_EQ(port, 12);
    EXPECT_EQ(role, ROLE_CLIENT);
}
