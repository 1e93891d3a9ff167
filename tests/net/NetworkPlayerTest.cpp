// The network player inside a real game controller, against a peer that speaks raw bytes on
// 127.0.0.1.
#include <gtest/gtest.h>

#include <random>

#include <QTcpServer>

#include "net/NetGameController.h"
#include "net/NetworkPlayer.h"
#include "platform/Prompt.h"
#include "players/HumanPlayer.h"
#include "players/SetupResult.h"
#include "players/PlayersTestSupport.h"
#include "res/StringTable.h"

#include "net/NetTestSupport.h"

namespace {

using namespace wire;

const QString kWaiting = "Waiting for the connection...";
const QString kConnected = "Connected.";
const QString kStarted = "The game has started.";
const QString kFailed = "Connection creation or synchronization failed.";
const QString kInterrupted = "The game has been interrupted.";
const QString kBroken = "Connection broken.";
const QString kTransmission = "Transimission error encountered. Connection breaken.";
const QString kTooMany = "Too many connections. Try to change the port number.";
const QString kSocket = "Socket creation failed.";
const QString kRetry = "Failed to connect to the server. Retry?";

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

// Message boxes answered by a function, which may act while the box is "open".
class CAnsweringPrompt : public CPrompt {
public:
    explicit CAnsweringPrompt(std::function<int(const QString&, unsigned)> answer) : answer(std::move(answer))
    {
        SetPrompt(this);
    }
    ~CAnsweringPrompt() override { SetPrompt(nullptr); }
    int MessageBox(QWidget*, const QString& text, unsigned type) override
    {
        asked << text;
        types.push_back(type);
        return answer(text, type);
    }
    std::function<int(const QString&, unsigned)> answer;
    QStringList asked;
    std::vector<unsigned> types;
};

struct NetGame : ::testing::Test {
    NetGame()
    {
        wnd.show();
        c.SetBoardWnd(&wnd);
        c.SetGameLog(&log);
        c.SetGameMenu(&menu);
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
        steps.When([this] { return Logged(kWaiting); }, [this] { peer.Connect(Port()); })
            .When([this] { return peer.Count() >= 1; });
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
        steps.When([this] { return IsWaiting(); })
            .When([this, move, asking] {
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
        steps.When([this] { return peer.Count() > 0 && peer.Messages().back().kind == ReadyQuery; },
                   [this] { peer.Send(Header(Ready)); })
            .When([this, kind] { return peer.Messages().back().kind == kind; });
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
    CSteps steps(c);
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
    EXPECT_EQ(Lines(), QStringList({kWaiting, kConnected, kStarted, "Black is thinking...", "1. Black at D3.",
                                    "White is thinking...", "2. White at C3.", "Black is thinking...",
                                    "3. Black at B3.", "White is thinking...",
                                    QString::fromStdString("4. White at " + Name(reply) + "."),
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
    CSteps steps(c);
    JoinWhenWaiting(steps);
    // While we wait for the peer's first move the answer is yes; two questions in one write
    // are both answered.
    steps.When([this] { return IsWaiting(); },
               [this] { peer.Send(Header(ReadyQuery, 1, 1, 1) + Header(ReadyQuery)); })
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
    EXPECT_EQ(Lines().mid(2, 4), QStringList({kStarted, "Black is thinking...", "1. Black at F5.", "White is thinking..."}));
}

TEST_F(NetGame, ClientTakesOverTheServersGame)
{
    const int port = peer.Listen();
    Join(1, port);
    // White to move in a game the server started from an edited position (8 discs: count 4).
    const CBoard served = Picture({"........", "........", "..XXX...", "...XO...", "...XX...", "....X...",
                                   "........", "........"});
    CSteps steps(c);
    steps.When([this] { return peer.IsConnected() && Logged(kConnected); },
               [&] { peer.Send(WithPosition(Sync, 1, 4, served, 0)); })
        .When([this] { return IsWaiting(); },
              [&] {
                  EXPECT_TRUE(wnd.Board() == served);
                  EXPECT_EQ(c.m_nMoveCount, 4);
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
    CSteps steps(c);
    steps.When([this] { return peer.IsConnected() && Logged(kConnected); },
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
    EXPECT_EQ(prompt.asked[0].first, "The players has been switched according to the order on the server.");
    EXPECT_EQ(prompt.asked[0].second, unsigned(MB_ICONINFORMATION | MB_OK));
    EXPECT_EQ(Lines().mid(0, 4), QStringList({kConnected, kStarted, "Black is thinking...", "1. Black at D3."}));
}
