// Arbitrary stored values for every key of the three settings groups, read the way the
// program reads them at start: the records, the board's looks and the level clamp. The values
// go into the program's settings store in memory only: nothing is written to disk.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include <QApplication>
#include <QStringList>
#include <QTemporaryDir>

#include "boardwnd/BoardWnd.h"
#include "engine/Search.h"
#include "platform/Profile.h"
#include "settings/AppearanceSection.h"
#include "settings/NetworkSettings.h"
#include "settings/PlayersSettings.h"
#include "settings/WindowSettings.h"
#include "support/TestBoardWnd.h"

#include "FuzzCheck.h"

namespace {

// The 3D view keeps its own colours and animation.
class CTestGLBoardWnd : public CTestBoardWnd {
public:
    QString AppearanceSuffix() const override { return QStringLiteral("GL"); }
};

struct Key {
    const char* section;
    const char* entry;
};

const Key kKeys[] = {
    {"Players", "White"},           {"Players", "Black"},          {"Players", "WhiteLevel"},
    {"Players", "BlackLevel"},      {"Players", "Inverse"},        {"Network", "Port"},
    {"Network", "Address"},         {"Appearance", "ColorsGDI"},   {"Appearance", "ColorsGL"},
    {"Appearance", "ShowMoves"},    {"Appearance", "AccuracyGDI"}, {"Appearance", "AccuracyGL"},
    {"Appearance", "SpeedGDI"},     {"Appearance", "SpeedGL"},     {"Appearance", "WindowSteps"},
    {"Appearance", "ShowLastMove"}, {"Appearance", "GLMode"},
};
constexpr std::size_t kKeyCount = sizeof kKeys / sizeof kKeys[0];

std::unique_ptr<QTemporaryDir> g_home;
std::unique_ptr<QApplication> g_app;
std::unique_ptr<CTestBoardWnd> g_gdi, g_gdiAgain;
std::unique_ptr<CTestGLBoardWnd> g_gl, g_glAgain;

QString Path(const Key& k)
{
    return QString::fromLatin1(k.section) + '/' + QString::fromLatin1(k.entry);
}

// One stored value from the input: its form (text, a number as text, bytes, a list as the
// settings file gives back "a,b", or a removal), its length, then its bytes.
void StoreValues(const std::uint8_t* data, std::size_t size)
{
    std::size_t at = 0;
    while (at + 3 <= size) {
        const Key& key = kKeys[data[at] % kKeyCount];
        const int form = data[at + 1] % 5;
        std::size_t length = data[at + 2];
        at += 3;
        if (length > size - at)
            length = size - at;
        const QByteArray bytes(reinterpret_cast<const char*>(data + at), qsizetype(length));
        at += length;
        switch (form) {
        case 0: Profile::SetStoredValue(Path(key), QString::fromUtf8(bytes)); break;
        case 1: {
            std::uint32_t n = 0;
            for (std::size_t i = 0; i < 4 && i < length; ++i)
                n |= std::uint32_t(std::uint8_t(bytes[qsizetype(i)])) << (8 * i);
            // Signed and unsigned spellings of the same 32 bits both occur in stored files.
            Profile::SetStoredValue(Path(key), length % 2 ? QString::number(std::int32_t(n)) : QString::number(n));
            break;
        }
        case 2: Profile::SetStoredValue(Path(key), bytes); break;
        case 3: Profile::SetStoredValue(Path(key), QString::fromUtf8(bytes).split(',')); break;
        default: Profile::SetStoredValue(Path(key), QVariant()); break;
        }
    }
}

void CheckAnimation(const CBoardWnd& wnd)
{
    int accuracy = 0, speed = 0;
    wnd.GetAnimation(accuracy, speed);
    FUZZ_CHECK(accuracy >= 1 && accuracy <= 20);
    FUZZ_CHECK(speed >= 5 && speed <= 200);
    FUZZ_CHECK(wnd.AnimFrames() == 2 * accuracy);
    FUZZ_CHECK(wnd.AnimDelay() >= 0 && wnd.AnimDelay() <= 195);
}

bool SameLooks(const CBoardWnd& a, const CBoardWnd& b)
{
    COLORREF ca[10], cb[10];
    a.GetColors(ca);
    b.GetColors(cb);
    for (int i = 0; i < 10; ++i)
        if (ca[i] != cb[i])
            return false;
    return a.AnimFrames() == b.AnimFrames() && a.AnimDelay() == b.AnimDelay() && a.ShowsMoves() == b.ShowsMoves();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // Never the user's settings; and a store on disk is only touched at exit.
    g_home = std::make_unique<QTemporaryDir>();
    qputenv("XDG_CONFIG_HOME", g_home->path().toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    g_app = std::make_unique<QApplication>(*argc, *argv);
    // The target is worthless if the readers see another store than the one fed here.
    Profile::SetStoredValue(QStringLiteral("Network/Address"), QStringLiteral("probe"));
    FUZZ_CHECK(Profile::GetProfileString(QStringLiteral("Network"), QStringLiteral("Address")) == "probe");
    g_gdi = std::make_unique<CTestBoardWnd>();
    g_gdiAgain = std::make_unique<CTestBoardWnd>();
    g_gl = std::make_unique<CTestGLBoardWnd>();
    g_glAgain = std::make_unique<CTestGLBoardWnd>();
    std::atexit([] {
        g_gdi.reset();
        g_gdiAgain.reset();
        g_gl.reset();
        g_glAgain.reset();
        g_app.reset();
        g_home.reset();
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    for (const Key& key : kKeys)
        Profile::SetStoredValue(Path(key), QVariant());
    StoreValues(data, size);

    CPlayersSettings players;
    players.Exchange(true);
    CNetworkSettings network;
    network.Exchange(true);
    CWindowSettings window;
    window.Exchange(true);
    g_gdi->ExchangeAppearance(true);
    g_gl->ExchangeAppearance(true);
    const int glMode = Profile::GetProfileInt(AppearanceSection(), QStringLiteral("GLMode"), -1);
    (void)glMode;

    // What the game makes of them.
    int blackKind = 0, whiteKind = 0, blackLevel = 0, whiteLevel = 0, inverse = 0;
    players.GetValues(blackKind, whiteKind, blackLevel, whiteLevel, inverse);
    for (const int level : {blackLevel, whiteLevel, players.m_nBlackLevel, players.m_nWhiteLevel}) {
        const int clamped = CSearch::ClampLevel(level);
        FUZZ_CHECK(clamped >= CSearch::MinLevel && clamped <= CSearch::MaxLevel);
        FUZZ_CHECK(clamped == level || level < CSearch::MinLevel || level > CSearch::MaxLevel);
    }
    FUZZ_CHECK(window.m_nSizeSteps >= 0);
    FUZZ_CHECK(window.m_bShowLastMove == 0 || window.m_bShowLastMove == 1);
    CheckAnimation(*g_gdi);
    CheckAnimation(*g_gl);

    // What was read, written back and read again, is what was read.
    players.Exchange(false);
    network.Exchange(false);
    window.Exchange(false);
    g_gdi->ExchangeAppearance(false);
    g_gl->ExchangeAppearance(false);

    CPlayersSettings players2;
    players2.Exchange(true);
    FUZZ_CHECK(players2.m_nBlackKind == players.m_nBlackKind && players2.m_nWhiteKind == players.m_nWhiteKind);
    FUZZ_CHECK(players2.m_nBlackLevel == players.m_nBlackLevel && players2.m_nWhiteLevel == players.m_nWhiteLevel);
    FUZZ_CHECK(players2.m_bInverse == players.m_bInverse);
    CNetworkSettings network2;
    network2.Exchange(true);
    FUZZ_CHECK(network2.m_nPort == network.m_nPort && network2.m_strAddress == network.m_strAddress);
    CWindowSettings window2;
    window2.Exchange(true);
    FUZZ_CHECK(window2.m_nSizeSteps == window.m_nSizeSteps && window2.m_bShowLastMove == window.m_bShowLastMove);
    g_gdiAgain->ExchangeAppearance(true);
    g_glAgain->ExchangeAppearance(true);
    FUZZ_CHECK(SameLooks(*g_gdi, *g_gdiAgain));
    FUZZ_CHECK(SameLooks(*g_gl, *g_glAgain));
    return 0;
}
