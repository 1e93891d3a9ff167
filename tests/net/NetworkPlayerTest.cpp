// The network player inside a real game controller, against a peer that speaks raw bytes on
// 127.0.0.1.
#include <gtest/gtest.h>

#include <climits>
#include <random>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <QApplication>
#include <QTcpServer>
#include <QTimer>
#include <QTest>

#include "net/NetGameController.h"
#include "net/NetworkPlayer.h"
#include "platform/Socket.h"
#include "platform/Prompt.h"
#include "players/HumanPlayer.h"
#include "players/SetupResult.h"
#include "players/PlayersTestSupport.h"
#include "res/StringTable.h"

#include "net/NetTestSupport.h"

namespace {

using namespace wire;

class CNetTestController : public CNetGameController {
public:
    using CGameController::m_bInterrupt;
    using CGameController::m_networkSettings;
    using CGameController::m_nMoveCount;
    using CGameController::m_nSideToMove;
    using CGameController::m_nWhoBegins;
    using CGameController::m_playersSettings;
    using CGameController::m_pPlayers;
    using CGameController::m_undoPoint;

    CNetworkPlayer* Net() const { return m_pNetPlayer; }
};

// Runs f from the event loop, outside whatever handler asks for it.
void Later(std::function<void()> f)
{
    QTimer::singleShot(0, qApp, std::move(f));
}

// Message boxes answered by a function, which may act while the box is "open".
class CAnsweringPrompt : public CPrompt {
public:
    using Answer = std::function<QMessageBox::StandardButton(const QString&)>;
    explicit CAnsweringPrompt(Answer answer) : answer(std::move(answer)) {}
    QMessageBox::StandardButton MessageBox(QWidget*, const QString& text, QMessageBox::StandardButtons buttons,
                                           QMessageBox::Icon icon) override
    {
        asked << text;
        kinds.emplace_back(buttons, icon);
        return answer(text);
    }
    Answer answer;
    QStringList asked;
    std::vector<CScriptedPrompt::Kind> kinds;
};

struct NetGame : ::testing::Test {
    NetGame()
    {
        wnd.show();
        c.SetBoardWnd(&wnd);
        c.SetGameLog(&log);
        c.SetGameMenu(&menu);
        c.SetServices(CServices{.prompt = &prompt});
    }

    // Oldest line first.
    QStringList Lines() const
    {
        QStringList out = log.lines;
        std::reverse(out.begin(), out.end());
        return out;
    }
    bool Logged(const QString& line) const { return log.lines.contains(line); }

    // This copy serves; its network player sits in netSlot, the other colour is a human.
    void Serve(int netSlot, int port = 0)
    {
        c.m_playersSettings.SetValues(netSlot == 0 ? KIND_NETWORK : KIND_HUMAN,
                                      netSlot == 1 ? KIND_NETWORK : KIND_HUMAN, 0, 0, 0);
        c.m_networkSettings.SetValues("loopback", port ? port : FreePort(), ROLE_SERVER);
    }
    void Join(int netSlot, int port)
    {
        c.m_playersSettings.SetValues(netSlot == 0 ? KIND_NETWORK : KIND_HUMAN,
                                      netSlot == 1 ? KIND_NETWORK : KIND_HUMAN, 0, 0, 0);
        c.m_networkSettings.SetValues("loopback", port, ROLE_CLIENT);
    }
    int Port() const { return c.m_networkSettings.m_nPort; }

    // A game from the position on the board with side to move first.
    void PlayFrom(const CBoard& board, short side)
    {
        wnd.Board() = board;
        c.m_nWhoBegins = side;
        c.PlayGame(StartFromBoard);
    }

    // The peer joins once the server waits, and the synchronisation has arrived.
    void JoinWhenWaiting(CSteps& steps)
    {
        steps.When([this] { return Logged(kWaiting); }, [this] { peer.Connect(Port()); }).When([this] {
            return peer.Count() >= 1;
        });
    }
    // The peer asks whether we wait for its move, again after every no, and sends the move
    // after a yes; as the program does.
    void PeerMoves(CSteps& steps, QByteArray move)
    {
        PeerMoves(steps, [move] { return move; });
    }
    void PeerMoves(CSteps& steps, std::function<QByteArray()> move)
    {
        auto asking = std::make_shared<size_t>(0);
        steps.When([this] { return IsWaiting(); }).When([this, move, asking] {
            if (*asking == 0 || peer.Count() > *asking) {
                if (*asking != 0 && peer.Kind(*asking) == Ready) {
                    peer.Send(move());
                    return true;
                }
                *asking = peer.Count();
                peer.Send(Header(ReadyQuery));
            }
            return false;
        });
    }
    // The peer, waiting for our side, says yes to our question and takes our report.
    void TakeReport(CSteps& steps, std::int32_t kind = Move)
    {
        steps
            .When([this] { return peer.Count() > 0 && peer.Messages().back().kind == ReadyQuery; },
                  [this] { peer.Send(Header(Ready)); })
            .When([this, kind] { return peer.Messages().back().kind == kind; });
    }
    // The peer asks once, expects the answer, then acts.
    void Ask(CSteps& steps, std::int32_t answer, std::function<void()> then)
    {
        steps
            .Then([this] {
                asked = peer.Count();
                peer.Send(Header(ReadyQuery));
            })
            .When([this] { return peer.Count() > asked; },
                  [this, answer, then] {
                      EXPECT_EQ(peer.Kind(asked), answer);
                      then();
                  });
    }
    // For a broken game that Stop Playing alone cannot end.
    std::function<void()> Unstick()
    {
        return [this] {
            if (c.Net())
                c.Net()->Abort();
        };
    }
    // The network player waits for the peer's turn: its answer to a question would be yes.
    bool IsWaiting() const { return c.IsGameRunning() && c.CurrentPlayer() == c.Net(); }
    void Click(const char* square)
    {
        ASSERT_TRUE(c.AcceptsClick());
        c.SquareClicked(Sq(square));
    }

