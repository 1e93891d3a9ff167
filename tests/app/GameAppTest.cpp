/*
 * Exercises the program's start and its registration with the desktop: the parsed command line,
 * the files written for the layout type and their removal, and whole runs of InitInstance. Results
 * are read from the profile, from the files below the data folder and from standard error. The
 * fixture clears the profile and the data folder around each test, and the tests that change
 * XDG_DATA_HOME or XDG_DATA_DIRS put the old value back themselves. InitInstance shows its windows
 * modally and returns after they have closed, so the callbacks that answer them have to be armed
 * before the call.
 */
#include <gtest/gtest.h>

#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QTest>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

#include "AppTestSupport.h"
#include "app/FileTypeRegistration.h"
#include "app/GameApp.h"
#include "app/GraphicModeDialog.h"
#include "app/MainDialog.h"
#include "model/LayoutFile.h"
#include "platform/File.h"
#include "platform/Profile.h"
#include "render/LogListBox.h"

namespace {

// Asked anew at each call and not kept, because one test changes XDG_DATA_HOME while it runs.
QString DataHome()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

// Every file below the folder, by its path relative to it.
QStringList FilesBelow(const QString& dir)
{
    // Hidden files count too, so nothing written is overlooked. A folder that does not exist gives
    // an empty list, and sorting removes the chance order of the directory.
    QStringList files;
    QDirIterator it(dir, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(dir).relativeFilePath(it.next());
    files.sort();
    return files;
}

// What the call wrote on standard error.
template<class F> QByteArray StandardErrorOf(F&& call)
{
    QTemporaryFile capture;
    if (!capture.open())
        return "<no capture>";
    // What was written earlier is flushed to the real standard error first, so that it does not
    // end up in the capture.
    std::fflush(stderr);
    // The descriptor itself is redirected, not a C++ stream, so output through any library is
    // caught. This copy is what leads back to the old target.
    const int saved = ::dup(2);
    ::dup2(capture.handle(), 2);
    call();
    // Flushed again before the descriptor goes back, or buffered text of the call would miss the
    // file.
    std::fflush(stderr);
    ::dup2(saved, 2);
    ::close(saved);
    // The writing has left the file position at the end, so it is moved to the start before
    // reading.
    capture.seek(0);
    return capture.readAll();
}

// Cleans before and after each test, so that neither an aborted run nor the test before leaves
// settings or files behind.
struct GameAppTest : ::testing::Test {
    GameAppTest() { Clean(); }
    ~GameAppTest() override { Clean(); }
    // Also called inside the loops of single tests, where a case has to begin without the files of
    // the one before.
    static void Clean()
    {
        Profile::RemoveAll();
        // The test's own data folder (QtTestMain points XDG_DATA_HOME at a temporary one).
        if (DataHome().startsWith(qEnvironmentVariable("TESSARO_TEST_HOME")))
            QDir(DataHome()).removeRecursively();
    }
    CScriptedPrompt prompt;
};

TEST_F(GameAppTest, CommandLineGivesTheFileTheSwitchesAndOneWarningForTheRest)
{
    // The first argument is the program's own name and is not taken as a file. Spelling is
    // lenient: one dash or two, and capitals, lead to the same switch. An ignored argument does
    // not stop the rest, so --verbose earns a warning and --unregister beside it still counts.
    struct {
        QStringList args;
        QString file;
        bool unregister;
        bool help;
        bool version;
        QString warning;
    } cases[] = {
        {{"tessaro"}, "", false, false, false, ""},
        {{"tessaro", "/home/u/a b.lts"}, "/home/u/a b.lts", false, false, false, ""},
        {{"tessaro", "--unregister"}, "", true, false, false, ""},
        {{"tessaro", "-Unregister"}, "", true, false, false, ""},
        {{"tessaro", "--unregserver"}, "", true, false, false, ""},
        {{"tessaro", "-h"}, "", false, true, false, ""},
        {{"tessaro", "--help", "x.lts"}, "x.lts", false, true, false, ""},
        {{"tessaro", "-v"}, "", false, false, true, ""},
        {{"tessaro", "--version"}, "", false, false, true, ""},
        // Other switches and further files are ignored, all named in one line.
        {{"tessaro", "-x", "first.lts", "second.lts"},
         "first.lts",
         false,
         false,
         false,
         "tessaro: ignoring -x, second.lts"},
        {{"tessaro", "--verbose", "--unregister"}, "", true, false, false, "tessaro: ignoring --verbose"},
        // After "--" a name that starts with a dash is a file; on Linux a slash starts a path.
        {{"tessaro", "--", "-odd.lts"}, "-odd.lts", false, false, false, ""},
        {{"tessaro", "/unregister"}, "/unregister", false, false, false, ""},
    };
    for (const auto& c : cases) {
        const auto info = CGameApp::ParseCommandLine(c.args);
        // The joined arguments name the failing row, since the same checks run for every case.
        const std::string line = c.args.join(' ').toStdString();
        EXPECT_EQ(info.m_strFileName, c.file) << line;
        EXPECT_EQ(info.m_bUnregister, c.unregister) << line;
        EXPECT_EQ(info.m_bShowHelp, c.help) << line;
        EXPECT_EQ(info.m_bShowVersion, c.version) << line;
        EXPECT_EQ(info.m_strWarning, c.warning) << line;
    }
}

TEST_F(GameAppTest, RegistrationWritesTheMimeTypeTheEntryAndTheIcons)
{
    // Comes before the first write. Should the data folder not be the test's own, the test ends
    // here and a person's real desktop files stay untouched.
    ASSERT_TRUE(DataHome().startsWith(qEnvironmentVariable("TESSARO_TEST_HOME")))
        << "tests write only to their own folder";

    ASSERT_TRUE(CFileTypeRegistration::Register("/opt/tessaro/bin/tessaro"));
    const QString mime = ReadAll(CFileTypeRegistration::MimePackagePath());
    EXPECT_TRUE(mime.contains(R"(<mime-type type="application/x-tessaro-layout">)"));
    EXPECT_TRUE(mime.contains(R"(<glob pattern="*.lts"/>)"));
    EXPECT_TRUE(mime.contains(R"(<match type="string" offset="0" value="Tes"/>)"));
    EXPECT_TRUE(mime.contains("<comment>Tessaro Layout</comment>"));

    const QString entry = ReadAll(CFileTypeRegistration::DesktopEntryPath());
    EXPECT_TRUE(entry.startsWith("[Desktop Entry]\n"));
    EXPECT_TRUE(entry.contains("\nExec=/opt/tessaro/bin/tessaro %f\n"));
    EXPECT_TRUE(entry.contains("\nMimeType=application/x-tessaro-layout;\n"));
    EXPECT_TRUE(entry.contains("\nIcon=tessaro\n"));
    // The copy written for the user is the installed one: it speaks the same languages.
    EXPECT_TRUE(entry.contains("\nGenericName[de]=Brettspiel\n"));
    EXPECT_TRUE(entry.contains("\nComment[ru]="));
    EXPECT_TRUE(mime.contains(R"(<comment xml:lang="pt_BR">)"));

    // Loading the images shows that the icons hold picture data and are not merely present.
    for (const QString& f : CFileTypeRegistration::WrittenFiles()) {
        EXPECT_TRUE(QFileInfo(f).isFile()) << f.toStdString();
        if (f.endsWith(".png")) {
            EXPECT_FALSE(QImage(f).isNull()) << f.toStdString();
        }
    }

    // A program that has moved fixes its entry at the next start.
    ASSERT_TRUE(CFileTypeRegistration::Register("/usr/games/tessaro"));
    // Registering again must replace the old path in the entry instead of keeping it.
    EXPECT_TRUE(QString(ReadAll(CFileTypeRegistration::DesktopEntryPath())).contains("\nExec=/usr/games/tessaro %f\n"));

    // The entry written for a path that needs quoting is still one the desktop accepts.
    ASSERT_TRUE(CFileTypeRegistration::Register("/home/a b/100% $x/tessaro"));
    // The path has a space, a percent sign and a dollar sign. An independent tool judges the
    // entry, so the test does not depend on the program's own idea of the quoting.
    QProcess validate;
    validate.start("desktop-file-validate", {CFileTypeRegistration::DesktopEntryPath()});
    // Also false when the tool cannot be started, so a missing tool fails the test with a hint on
    // how to get it.
    ASSERT_TRUE(validate.waitForFinished(30000)) << "desktop-file-validate (scripts/install-deps.sh) did not run";
    EXPECT_EQ(validate.exitCode(), 0) << validate.readAllStandardOutput().toStdString();
}

TEST_F(GameAppTest, APathWithAControlCharacterIsRegisteredNowhere)
{
    // A newline would start a key of its own in the entry, or a line of its own in the list.
    const struct {
        // One row puts the control character into the data folder instead of the program's path,
        // so both places have to be checked. The texts in shown have it written out, a newline as
        // \x0a for example.
        const char* program;
        const char* dataHome; // below the test's home; nullptr: the usual one
        const char* shown;
    } cases[] = {
        {"/tmp/odd\nNoDisplay=true/tessaro", nullptr, "/tmp/odd\\x0aNoDisplay=true/tessaro: "},
        {"/tmp/tab\there/tessaro", nullptr, "/tmp/tab\\x09here/tessaro: "},
        {"/tmp/\x1b[2J/tessaro", nullptr, "/tmp/\\x1b[2J/tessaro: "},
        {"/tmp/del\x7f/tessaro", nullptr, "/tmp/del\\x7f/tessaro: "},
        {"/tmp/next\u0085line/tessaro", nullptr, "/tmp/next\\x85line/tessaro: "},
        {"/opt/tessaro/bin/tessaro", "data\nhome", "data\\x0ahome/mime/packages/tessaro-layout.xml: "},
    };
    // Kept so that each case can put the usual data folder back at its end.
    const QByteArray savedHome = qgetenv("XDG_DATA_HOME");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.program);
        Clean();
        // The program's path is harmless in this row. The refusal comes from the path of the first
        // file to be written, which is why the message names that file.
        if (c.dataHome)
            qputenv("XDG_DATA_HOME", (qEnvironmentVariable("TESSARO_TEST_HOME") + '/' + c.dataHome).toUtf8());
        const QByteArray err = StandardErrorOf([&] { CGameApp::RegisterFileType(QString::fromUtf8(c.program)); });
        // A refusal must leave nothing half done: no MIME package, no entry, no icon and no list
        // of files.
        EXPECT_EQ(FilesBelow(DataHome()), QStringList());
        // One newline means one line of output. A control character printed as it is would break
        // the line or reach the terminal.
        EXPECT_EQ(err.count('\n'), 1) << err.toStdString();
        EXPECT_TRUE(err.startsWith("tessaro: The layout file type was not registered: ")) << err.toStdString();
        EXPECT_TRUE(err.contains(c.shown)) << err.toStdString();
        EXPECT_TRUE(err.endsWith(": the path holds a control character.\n")) << err.toStdString();
        // Before the variable goes back, since DataHome() must still name the odd folder for it to
        // be removed.
        Clean();
        qputenv("XDG_DATA_HOME", savedHome);
    }
    // The same paths without the control character are registered, in an entry the desktop takes.
    ASSERT_TRUE(CFileTypeRegistration::Register("/tmp/odd NoDisplay=true/tessaro"));
    // The first row's path with a space in place of the newline. The space is allowed but needs
    // the quotes.
    EXPECT_TRUE(QString(ReadAll(CFileTypeRegistration::DesktopEntryPath()))
                    .contains("\nExec=\"/tmp/odd NoDisplay=true/tessaro\" %f\n"));
    QProcess validate;
    validate.start("desktop-file-validate", {CFileTypeRegistration::DesktopEntryPath()});
    ASSERT_TRUE(validate.waitForFinished(30000)) << "desktop-file-validate (scripts/install-deps.sh) did not run";
    EXPECT_EQ(validate.exitCode(), 0) << validate.readAllStandardOutput().toStdString();
}

