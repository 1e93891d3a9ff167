#include <gtest/gtest.h>

#include "res/Resource.h"
#include "res/StringTable.h"

TEST(StringTable, TextsAndFormatting)
{
    EXPECT_EQ(LoadString(IDS_APP_NAME), "Tessaro");
    EXPECT_EQ(LoadString(IDS_TRANSMISSION_ERROR), "Transimission error encountered. Connection breaken.");
    EXPECT_EQ(LoadString(IDS_PLAYERS_SWITCHED), "The players has been switched according to the order on the server.");
    EXPECT_EQ(LoadString(IDS_ALL_FILES_FILTER), "All Files (*.*)|*.*||");
    EXPECT_EQ(LoadString(IDS_FMT_OPEN_COMMAND), "%s\\shell\\open\\command");
    EXPECT_TRUE(LoadString(107).isEmpty());

    EXPECT_EQ(FormatString(IDS_MOVE_LINE, 1, "Black", 'D', 3), "1. Black at D3.");
    EXPECT_EQ(FormatString(IDS_RESULT, "White", 20, 44), "The end of the game. White won ( Black: 20, White: 44).");
    EXPECT_EQ(FormatString(IDS_GAME_STARTED), "The game has started.");
}