    CTestBoardWnd wnd;
    CFakeLog log;
    CFakeMenu menu;
    CScriptedPrompt prompt;
    CNetTestController c;
    CRawPeer peer;
    size_t asked = 0;
};

} // namespace

TEST_F(NetGame, ServerHandsOverItsPositionThenTurnsGoBothWays)
{
    Serve(1);
    CSteps steps(c, Unstick());
    JoinWhenWaiting(steps);
    steps
        .Then([this] {
            const auto sync = peer.Messages().at(0);
            EXPECT_EQ(peer.received.size(), 267);
            EXPECT_EQ(sync.kind, Sync);
            EXPECT_EQ(sync.x, 1) << "the server's network player plays White";
            EXPECT_EQ(sync.side, 0);
            EXPECT_EQ(sync.moveCount, 0);
            EXPECT_EQ(sync.Cell(Sq("D4")), CELL_WHITE);
            EXPECT_EQ(sync.Cell(Sq("E4")), CELL_BLACK);
            EXPECT_EQ(sync.Cell(Sq("A1")), CELL_EMPTY);
        })
        .When([this] { return c.AcceptsClick(); }, [this] { Click("D3"); })
        // Our report: first the question, again after a no, then the move.
        .When([this] { return peer.Count() == 2; },
              [this] {
                  EXPECT_EQ(peer.Kind(1), ReadyQuery);
                  peer.Send(Header(NotReady));
              })
        .When([this] { return peer.Count() == 3; },
              [this] {
                  EXPECT_EQ(peer.Kind(2), ReadyQuery);
                  peer.Send(Header(Ready));
              })
        .When([this] { return peer.Count() == 4; },
              [this] {
                  EXPECT_EQ(peer.received.right(7).toHex(' '), Header(Move, 4, 3, 0).toHex(' '))
                      << "D3, and our human did not pass";
                  EXPECT_TRUE(menu.Enabled(ID_UNDO_MOVE));
              });
    PeerMoves(steps, Header(Move, 3, 3, 1)); // C3 by the peer's computer
    steps.When([this] { return c.AcceptsClick(); },
               [this] {
                   EXPECT_EQ(wnd.Board().GetCell(Sq("C3")), CELL_WHITE) << "played with its flips";
                   EXPECT_EQ(wnd.Board().GetCell(Sq("D4")), CELL_WHITE);
                   EXPECT_EQ(wnd.Board().GetCell(Sq("B3")), CELL_AVAILABLE) << "our human's moves are marked";
                   EXPECT_TRUE(menu.Enabled(ID_UNDO_MOVE)) << "a computer's reply leaves Undo Move";
                   Click("A1");
                   EXPECT_EQ(wnd.Board().GetCell(Sq("A1")), CELL_EMPTY) << "A1 is no move";
                   Click("B3");
               });
    TakeReport(steps);
    CCoordinates reply;
    PeerMoves(steps, [&] {
        // The peer's human: its first move in board order.
        for (int x = 1; x <= 8 && reply.x == 0; ++x)
            for (int y = 1; y <= 8 && reply.x == 0; ++y)
                if (wnd.Board().IsLegalMove(CCoordinates(x, y), CELL_WHITE))
                    reply = CCoordinates(x, y);
        return Header(Move, reply.x, reply.y, 0);
    });
    steps.When([this] { return c.AcceptsClick(); },
               [this] {
                   EXPECT_FALSE(menu.Enabled(ID_UNDO_MOVE)) << "the peer's human moved since";
                   c.StopPlaying();
               });
    c.PlayGame(StartNew);

    EXPECT_TRUE(steps.Done()) << steps.Left();
    EXPECT_EQ(Lines(),
              QStringList({kWaiting, kConnected, kStarted, "Black is thinking...", "1. Black at D3.",
                           "White is thinking...", "2. White at C3.", "Black is thinking...", "3. Black at B3.",
                           "White is thinking...", QString::fromStdString("4. White at " + Name(reply) + "."),
                           "Black is thinking...", kInterrupted}));
    std::vector<std::int32_t> kinds;
    for (const auto& m : peer.Messages())
        kinds.push_back(m.kind);
    EXPECT_EQ(kinds, (std::vector<std::int32_t>{Sync, ReadyQuery, ReadyQuery, Move, Ready, ReadyQuery, Move, Ready}));
    EXPECT_TRUE(menu.Idle());
    EXPECT_EQ(c.Net(), nullptr);
}

TEST_F(NetGame, FirstTurnSendsNothingAndQuestionsAreAnsweredByState)
{
    Serve(0); // our network player moves first
    CSteps steps(c, Unstick());
    JoinWhenWaiting(steps);
    // While we wait for the peer's first move the answer is yes; two questions in one write
    // are both answered.
    steps.When([this] { return IsWaiting(); }, [this] { peer.Send(Header(ReadyQuery, 1, 1, 1) + Header(ReadyQuery)); })
        .When([this] { return peer.Count() == 3; },
              [this] {
                  EXPECT_EQ(peer.Kind(1), Ready);
                  EXPECT_EQ(peer.Kind(2), Ready);
                  // A question and the move it cleared the way for, in one write.
                  peer.Send(Header(ReadyQuery) + Header(Move, 6, 5, 0)); // F5
              })
        .When([this] { return c.AcceptsClick(); },
              [this] {
                  EXPECT_EQ(peer.Kind(3), Ready);
                  EXPECT_EQ(wnd.Board().GetCell(Sq("F5")), CELL_BLACK);
                  // Our human thinks: not waiting for the peer.
                  peer.Send(Header(ReadyQuery));
              })
        .When([this] { return peer.Count() == 5; },
              [this] {
                  EXPECT_EQ(peer.Kind(4), NotReady);
                  c.StopPlaying();
              });
    c.PlayGame(StartNew);
    EXPECT_TRUE(steps.Done()) << steps.Left();
    EXPECT_EQ(Lines().mid(2, 4),
              QStringList({kStarted, "Black is thinking...", "1. Black at F5.", "White is thinking..."}));
}

