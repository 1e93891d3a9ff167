// Two copies of the program play each other over 127.0.0.1: the test peer (the real main
// window, its humans scripted) and, once, the tessaro executable itself. Ports are picked by
// the system; every wait is bounded.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHostAddress>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include "model/Board.h"
#include "model/LayoutFile.h"
#include "support/BoardPictures.h"

#include "net/NetTestSupport.h"

namespace {

// Two minutes, the default bound for a wait in this file; a step that should finish sooner passes
// its own, smaller limit.
constexpr int kGameMs = 120000;

// One running copy with its own settings folders; its report lines as they come.
class CCopy {
public:
    // Only prepares the process. Start launches it, so WriteSettings can run in between. Both XDG
    // folders lie inside this copy's own temporary home, which keeps two copies, and the settings
    // of whoever runs the tests, apart.
    CCopy(const QString& program, const QStringList& args)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_CONFIG_HOME", home.filePath("config"));
        env.insert("XDG_DATA_HOME", home.filePath("data"));
        env.insert("QT_QPA_PLATFORM", "offscreen");
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // The signal arrives only while events are processed, which the tests do through
        // WaitUntil. A line that has come in part stays in the process's buffer until its end
        // arrives, so lines never holds half a report.
        QObject::connect(&process, &QProcess::readyReadStandardOutput, [this] {
            while (process.canReadLine())
                lines << QString::fromUtf8(process.readLine()).trimmed();
        });
        this->program = program;
        this->args = args;
    }
    ~CCopy()
    {
        // The process is ended here, in the destructor's body, because waiting for it can still
        // deliver output to the lambda above, which needs lines alive.
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(5000);
        }
    }
    void Start() { process.start(program, args); }
    // The settings file the tessaro executable reads at start.
    void WriteSettings(const QByteArray& ini)
    {
        // This path lies under the XDG_CONFIG_HOME set in the constructor. Call this before Start,
        // since the settings are read at start. A failed ASSERT leaves only this function, not the
        // calling test.
        QDir().mkpath(home.filePath("config/Kestrin Software"));
        QFile f(home.filePath("config/Kestrin Software/Tessaro.conf"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(ini);
    }
    // Compares whole lines, prefix included: "LOG Connected." matches, "Connected." does not.
    bool Has(const QString& line) const { return lines.contains(line); }
    bool Ended() const { return Has("END"); }
    QStringList Log() const
    {
        QStringList out;
        for (const QString& l : lines)
            if (l.startsWith("LOG "))
                out << l.mid(4);
        return out;
    }
    // The game's own lines: from its start on, without the set-up of the connection; or from
    // the line of a withdrawal on (a move withdrawn before it was sent is in one log only).
    QStringList GameLog(bool fromWithdrawal = false) const
    {
        // Both searches take the first match. Without a match the result is empty, which
        // ExpectTheSameGame rejects, so two logs that both lack the line do not pass as equal.
        const QStringList all = Log();
        int at = int(all.indexOf("The game has started."));
        if (fromWithdrawal)
            at = int(all.indexOf(QRegularExpression("^.* has withdrawn the move\\.$")));
        return at < 0 ? QStringList() : all.mid(at);
    }
    QString Board() const
    {
        for (const QString& l : lines)
            if (l.startsWith("BOARD "))
                return l.mid(6);
        return QString();
    }
    QStringList Prompts() const
    {
        QStringList out;
        for (const QString& l : lines)
            if (l.startsWith("PROMPT "))
                out << l.mid(7);
        return out;
    }

    // Declared before process and so destroyed after it: the folders are removed once the process
    // is gone.
    QTemporaryDir home;
    QProcess process;
    QStringList lines;
    QString program;
    QStringList args;
};

// What both said, for a failure's message.
std::string Dump(const CCopy& a, const CCopy& b)
{
    return ("\n--- " + a.lines.join("\n") + "\n--- " + b.lines.join("\n")).toStdString();
}

template<class F> bool WaitUntil(F done, int ms = kGameMs)
{
    QElapsedTimer clock;
    clock.start();
    // qWait runs the event loop, and that is what lets CCopy collect its lines; a plain sleep here
    // would never see a change. The condition is checked once more after the loop, so one that
    // comes true in the last pause still counts.
    while (!done() && clock.elapsed() < ms)
        QTest::qWait(10);
    return done();
}

struct TwoPrograms : ::testing::Test {
    // A copy of the test peer: role, port, Black and White kinds, and script options.
    CCopy& Peer(const char* role, int black, int white, QStringList extra = {})
    {
        // The kinds are 0 for a human, 1 for a computer and 2 for the network player, whose moves
        // come from the other copy. A server with Black 1 and White 2 thus pairs with a client
        // with Black 2 and White 1.
        QStringList args = {"--role",  role,
                            "--port",  QString::number(port),
                            "--black", QString::number(black),
                            "--white", QString::number(white)};
        args << extra;
        // Held by pointer, so the reference returned stays valid when a later Peer call makes the
        // vector grow. Clearing copies ends it.
        copies.push_back(std::make_unique<CCopy>(TESSARO_NET_PEER, args));
        copies.back()->Start();
        return *copies.back();
    }
    QString File(const QString& name) const { return dir.filePath(name); }
    QString Layout(const CBoard& board, short side) const
    {
        // The name is fixed, so a second call in the same test overwrites the first layout.
        const QString path = File("start.lts");
        const auto bytes = LayoutFile::Encode(board, side);
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size()));
        return path;
    }
    // Creates an empty file as a signal: the tests hand its path to --hold-at-turn or --retry-when
    // and create it when the peer may go on.
    static void Touch(const QString& path)
    {
        QFile f(path);
        f.open(QIODevice::WriteOnly);
    }
    // Both have played the same game to its end.
    static void ExpectTheSameGame(const CCopy& a, const CCopy& b, bool fromWithdrawal = false)
    {
        ASSERT_TRUE(a.Ended() && b.Ended());
        // Guards the comparison below, as two empty logs would be equal too. The size check on the
        // board does the same for a missing BOARD line.
        EXPECT_FALSE(a.GameLog(fromWithdrawal).isEmpty());
        EXPECT_EQ(a.GameLog(fromWithdrawal), b.GameLog(fromWithdrawal));
        EXPECT_EQ(a.Board(), b.Board());
        EXPECT_EQ(a.Board().size(), 64);
        // Looking at one copy is enough, because the game logs compared above run to the last line
        // of each.
        const QString last = a.Log().isEmpty() ? QString() : a.Log().last();
        EXPECT_TRUE(last.startsWith("The end of the game.") || last == "The game ended in a draw.")
            << last.toStdString();
        EXPECT_FALSE(a.Log().contains("The game has been interrupted."));
    }

    // Each test gets a new fixture and so a port of its own, but all copies started within one
    // test share it.
    const int port = FreePort();
    QTemporaryDir dir;
    // Declared after dir, so the copies are ended before the folder with their layout and signal
    // files is removed.
    std::vector<std::unique_ptr<CCopy>> copies;
};

} // namespace

