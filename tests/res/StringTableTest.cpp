/*
 * Checks the texts behind the string ids and how their percent directives are filled from integers
 * and texts. LoadString returns a text unfilled, FormatString fills the text of an id, and
 * FormatText fills a text passed in, which lets cases use directives of their own. The last test
 * installs a translator for the whole application and removes it again. Calls in a case table run
 * while the array is built, so the translator must be installed before it.
 */
#include <gtest/gtest.h>

#include <array>
#include <type_traits>

#include <QByteArray>
#include <QChar>
#include <QCoreApplication>
#include <QString>
#include <QTranslator>

#include "res/Resource.h"
#include "res/StringTable.h"

TEST(StringTable, TextsAndFormatting)
{
    EXPECT_EQ(LoadString(IDS_APP_NAME), "Tessaro");
    EXPECT_EQ(LoadString(IDS_TRANSMISSION_ERROR), "Transimission error encountered. Connection breaken.");
    EXPECT_EQ(LoadString(IDS_PLAYERS_SWITCHED), "The players has been switched according to the order on the server.");
    EXPECT_EQ(LoadString(IDS_ALL_FILES_FILTER), "All Files (*.*)|*.*||");
    EXPECT_EQ(LoadString(IDS_FMT_OPEN_COMMAND), "%s\\shell\\open\\command");
    // An id without a text gives an empty string, not a failure.
    EXPECT_TRUE(LoadString(107).isEmpty());

    // The text is "%d. %s at %c%d.", and the char 'D' is written as a letter, not as 68.
    EXPECT_EQ(FormatString(IDS_MOVE_LINE, 1, "Black", 'D', 3), "1. Black at D3.");
    EXPECT_EQ(FormatString(IDS_RESULT, "White", 20, 44), "The end of the game. White won ( Black: 20, White: 44).");
    EXPECT_EQ(FormatString(IDS_GAME_STARTED), "The game has started.");
}

// Arguments must be integers or texts; flags, floats, enums and UTF-8 byte arrays are
// refused at compile time instead of being guessed at.
namespace {
enum class Colour { Black };
static_assert(std::is_constructible_v<CFormatArg, short> && std::is_constructible_v<CFormatArg, unsigned long long>);
static_assert(std::is_constructible_v<CFormatArg, char> && std::is_constructible_v<CFormatArg, QChar>);
static_assert(std::is_constructible_v<CFormatArg, const char*> && std::is_constructible_v<CFormatArg, QString>);
// bool and double convert to int implicitly, so a lone int constructor would accept both; this
// catches a change that lets them in.
static_assert(!std::is_constructible_v<CFormatArg, bool> && !std::is_constructible_v<CFormatArg, double>);
// QByteArray could otherwise slip in through its implicit conversion to const char*.
static_assert(!std::is_constructible_v<CFormatArg, QByteArray> && !std::is_constructible_v<CFormatArg, Colour>);
} // namespace