TEST_F(NetGame, ClientTakesOverTheServersGame)
{
    const int port = peer.Listen();
    Join(1, port);
    // White to move in a game the server started from an edited position (8 discs: count 4).
    const CBoard served =
        Picture({"........", "........", "..XXX...", "...XO...", "...XX...", "....X...", "........", "........"});
    CSteps steps(c, Unstick());
    steps
        .When([this] { return peer.IsConnected() && Logged(kConnected); },
              [&] { peer.Send(WithPosition(Sync, 1, 4, served, 0)); })
        // The side to move is the network player's slot before the synchronisation has been
        // read, so waiting for our player's turn alone can come too early: wait for the position.
        .When([&] { return IsWaiting() && wnd.Board() == served && c.m_nMoveCount == 4; },
              [&] {
                  EXPECT_EQ(c.m_nSideToMove, 1);
                  EXPECT_EQ(wnd.History().FirstMove(), 4);
                  EXPECT_FALSE(wnd.History().IsBookUsable()) << "not the position the book knows";
                  EXPECT_EQ(peer.Count(), 0u) << "the first report is the server's";
              });
    PeerMoves(steps, Header(Move, 3, 4, 1)); // C4
    steps.When([this] { return c.AcceptsClick(); }, [this] { c.StopPlaying(); });
    c.PlayGame(StartNew);

    EXPECT_TRUE(steps.Done()) << steps.Left();
    EXPECT_EQ(Lines(), QStringList({kConnected, kStarted, "White is thinking...", "5. White at C4.",
                                    "Black is thinking...", kInterrupted}));
    EXPECT_TRUE(prompt.asked.empty()) << "no swap";
}

TEST_F(NetGame, ClientSwapsWhenBothNetworkPlayersSitInOneSlot)
{
    const int port = peer.Listen();
    Join(0, port); // our network player on Black, as the server's
    CSteps steps(c, Unstick());
    steps
        .When([this] { return peer.IsConnected() && Logged(kConnected); },
              [&] { peer.Send(WithPosition(Sync, 0, 0, CBoard(), 0)); })
        .When([this] { return c.AcceptsClick(); },
              [&] {
                  // The server's human plays White there, so our human now plays Black.
                  ASSERT_NE(c.Net(), nullptr);
                  EXPECT_EQ(c.m_pPlayers[1].get(), c.Net());
                  EXPECT_EQ(c.Net()->colour, CELL_WHITE);
                  EXPECT_EQ(c.m_pPlayers[0]->colour, CELL_BLACK);
                  EXPECT_EQ(c.m_nSideToMove, 0);
                  Click("D3");
              })
        .When([this] { return peer.Count() == 1; }, [&] { peer.Send(Header(Ready)); })
        .When([this] { return peer.Count() == 2; },
              [&] {
                  EXPECT_EQ(peer.Kind(1), Move);
                  c.StopPlaying();
              });
    c.PlayGame(StartNew);

    EXPECT_TRUE(steps.Done()) << steps.Left();
    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_EQ(prompt.asked[0].text, "The players has been switched according to the order on the server.");
    EXPECT_EQ(prompt.asked[0].buttons, QMessageBox::Ok);
    EXPECT_EQ(prompt.asked[0].icon, QMessageBox::Information);
    EXPECT_EQ(Lines().mid(0, 4), QStringList({kConnected, kStarted, "Black is thinking...", "1. Black at D3."}));
}

