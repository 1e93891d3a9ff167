/*
 * Checks how a board window's colours, animation settings and show-moves flag travel to and from
 * the Profile store. ExchangeAppearance(true) loads them and ExchangeAppearance(false) saves them,
 * so the tests plant values and load, or set values, save and inspect the store. Missing or
 * malformed values must give the defaults, and numbers out of range are clamped. The store is
 * shared by all windows, which is why the fixture empties it around each test.
 */
#include <gtest/gtest.h>

#include <QByteArray>

#include "platform/Profile.h"
#include "render/ColorRef.h"
#include "render/GdiBoardWnd.h"

namespace {

// The same storage seen through the other renderer's names.
class CGlNamedBoardWnd : public CGdiBoardWnd {
public:
    // The suffix ends the value names, giving AccuracyGL beside AccuracyGDI; ShowMoves carries
    // none and is therefore shared.
    QString AppearanceSuffix() const override { return QStringLiteral("GL"); }
};

const QString kSection = QStringLiteral("Appearance");

// The count is in bytes, not colours: a full set is ten colours of four bytes, 40 in all.
QByteArray Colours(int count, unsigned char seed)
{
    QByteArray b(count, '\0');
    for (int i = 0; i < count; ++i)
        b[i] = char(seed + i);
    return b;
}

struct AppearanceTest : ::testing::Test {
    AppearanceTest() { Profile::RemoveAll(); }
    ~AppearanceTest() override { Profile::RemoveAll(); }

    void Defaults(COLORREF out[10]) { wnd.GetDefaultColors(out); }
    bool ColoursAreDefault()
    {
        COLORREF now[10], def[10];
        wnd.GetColors(now);
        wnd.GetDefaultColors(def);
        return std::equal(now, now + 10, def);
    }