TEST_F(GameAppTest, RegistrationWritesNothingWhenTheSystemProvidesTheInstalledProgramsEntry)
{
    // A row combines what is installed with where the desktop looks. Register may stay idle if
    // both files are there and their folder is among the searched ones; with one of the three
    // missing it has to write.
    struct {
        const char* what;
        bool entry;
        bool fileType;
        const char* dataDirs; // SHARE: the program's installed data folder; LINK: a link to it
        bool writes;
    } cases[] = {
        {"installed in a data folder of the system", true, true, "/nowhere:SHARE", false},
        {"the same folder through a link", true, true, "LINK/", false},
        {"installed where the desktop does not look", true, true, "/nowhere", true},
        {"the file type missing", true, false, "SHARE", true},
        {"the desktop entry missing", false, true, "SHARE", true},
    };
    // The variable is replaced in every case and put back once after the loop.
    const QByteArray savedDirs = qgetenv("XDG_DATA_DIRS");
    for (const auto& c : cases) {
        Clean();
        // A new prefix for each case, so the files installed for one row are gone in the next.
        QTemporaryDir prefix;
        const QString program = prefix.filePath("bin/tessaro");
        const QString share = CFileTypeRegistration::InstalledDataDir(program);
        ASSERT_EQ(share, prefix.filePath("share")) << "the GNU layout: bin and share side by side";
        if (c.entry) {
            // The content is a single letter because the presence of the file is what counts here.
            ASSERT_TRUE(QDir().mkpath(share + "/applications") &&
                        WriteAll(share + "/applications/tessaro.desktop", "x"));
        }
        if (c.fileType) {
            ASSERT_TRUE(QDir().mkpath(share + "/mime/packages") &&
                        WriteAll(share + "/mime/packages/tessaro-layout.xml", "x"));
        }
        // Made in every case, though a single row uses it. That row also ends in a slash, so
        // folders have to be compared by where they lead and not by their spelling.
        ASSERT_TRUE(QFile::link(share, prefix.filePath("link")));
        // The prefix is known at run time alone, so the rows carry words that are replaced here.
        // "/nowhere:SHARE" becomes a list of two folders, the second being the installed one.
        QString dirs = c.dataDirs;
        dirs.replace("SHARE", share).replace("LINK", prefix.filePath("link"));
        qputenv("XDG_DATA_DIRS", dirs.toUtf8());

        EXPECT_EQ(CFileTypeRegistration::ProvidedBySystem(program), !c.writes) << c.what;
        // Having nothing to write is a success as well, so true is expected in both kinds of case.
        ASSERT_TRUE(CFileTypeRegistration::Register(program));
        if (c.writes) {
            EXPECT_TRUE(
                QString(ReadAll(CFileTypeRegistration::DesktopEntryPath())).contains("\nExec=" + program + " %f\n"))
                << c.what;
        } else {
            // The whole data folder is looked at, not just the entry, so a stray icon or list
            // would show.
            EXPECT_EQ(FilesBelow(DataHome()), QStringList()) << c.what;
        }
    }
    qputenv("XDG_DATA_DIRS", savedDirs);
}

