/*
 * Tests the settings store behind the static Profile calls: typed values by section, the parsing
 * of stored numbers, and the state of the file after a flush that fails, meets another writer's
 * values, goes through links or follows a killed one. The store is shared by the whole process and
 * reads its file on first use, so tests that plant a file of their own do it in a child process
 * and call Profile there afterwards. StoreFile, Bytes and StoreFolderFiles look at the disk
 * directly, which lets a test compare what the store reports with what is really there. Tests that
 * run in the test process itself clear the store with RemoveAll before they end, because the next
 * test would otherwise see their values.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <limits>
#include <string>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>

#include <sys/stat.h>

#include "platform/ProcessSetup.h"
#include "platform/Profile.h"
#include "support/ChildProcess.h"

namespace {

// Why a flush or the read at start failed, for the test's message; empty when it did not.
std::string Why(const CFileResult<void>& result)
{
    // Error() is asked for only when the result is a failure, so this may be called on any result,
    // also while building a message for a check that passes.
    return result ? std::string() : result.Error().m_strReason.toStdString();
}

} // namespace

TEST(Profile, ValuesBySectionAndTheStoreIsIsolated)
{
    const QString path = Profile::StorePath();
    EXPECT_TRUE(path.startsWith(qEnvironmentVariable("TESSARO_TEST_HOME"))) << path.toStdString();
    EXPECT_TRUE(path.endsWith("Kestrin Software/Tessaro.conf")) << path.toStdString();

    EXPECT_EQ(Profile::GetProfileInt("Players", "Absent", 42), 42);
    Profile::WriteProfileInt("Players", "White", 1);
    Profile::WriteProfileInt("Players", "Negative", -3);
    Profile::WriteProfileString("Network", "Address", "loopback");
    // The length is given because the second byte is zero: without it the array would end there
    // and hold one byte instead of three, and the round trip would prove nothing about binary
    // data.
    const QByteArray bytes("\x01\x00\xFF", 3);
    Profile::WriteProfileBinary("Appearance", "Colors", bytes);
    EXPECT_TRUE(Profile::Flush());
    EXPECT_TRUE(QFile::exists(path));

    EXPECT_EQ(Profile::GetProfileInt("Players", "White", 0), 1);
    EXPECT_EQ(Profile::GetProfileInt("Players", "Negative", 0), -3);
    EXPECT_EQ(Profile::GetProfileInt("Network", "White", 9), 9) << "sections are separate";
    EXPECT_EQ(Profile::GetProfileString("Network", "Address"), "loopback");
    QByteArray back;
    EXPECT_TRUE(Profile::GetProfileBinary("Appearance", "Colors", back));
    EXPECT_EQ(back, bytes);
    EXPECT_FALSE(Profile::GetProfileBinary("Appearance", "Missing", back));

    // Digits at the front are not enough: the answer is the default 7, not 12.
    Profile::WriteProfileString("Players", "Garbage", "12abc");
    EXPECT_EQ(Profile::GetProfileInt("Players", "Garbage", 7), 7) << "a non-number reads as absent";

    // RemoveAll has to clear both sides: the file is gone, and White, stored as 1 above, reads as
    // the default 5 and not from memory.
    Profile::RemoveAll();
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(Profile::GetProfileInt("Players", "White", 5), 5);
}

// Each text goes through the parser alone and then through the store, and both must agree. Whole
// decimal numbers count, with a sign or blanks around them; those beyond int are held at its
// nearer end, so "2147483648" gives 2147483647. Anything else is no number, and the caller's
// default stands.
TEST(Profile, StoredNumbersReadAsNumbersBeyondIntAtItsEnds)
{
    constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
    const struct {
        const char* stored;
        bool number;
        // Used only where number is true; the zeros in the rejected rows are fillers and are never
        // compared.
        int value;
    } cases[] = {
        {"4000", true, 4000},
        {" 12 ", true, 12},
        {"+7", true, 7},
        {"-3", true, -3},
        {"2147483647", true, kMax},
        // A DWORD above INT_MAX is large, not negative: 4294967295 is no -1.
        {"2147483648", true, kMax},
        {"4294967295", true, kMax},
        {"99999999999999999999999", true, kMax},
        {"-2147483649", true, kMin},
        {"-99999999999999999999999", true, kMin},
        {"12abc", false, 0},
        {"", false, 0},
        {"0x10", false, 0},
        {"seven", false, 0},
        {"1.5", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        // Set to a value that no row expects, so a parser that accepts a text without storing its
        // result is noticed.
        int value = 42;
        EXPECT_EQ(Profile::ParseStoredInt(c.stored, value), c.number);
        if (c.number) {
            EXPECT_EQ(value, c.value);
        }
        Profile::WriteProfileString("Players", "Value", c.stored);
        // For a rejected text such as "0x10" the default 42 must come back, not 0, which would
        // look like a stored zero.
        EXPECT_EQ(Profile::GetProfileInt("Players", "Value", 42), c.number ? c.value : 42);
    }
    Profile::RemoveAll();
}

namespace {

// The store's file, without asking the store (which reads it on first use).
QString StoreFile()
{
    // Must stay the same path as Profile::StorePath(), whose ending the first test checks;
    // otherwise the children would plant their files where the store does not look.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/Kestrin Software/Tessaro.conf";
}

// The marker keeps a file that cannot be opened apart from one that is empty.
QByteArray Bytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// BlackLevel=7 is the probe of the child tests: they read it with the default -1, so 7 proves that
// the file was read and -1 that it was not. The whole text is 62 bytes.
const QByteArray kOldStore = "[Players]\nBlack=1\nWhite=1\nBlackLevel=7\n\n[Appearance]\nGLMode=0\n";

// Puts the old settings file in place, for a child process whose store has not read yet.
void PutOldStore()
{
    QDir().mkpath(QFileInfo(StoreFile()).path());
    QFile f(StoreFile());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(kOldStore);
}

// Hidden and System widen the list to dot files and to special files such as a pipe, so a leftover
// cannot escape by its name or kind. Folders are not listed.
QStringList StoreFolderFiles()
{
    return QDir(QFileInfo(StoreFile()).path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

} // namespace

// The store's file is replaced only by a complete new one: when the new one cannot be written
// whole, Flush says why and the old file is as it was.
TEST(Profile, FlushNeverLeavesACutShortOrLostFile)
{
    const struct {
        // The name also steers the test: "read" or "should" in it means that the store cannot read
        // its file, and "limit" sets the small file size limit. A new case must avoid these
        // letters unless it means them; even "already" contains "read".
        const char* name;
        std::function<void()> prepare; // before the store first reads, in the child
    } cases[] = {
        {"beyond the file size limit", [] { PutOldStore(); }},
        {"in a folder that may not be written",
         [] {
             PutOldStore();
             chmod(QFile::encodeName(QFileInfo(StoreFile()).path()).constData(), 0555);
         }},
        {"over a file that may not be written",
         [] {
             PutOldStore();
             // Replacing a file by renaming another over it needs rights on the folder only, which
             // are still there. The flush is expected to respect the file's own read-only mode all
             // the same.
             chmod(QFile::encodeName(StoreFile()).constData(), 0444);
         }},
        {"over a file that may not be read",
         [] {
             PutOldStore();
             // Write-only: the store could write here but cannot know the values it would destroy,
             // so the flush has to fail.
             chmod(QFile::encodeName(StoreFile()).constData(), 0200);
         }},
        {"over a folder where the file should be", [] { QDir().mkpath(StoreFile()); }},
        {"over a pipe where the file should be",
         [] {
             QDir().mkpath(QFileInfo(StoreFile()).path());
             mkfifo(QFile::encodeName(StoreFile()).constData(), 0600);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto body = [&](CChildChecks& child) {
            c.prepare();
            const QFileInfo before(StoreFile());
            // Taken before the rights are dropped, and left empty where there is no regular file
            // to read; the comparison below asks again whether the file can be read.
            const QByteArray old = before.isFile() && before.isReadable() ? Bytes(StoreFile()) : QByteArray();
            // Has to come before the first Profile call: root ignores the permission bits, and the
            // cases built on chmod would then read and write without trouble.
            child.Check(DropFileAccessOverride(), "dropping root's file rights");
            const bool unreadable = std::string(c.name).find("read") != std::string::npos ||
                                    std::string(c.name).find("should") != std::string::npos;
            // Whatever could not be read is not taken for the stored values.
            child.Check(Profile::GetProfileInt("Players", "BlackLevel", -1) == (unreadable ? -1 : 7),
                        "BlackLevel read wrongly");
            // The two must differ: an unreadable file has to give an error, a readable one must
            // not.
            child.Check(unreadable != Profile::ReadResult().HasValue(),
                        "read problem: '" + Why(Profile::ReadResult()) + "'");
            // With the signal ignored, a write beyond the limit returns an error that Flush can
            // report; otherwise the process would be ended in the middle of the save.
            ProcessSetup::IgnoreFileSizeSignal();
            child.Check(LimitFileSize(std::string(c.name).find("limit") != std::string::npos ? 16 : RLIM_INFINITY),
                        "setting the file size limit");
            // The values alone are 40 times 30 characters, 1200 bytes, so the new file cannot fit
            // into the limit of 16.
            for (int i = 0; i < 40; ++i)
                Profile::WriteProfileString("Appearance", QString("Value%1").arg(i), QString(30, 'x'));
            const auto stored = Profile::Flush();
            child.Check(!stored, "the flush reported success");
            child.Check(!Why(stored).empty(), "no reason given");
            // The left side guards the right: Error() is reached only if the flush failed.
            child.Check(stored || stored.Error().m_strFileName == Profile::StorePath(), "not named after the store");
            // A second object, since a QFileInfo may answer from what it cached before the flush.
            QFileInfo after(StoreFile());
            child.Check(after.isDir() == before.isDir() && after.isFile() == before.isFile(),
                        "the store's path changed its kind");
            if (before.isFile()) {
                // Size and time for the file this process may no longer read.
                child.Check(after.size() == before.size() && after.lastModified() == before.lastModified(),
                            "the old file changed");
                if (after.isReadable())
                    child.Check(Bytes(StoreFile()) == old, "the old file changed");
            }
            // One entry is the file or pipe itself; with a folder in its place the list is empty.
            // Anything more is a temporary or lock file left by the failed flush.
            child.Check(StoreFolderFiles().size() <= 1,
                        "files left beside the store: " + StoreFolderFiles().join(' ').toStdString());
        };
        // Dropped rights, the size limit and the ignored signal hold for a whole process, so each
        // case gets its own and cannot disturb the next.
        EXPECT_IN_CHILD(body);
    }
}

TEST(Profile, FlushKeepsWhatAnotherCopyStoredMeanwhile)
{
    Profile::RemoveAll();
    Profile::WriteProfileInt("Players", "Black", 1);
    ASSERT_TRUE(Profile::Flush());
    {
        // Another copy of the program stores a value of its own.
        QSettings other(Profile::StorePath(), QSettings::IniFormat);
        // The value reaches the file when the object is destroyed at the end of this block, hence
        // the braces: it must be on disk before the flush below, and the store, which has already
        // been used, has not been told of it.
        other.setValue("Network/Port", 4711);
    }
    Profile::WriteProfileInt("Players", "White", 0);
    const QByteArray colours("\x01\x02\x03\xff", 4);
    Profile::WriteProfileBinary("Appearance", "ColorsGDI", colours);
    const auto stored = Profile::Flush();
    ASSERT_TRUE(stored) << Why(stored);
    QSettings file(Profile::StorePath(), QSettings::IniFormat);
    // Reloads from the disk, so that the checks below do not rest on values QSettings has cached
    // for this path in the same process.
    file.sync();
    EXPECT_EQ(file.value("Players/Black").toString(), "1");
    EXPECT_EQ(file.value("Players/White").toString(), "0");
    EXPECT_EQ(file.value("Network/Port").toString(), "4711");
    EXPECT_EQ(file.value("Appearance/ColorsGDI").toByteArray(), colours);
    // The flush also takes the other copy's value into the store's memory, not just into the file.
    EXPECT_EQ(Profile::GetProfileInt("Network", "Port", 0), 4711);
    EXPECT_EQ(StoreFolderFiles(), QStringList{"Tessaro.conf"}) << "nothing left beside the file";
    Profile::RemoveAll();
}

// Settings kept elsewhere and linked in, through any number of links: the file at the end of
// the chain gets the new settings, every link stays a link, and nothing is left beside any of
// them.
TEST(Profile, FlushWritesTheFileAtTheEndOfAChainOfLinks)
{
    const struct {
        const char* name;
        // Both lists have the same length: the first target belongs to the store's own path, the
        // next to the first entry of chain, and so on. In the last case the store's path leads to
        // other/link2, that to linked/link3, which lies in other because linked is a link to it,
        // and that to elsewhere/real.conf.
        QStringList chain;   // links from the store's path on, relative to the test home; the file last
        QStringList targets; // what each link holds (relative to its own folder, or absolute)
    } cases[] = {
        {"one link", {"elsewhere/real.conf"}, {"/elsewhere/real.conf"}},
        {"a relative link to an absolute one",
         {"other/link2", "elsewhere/real.conf"},
         {"../../other/link2", "/elsewhere/real.conf"}},
        {"three links, one through a linked folder",
         {"other/link2", "linked/link3", "elsewhere/real.conf"},
         {"/other/link2", "../linked/link3", "../elsewhere/real.conf"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto body = [&](CChildChecks& child) {
            const QString home = qEnvironmentVariable("TESSARO_TEST_HOME");
            QDir().mkpath(QFileInfo(StoreFile()).path());
            QDir().mkpath(home + "/other");
            QDir().mkpath(home + "/elsewhere");
            // Made before the links below, one of which is created through this folder.
            QFile::link(home + "/other", home + "/linked");
            QStringList links = {StoreFile()};
            // The last entry of chain is left out, as it is the real file and not a link.
            for (const QString& step : c.chain.mid(0, c.chain.size() - 1))
                links << home + "/" + step;
            for (int i = 0; i < links.size(); ++i) {
                // A leading slash stands for the test home, whose path is not known to the table;
                // other targets are stored as they are and resolve from the folder of their link.
                const QString target = c.targets[i].startsWith('/') ? home + c.targets[i] : c.targets[i];
                const bool made =
                    symlink(QFile::encodeName(target).constData(), QFile::encodeName(links[i]).constData()) == 0;
                child.Check(made, "making the link " + links[i].toStdString());
            }
            const QString real = home + "/" + c.chain.last();
            {
                QFile f(real);
                f.open(QIODevice::WriteOnly);
                f.write(kOldStore);
            }
            const QStringList folders = {QFileInfo(StoreFile()).path(), home + "/other", home + "/elsewhere"};
            QStringList before;
            // Names only are compared, with the links among them, so a temporary file left in any
            // folder of the chain shows up.
            for (const QString& folder : folders)
                before << QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
            child.Check(Profile::GetProfileInt("Players", "BlackLevel", -1) == 7, "not read through the links");
            Profile::WriteProfileInt("Players", "WhiteLevel", 3);
            const auto stored = Profile::Flush();
            child.Check(bool(stored), "the flush failed: " + Why(stored));
            // Renaming a new file over a link would put a regular file in its place and cut the
            // chain, while a look through the store's path would still find the right values.
            for (const QString& link : links)
                child.Check(QFileInfo(link).isSymLink(), link.toStdString() + " is no link any more");
            // Opened by its own path, not through the links, to prove that this very file was
            // written.
            QSettings file(real, QSettings::IniFormat);
            child.Check(file.value("Players/WhiteLevel").toString() == "3", "the file at the end was not written");
            child.Check(file.value("Players/BlackLevel").toString() == "7", "the file at the end lost a value");
            QStringList after;
            for (const QString& folder : folders)
                after << QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
            child.Check(after == before, "left beside the links or the file: " + after.join(' ').toStdString());
        };
        EXPECT_IN_CHILD(body);
    }
}

// A save killed half-way (here by the file size limit's signal, in a process of its own) leaves
// its temporary files and the old settings. The next save removes what is exactly ours and
// older than a minute; another copy's save in progress, other names and other files stay.
TEST(Profile, TheNextFlushRemovesWhatAKilledFlushLeft)
{
    auto body = [&](CChildChecks& child) {
        PutOldStore();
        const QString folder = QFileInfo(StoreFile()).path();
        // The signal is not ignored here, so the write that crosses the limit kills the process.
        // The 40 lines, such as "Value0=" with 30 characters, come to 1550 bytes, well over 600.
        // The store of the surrounding child stays unread, and its first read comes further below.
        const int signal = SignalThatEnded([] {
            for (int i = 0; i < 40; ++i)
                Profile::WriteProfileString("Appearance", QString("Value%1").arg(i), QString(30, 'x'));
            LimitFileSize(600);
            static_cast<void>(Profile::Flush()); // ends the process
        });
        child.Check(signal == SIGXFSZ, "the save was not killed: " + std::to_string(signal));
        child.Check(Bytes(StoreFile()) == kOldStore, "the old settings changed");
        QStringList stale = StoreFolderFiles();
        stale.removeOne("Tessaro.conf");
        // Without a real leftover, the cleanup would be tried only on the names made up below.
        child.Check(!stale.isEmpty(), "the killed save left nothing");
        // Six letters after the file's name, then nothing, one of two fixed endings or six more
        // letters. It is anchored at both ends, so "QwErTy1" with its digit or the ending "-old"
        // does not match.
        static const QRegularExpression ours("^Tessaro\\.conf\\.[A-Za-z]{6}(\\.lock|-read|\\.[A-Za-z]{6})?$");
        for (const QString& name : stale)
            child.Check(ours.match(name).hasMatch(), "an unexpected leftover: " + name.toStdString());

        // The other stages a killed save can stop at: after the write, during the read-back.
        stale << "Tessaro.conf.QwErTy-read"
              << "Tessaro.conf.AsDfGh.lock"
              << "Tessaro.conf.ZxCvBn.PoIuYt";
        const QStringList kept = {"Tessaro.conf.LkJhGf" /* young: another copy saving */,
                                  "Tessaro.conf.QwErTy1",
                                  "Tessaro.conf.bak",
                                  "Tessaro.conf~",
                                  "Other.conf.MnBvCx",
                                  "Tessaro.conf.QwErTy-old"};
        // Leftovers of the killed save exist already and are only aged. At 120 seconds all are
        // past the one-minute bound, so what survives of them does so by its name; the single
        // young file has a matching name and survives by its age.
        for (const QString& name : stale + kept) {
            const QString path = folder + "/" + name;
            if (!QFile::exists(path)) {
                QFile f(path);
                f.open(QIODevice::WriteOnly);
                f.write("x");
            }
            if (name != "Tessaro.conf.LkJhGf")
                child.Check(Age(path.toStdString(), 120), "ageing " + name.toStdString());
        }

        child.Check(Profile::GetProfileInt("Players", "BlackLevel", -1) == 7, "the old settings were not read");
        Profile::WriteProfileInt("Players", "White", 0);
        const auto stored = Profile::Flush();
        child.Check(bool(stored), "the next save failed: " + Why(stored));
        QStringList expected = kept;
        expected << "Tessaro.conf";
        expected.sort();
        QStringList files = StoreFolderFiles();
        // The folder listing has an order of its own, so both lists are sorted the same way before
        // they are compared.
        files.sort();
        child.Check(files == expected, "left: " + files.join(' ').toStdString());
        // The old file held White=1, so "0" can only come from this flush.
        child.Check(QSettings(StoreFile(), QSettings::IniFormat).value("Players/White").toString() == "0",
                    "the next save was not stored");
    };
    EXPECT_IN_CHILD(body);
}