// What the client's set-up makes of the server's first words.
TEST_F(NetGame, ClientSetupFailures)
{
    const CBoard initial;
    CBoard turning;
    turning.SetCell(Sq("A1"), CELL_WHITE_TURNING);
    QByteArray cutSync = WithPosition(Sync, 0, 0, initial).left(100);
    struct Case {
        const char* what;
        QByteArray bytes;
        bool close;
        QStringList lines;
    };
    const Case cases[] = {
        {"a refusal", Header(Refused), true, {kConnected, kTooMany, kFailed, kInterrupted}},
        {"a pass first", Header(Pass), false, {kConnected, kTransmission, kFailed, kInterrupted}},
        {"a readiness question first", Header(ReadyQuery), false, {kConnected, kTransmission, kFailed, kInterrupted}},
        {"a kind outside the table", Header(12), false, {kConnected, kTransmission, kFailed, kInterrupted}},
        {"side to move 2",
         WithPosition(Sync, 2, 0, initial),
         false,
         {kConnected, kTransmission, kFailed, kInterrupted}},
        {"move count 61",
         WithPosition(Sync, 0, 61, initial),
         false,
         {kConnected, kTransmission, kFailed, kInterrupted}},
        {"a turning disc",
         WithPosition(Sync, 0, 0, turning),
         false,
         {kConnected, kTransmission, kFailed, kInterrupted}},
        {"silence, then the close", QByteArray(), true, {kConnected, kBroken, kFailed, kInterrupted}},
        {"a synchronisation cut short by the close", cutSync, true, {kConnected, kBroken, kFailed, kInterrupted}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        log.lines.clear();
        CRawPeer server;
        Join(1, server.Listen());
        wnd.Board().SetInitial(-1);
        wnd.Board().SetCell(Sq("H8"), CELL_BLACK);
        const CBoard before = wnd.Board();
        CSteps steps(c, Unstick());
        steps.When([&] { return server.IsConnected() && Logged(kConnected); },
                   [&] {
                       server.Send(k.bytes);
                       if (k.close)
                           server.Close();
                   });
        PlayFrom(before, 0);
        EXPECT_TRUE(steps.Done());
        EXPECT_EQ(Lines(), k.lines);
        EXPECT_TRUE(wnd.Board() == before) << "nothing of it reaches the board";
        EXPECT_EQ(c.Net(), nullptr);
        EXPECT_TRUE(menu.Idle());
    }
    EXPECT_TRUE(prompt.asked.empty());
}

TEST_F(NetGame, SetupFailsOnPortsAndTakenPorts)
{
    QTcpServer taken;
    ASSERT_TRUE(taken.listen(QHostAddress::AnyIPv4, 0));
    struct Case {
        const char* what;
        int role, port;
        QStringList lines;
    };
    const Case cases[] = {
        {"server, port in use", ROLE_SERVER, taken.serverPort(), {kFailed, kInterrupted}},
        {"server, port 0", ROLE_SERVER, 0, {kFailed, kInterrupted}},
        {"server, port 65536", ROLE_SERVER, 65536, {kFailed, kInterrupted}},
        {"server, port -1", ROLE_SERVER, -1, {kFailed, kInterrupted}},
        {"client, port 0", ROLE_CLIENT, 0, {kSocket, kFailed, kInterrupted}},
        {"client, port 70000", ROLE_CLIENT, 70000, {kSocket, kFailed, kInterrupted}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        log.lines.clear();
        c.m_playersSettings.SetValues(KIND_HUMAN, KIND_NETWORK, 0, 0, 0);
        c.m_networkSettings.SetValues("loopback", k.port, k.role);
        c.PlayGame(StartNew);
        EXPECT_EQ(Lines(), k.lines);
        EXPECT_TRUE(menu.Idle());
    }
    EXPECT_TRUE(prompt.asked.empty()) << "no retry question for a port that cannot be";
}

TEST_F(NetGame, ClientRetriesWhileNoServerListens)
{
    const int port = FreePort();
    Join(1, port);
    CRawPeer server;
    int asked = 0;
    CAnsweringPrompt retry([&](const QString&) {
        // The server comes up while the second question is open.
        if (++asked == 2)
            server.Listen(port);
        return QMessageBox::Yes;
    });
    c.SetServices(CServices{.prompt = &retry});
    CSteps steps(c, Unstick());
    steps.When([&] { return server.IsConnected(); }, [&] { server.Send(WithPosition(Sync, 0, 0, CBoard(), 0)); })
        .When([&] { return c.AcceptsClick(); }, [&] { c.StopPlaying(); });
    c.PlayGame(StartNew);
    EXPECT_TRUE(steps.Done());
    EXPECT_EQ(retry.asked, QStringList({kRetry, kRetry}));
    EXPECT_EQ(retry.kinds,
              (std::vector<CScriptedPrompt::Kind>(2, {QMessageBox::Yes | QMessageBox::No, QMessageBox::NoIcon})))
        << "Yes and No, no icon";
    EXPECT_EQ(Lines(), QStringList({kConnected, kStarted, "Black is thinking...", kInterrupted}));

    // No gives up: the start is interrupted without the line of a failed set-up.
    log.lines.clear();
    Join(1, FreePort());
    CAnsweringPrompt no([](const QString&) { return QMessageBox::No; });
    c.SetServices(CServices{.prompt = &no});
    c.PlayGame(StartNew);
    EXPECT_EQ(no.asked, QStringList({kRetry}));
    EXPECT_EQ(Lines(), QStringList({kInterrupted}));
}

// Stop Playing ends every wait of the network player.
TEST_F(NetGame, StopPlayingEndsEveryWait)
{
    // The server waits for its client.
    Serve(1);
    {
        CSteps steps(c, Unstick());
        steps.When([this] { return Logged(kWaiting); }, [this] { c.StopPlaying(); });
        c.PlayGame(StartNew);
        EXPECT_TRUE(steps.Done());
        EXPECT_EQ(Lines(), QStringList({kWaiting, kInterrupted})) << "no line of a failed set-up";
    }

    // The client waits for the server's first message.
    log.lines.clear();
    {
        CRawPeer server;
        Join(1, server.Listen());
        CSteps steps(c, Unstick());
        steps.When([&] { return server.IsConnected() && Logged(kConnected); }, [this] { c.StopPlaying(); });
        c.PlayGame(StartNew);
        EXPECT_TRUE(steps.Done());
        EXPECT_EQ(Lines(), QStringList({kConnected, kInterrupted}));
    }

    // The peer answers "not ready" for ever; we keep asking until stopped.
    log.lines.clear();
    {
        Serve(1);
        CSteps steps(c, Unstick());
        JoinWhenWaiting(steps);
        steps
            .Then([this] {
                QObject::connect(peer.socket.get(), &QIODevice::readyRead, [this] {
                    const auto m = peer.Messages();
                    if (!m.empty() && m.back().kind == ReadyQuery)
                        peer.Send(Header(NotReady));
                });
            })
            .When([this] { return c.AcceptsClick(); }, [this] { Click("D3"); });
        steps.When([this] { return peer.Count() > 6; }, [this] { c.StopPlaying(); });
        c.PlayGame(StartNew);
        EXPECT_TRUE(steps.Done());
        EXPECT_EQ(Lines().mid(2), QStringList({kStarted, "Black is thinking...", "1. Black at D3.",
                                               "White is thinking...", kInterrupted}));
        for (size_t i = 1; i < peer.Count(); ++i)
            ASSERT_EQ(peer.Kind(i), ReadyQuery) << "only questions, no report";
    }
}

TEST_F(NetGame, StopPlayingEndsAConnectInProgress)
{
    const CFullServer full;
    ASSERT_TRUE(full.IsListening());

    Join(1, full.Port());
    QElapsedTimer clock;
    CSteps steps(c, Unstick());
    steps.When([&] { return c.IsGameRunning(); }, [&] { clock.start(); })
        .When([&] { return clock.elapsed() > 300; }, [&] { c.StopPlaying(); });
    c.PlayGame(StartNew);
    EXPECT_TRUE(steps.Done());
    EXPECT_LT(clock.elapsed(), 5000) << "the connect ended with the stop";
    EXPECT_EQ(Lines(), QStringList({kInterrupted}));
    EXPECT_TRUE(prompt.asked.empty()) << "a stopped connect asks nothing";
}

// Bytes a peer that follows the protocol never sends, at the peer's turn: each breaks the
// connection with line 122, ends the game as interrupted, and leaves the board alone.
TEST_F(NetGame, HostileBytesAtThePeersTurn)
{
    CBoard turning;
    turning.SetCell(Sq("A1"), CELL_BLACK_TURNING);
    CBoard border;
    border.SetCell(Sq("A1"), CELL_BORDER);
    struct Case {
        const char* what;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"a move at (0,0)", Header(Move, 0, 0)},
        {"a move at (9,1)", Header(Move, 9, 1)},
        {"a move at (-1,3)", Header(Move, -1, 3)},
        {"a move at (3,0)", Header(Move, 3, 0)},
        {"a move at (3,9)", Header(Move, 3, 9)},
        {"a move on a disc", Header(Move, 4, 4)},
        {"a move that turns nothing", Header(Move, 1, 1)},
        {"a move legal for our colour only", Header(Move, 6, 6)}, // F6
        {"a final move at (9,9)", Header(wire::GameOver, 9, 9)},
        {"a final move that turns nothing", Header(wire::GameOver, 8, 8)},
        {"a synchronisation", WithPosition(Sync, 0, 0, CBoard())},
        {"a refusal", Header(Refused)},
        {"kind 10", Header(10)},
        {"kind -1", Header(-1)},
        {"a withdrawal to side 2", WithPosition(Withdraw, 2, 0, CBoard())},
        {"a withdrawal to move 61", WithPosition(Withdraw, 0, 61, CBoard())},
        {"a withdrawal to a turning disc", WithPosition(Withdraw, 0, 0, turning)},
        {"a withdrawal to a border cell", WithPosition(Withdraw, 0, 0, border)},
    };
    // One port for all: we close first each time, and the next game listens there again.
    Serve(1);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        log.lines.clear();
        CRawPeer other;
        CBoard afterD3;
        CSteps steps(c, Unstick());
        steps.When([this] { return Logged(kWaiting); }, [&] { other.Connect(Port()); })
            .When([&] { return c.AcceptsClick(); }, [this] { Click("D3"); })
            .When([&] { return other.Count() == 2; }, [&] { other.Send(Header(Ready)); })
            .When([&] { return other.Count() == 3 && IsWaiting(); },
                  [&] {
                      afterD3 = wnd.Board();
                      other.Send(Header(ReadyQuery));
                  })
            .When([&] { return other.Count() == 4; },
                  [&] {
                      EXPECT_EQ(other.Kind(3), Ready);
                      other.Send(k.bytes);
                  });
        c.PlayGame(StartNew);
        EXPECT_TRUE(steps.Done()) << steps.Left();
        EXPECT_EQ(Lines().mid(5), QStringList({"White is thinking...", kTransmission, kInterrupted}));
        EXPECT_TRUE(wnd.Board() == afterD3);
        EXPECT_TRUE(menu.Idle());
    }
}