TEST_F(GameAppTest, UnregisterRemovesOnlyWhatTheProgramWroteAndLeftAsItWas)
{
    ASSERT_TRUE(CFileTypeRegistration::Register("/opt/tessaro/bin/tessaro"));
    // Makes sure the files are there at first, or their absence after Unregister would prove
    // nothing.
    for (const QString& f : CFileTypeRegistration::WrittenFiles())
        ASSERT_TRUE(QFile::exists(f)) << f.toStdString();
    // The user has changed the entry since, and keeps a desktop entry of another program.
    const QString entry = CFileTypeRegistration::DesktopEntryPath();
    const QString other = QFileInfo(entry).absolutePath() + "/other.desktop";
    // One added line is enough to make the entry differ from what Register wrote, and from then on
    // it belongs to the user.
    ASSERT_TRUE(WriteAll(entry, ReadAll(entry) + "X-Mine=true\n"));
    ASSERT_TRUE(WriteAll(other, "[Desktop Entry]\n"));

    ASSERT_TRUE(CFileTypeRegistration::Unregister());
    // One comparison covers both sides: the changed entry must exist, and every other file on the
    // list must not.
    for (const QString& f : CFileTypeRegistration::WrittenFiles())
        EXPECT_EQ(QFile::exists(f), f == entry) << f.toStdString();
    EXPECT_TRUE(QFile::exists(other));
    // The list of written files goes too, although the changed entry stays. The second Unregister
    // therefore has no record that would lead it to that entry.
    EXPECT_FALSE(QFile::exists(CFileTypeRegistration::ManifestPath()));
    // A second unregister finds nothing of its own and removes nothing.
    ASSERT_TRUE(CFileTypeRegistration::Unregister());
    EXPECT_TRUE(QFile::exists(entry));
    EXPECT_TRUE(QFile::exists(other));
}