    CGdiBoardWnd wnd;
};

TEST_F(AppearanceTest, EmptyStoreGivesTheDefaults)
{
    // Start from values that differ from the defaults, so that the checks below prove the load
    // restored them.
    COLORREF junk[10] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    wnd.SetColors(junk);
    wnd.SetShowMoves(false);
    wnd.ExchangeAppearance(true);
    EXPECT_TRUE(ColoursAreDefault());
    EXPECT_TRUE(wnd.ShowsMoves());
    int a = 0, s = 0;
    wnd.GetAnimation(a, s);
    EXPECT_EQ(a, 5);
    EXPECT_EQ(s, 150);
}

TEST_F(AppearanceTest, ColourValuesOfTheWrongLengthAreIgnored)
{
    // 36 and 44 are whole colours, nine and eleven, while 39 and 41 miss by one byte; only exactly
    // 40 is accepted.
    for (int length : {0, 36, 39, 41, 44}) {
        COLORREF junk[10] = {};
        wnd.SetColors(junk);
        Profile::WriteProfileBinary(kSection, "ColorsGDI", Colours(length, 7));
        wnd.ExchangeAppearance(true);
        EXPECT_TRUE(ColoursAreDefault()) << length << " bytes";
    }

    // The next orderly exit writes a proper 40-byte value.
    wnd.ExchangeAppearance(false);
    QByteArray stored;
    // The store still held the 44 bytes of the last pass, so a size of 40 shows that the save
    // replaced them.
    ASSERT_TRUE(Profile::GetProfileBinary(kSection, "ColorsGDI", stored));
    EXPECT_EQ(stored.size(), 40);
}

TEST_F(AppearanceTest, FortyBytesAreTenLittleEndianColours)
{
    // Each fourth byte stays zero, so colour 3 is stored as 03 80 F0 00.
    QByteArray raw(40, '\0');
    for (int i = 0; i < 10; ++i) {
        raw[4 * i] = char(i);        // red
        raw[4 * i + 1] = char(0x80); // green
        raw[4 * i + 2] = char(0xF0); // blue
    }
    Profile::WriteProfileBinary(kSection, "ColorsGDI", raw);
    wnd.ExchangeAppearance(true);
    COLORREF now[10];
    wnd.GetColors(now);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(now[i], MakeColorRef(i, 0x80, 0xF0)) << i;

    // Saved back byte for byte.
    wnd.ExchangeAppearance(false);
    QByteArray stored;
    ASSERT_TRUE(Profile::GetProfileBinary(kSection, "ColorsGDI", stored));
    EXPECT_EQ(stored, raw);
}

TEST_F(AppearanceTest, AnimationAndShowMovesAreClamped)
{
    // Stored values come first, expected results second. Accuracy is clamped to 1..20 and doubled
    // into frames, so 25 gives 40; speed is clamped to 5..200 and subtracted from 200, so 3 gives
    // a delay of 195. A stored ShowMoves of 2 counts as off.
    struct {
        int accuracy, speed, showMoves;
        int frames, delay;
        bool shows;
    } cases[] = {
        {0, 3, 1, 2, 195, true}, {25, 250, 2, 40, 0, false}, {-7, -1, 0, 2, 195, false},
        {1, 5, 1, 2, 195, true}, {20, 200, 1, 40, 0, true},  {7, 120, 1, 14, 80, true},
    };
    for (const auto& c : cases) {
        Profile::WriteProfileInt(kSection, "AccuracyGDI", c.accuracy);
        Profile::WriteProfileInt(kSection, "SpeedGDI", c.speed);
        Profile::WriteProfileInt(kSection, "ShowMoves", c.showMoves);
        wnd.ExchangeAppearance(true);
        EXPECT_EQ(wnd.AnimFrames(), c.frames) << c.accuracy;
        EXPECT_EQ(wnd.AnimDelay(), c.delay) << c.speed;
        EXPECT_EQ(wnd.ShowsMoves(), c.shows) << c.showMoves;
    }
}

TEST_F(AppearanceTest, ANonNumberFallsBackToTheDefault)
{
    Profile::WriteProfileString(kSection, "AccuracyGDI", "lots");
    Profile::WriteProfileString(kSection, "ShowMoves", "yes");
    wnd.ExchangeAppearance(true);
    // The default accuracy of 5 gives 10 frames.
    EXPECT_EQ(wnd.AnimFrames(), 10);
    EXPECT_TRUE(wnd.ShowsMoves());
}

TEST_F(AppearanceTest, SaveWritesEveryValue)
{
    COLORREF c[10];
    wnd.GetColors(c);
    c[COLOR_BOARD] = MakeColorRef(1, 2, 3);
    wnd.SetColors(c);
    wnd.SetShowMoves(false);
    wnd.SetAnimation(3, 60);
    wnd.ExchangeAppearance(false);

    // The fallback of -1 tells a missing value from a stored 0.
    EXPECT_EQ(Profile::GetProfileInt(kSection, "ShowMoves", -1), 0);
    EXPECT_EQ(Profile::GetProfileInt(kSection, "AccuracyGDI", -1), 3);
    EXPECT_EQ(Profile::GetProfileInt(kSection, "SpeedGDI", -1), 60);
    QByteArray stored;
    ASSERT_TRUE(Profile::GetProfileBinary(kSection, "ColorsGDI", stored));
    ASSERT_EQ(stored.size(), 40);
    // The explicit length keeps the final zero byte, which would otherwise end the string.
    EXPECT_EQ(stored.mid(4 * COLOR_BOARD, 4), QByteArray("\x01\x02\x03\x00", 4));

    wnd.SetShowMoves(true);
    wnd.ExchangeAppearance(false);
    EXPECT_EQ(Profile::GetProfileInt(kSection, "ShowMoves", -1), 1);
}

TEST_F(AppearanceTest, EachRendererKeepsItsOwnValuesAndSharesShowMoves)
{
    CGlNamedBoardWnd gl;
    wnd.SetAnimation(3, 100);
    wnd.SetShowMoves(false);
    wnd.ExchangeAppearance(false);

    gl.SetAnimation(9, 40);
    COLORREF c[10] = {};
    c[COLOR_BOARD] = MakeColorRef(9, 9, 9);
    gl.SetColors(c);
    // ShowMoves is shared and the last save wins, so this window must also hold false for the
    // check below to see it.
    gl.SetShowMoves(false);
    gl.ExchangeAppearance(false);

    EXPECT_EQ(Profile::GetProfileInt(kSection, "AccuracyGL", -1), 9);
    EXPECT_EQ(Profile::GetProfileInt(kSection, "AccuracyGDI", -1), 3);

    // A new window can get 3 and 100 only from the store, not from what wnd still holds.
    CGdiBoardWnd gdiAgain;
    gdiAgain.ExchangeAppearance(true);
    int a = 0, s = 0;
    gdiAgain.GetAnimation(a, s);
    EXPECT_EQ(a, 3);
    EXPECT_EQ(s, 100);
    EXPECT_FALSE(gdiAgain.ShowsMoves());
    COLORREF def[10], now[10];
    gdiAgain.GetDefaultColors(def);
    gdiAgain.GetColors(now);
    EXPECT_TRUE(std::equal(now, now + 10, def)) << "the GL colours did not leak into GDI";
}

} // namespace
