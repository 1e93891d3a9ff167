#include <gtest/gtest.h>

#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QStandardPaths>
#include <QTest>

#include "AppTestSupport.h"
#include "app/FileTypeRegistration.h"
#include "app/GameApp.h"
#include "app/GraphicModeDialog.h"
#include "app/MainDialog.h"
#include "model/LayoutFile.h"
#include "platform/Profile.h"
#include "render/LogListBox.h"

namespace {

struct GameAppTest : ::testing::Test {
    GameAppTest()
    {
        Profile::RemoveAll();
        CFileTypeRegistration::Unregister();
    }
    ~GameAppTest() override
    {
        Profile::RemoveAll();
        CFileTypeRegistration::Unregister();
    }
    CScriptedPrompt prompt;
};

TEST_F(GameAppTest, CommandLineGivesTheFileAndTheUnregisterSwitch)
{
    struct {
        QStringList args;
        QString file;
        bool unregister;
    } cases[] = {
        {{"tessaro"}, "", false},
        {{"tessaro", "/home/u/a b.lts"}, "/home/u/a b.lts", false},
        {{"tessaro", "--unregister"}, "", true},
        {{"tessaro", "-Unregister"}, "", true},
        {{"tessaro", "--unregserver"}, "", true},
        {{"tessaro", "-x", "first.lts", "second.lts"}, "first.lts", false},
        {{"tessaro", "--verbose"}, "", false},
    };
    for (const auto& c : cases) {
        const auto info = CGameApp::ParseCommandLine(c.args);
        EXPECT_EQ(info.m_strFileName, c.file) << c.args.join(' ').toStdString();
        EXPECT_EQ(info.m_bUnregister, c.unregister) << c.args.join(' ').toStdString();
    }
}

TEST_F(GameAppTest, RegistrationWritesTheMimeTypeTheEntryAndTheIcons)
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    ASSERT_TRUE(data.startsWith(qEnvironmentVariable("TESSARO_TEST_HOME"))) << "tests write only to their own folder";

    CFileTypeRegistration::Register("/opt/tessaro/bin/tessaro");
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

    for (const QString& f : CFileTypeRegistration::WrittenFiles()) {
        EXPECT_TRUE(QFileInfo(f).isFile()) << f.toStdString();
        if (f.endsWith(".png")) {
            EXPECT_FALSE(QImage(f).isNull()) << f.toStdString();
        }
    }

    // A program that has moved fixes its entry at the next start.
    CFileTypeRegistration::Register("/usr/games/tessaro");
    EXPECT_TRUE(QString(ReadAll(CFileTypeRegistration::DesktopEntryPath())).contains("\nExec=/usr/games/tessaro %f\n"));
}

