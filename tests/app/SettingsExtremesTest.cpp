// Stored settings at and beyond their ends, as a hand edit or an older version leaves them: the
// main window starts, a game starts (or is refused with a reason), and the exit stores what the
// window now holds without a word of failure.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>
#include <vector>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QScreen>
#include <QTest>

#include "AppTestSupport.h"
#include "app/MainDialog.h"
#include "boardwnd/BoardWnd.h"
#include "engine/Search.h"
#include "platform/Profile.h"
#include "res/Resource.h"
#include "support/ChildProcess.h"

namespace {

// The variant's type picks the writer: a QByteArray goes through WriteProfileBinary, everything
// else through WriteProfileString as text, so even numbers are given here as strings.
struct Stored {
    const char* key; // section/entry
    QVariant value;  // as the file gives it: text, or bytes for a colour table
};

// Packs each entry as four bytes, lowest byte first: 10 becomes 0A 00 00 00. Ten entries give the
// 40 bytes that a full colour table takes.
QByteArray Table(std::initializer_list<unsigned> entries)
{
    QByteArray out;
    for (unsigned v : entries)
        for (int k = 0; k < 4; ++k)
            out.append(char((v >> (8 * k)) & 0xFF));
    return out;
}

// The loaded check may be null when only the log matters. Each log entry may hold wildcards, and
// the list must have as many entries as the window's log.
struct Case {
    const char* name;
    std::vector<Stored> stored;
    // What the window made of it, once open and idle.
    std::function<void(CMainDialog&)> loaded;
    // The log of a game started then (newest first), up to the first move or the end.
    QStringList log;
};

int Accuracy(CMainDialog& dlg)
{
    int accuracy = 0, speed = 0;
    dlg.BoardWnd()->GetAnimation(accuracy, speed);
    return accuracy;
}

int Speed(CMainDialog& dlg)
{
    int accuracy = 0, speed = 0;
    dlg.BoardWnd()->GetAnimation(accuracy, speed);
    return speed;
}

// Fetches all ten colours to return one, so i must lie in 0 to 9; nothing here checks it.
COLORREF Colour(CMainDialog& dlg, int i)
{
    COLORREF c[10];
    dlg.BoardWnd()->GetColors(c);
    return c[i];
}

COLORREF DefaultColour(CMainDialog& dlg, int i)
{
    COLORREF c[10];
    dlg.BoardWnd()->GetDefaultColors(c);
    return c[i];
}

// The %1 takes the kind as the program holds it after reading, which is why the case of 4294967295
// expects INT_MAX in the message.
const QString kUnknownWhite =
    "White cannot play: the stored player kind %1 is unknown. Choose a player in the Settings.";
// Newest first, so it reads from the bottom up: the start, Black's turn, Black's move, White's
// turn. The star stands for the square, which the test leaves open.
const QStringList kBlackComputerMoved = {"White is thinking...", "1. Black at *", "Black is thinking...",
                                         "The game has started."};

} // namespace