TEST(StringTable, DirectivesAndArgumentsThatDoNotMatch)
{
    struct Case {
        const char* what;
        QString got, want;
    };
    // Only a directive that is understood uses up an argument: %x stays as written, so 5 goes to
    // %i and 6 to %u. %c takes an integer as a code point, so 'A' + 3 = 68 gives D; a negative,
    // surrogate or too large value is written in decimal, 0xD800 as 55296. U+1F600 fills two
    // QChars but counts as one character, so the x after it is dropped.
    const Case cases[] = {
        {"every kind of argument", FormatString(IDS_MOVE_LINE, short(60), QString("Zoë"), QChar(u'H'), 8u),
         "60. Zoë at H8."},
        {"UTF-8 text",
         FormatString(IDS_THINKING, "Gra\xc5\xbc"
                                    "yna"),
         QString::fromUtf8("Grażyna is thinking...")},
        {"arguments run out", FormatString(IDS_MOVE_LINE, 12, "White"), "12. White at %c%d."},
        {"no arguments", FormatString(IDS_RESULT), "The end of the game. %s won ( Black: %d, White: %d)."},
        {"kinds swapped", FormatString(IDS_MOVE_LINE, "one", 2, 'D', 3), "one. 2 at D3."},
        {"spare arguments", FormatString(IDS_GAME_STARTED, 5, "x"), "The game has started."},
        {"%c of an integer is its character", FormatString(IDS_MOVE_LINE, 1, "Black", 'A' + 3, 3), "1. Black at D3."},
        {"%c of a negative number", FormatText("[%c]", std::array<CFormatArg, 1>{-1}), "[-1]"},
        {"%c of a surrogate code", FormatText("[%c]", std::array<CFormatArg, 1>{0xD800}), "[55296]"},
        {"%c beyond the last character", FormatText("[%c]", std::array<CFormatArg, 1>{0x110000}), "[1114112]"},
        {"%c of a text is its first character", FormatString(IDS_MOVE_LINE, 1, "Black", "Dx", 3), "1. Black at D3."},
        {"%c of an empty text", FormatString(IDS_MOVE_LINE, 1, "Black", "", 3), "1. Black at 3."},
        {"%c of a pair of surrogates", FormatString(IDS_MOVE_LINE, 1, "Black", QString::fromUcs4(U"\U0001F600x"), 3),
         QString::fromUcs4(U"1. Black at \U0001F6003.")},
        {"null text", FormatString(IDS_THINKING, static_cast<const char*>(nullptr)), " is thinking..."},
        {"extreme integers", FormatString(IDS_RESULT, "Black", -2147483647 - 1, 18446744073709551615ull),
         "The end of the game. Black won ( Black: -2147483648, White: 18446744073709551615)."},
        {"unknown id", FormatString(107, 1), ""},
        {"percent sign", FormatText("100%% %d", std::array<CFormatArg, 1>{7}), "100% 7"},
        {"percent before a directive letter", FormatText("%%d", std::array<CFormatArg, 1>{7}), "%d"},
        {"unknown directive takes nothing", FormatText("%x %i %u", std::array<CFormatArg, 2>{{5, 6}}), "%x 5 6"},
        {"lone percent at the end", FormatText("ends with %", std::array<CFormatArg, 1>{1}), "ends with %"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.want) << c.what;
}

// A translation may reorder the arguments with %1..%9; each is written as the English
// directive at its place writes it, so a column letter passed as a number stays a letter.
TEST(StringTable, TranslatedTextsTakeTheirArgumentsByNumber)
{
    QTranslator translator;
    ASSERT_TRUE(translator.load(QStringLiteral(REORDERED_QM)));
    ASSERT_TRUE(QCoreApplication::installTranslator(&translator));
    struct Case {
        const char* what;
        QString got, want;
    };
    // The translated move line is "%3%4: %2 (%1).". Given 12, Black, 68 and 3, %3 picks 68 and
    // writes D, because the third English directive is %c. In the result text %9 has no argument
    // and stays, as does the lone percent after it.
    const Case cases[] = {
        {"reordered, %c of a number", FormatString(IDS_MOVE_LINE, 12, "Black", 'A' + 3, 3), "D3: Black (12)."},
        {"reordered, %c of a text", FormatString(IDS_MOVE_LINE, 1, "White", "H", 8), "H8: White (1)."},
        {"a number past the arguments stays", FormatString(IDS_RESULT, "White", 20, 44), "20:44, White %9%"},
        {"arguments run out", FormatString(IDS_MOVE_LINE, 12, "Black"), "%3%4: Black (12)."},
        {"told apart by the id", LoadString(IDS_MENU_WHO_BLACK), "Nigra (menuo)"},
        {"the same English, another id", LoadString(IDS_BLACK), "Nigra"},
        {"an id the translation lacks", LoadString(IDS_WHITE), "White"},
        {"a text no user reads is never translated", LoadString(IDS_LAYOUT_EXT), ".lts"},
        {"the English source", LoadSourceString(IDS_MENU_WHO_BLACK), "Black"},
        {"positional in a plain text", FormatText("%2 %1", std::array<CFormatArg, 2>{{"a", 7}}), "7 a"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.want) << c.what;
    // The application holds only a pointer to this local object, and other tests expect English,
    // so it is removed before the scope ends.
    QCoreApplication::removeTranslator(&translator);
    // The same id gives English again, so a translated text does not outlast its translator.
    EXPECT_EQ(FormatString(IDS_MOVE_LINE, 1, "Black", 'D', 3), "1. Black at D3.");
}