TEST_F(GameAppTest, ExecLineQuotesPathsThatNeedIt)
{
    struct {
        const char* path;
        const char* exec;
    } cases[] = {
        {"/usr/bin/tessaro", "/usr/bin/tessaro"},
        {"/home/a b/tessaro", R"("/home/a b/tessaro")"},
        {"/odd/$x/tessaro", R"("/odd/\\$x/tessaro")"},
        {"/odd/back\\slash", R"("/odd/back\\\\slash")"},
        {"/odd/100%/tessaro", "/odd/100%%/tessaro"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CFileTypeRegistration::DesktopExec(c.path), c.exec) << c.path;
}

TEST_F(GameAppTest, UnregisterRemovesTheSettingsAndTheFileTypeWithoutAWindow)
{
    Profile::WriteProfileInt("Players", "White", 0);
    Profile::WriteProfileInt("Appearance", "GLMode", 0);
    Profile::Flush();
    CFileTypeRegistration::Register(QCoreApplication::applicationFilePath());
    const QString store = Profile::StorePath();
    ASSERT_TRUE(QFile::exists(store));
    for (const QString& f : CFileTypeRegistration::WrittenFiles())
        ASSERT_TRUE(QFile::exists(f)) << f.toStdString();

    bool windowShown = false;
    OnNextModal([&](QWidget* w) {
        if (w) {
            windowShown = true;
            w->close();
            static_cast<QDialog*>(w)->done(0);
        }
    }, nullptr, 300);
    CGameApp app;
    EXPECT_FALSE(app.InitInstance({"tessaro", "--unregister"}));
    QTest::qWait(350);
    EXPECT_FALSE(windowShown);

    for (const QString& f : CFileTypeRegistration::WrittenFiles())
        EXPECT_FALSE(QFile::exists(f)) << f.toStdString();
    EXPECT_FALSE(QFile::exists(store));
    EXPECT_FALSE(QFileInfo(QFileInfo(store).absolutePath()).exists()) << "the empty company folder went too";
    EXPECT_EQ(Profile::GetProfileInt("Players", "White", -1), -1);
}

TEST_F(GameAppTest, FirstStartAsksThenRemembersTheModeAfterAnOrderlyExit)
{
    std::vector<QString> modals;
    prompt.answers = {IDYES};
    // The question: keep GDI and confirm. Then the main window: Esc, and Yes to the exit.
    OnNextModal([&](QWidget* w) {
        ASSERT_NE(qobject_cast<CGraphicModeDialog*>(w), nullptr);
        modals.push_back("question");
        auto* question = static_cast<CGraphicModeDialog*>(w);
        OnNextModal([&](QWidget* main) {
            ASSERT_NE(qobject_cast<CMainDialog*>(main), nullptr);
            modals.push_back("main");
            QTest::keyClick(main, Qt::Key_Escape);
        }, question);
        question->accept();
    });
    CGameApp app;
    EXPECT_FALSE(app.InitInstance({"tessaro"}));
    EXPECT_EQ(modals, (std::vector<QString>{"question", "main"}));
    EXPECT_EQ(prompt.asked.size(), 1u);
    EXPECT_EQ(Profile::GetProfileInt("Appearance", "GLMode", -1), 0);
    EXPECT_TRUE(QFile::exists(Profile::StorePath()));
    // The file type was registered on the way.
    EXPECT_TRUE(QFile::exists(CFileTypeRegistration::DesktopEntryPath()));

    // The next start goes straight to the main window.
    modals.clear();
    prompt.answers = {IDYES};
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
        OnNextModal([&](QWidget* other) { mainShown = other != nullptr; if (other) static_cast<QDialog*>(other)->done(0); },
                    question, 300);
        question->reject();
    });
    CGameApp app;
    EXPECT_FALSE(app.InitInstance({"tessaro"}));
    QTest::qWait(350);
    EXPECT_FALSE(mainShown);
    EXPECT_EQ(Profile::GetProfileInt("Appearance", "GLMode", -1), -1);
}

TEST_F(GameAppTest, TheFileOnTheCommandLineIsPlayed)
{
    Profile::WriteProfileInt("Appearance", "GLMode", 0);
    Profile::WriteProfileInt("Players", "White", 0); // two humans: the game waits for a click
    CBoard position;
    position.SetInitial(1);
    QTemporaryDir dir;
    const QString path = dir.filePath("x.lts");
    const auto bytes = LayoutFile::Encode(position, 1);
    ASSERT_TRUE(WriteAll(path, QByteArray(reinterpret_cast<const char*>(bytes.data()), int(bytes.size()))));

    QString top;
    short side = -5;
    prompt.answers = {IDYES};
    OnNextModal([&](QWidget* w) {
        auto* main = qobject_cast<CMainDialog*>(w);
        ASSERT_NE(main, nullptr);
        auto* poll = new QTimer;
        QObject::connect(poll, &QTimer::timeout, [=, &top, &side] {
            if (!main->IsGameRunning() || !main->AcceptsClick())
                return;
            poll->stop();
            poll->deleteLater();
            side = main->SideToMove();
            top = main->LogList()->item(0)->text();
            main->close();
        });
        poll->start(10);
    });
    CGameApp app;
    EXPECT_FALSE(app.InitInstance({"tessaro", path}));
    EXPECT_EQ(side, 1);
    EXPECT_EQ(top, "White is thinking...");
}

} // namespace
