#include <gtest/gtest.h>

#include <climits>

#include "platform/DataExchange.h"

// A number as a person types it into a dialog's edit.
TEST(DataExchangeTest, IntegersAsTyped)
{
    struct {
        const char* text;
        bool ok;
        int value;
    } cases[] = {
        {"0", true, 0},
        {"42", true, 42},
        {" 7 ", true, 7},
        {"+3", true, 3},
        {"-1", true, -1},
        {"007", true, 7},
        {"", false, 0},
        {"  ", false, 0},
        {"-", false, 0},
        {"9x", false, 0},
        {"x9", false, 0},
        {"1 2", false, 0},
        {"1.5", false, 0},
        {"0x10", false, 0},
        {"٣", false, 0}, // a digit, but not 0..9
        {"99999999999", true, INT_MAX},
        {"-99999999999", true, INT_MIN},
    };
    for (const auto& c : cases) {
        int value = -12345;
        EXPECT_EQ(ParseInteger(QString::fromUtf8(c.text), value), c.ok) << c.text;
        if (c.ok)
            EXPECT_EQ(value, c.value) << c.text;
        else
            EXPECT_EQ(value, -12345) << c.text << ": left alone";
    }
}