// A flood of garbage: one line 122, the game ends, and the program reads no more of it.
TEST_F(NetGame, GarbageFlood)
{
    Serve(1);
    std::mt19937 rng(7);
    QByteArray junk(1 << 20, '\0');
    for (char& b : junk)
        b = char(rng());
    CSteps steps(c, Unstick());
    JoinWhenWaiting(steps);
    steps.When([this] { return c.AcceptsClick(); },
               [&] {
                   // Sent while our human thinks, not at the peer's turn.
                   for (int i = 0; i < 8; ++i)
                       peer.Send(junk);
               });
    c.PlayGame(StartNew);
    EXPECT_TRUE(steps.Done()) << steps.Left();
    EXPECT_EQ(Lines(),
              QStringList({kWaiting, kConnected, kStarted, "Black is thinking...", kTransmission, kInterrupted}));
    // Our side has closed the connection: the peer sees it.
    QElapsedTimer clock;
    clock.start();
    while (!peer.closedByOther && clock.elapsed() < 5000)
        QTest::qWait(10);
    EXPECT_TRUE(peer.closedByOther);
}

// The peer's end of the game: its final move, its pass with the end, or no one can move. We
// reach the same end by ourselves, send nothing back, and the close that follows logs nothing.
TEST_F(NetGame, ThePeerEndsTheGame)
{
    struct Case {
        const char* what;
        CBoard board;
        short side; // who moves first
        bool humanPasses;
        QByteArray notice;
        QStringList lines; // after "The game has started."
        std::vector<std::int32_t> sent;
    };
    const Case cases[] = {
        {"a final move that leaves Black no disc",
         Picture({"O.......", "........", "........", "..OX....", "........", "........", "........", ".......O"}),
         1,
         false,
         Header(wire::GameOver, 5, 4),
         {"White is thinking...", "1. White at E4.", "The end of the game. White won ( Black: 0, White: 5)."},
         {Sync}},
        // Both colours keep discs: the 60th move is the end.
        {"a final move that is the 60th",
         Picture({"XXXXXXXX", "XXXXXXXX", "XXXXXXXX", "XXXXXXXX", "XXXXXXXX", "XXXXXXXX", "XXXXXXXX", "OXXXXXX."}),
         1,
         false,
         Header(wire::GameOver, 8, 8),
         {"White is thinking...", "60. White at H8.", "The end of the game. Black won ( Black: 56, White: 8)."},
         {Sync}},
        // White has no disc, so it passes and the game is over there: (0,0) says so.
        {"a pass that ends the game",
         Picture({"XX......", "XX......", "X.......", "........", "........", "........", "........", "........"}),
         1,
         false,
         Header(wire::GameOver, 0, 0),
         {"White is thinking...", "White: no move available - pass.",
          "The end of the game. Black won ( Black: 5, White: 0)."},
         {Sync}},
        {"no one can move",
         Picture({"X......O", "........", "........", "........", "........", "........", "........", "O......X"}),
         0,
         true,
         Header(wire::NoOneCanMove),
         {"Black is thinking...", "Black: no move available - pass.", "White is thinking...",
          "White: no move available - pass.", "No one can move.", "The game ended in a draw."},
         {Sync, ReadyQuery, Pass}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        log.lines.clear();
        prompt.asked.clear();
        CRawPeer other;
        Serve(1);
        CSteps steps(c, Unstick());
        steps.When([this] { return Logged(kWaiting); }, [&] { other.Connect(Port()); });
        if (k.humanPasses)
            steps.When([&] { return other.Count() == 2; }, [&] { other.Send(Header(Ready)); }).When([&] {
                return other.Count() == 3;
            });
        steps.When([&] { return IsWaiting() && other.Count() >= 1; },
                   [&] {
                       other.Send(k.notice);
                       other.Close();
                   });
        PlayFrom(k.board, k.side);
        EXPECT_TRUE(steps.Done()) << steps.Left();
        EXPECT_EQ(Lines().mid(3), k.lines);
        std::vector<std::int32_t> kinds;
        for (const auto& m : other.Messages())
            kinds.push_back(m.kind);
        EXPECT_EQ(kinds, k.sent) << "no echo of the notice";
        EXPECT_TRUE(menu.Idle());
        QTest::qWait(50);
        EXPECT_EQ(Lines().mid(3), k.lines) << "nothing after the end";
    }
}

TEST_F(NetGame, ThePeerClosesOrIsCutShortMidGame)
{
    const QByteArray cutWithdrawal = WithPosition(Withdraw, 0, 0, CBoard()).left(60);
    for (const QByteArray& last : {QByteArray(), cutWithdrawal, Header(Move, 3, 3).left(5)}) {
        log.lines.clear();
        CRawPeer other;
        Serve(1);
        CSteps steps(c, Unstick());
        steps.When([this] { return Logged(kWaiting); }, [&] { other.Connect(Port()); })
            .When([&] { return c.AcceptsClick(); }, [this] { Click("D3"); })
            .When([&] { return other.Count() == 2; }, [&] { other.Send(Header(Ready)); })
            .When([&] { return other.Count() == 3 && IsWaiting(); },
                  [&] {
                      other.Send(last);
                      other.Close();
                  });
        c.PlayGame(StartNew);
        EXPECT_TRUE(steps.Done()) << steps.Left();
        EXPECT_EQ(Lines().mid(5), QStringList({"White is thinking...", kBroken, kInterrupted})) << last.size();
        // The peer goes while our human thinks.
        log.lines.clear();
        CRawPeer gone;
        CSteps early(c, Unstick());
        early.When([this] { return Logged(kWaiting); }, [&] { gone.Connect(Port()); })
            .When([&] { return c.AcceptsClick(); }, [&] { gone.Close(); });
        c.PlayGame(StartNew);
        EXPECT_TRUE(early.Done());
        EXPECT_EQ(Lines().mid(2), QStringList({kStarted, "Black is thinking...", kBroken, kInterrupted}));
    }
}

TEST_F(NetGame, LateAnswersAreIgnoredWhileWaitingForTheTurn)
{
    Serve(1);
    CSteps steps(c, Unstick());
    JoinWhenWaiting(steps);
    steps.When([this] { return c.AcceptsClick(); }, [this] { Click("D3"); });
    TakeReport(steps);
    steps
        .When([this] { return IsWaiting(); },
              [this] {
                  // Answers to no question of ours, then the peer's real turn.
                  peer.Send(Header(Ready, 3, 3) + Header(NotReady, 3, 3));
              })
        .When([] { return true; }, [] { QTest::qWait(30); });
    PeerMoves(steps, Header(Move, 5, 3, 1)); // E3
    steps.When([this] { return c.AcceptsClick(); }, [this] { c.StopPlaying(); });
    c.PlayGame(StartNew);
    EXPECT_TRUE(steps.Done()) << steps.Left();
    EXPECT_EQ(Lines().mid(5),
              QStringList({"White is thinking...", "2. White at E3.", "Black is thinking...", kInterrupted}));
}

// The peer withdraws while we wait for it, and later after our human's refused click: each
// time the position, move count and side are the peer's, and our Undo Move cannot take back a
// move of the peer.
TEST_F(NetGame, ThePeerWithdraws)
{
    Serve(1);
    CBoard afterD3;
    CSteps steps(c, Unstick());
    JoinWhenWaiting(steps);
    steps.When([this] { return c.AcceptsClick(); }, [this] { Click("D3"); });
    TakeReport(steps);
    steps.When([this] { return IsWaiting(); },
               [&] {
                   afterD3 = wnd.Board();
                   EXPECT_TRUE(menu.Enabled(ID_UNDO_MOVE));
               });
    // The peer's Undo Move of a move of its own that we never saw: back to the start.
    Ask(steps, Ready, [this] { peer.Send(WithPosition(Withdraw, 0, 0, CBoard())); });
    steps.When([this] { return c.AcceptsClick(); },
               [&] {
                   EXPECT_TRUE(wnd.Board().GetCell(Sq("D3")) == CELL_AVAILABLE) << "the start, marked for Black";
                   EXPECT_EQ(c.m_nMoveCount, 0);
                   EXPECT_EQ(c.m_nSideToMove, 0);
                   EXPECT_FALSE(menu.Enabled(ID_UNDO_MOVE));
                   Click("D3");
               });
    TakeReport(steps);
    PeerMoves(steps, Header(Move, 3, 3, 1)); // C3, by the peer's computer
    steps.When([this] { return c.AcceptsClick(); },
               [&] {
                   EXPECT_TRUE(menu.Enabled(ID_UNDO_MOVE)) << "our D3 and the computer's C3 may be taken back";
                   Click("A1"); // refused
               });
    // The peer's human withdraws C3: White is to move again, after our D3.
    Ask(steps, NotReady, [&] { peer.Send(WithPosition(Withdraw, 1, 1, afterD3)); });
    PeerMoves(steps, Header(Move, 5, 3, 1)); // E3, by the peer's computer
    steps.When([this] { return c.AcceptsClick(); },
               [&] {
                   EXPECT_FALSE(menu.Enabled(ID_UNDO_MOVE)) << "the peer's E3 is not ours to take back";
                   c.StopPlaying();
               });
    c.PlayGame(StartNew);
    EXPECT_TRUE(steps.Done()) << steps.Left();
    EXPECT_EQ(Lines().mid(2), QStringList({kStarted, "Black is thinking...", "1. Black at D3.", "White is thinking...",
                                           "Black has withdrawn the move.", "Black is thinking...", "1. Black at D3.",
                                           "White is thinking...", "2. White at C3.", "Black is thinking...",
                                           "White has withdrawn the move.", "White is thinking...", "2. White at E3.",
                                           "Black is thinking...", kInterrupted}));
}

// Our Undo Move, while our network player waits for the peer's turn and while our human is to
// move: the peer gets the position before our human's move, always after the answer to the
// question before it.
TEST_F(NetGame, WeWithdraw)
{
    Serve(1);
    CSteps steps(c, Unstick());
    JoinWhenWaiting(steps);
    steps.When([this] { return c.AcceptsClick(); }, [this] { Click("D3"); });
    TakeReport(steps);
    // While we wait for the peer's move: the wait ends, and the first answer to our question,
    // whichever it is, lets the withdrawal go.
    steps.When([this] { return IsWaiting(); }, [this] { Later([this] { c.UndoMove(); }); })
        .When([this] { return peer.Count() >= 4; },
              [this] {
                  EXPECT_EQ(peer.Count(), 4u) << "the withdrawal waits for the answer";
                  EXPECT_EQ(peer.Kind(3), ReadyQuery);
                  peer.Send(Header(NotReady)); // the peer's side is to move after our D3
              })
        .When([this] { return c.AcceptsClick() && peer.Count() >= 5; },
              [this] {
                  const auto m = peer.Messages();
                  ASSERT_EQ(m.size(), 5u);
                  EXPECT_EQ(m[4].kind, Withdraw);
                  EXPECT_EQ(m[4].side, 0);
                  EXPECT_EQ(m[4].moveCount, 0);
                  EXPECT_EQ(m[4].Cell(Sq("D3")), CELL_AVAILABLE) << "the position as it was, marks and all";
                  EXPECT_EQ(m[4].Cell(Sq("D4")), CELL_WHITE);
                  Click("D3");
              });
    TakeReport(steps);
    PeerMoves(steps, Header(Move, 3, 3, 1)); // C3 by the peer's computer
    // Our human's turn: Undo Move takes back D3 and C3 once the peer says it waits for us. From
    // outside the steps, which must go on answering while Undo Move waits.
    steps
        .When([this] { return c.AcceptsClick(); },
              [this] {
                  asked = peer.Count();
                  Later([this] { c.UndoMove(); });
              })
        .When([this] { return peer.Count() > asked; },
              [this] {
                  EXPECT_EQ(peer.Count(), asked + 1);
                  EXPECT_EQ(peer.Kind(asked), ReadyQuery);
                  peer.Send(Header(NotReady)); // its message box, say: we ask again
              })
        .When([this] { return peer.Count() > asked + 1; },
              [this] {
                  EXPECT_EQ(peer.Count(), asked + 2);
                  EXPECT_EQ(peer.Kind(asked + 1), ReadyQuery) << "no withdrawal after a no";
                  peer.Send(Header(Ready));
              })
        .When([this] { return c.AcceptsClick() && peer.Count() > asked + 2; },
              [this] {
                  const auto w = peer.Messages().back();
                  EXPECT_EQ(peer.Count(), asked + 3);
                  EXPECT_EQ(w.kind, Withdraw);
                  EXPECT_EQ(w.side, 0);
                  EXPECT_EQ(w.moveCount, 0);
                  EXPECT_EQ(wnd.Board().GetCell(Sq("C3")), CELL_EMPTY);
                  c.StopPlaying();
              });
    c.PlayGame(StartNew);
    EXPECT_TRUE(steps.Done()) << steps.Left();
    EXPECT_EQ(Lines().mid(2), QStringList({kStarted, "Black is thinking...", "1. Black at D3.", "White is thinking...",
                                           "Black has withdrawn the move.", "Black is thinking...", "1. Black at D3.",
                                           "White is thinking...", "2. White at C3.", "Black is thinking...",
                                           "Black has withdrawn the move.", "Black is thinking...", kInterrupted}));
}

namespace {

// The game log, telling each line as it is written.
class CWatchedLog : public CFakeLog {
public:
    void AddLine(const QString& text) override
    {
        CFakeLog::AddLine(text);
        if (onLine)
            onLine(text);
    }
    std::function<void(const QString&)> onLine;
};

// Answers every question of ours with answer(n), n counting from 1; the peer's own answers and
// our reports pass by.
void AnswerOurQuestions(CRawPeer& peer, std::function<QByteArray(int)> answer)
{
    auto seen = std::make_shared<size_t>(0);
    auto asked = std::make_shared<int>(0);
    QObject::connect(peer.socket.get(), &QIODevice::readyRead, [&peer, seen, asked, answer] {
        const auto m = peer.Messages();
        for (; *seen < m.size(); ++*seen)
            if (m[*seen].kind == ReadyQuery)
                peer.Send(answer(++*asked));
    });
}

} // namespace

// The pause before asking again: short at first, longer while the peer stays busy, never more
// than a few tenths of a second however long that lasts.
TEST(ReadyPacing, GrowsFromShortToAFewTenths)
{
    const int first = CNetworkPlayer::PauseBeforeAskingAgain(1);
    EXPECT_GT(first, 0);
    EXPECT_LE(first, 50);
    EXPECT_GE(CNetworkPlayer::PauseBeforeAskingAgain(5), 4 * first);
    int before = first;
    for (int n : {2, 3, 4, 5, 6, 10, 100, 100000, INT_MAX}) {
        const int ms = CNetworkPlayer::PauseBeforeAskingAgain(n);
        EXPECT_GE(ms, before) << n;
        EXPECT_LE(ms, 400) << n;
        before = ms;
    }
}

// A busy peer (a message box open there) answers "not ready" and asks in the same write. We
// ask again only after a pause spent in the event loop: the peer's question is answered first,
// every time, and there is exactly one question of ours per answer.
TEST_F(NetGame, AskingAgainAfterNotReadyWaitsInTheEventLoop)
{
    constexpr int kBusy = 6;
    Serve(1);
    CSteps steps(c, Unstick());
    JoinWhenWaiting(steps);
    steps
        .Then([this] {
            AnswerOurQuestions(
                peer, [](int n) { return n <= kBusy ? Header(NotReady) + Header(ReadyQuery) : Header(Ready); });
        })
        .When([this] { return c.AcceptsClick(); }, [this] { Click("D3"); })
        .When([this] { return peer.Count() > 0 && peer.Messages().back().kind == Move; }, [this] { c.StopPlaying(); });
    c.PlayGame(StartNew);
    EXPECT_TRUE(steps.Done()) << steps.Left();

    std::vector<std::int32_t> expected = {Sync, ReadyQuery};
    for (int i = 0; i < kBusy; ++i) {
        expected.push_back(NotReady); // to the peer's question: our side does not wait for it
        expected.push_back(ReadyQuery);
    }
    expected.push_back(Move);
    std::vector<std::int32_t> kinds;
    for (const auto& m : peer.Messages())
        kinds.push_back(m.kind);
    EXPECT_EQ(kinds, expected);
    EXPECT_EQ(Lines().mid(4, 2), QStringList({"1. Black at D3.", "White is thinking..."}));
}

// The pause before asking again ends at once on Stop Playing, on the peer's close and on its
// withdrawal. Seen by state: a call queued once the cause has been handled runs on the next
// turn of the event loop, and by then the pause is over.
TEST_F(NetGame, ThePauseBeforeAskingAgainEndsAtOnce)
{
    enum Cause { Stop, Close, Withdrawal };
    struct Case {
        const char* what;
        Cause cause;
        QString handled;   // the log line written where the program handles the cause
        QStringList lines; // after "White is thinking..."
    };
    const Case cases[] = {
        {"Stop Playing", Stop, {}, {kInterrupted}},
        {"the peer's close", Close, kBroken, {kBroken, kInterrupted}},
        {"the peer's withdrawal",
         Withdrawal,
         "Black has withdrawn the move.",
         {"Black has withdrawn the move.", "Black is thinking...", kInterrupted}},
    };
    CWatchedLog watched;
    c.SetGameLog(&watched);
    Serve(1);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        watched.lines.clear();
        CRawPeer other;
        int probes = 0;
        bool pausing = true; // what the probe found
        auto probe = [&] {
            Later([&] {
                ++probes;
                // After the withdrawal our human is to move; otherwise the game is over.
                pausing = k.cause == Withdrawal ? !c.AcceptsClick() : c.IsInGame();
                if (k.cause == Withdrawal)
                    c.StopPlaying();
            });
        };
        watched.onLine = [&](const QString& line) {
            if (line == k.handled)
                probe();
        };
        bool acted = false;
        CSteps steps(c, Unstick());
        steps.When([&] { return watched.lines.contains(kWaiting); }, [&] { other.Connect(Port()); })
            .When([&] { return other.Count() >= 1; },
                  [&] {
                      AnswerOurQuestions(other, [](int) { return Header(NotReady) + Header(ReadyQuery); });
                      QObject::connect(other.socket.get(), &QIODevice::readyRead, [&] {
                          // Message 2 is our answer to the peer's question: we pause from before it.
                          if (acted || other.Count() < 3)
                              return;
                          acted = true;
                          EXPECT_EQ(other.Kind(1), ReadyQuery);
                          EXPECT_EQ(other.Kind(2), NotReady);
                          switch (k.cause) {
                          case Stop:
                              c.StopPlaying();
                              probe();
                              break;
                          case Close: Later([&] { other.Close(); }); break;
                          case Withdrawal: other.Send(WithPosition(Withdraw, 0, 0, CBoard())); break;
                          }
                      });
                  })
            .When([this] { return c.AcceptsClick(); }, [this] { Click("D3"); });
        c.PlayGame(StartNew);
        QCoreApplication::processEvents();
        EXPECT_TRUE(steps.Done()) << steps.Left();
        EXPECT_TRUE(acted);
        EXPECT_EQ(probes, 1);
        EXPECT_FALSE(pausing) << "the pause went on";
        QStringList lines = watched.lines;
        std::reverse(lines.begin(), lines.end());
        EXPECT_EQ(lines.mid(6), k.lines);
    }
    c.SetGameLog(&log);
}