TEST_F(TwoPrograms, ComputersPlayAWholeGame)
{
    CCopy& server = Peer("server", 1, 2);
    // The client starts only once the server listens; otherwise its first attempt could fail and
    // bring up the retry prompt, which this test expects not to see.
    ASSERT_TRUE(WaitUntil([&] { return server.Has("LOG Waiting for the connection..."); }, 20000));
    CCopy& client = Peer("client", 2, 1);
    ASSERT_TRUE(WaitUntil([&] { return server.Ended() && client.Ended(); }));
    ExpectTheSameGame(server, client);
    EXPECT_EQ(server.Log().mid(0, 2), QStringList({"Waiting for the connection...", "Connected."}));
    EXPECT_EQ(client.Log().mid(0, 1), QStringList({"Connected."}));
    EXPECT_TRUE(client.Prompts().isEmpty());
}

TEST_F(TwoPrograms, HumansPlayAWholeGame)
{
    CCopy& server = Peer("server", 0, 2);
    ASSERT_TRUE(WaitUntil([&] { return server.Has("LOG Waiting for the connection..."); }, 20000));
    CCopy& client = Peer("client", 2, 0);
    ASSERT_TRUE(WaitUntil([&] { return server.Ended() && client.Ended(); }));
    ExpectTheSameGame(server, client);
    // Counts the numbered lines, those that begin like "12. ", so that a game both copies cut
    // short in the same way does not pass.
    EXPECT_GE(server.GameLog().filter(QRegularExpression("^\\d+\\. ")).size(), 50) << "a whole game";
}