TEST(SettingsExtremes, TheWindowStartsPlaysAndExits)
{
    const Case cases[] = {
        {"level -3 plays at level 0",
         {{"Players/Black", "1"}, {"Players/BlackLevel", "-3"}},
         [](CMainDialog& d) { EXPECT_EQ(CSearch::ClampLevel(d.PlayersSettings().m_nBlackLevel), 0); },
         kBlackComputerMoved},
        {"level 50 plays at level 9",
         {{"Players/Black", "1"}, {"Players/BlackLevel", "50"}},
         [](CMainDialog& d) { EXPECT_EQ(CSearch::ClampLevel(d.PlayersSettings().m_nBlackLevel), 9); },
         kBlackComputerMoved},
        {"level 2^31 is a large level, not a negative one",
         {{"Players/Black", "1"}, {"Players/BlackLevel", "2147483648"}},
         [](CMainDialog& d) {
             // 2147483648 is one more than INT_MAX. Wrapped into an int it would turn negative and
             // clamp to level 0; held at INT_MAX it clamps to 9.
             EXPECT_EQ(d.PlayersSettings().m_nBlackLevel, INT_MAX);
             EXPECT_EQ(CSearch::ClampLevel(d.PlayersSettings().m_nBlackLevel), 9);
         },
         kBlackComputerMoved},
        {"kind 7", {{"Players/White", "7"}}, nullptr, {"The game has been interrupted.", kUnknownWhite.arg(7)}},
        {"kind -1", {{"Players/White", "-1"}}, nullptr, {"The game has been interrupted.", kUnknownWhite.arg(-1)}},
        {"kind 4294967295",
         {{"Players/White", "4294967295"}},
         nullptr,
         {"The game has been interrupted.", kUnknownWhite.arg(INT_MAX)}},
        {"speed 4294967295 is the fastest, accuracy 4294967295 the finest",
         {{"Appearance/SpeedGDI", "4294967295"}, {"Appearance/AccuracyGDI", "4294967295"}},
         [](CMainDialog& d) {
             EXPECT_EQ(Speed(d), 200);
             EXPECT_EQ(Accuracy(d), 20);
         },
         {"Black is thinking...", "The game has started."}},
        {"huge and negative animation values",
         {{"Appearance/SpeedGDI", "-5"}, {"Appearance/AccuracyGDI", "99999999999999999999"}},
         [](CMainDialog& d) {
             // Each value stops at its nearer end: -5 rises to the lowest speed, 5, and the
             // accuracy, too large even for 64 bits, comes down to 20.
             EXPECT_EQ(Speed(d), 5);
             EXPECT_EQ(Accuracy(d), 20);
         },
         {"Black is thinking...", "The game has started."}},
        {"animation values that are no numbers take the defaults",
         {{"Appearance/SpeedGDI", "fast"}, {"Appearance/AccuracyGDI", ""}},
         [](CMainDialog& d) {
             // Unreadable text gives the defaults and not an end of the range: 150 lies inside the
             // speeds 5 to 200.
             EXPECT_EQ(Speed(d), 150);
             EXPECT_EQ(Accuracy(d), 5);
         },
         {"Black is thinking...", "The game has started."}},
        {"colour tables of the wrong length take the defaults",
         {{"Appearance/ColorsGDI", QByteArray(36, '\x11')}},
         [](CMainDialog& d) {
             // 36 bytes make nine whole entries, one short of ten. The table is dropped as a
             // whole, so even the entries that are there must not show.
             for (int i = 0; i < 10; ++i)
                 EXPECT_EQ(Colour(d, i), DefaultColour(d, i)) << i;
         },
         {"Black is thinking...", "The game has started."}},
        {"a colour table of 44 bytes",
         {{"Appearance/ColorsGDI", QByteArray(44, '\x11')}},
         [](CMainDialog& d) { EXPECT_EQ(Colour(d, 3), DefaultColour(d, 3)); },
         {"Black is thinking...", "The game has started."}},
        {"no colour (0xFFFFFFFF) takes that entry's default",
         {{"Appearance/ColorsGDI", Table({1, 2, 3, 0xFFFFFFFFu, 5, 6, 7, 8, 0xFFFFFFFFu, 10})}},
         [](CMainDialog& d) {
             // Entries 3 and 8 hold the no-colour value. Their neighbours 2 and 9 must keep the
             // stored 3 and 10, which shows that the default replaces single entries and not the
             // table.
             EXPECT_EQ(Colour(d, 3), DefaultColour(d, 3));
             EXPECT_EQ(Colour(d, 8), DefaultColour(d, 8));
             EXPECT_EQ(Colour(d, 2), 3u);
             EXPECT_EQ(Colour(d, 9), 10u);
         },
         {"Black is thinking...", "The game has started."}},
        {"a window size of 4294967295 steps fits the screen",
         {{"Appearance/WindowSteps", "4294967295"}},
         [](CMainDialog& d) {
             // The available geometry leaves out what the desktop reserves, such as a task bar, so
             // this is stricter than the full screen size.
             const QRect free = d.screen()->availableGeometry();
             EXPECT_LE(d.width(), free.width());
             EXPECT_LE(d.height(), free.height());
         },
         {"Black is thinking...", "The game has started."}},
        {"port 0",
         {{"Players/White", "2"}, {"Network/Port", "0"}},
         [](CMainDialog& d) { EXPECT_EQ(d.NetworkSettings().m_nPort, 0); },
         {"The game has been interrupted.", "Connection creation or synchronization failed."}},
        {"port 65536",
         {{"Players/White", "2"}, {"Network/Port", "65536"}},
         nullptr,
         {"The game has been interrupted.", "Connection creation or synchronization failed."}},
        {"port -1",
         {{"Players/White", "2"}, {"Network/Port", "-1"}},
         nullptr,
         {"The game has been interrupted.", "Connection creation or synchronization failed."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case ends with an exit that stores settings, so without this the next case would
        // start from what the last one left.
        Profile::RemoveAll();
        // A readable GLMode keeps the first-start question about the board view from coming up in
        // Create.
        Profile::WriteProfileInt("Appearance", "GLMode", 0);
        Profile::WriteProfileString("Players", "White", "0"); // a human waits unless a case says otherwise
        // Written after the common entries, so that a case can replace them, as those with their
        // own Players/White do.
        for (const Stored& s : c.stored) {
            // Splits at the first slash: "Players/White" gives the section "Players" and the entry
            // "White".
            const QString section = QString(s.key).section('/', 0, 0), entry = QString(s.key).section('/', 1);
            if (s.value.typeId() == QMetaType::QByteArray)
                Profile::WriteProfileBinary(section, entry, s.value.toByteArray());
            else
                Profile::WriteProfileString(section, entry, s.value.toString());
        }
        // Declared before the window, which is given a pointer to it, so that it outlives the
        // window on every way out of the loop body.
        CScriptedPrompt prompt;
        auto dlg = std::make_unique<CMainDialog>(CServices{.prompt = &prompt});
        // A failure here leaves the whole test, so the later cases do not run.
        ASSERT_TRUE(dlg->Create());
        dlg->OnInitDialog();
        dlg->show();
        // Lets the events of showing the window be handled before the case reads sizes and
        // settings from it.
        QApplication::processEvents();
        // An empty std::function throws when called, hence the test for cases without a check.
        if (c.loaded)
            c.loaded(*dlg);

        // A game: stopped once the first human waits (after the computer's move, if one plays
        // Black); a refused start ends by itself.
        bool waited = false, over = false, polled = false;
        // Set up before the command, because OnCommand comes back only when the game is over; the
        // poll has to act while that call is still running. The flag over ends the polling when
        // the start was refused and no human ever waits.
        PollUntil([&] { return over || (dlg->IsGameRunning() && dlg->AcceptsClick()); },
                  [&](bool ready) {
                      // Set ahead of the early return, since the wait after the command needs to
                      // know that the callback ran, whatever it found.
                      polled = true;
                      if (over || !ready)
                          return;
                      // Remembers that the stop came from the test, so that the line it adds to
                      // the log can be taken off again.
                      waited = true;
                      dlg->StopPlaying();
                  },
                  20000);
        dlg->OnCommand(ID_NEW_GAME);
        over = true;
        // The poll's lambdas refer to locals of this pass through the loop, so the poll must be
        // finished before they go out of scope.
        EXPECT_TRUE(QTest::qWaitFor([&] { return polled; }, 5000)) << "the poll outlives the case";
        EXPECT_FALSE(dlg->IsInGame());
        QStringList log = LogLines(*dlg);
        // Only the test's own stop is taken off. A refused start writes the same sentence itself,
        // and there it stays as the first expected entry.
        if (waited)
            log.removeFirst(); // "The game has been interrupted." of the stop
        EXPECT_EQ(log.size(), c.log.size()) << log.join(" | ").toStdString();
        // The size test in the condition keeps c.log[i] in range, as the check above does not stop
        // the test on a mismatch. A line passes if the pattern is found in it or if both are equal
        // as plain text, which covers characters that a wildcard would read specially.
        for (int i = 0; i < log.size() && log.size() == c.log.size(); ++i)
            EXPECT_TRUE(QRegularExpression(QRegularExpression::wildcardToRegularExpression(
                                               c.log[i], QRegularExpression::UnanchoredWildcardConversion))
                            .match(log[i])
                            .hasMatch() ||
                        log[i] == c.log[i])
                << log[i].toStdString();
        EXPECT_TRUE(dlg->FindMenuItem(ID_NEW_GAME) && dlg->FindMenuItem(ID_NEW_GAME)->isEnabled());

        // The exit stores everything without a failure message.
        prompt.answers = {QMessageBox::Yes};
        dlg->Close(true);
        // Exactly one message: a failure to store would add a second one after the question.
        EXPECT_EQ(prompt.Texts(), QStringList{"Exit program?"});
        EXPECT_EQ(dlg->result(), int(IDOK));
        QByteArray colours;
        EXPECT_TRUE(Profile::GetProfileBinary("Appearance", "ColorsGDI", colours));
        // Ten colours of four bytes, also for the cases that began with 36 or 44 bytes.
        EXPECT_EQ(colours.size(), 40) << "a table of the right length goes back";
        // The fallback -1 lies outside 5 to 200, so a missing entry fails the check as well.
        const int speed = Profile::GetProfileInt("Appearance", "SpeedGDI", -1);
        EXPECT_TRUE(speed >= 5 && speed <= 200) << speed;
        dlg.reset();
    }
    Profile::RemoveAll();
}

// A GLMode that is no number is read as absent: the first-start question comes.
TEST(SettingsExtremes, AGLModeThatIsNoNumberAsksAgain)
{
    Profile::RemoveAll();
    Profile::WriteProfileString("Appearance", "GLMode", "garbage");
    bool asked = false;
    // Registered before Create, which brings up the question and waits for its answer. Any dialog
    // is accepted, so a wrong one shows up as a failed check on asked and does not block the test.
    OnNextModal([&](QWidget* w) {
        asked = w && QString(w->metaObject()->className()) == "CGraphicModeDialog";
        if (auto* d = qobject_cast<QDialog*>(w))
            d->accept();
    });
    CMainDialog dlg{CServices()}; // the desktop's services: no box comes up here
    EXPECT_TRUE(dlg.Create());
    EXPECT_TRUE(asked);
    // The dialog was accepted without touching its choice, so this is what it offers by itself.
    EXPECT_FALSE(dlg.m_bOpenGL) << "GDI is preselected";
    Profile::RemoveAll();
}

// What is no settings file of ours where the settings file should be (a folder; a file over
// 1 MiB, hand-made or damaged, with a board view in it): the program starts with its defaults
// (asking for the board view), says once why, plays, and at the exit says once that nothing
// could be stored; what was there stays exactly as it was.
TEST(SettingsExtremes, NoSettingsFileOfOursInItsPlaceIsToldAndLeftAlone)
{
    const QString store =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/Kestrin Software/Tessaro.conf";
    // Holds a valid GLMode on purpose: had the program read any of this file, the board view would
    // not be asked for.
    QByteArray large = "[Appearance]\nGLMode=0\n\n[Filler]\n";
    // Adds lines until the size passes 1048576 bytes. The first, k0= with 40 letters and a line
    // end, has 44 bytes, so the file ends up over the limit by less than one line's length.
    for (int i = 0; large.size() <= (1 << 20); ++i)
        large += "k" + QByteArray::number(i) + "=" + QByteArray(40, 'v') + "\n";
    const struct {
        const char* name;
        // Appears word for word both in the log line at the start and in the message at the exit.
        const char* reason;
        std::function<void()> prepare; // in the child, before its store reads anything
    } cases[] = {
        {"a folder", "Is a directory", [&] { QDir().mkpath(store + "/inside"); }},
        {"a file over 1 MiB", "larger than 1 MiB",
         [&] {
             // Opening a file for writing does not create its folder, so the folder is made first.
             QDir().mkpath(QFileInfo(store).path());
             QFile f(store);
             f.open(QIODevice::WriteOnly);
             f.write(large);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto body = [&](CChildChecks& child) {
            // Has to come before the window is made, or the program would find no obstacle in the
            // settings file's place.
            c.prepare();
            CScriptedPrompt prompt;
            bool asked = false;
            OnNextModal([&](QWidget* w) {
                asked = w && QString(w->metaObject()->className()) == "CGraphicModeDialog";
                if (auto* d = qobject_cast<QDialog*>(w))
                    d->accept();
            });
            CMainDialog dlg(CServices{.prompt = &prompt});
            child.Check(dlg.Create(), "the window was refused");
            child.Check(asked, "the board view was not asked for");
            dlg.OnInitDialog();
            dlg.show();
            QApplication::processEvents();
            const QString told = "The settings in " + store + " could not be read (" + c.reason +
                                 "). The program starts with its defaults and leaves that file as it is.";
            // Compares the whole log, so the notice must be there once and alone; it is checked
            // before a game adds lines of its own.
            child.Check(LogLines(dlg) == QStringList{told}, "log: " + LogLines(dlg).join(" | ").toStdString());
            // Set in memory, as the store cannot supply the player here. The poll below needs a
            // human whose turn comes.
            dlg.PlayersSettings().m_nWhiteKind = KIND_HUMAN;
            bool played = false;
            // Unlike the poll in the first test, this one stops the game whatever ready says, so
            // that OnCommand returns even if no human's turn came.
            PollUntil([&] { return dlg.IsGameRunning() && dlg.AcceptsClick(); },
                      [&](bool ready) {
                          played = ready;
                          dlg.StopPlaying();
                      });
            dlg.OnCommand(ID_NEW_GAME);
            child.Check(played, "no game was played");
            prompt.answers = {QMessageBox::Yes};
            dlg.Close(true);
            const QStringList texts = prompt.Texts();
            // The first text is the exit question, the second the notice. The size is tested
            // first, so texts[1] is read only when it exists.
            child.Check(texts.size() == 2 && texts[1] == "The settings could not be saved in " + store + ": " +
                                                             c.reason +
                                                             ". The next start uses the settings that were there "
                                                             "before.",
                        "messages: " + texts.join(" | ").toStdString());
            // Goes by what is there now: a folder replaced by a file would land in the other
            // branch and fail the comparison with the large content.
            if (QFileInfo(store).isDir()) {
                child.Check(QFileInfo(store + "/inside").isDir(), "the folder changed");
            } else {
                QFile f(store);
                child.Check(f.open(QIODevice::ReadOnly) && f.readAll() == large, "the file changed");
            }
            // Counts files only, hidden ones too: none beside the folder, and just the settings
            // file itself in the other case. A leftover temporary or backup copy would raise the
            // number.
            child.Check(QDir(QFileInfo(store).path()).entryList(QDir::Files | QDir::Hidden).size() ==
                            (QFileInfo(store).isDir() ? 0 : 1),
                        "files were left beside it");
        };
        EXPECT_IN_CHILD(body);
    }
}