// Stop Playing while our answer waits in a send, because the peer reads nothing: the user
// stopped the game and nothing failed, so the log has only the line of a stop.
TEST_F(NetGame, StopPlayingWhileOurAnswerWaitsInASend)
{
    Serve(1);
    // The peer: a small window and a small segment size (so that our side keeps a small send
    // buffer), and it reads nothing.
    QTcpSocket flood;
    CSteps steps(c, Unstick());
    steps
        .When([this] { return Logged(kWaiting); },
              [&] {
                  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
                  ASSERT_GE(fd, 0);
                  const int window = 4096, segment = 536;
                  ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &window, sizeof window);
                  ::setsockopt(fd, IPPROTO_TCP, TCP_MAXSEG, &segment, sizeof segment);
                  sockaddr_in to{};
                  to.sin_family = AF_INET;
                  to.sin_port = htons(quint16(Port()));
                  to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
                  ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to), 0);
                  ASSERT_TRUE(flood.setSocketDescriptor(fd));
                  flood.setReadBufferSize(1);
              })
        // Questions while our human thinks, topped up (within a bound) until one of our answers
        // cannot go out.
        .When([this] { return c.AcceptsClick(); },
              [&] {
                  QByteArray questions;
                  for (int i = 0; i < 4096; ++i)
                      questions += Header(ReadyQuery);
                  auto topUp = [&flood, questions, sent = 0]() mutable {
                      if (flood.bytesToWrite() < questions.size() && sent < 1000) {
                          flood.write(questions);
                          ++sent;
                      }
                  };
                  topUp();
                  QObject::connect(&flood, &QIODevice::bytesWritten, topUp);
              })
        .When([] { return CSocket::WaitingSends() > 0; }, [this] { c.StopPlaying(); });
    c.PlayGame(StartNew);
    EXPECT_TRUE(steps.Done()) << steps.Left();
    EXPECT_EQ(Lines(), QStringList({kWaiting, kConnected, kStarted, "Black is thinking...", kInterrupted}));
    EXPECT_EQ(CSocket::WaitingSends(), 0);
}