// A settings file over 1 MiB is none of ours (hand-made or damaged): it is not parsed, the
// store starts empty and says why, and the file is never written over. One of exactly 1 MiB is
// still read and stored.
TEST(Profile, ASettingsFileOverOneMebibyteIsNotReadNorWrittenOver)
{
    // The bound is tested on both sides: 1048576 bytes are read, 1048577 are not.
    const struct {
        qint64 size;
        bool read;
    } cases[] = {{1 << 20, true}, {(1 << 20) + 1, false}, {50 << 20, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        auto body = [&](CChildChecks& child) {
            QByteArray bytes = kOldStore + "\n[Filler]\n";
            // Fills up with whole lines and stops within 32 bytes of the size, leaving room for a
            // last line that is cut to fit. For 1048576 bytes the loop ends at 1048566, "last="
            // makes 1048571, and four letters and the line end fill the rest.
            for (int i = 0; bytes.size() < c.size - 32; ++i)
                bytes += "k" + QByteArray::number(i) + "=" + QByteArray(20, 'v') + "\n";
            bytes += "last=";
            bytes += QByteArray(c.size - bytes.size() - 1, 'w') + "\n";
            // Guards the arithmetic above: a file one byte off would test the wrong side of the
            // bound.
            child.Check(bytes.size() == c.size, "the file is not of the size wanted");
            QDir().mkpath(QFileInfo(StoreFile()).path());
            {
                QFile f(StoreFile());
                f.open(QIODevice::WriteOnly);
                f.write(bytes);
            }
            child.Check(Profile::GetProfileInt("Players", "BlackLevel", -1) == (c.read ? 7 : -1),
                        "BlackLevel read wrongly");
            child.Check(Profile::ReadResult().HasValue() == c.read,
                        "read problem: '" + Why(Profile::ReadResult()) + "'");
            Profile::WriteProfileInt("Players", "BlackLevel", 8); // the file keeps its size
            const auto flushed = Profile::Flush();
            const bool stored = flushed.HasValue();
            child.Check(stored == c.read, "stored: " + std::to_string(stored) + ", " + Why(flushed));
            if (c.read) {
                child.Check(QSettings(StoreFile(), QSettings::IniFormat).value("Players/BlackLevel").toString() == "8",
                            "the change was not stored");
            } else {
                // The flush must repeat the reason found when reading, so the user is told of the
                // size and not of some later failure.
                child.Check(Why(flushed) == Why(Profile::ReadResult()), "another reason at the exit: " + Why(flushed));
                child.Check(Bytes(StoreFile()) == bytes, "the file changed");
            }
            // Holds for both outcomes: a refused flush may not leave a temporary or lock file
            // either.
            child.Check(StoreFolderFiles() == QStringList{"Tessaro.conf"},
                        "files beside the store: " + StoreFolderFiles().join(' ').toStdString());
        };
        EXPECT_IN_CHILD(body);
    }
}