// From a layout on the server where Black has to pass at once; both network players on White,
// so the client swaps its players.
TEST_F(TwoPrograms, APassAndTheSwap)
{
    // X is Black. Each O stands on the left edge with an X to its right, so X finds no empty
    // square beyond an O to close a line from. O can play in the third column, so the game goes on
    // after the pass.
    const CBoard board =
        Picture({"OX......", "OX......", "OX......", "........", "........", "........", "........", "........"});
    CCopy& server = Peer("server", 1, 2, {"--layout", Layout(board, 0)});
    ASSERT_TRUE(WaitUntil([&] { return server.Has("LOG Waiting for the connection..."); }, 20000));
    CCopy& client = Peer("client", 1, 2);
    ASSERT_TRUE(WaitUntil([&] { return server.Ended() && client.Ended(); }));
    ExpectTheSameGame(server, client);
    EXPECT_EQ(client.Prompts(), QStringList({"The players has been switched according to the order on the server."}));
    EXPECT_TRUE(server.Prompts().isEmpty());
    EXPECT_EQ(server.GameLog().mid(0, 3),
              QStringList({"The game has started.", "Black is thinking...", "Black: no move available - pass."}));
}

// Undo Move on either side, right after the human's move (before the peer's answer) and at
// the human's next turn (after the computer's answer): both copies go back the same way.
TEST_F(TwoPrograms, WithdrawalsFromEitherSide)
{
    struct Case {
        const char* what;
        int serverBlack, clientWhite;
        QStringList serverScript, clientScript;
    };
    // The numbers follow the order of play: Black 1, White 1, Black 2, White 2, Black 3. Black's
    // second move is withdrawn during White's second turn, but White's second move during Black's
    // third, hence 2 against 2 and 3 against 2. In these two cases the other human waits for the
    // withdrawal, as an answer would race with it. In the last two a computer answers, and the
    // undo comes at the human's third turn.
    const Case cases[] = {
        {"server, before the answer", 0, 0, {"--undo-after-move", "2"}, {"--wait-withdrawn-at-turn", "2"}},
        {"client, before the answer", 0, 0, {"--wait-withdrawn-at-turn", "3"}, {"--undo-after-move", "2"}},
        {"server, after the answer", 0, 1, {"--undo-at-turn", "3"}, {}},
        {"client, after the answer", 1, 0, {}, {"--undo-at-turn", "3"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // Ends the previous pair first, since the next server listens on the same port.
        copies.clear();
        CCopy& server = Peer("server", k.serverBlack, 2, k.serverScript);
        ASSERT_TRUE(WaitUntil([&] { return server.Has("LOG Waiting for the connection..."); }, 20000));
        CCopy& client = Peer("client", 2, k.clientWhite, k.clientScript);
        ASSERT_TRUE(WaitUntil([&] { return server.Ended() && client.Ended(); }, 30000)) << Dump(server, client);
        ExpectTheSameGame(server, client, true);
        EXPECT_EQ(server.GameLog().filter("has withdrawn the move.").size(), 1) << Dump(server, client);
        EXPECT_EQ(client.GameLog().filter("has withdrawn the move.").size(), 1);
    }
}

TEST_F(TwoPrograms, ASecondClientIsRefused)
{
    const QString go = File("go");
    // The server's human stops at its second turn until the file go exists, which keeps the first
    // game open while the second client tries to join.
    CCopy& server = Peer("server", 0, 2, {"--hold-at-turn", "2", go});
    ASSERT_TRUE(WaitUntil([&] { return server.Has("LOG Waiting for the connection..."); }, 20000));
    CCopy& first = Peer("client", 2, 1);
    // HOLD shows that the first client is already playing, so the one started next is surely the
    // one too many.
    ASSERT_TRUE(WaitUntil([&] { return server.Has("HOLD"); }));
    CCopy& second = Peer("client", 2, 1);
    ASSERT_TRUE(WaitUntil([&] { return second.Ended(); }));
    // This is the whole log of the refused client: the connection itself succeeds, and the refusal
    // comes over it.
    EXPECT_EQ(second.Log(),
              QStringList({"Connected.", "Too many connections. Try to change the port number.",
                           "Connection creation or synchronization failed.", "The game has been interrupted."}));
    Touch(go);
    ASSERT_TRUE(WaitUntil([&] { return server.Ended() && first.Ended(); }));
    ExpectTheSameGame(server, first);
}

TEST_F(TwoPrograms, APortInUse)
{
    QTcpServer taken;
    // Taken before the server starts and held to the end of the test, so listening fails at once
    // and the log has no "Waiting for the connection..." line.
    ASSERT_TRUE(taken.listen(QHostAddress::AnyIPv4, quint16(port)));
    CCopy& server = Peer("server", 0, 2);
    ASSERT_TRUE(WaitUntil([&] { return server.Ended(); }, 20000));
    EXPECT_EQ(server.Log(),
              QStringList({"Connection creation or synchronization failed.", "The game has been interrupted."}));
}

TEST_F(TwoPrograms, TheClientStartsFirst)
{
    const QString up = File("up");
    CCopy& client = Peer("client", 2, 1, {"--retry-when", up});
    // The prompt proves that the first attempt failed. The file up is created only after the
    // server listens, so the retry finds it there.
    ASSERT_TRUE(WaitUntil([&] { return client.Has("PROMPT Failed to connect to the server. Retry?"); }, 20000));
    CCopy& server = Peer("server", 1, 2);
    ASSERT_TRUE(WaitUntil([&] { return server.Has("LOG Waiting for the connection..."); }, 20000));
    Touch(up);
    ASSERT_TRUE(WaitUntil([&] { return server.Ended() && client.Ended(); }));
    ExpectTheSameGame(server, client);
}

TEST_F(TwoPrograms, ThePeerIsKilled)
{
    // Mid-game: the server's human holds its third turn while the client goes.
    {
        // The file is not created by this test, so the hold cannot end that way and the server is
        // still in mid-game when the client is killed.
        CCopy& server = Peer("server", 0, 2, {"--hold-at-turn", "3", File("never")});
        ASSERT_TRUE(WaitUntil([&] { return server.Has("LOG Waiting for the connection..."); }, 20000));
        CCopy& client = Peer("client", 2, 1);
        ASSERT_TRUE(WaitUntil([&] { return server.Has("HOLD"); }));
        client.process.kill();
        ASSERT_TRUE(WaitUntil([&] { return server.Ended(); }, 20000));
        const QStringList log = server.Log();
        // Only the last two lines are compared, since those before them depend on the moves
        // played.
        EXPECT_EQ(log.mid(log.size() - 2), QStringList({"Connection broken.", "The game has been interrupted."}));
    }
    // After the end: nothing more.
    copies.clear();
    // The client lingers 5000 ms so that there is still a process to kill after the end; the
    // server's 1500 ms outlast the 500 ms in which a stray line could appear.
    CCopy& server = Peer("server", 1, 2, {"--linger-ms", "1500"});
    ASSERT_TRUE(WaitUntil([&] { return server.Has("LOG Waiting for the connection..."); }, 20000));
    CCopy& client = Peer("client", 2, 1, {"--linger-ms", "5000"});
    ASSERT_TRUE(WaitUntil([&] { return server.Ended() && client.Ended(); }));
    const int lines = int(server.lines.size());
    client.process.kill();
    QTest::qWait(500);
    EXPECT_EQ(server.lines.size(), lines) << "no line after the end";
    ExpectTheSameGame(server, client);
}

// The tessaro executable serves, from its settings file, and starts from a layout named on its
// command line; the test peer joins.
TEST_F(TwoPrograms, TheProgramItselfServes)
{
    // Built directly and not through Peer, which would start the program before its settings file
    // is written.
    copies.push_back(std::make_unique<CCopy>(TESSARO_BIN, QStringList({Layout(CBoard(), 0)})));
    CCopy& program = *copies.back();
    program.WriteSettings(QString("[Players]\nBlack=1\nWhite=2\nBlackLevel=1\nWhiteLevel=1\nInverse=0\n"
                                  "[Network]\nPort=%1\nAddress=loopback\n"
                                  "[Appearance]\nGLMode=0\nAccuracyGDI=1\nSpeedGDI=200\n")
                              .arg(port)
                              .toUtf8());
    program.Start();
    // The peer keeps trying until the program listens.
    const QString always = File("always");
    // Created before the client starts, so each failed attempt is retried without a signal from
    // the test.
    Touch(always);
    CCopy& client = Peer("client", 2, 1, {"--retry-when", always});
    // Only the client is waited for: the program stays open after a game, and the fixture ends it.
    ASSERT_TRUE(WaitUntil([&] { return client.Ended(); }));
    EXPECT_EQ(client.Log().mid(0, 2), QStringList({"Connected.", "The game has started."}));
    const QString last = client.Log().last();
    EXPECT_TRUE(last.startsWith("The end of the game.") || last == "The game ended in a draw.") << last.toStdString();
    EXPECT_EQ(program.process.state(), QProcess::Running) << "the program plays on, to the next game";
}