TEST_F(GameAppTest, ExecLineQuotesPathsThatNeedIt)
{
    // Two layers of escaping meet in the quoted form. A dollar sign gets a backslash for the
    // quotes, and that backslash is doubled for the file, so $x becomes \\$x. A backslash in the
    // path ends up as four. A percent sign is doubled without any need for quotes.
    struct {
        const char* path;
        const char* exec;
    } cases[] = {
        {"/usr/bin/tessaro", "/usr/bin/tessaro"},      {"/home/a b/tessaro", R"("/home/a b/tessaro")"},
        {"/odd/$x/tessaro", R"("/odd/\\$x/tessaro")"}, {"/odd/back\\slash", R"("/odd/back\\\\slash")"},
        {"/odd/100%/tessaro", "/odd/100%%/tessaro"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CFileTypeRegistration::DesktopExec(c.path), c.exec) << c.path;
}

TEST_F(GameAppTest, UnregisterRemovesTheSettingsAndTheFileTypeWithoutAWindow)
{
    Profile::WriteProfileInt("Players", "White", 0);
    Profile::WriteProfileInt("Appearance", "GLMode", 0);
    // Puts the settings on disk, so that there is a file whose removal can be seen.
    ASSERT_TRUE(Profile::Flush());
    ASSERT_TRUE(CFileTypeRegistration::Register(QCoreApplication::applicationFilePath()));
    const QString store = Profile::StorePath();
    ASSERT_TRUE(QFile::exists(store));
    for (const QString& f : CFileTypeRegistration::WrittenFiles())
        ASSERT_TRUE(QFile::exists(f)) << f.toStdString();

    bool windowShown = false;
    // Armed before InitInstance with a limit of 300, to catch a window that should not come.
    OnNextModal(
        [&](QWidget* w) {
            // The pointer is null when no window appeared within the limit, which is the expected
            // outcome here.
            if (w) {
                windowShown = true;
                w->close();
                // Ends the modal loop even if the window has refused close(), so InitInstance can
                // return and the test can fail properly.
                static_cast<QDialog*>(w)->done(0);
            }
        },
        nullptr, 300);
    CGameApp app(CServices{.prompt = &prompt});
    EXPECT_FALSE(app.InitInstance({"tessaro", "--unregister"}));
    // Longer than the limit of 300, so the callback has run before windowShown is checked and goes
    // out of scope.
    QTest::qWait(350);
    EXPECT_FALSE(windowShown);

    for (const QString& f : CFileTypeRegistration::WrittenFiles())
        EXPECT_FALSE(QFile::exists(f)) << f.toStdString();
    EXPECT_FALSE(QFile::exists(store));
    EXPECT_FALSE(QFileInfo(QFileInfo(store).absolutePath()).exists()) << "the empty company folder went too";
    // The default of -1 comes back, so the value is gone from the running program's profile as
    // well as from the disk.
    EXPECT_EQ(Profile::GetProfileInt("Players", "White", -1), -1);
}

TEST_F(GameAppTest, FirstStartAsksThenRemembersTheModeAfterAnOrderlyExit)
{
    // Notes the windows in the order they come up, which is checked as a whole afterwards.
    std::vector<QString> modals;
    prompt.answers = {QMessageBox::Yes};
    // The question: keep GDI and confirm. Then the main window: Esc, and Yes to the exit.
    OnNextModal([&](QWidget* w) {
        ASSERT_NE(qobject_cast<CGraphicModeDialog*>(w), nullptr);
        modals.push_back("question");
        auto* question = static_cast<CGraphicModeDialog*>(w);
        // The callback for the main window is armed before the question is accepted, because
        // accepting lets the start go on to that window.
        OnNextModal(
            [&](QWidget* main) {
                ASSERT_NE(qobject_cast<CMainDialog*>(main), nullptr);
                modals.push_back("main");
                QTest::keyClick(main, Qt::Key_Escape);
            },
            question);
        question->accept();
    });
    CGameApp app(CServices{.prompt = &prompt});
    // False is also the result of a normal run, since the windows have been shown and closed by
    // the time the call returns.
    EXPECT_FALSE(app.InitInstance({"tessaro"}));
    EXPECT_EQ(modals, (std::vector<QString>{"question", "main"}));
    // One question in the whole run, the one about leaving. The graphics question is a dialog of
    // its own and does not go through the prompt.
    EXPECT_EQ(prompt.asked.size(), 1u);
    // The value 0 stands for GDI, the choice the question was accepted with.
    EXPECT_EQ(Profile::GetProfileInt("Appearance", "GLMode", -1), 0);
    EXPECT_TRUE(QFile::exists(Profile::StorePath()));
    // The file type was registered on the way.
    EXPECT_TRUE(QFile::exists(CFileTypeRegistration::DesktopEntryPath()));

    // The next start goes straight to the main window.
    modals.clear();
    // Sets up an answer for the second exit, which asks again.
    prompt.answers = {QMessageBox::Yes};
    OnNextModal([&](QWidget* w) {
        modals.push_back(qobject_cast<CMainDialog*>(w) ? "main" : "other");
        if (auto* d = qobject_cast<QDialog*>(w))
            QTest::keyClick(d, Qt::Key_Escape);
    });
    EXPECT_FALSE(app.InitInstance({"tessaro"}));
    EXPECT_EQ(modals, (std::vector<QString>{"main"}));
}

TEST_F(GameAppTest, CancellingTheQuestionEndsTheProgram)
{
    bool mainShown = false;
    OnNextModal([&](QWidget* w) {
        auto* question = qobject_cast<CGraphicModeDialog*>(w);
        ASSERT_NE(question, nullptr);
        // Watches for a main window after the refusal. It has to be armed first, since reject()
        // lets InitInstance go on.
        OnNextModal(
            [&](QWidget* other) {
                // A null pointer means that nothing followed the question. A window that did
                // follow is closed, so the test does not hang.
                mainShown = other != nullptr;
                if (other)
                    static_cast<QDialog*>(other)->done(0);
            },
            question, 300);
        question->reject();
    });
    CGameApp app(CServices{.prompt = &prompt});
    EXPECT_FALSE(app.InitInstance({"tessaro"}));
    QTest::qWait(350);
    EXPECT_FALSE(mainShown);
    // No mode is stored after a refusal, so the next start has to ask again.
    EXPECT_EQ(Profile::GetProfileInt("Appearance", "GLMode", -1), -1);
}

TEST_F(GameAppTest, TheFileOnTheCommandLineIsPlayed)
{
    // By the name the system gave, also when that is no valid UTF-8.
    for (const QByteArray& name : {QByteArray("x.lts"), QByteArray("\xff\xfe-latin1 \xe9.lts")}) {
        SCOPED_TRACE(name.toStdString());
        // With a mode stored the start skips the graphics question, and the next modal window is
        // the main one.
        Profile::WriteProfileInt("Appearance", "GLMode", 0);
        Profile::WriteProfileInt("Players", "White", 0); // two humans: the game waits for a click
        CBoard position;
        position.SetInitial(1);
        QTemporaryDir dir;
        // The path is put together as bytes. The second name has bytes that are not valid UTF-8
        // and might not survive a trip through QString.
        const QByteArray path = QFile::encodeName(dir.path()) + '/' + name;
        // The side is stored as 1, White. A normal start has Black to move, so White's turn below
        // shows that the file was read.
        const auto bytes = LayoutFile::Encode(position, 1);
        // Opened with the system call, which takes the bytes of the name as they are.
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::write(fd, bytes.data(), bytes.size()), ssize_t(bytes.size()));
        ::close(fd);

        QString top;
        // Starts at a number that is neither side, so a callback that does not get that far fails
        // the check.
        short side = -5;
        prompt.answers = {QMessageBox::Yes};
        OnNextModal([&](QWidget* w) {
            auto* main = qobject_cast<CMainDialog*>(w);
            ASSERT_NE(main, nullptr);
            // A timer is used because the window's own loop must go on running: the file is loaded
            // and the game started while this polls.
            auto* poll = new QTimer;
            QObject::connect(poll, &QTimer::timeout, [=, &top, &side, polls = 0]() mutable {
                // The game waits for the first click, or the file was refused (said in the log).
                const bool refused = main->LogList()->count() > 0 && !main->IsGameRunning();
                // Goes on waiting until the game accepts a click, the file has been refused or
                // 3000 polls are over, about 30 seconds at one every 10 ms. After that the window
                // is closed in any case, so the test ends.
                if (!refused && ++polls < 3000 && (!main->IsGameRunning() || !main->AcceptsClick()))
                    return;
                // Stopped before close(), which asks its question and may handle further events;
                // another tick in there would close the window a second time.
                poll->stop();
                poll->deleteLater();
                // Side and log line are read while the game still waits, before closing can change
                // either.
                side = main->SideToMove();
                top = main->LogList()->count() > 0 ? main->LogList()->item(0)->text() : QString();
                main->close();
            });
            poll->start(10);
        });
        CGameApp app(CServices{.prompt = &prompt});
        // As main() hands the arguments over.
        EXPECT_FALSE(app.InitInstance({"tessaro", CFile::DecodeName(path)}));
        ::unlink(path.constData()); // a name Qt itself cannot remove
        // Side 1 from the file and White's line at the top of the log together show that the game
        // began from the stored position.
        EXPECT_EQ(side, 1);
        EXPECT_EQ(top.toStdString(), "White is thinking...");
    }
}

} // namespace
