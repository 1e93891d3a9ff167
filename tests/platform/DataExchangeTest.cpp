#include <gtest/gtest.h>

#include <climits>

#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include "platform/DataExchange.h"
#include "platform/Services.h"
#include "support/ScriptedPrompt.h"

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

// A save pass over a page's edits: the first bad value is reported and ends the pass, so the
// values after it are not taken; a quiet pass says nothing and leaves the text unselected.
TEST(DataExchangeTest, ThePassStopsAtTheFirstBadValue)
{
    struct {
        const char* name;
        bool quiet;
        const char* first; // checked against 0..9
        QStringList said;  // what the user is told
        int firstValue;    // after the pass
        bool firstFailed;  // the failure points at the first edit, else at the second
    } cases[] = {
        {"a number out of range", false, "12", {"Please enter an integer between 0 and 9."}, 12, true},
        {"no number", false, "9x", {"Please enter an integer."}, -7, true},
        {"no number, quietly", true, "abc", {}, -7, true},
        {"a good first value, a bad second", false, "3", {"Please enter an integer."}, 3, false},
    };
    for (const auto& c : cases) {
        CScriptedPrompt prompt;
        QWidget page;
        CServices::Attach(&page, CServices{.prompt = &prompt});
        auto* first = new QLineEdit(QString::fromUtf8(c.first), &page);
        auto* second = new QLineEdit("x", &page);
        auto* third = new QLineEdit("5", &page);
        int a = -7, b = -7, d = -7;
        CDataExchange dx(&page, c.quiet);
        const bool taken = dx.Integer(first, a, 0, 9) && dx.Integer(second, b) && dx.Integer(third, d);
        EXPECT_FALSE(taken) << c.name;
        // Once failed, a check does nothing, whatever its edit holds.
        EXPECT_FALSE(dx.Integer(third, d)) << c.name;
        EXPECT_TRUE(dx.Failed()) << c.name;
        EXPECT_EQ(prompt.Texts(), c.said) << c.name;
        EXPECT_EQ(a, c.firstValue) << c.name;
        EXPECT_EQ(b, -7) << c.name;
        EXPECT_EQ(d, -7) << c.name;
        QLineEdit* failed = c.firstFailed ? first : second;
        EXPECT_EQ(dx.FailedControl(), failed) << c.name;
        EXPECT_EQ(failed->hasSelectedText(), !c.quiet && !failed->text().isEmpty()) << c.name;
    }

    CScriptedPrompt prompt;
    QWidget page;
    CServices::Attach(&page, CServices{.prompt = &prompt});
    QLineEdit edit(" 9 ", &page);
    int value = -1;
    CDataExchange dx(&page);
    EXPECT_TRUE(dx.Integer(&edit, value, 0, 9));
    EXPECT_EQ(value, 9);
    EXPECT_FALSE(dx.Failed());
    EXPECT_EQ(dx.FailedControl(), nullptr);
    EXPECT_TRUE(prompt.asked.empty());
}

// A stored index the control has not shows no choice at all rather than the previous one.
TEST(DataExchangeTest, AnIndexOutOfRangeShowsNoChoice)
{
    QComboBox combo;
    combo.addItems({"Human", "Computer", "Network"});
    QRadioButton server, client;
    QButtonGroup roles;
    roles.addButton(&server, 0);
    roles.addButton(&client, 1);
    for (const int index : {2, 7, -1, 0}) {
        SetComboIndex(&combo, index);
        EXPECT_EQ(combo.currentIndex(), index <= 2 ? index : -1) << index;
        CheckButton(&roles, index);
        EXPECT_EQ(roles.checkedId(), index >= 0 && index <= 1 ? index : -1) << index;
        EXPECT_TRUE(roles.exclusive()) << "the group stays exclusive";
    }
    // An exclusive group again: a click on the other button moves the check.
    client.click();
    EXPECT_EQ(roles.checkedId(), 1);
    EXPECT_FALSE(server.isChecked());
}
