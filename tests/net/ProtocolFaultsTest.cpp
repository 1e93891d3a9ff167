// A peer that goes wrong at one step of a network game, in the real main window, as server and
// as client: at every step of the exchanges it closes the connection, cuts a message short, sends
// a kind without a meaning, a square that cannot be played, a position that cannot be played on
// or a notice of the end that is not one. Each row checks that the game ends as interrupted with
// the right line, that the fault changes nothing on the board, and that the next game over a new
// connection plays normally. A peer that goes silent at one of our waits is waited for while the
// window works, until the user stops the game or leaves.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <ostream>

#include <QAction>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

#include "app/AppTestSupport.h"
#include "app/MainDialog.h"
#include "model/LayoutFile.h"
#include "platform/Profile.h"
#include "platform/Pump.h"
#include "render/GdiBoardWnd.h"
#include "res/Resource.h"
#include "support/BoardPictures.h"

#include "net/NetTestSupport.h"

namespace {

using namespace wire;

enum Role { Server, Client };

// What the peer would send at that point of the game.
enum Step {
    Connect,    // server: its first bytes once connected; client: (the server) the accept
    Sync,       // server: right after the synchronisation arrived; client: the synchronisation
    Answer,     // its answer to our question before our move
    Ask,        // its question before its move, while we wait for it
    Move,       // its move
    Withdraw,   // its withdrawal, while we wait for it
    AskBusy,    // its question while our human is to move (we answer "not ready")
    AnswerUndo, // its answer to our question before our withdrawal
    AnswerPass, // its answer to our question before our pass
    Pass,       // its pass
    End,        // its notice of the end with its final move
    EndNone,    // its notice that no one can move
};

enum Fault {
    Close,    // closes instead of sending
    Cut,      // sends the first bytes of the message, then closes
    Kind,     // the message with a kind outside 0..9 (and so no position)
    Square,   // the message with a square off the board or not playable
    Position, // the message with a position that cannot be played on
    FalseEnd, // instead of its move, a notice of the end where the game goes on; then it closes
    Silent,   // sends nothing and keeps the connection
    Half,     // sends the first bytes of the message and keeps the connection
};

// For Position faults: which value is wrong.
constexpr int kSide = -1;
constexpr int kCount = -2;

struct Row {
    Role role;
    Step step;
    Fault fault;
    int a = 0; // Kind: the kind; Square: x; Position: kSide, kCount or a cell index (x outer)
    int b = 0; // Square: y; Position: the value
    const char* variant = "";
};

const char* const kRoleNames[] = {"Server", "Client"};
const char* const kStepNames[] = {"Connect", "Sync",       "Answer",     "Ask",  "Move", "Withdraw",
                                  "AskBusy", "AnswerUndo", "AnswerPass", "Pass", "End",  "EndNone"};
const char* const kFaultNames[] = {"Close", "Cut", "Kind", "Square", "Position", "FalseEnd", "Silent", "Half"};

std::string RowName(const Row& r)
{
    std::string name = std::string(kRoleNames[r.role]) + "_" + kStepNames[r.step] + "_" + kFaultNames[r.fault];
    if (*r.variant)
        name += std::string("_") + r.variant;
    return name;
}

void PrintTo(const Row& r, std::ostream* os)
{
    *os << RowName(r);
}

// Every step with the faults that apply there: a square only where one is played, a position
// only where one is carried; the kinds and bad values vary from row to row.
const Row kRows[] = {
    {Server, Connect, Close},
    {Server, Connect, Cut},
    {Server, Connect, Kind, 10},
    {Server, Sync, Close},
    {Server, Sync, Cut},
    {Server, Sync, Kind, -1},
    {Server, Answer, Close},
    {Server, Answer, Cut},
    {Server, Answer, Kind, 255},
    {Server, Ask, Close},
    {Server, Ask, Cut},
    {Server, Ask, Kind, INT_MAX},
    {Server, Move, Close},
    {Server, Move, Cut},
    {Server, Move, Kind, INT_MIN},
    {Server, Move, Square, 9, 1, "OffBoard"},
    {Server, Move, Square, 4, 4, "OnADisc"},
    {Server, Move, FalseEnd, 0, 0, "GameOver"},
    {Server, Move, FalseEnd, 1, 0, "NoOneCanMove"},
    {Server, Withdraw, Close},
    {Server, Withdraw, Cut},
    {Server, Withdraw, Kind, 11},
    {Server, Withdraw, Position, kSide, 2, "Side2"},
    {Server, Withdraw, Position, 0, CELL_BLACK_TURNING, "TurningDisc"},
    {Server, AskBusy, Close},
    {Server, AskBusy, Cut},
    {Server, AskBusy, Kind, 0x100},
    {Server, AnswerUndo, Close},
    {Server, AnswerUndo, Cut},
    {Server, AnswerUndo, Kind, -7},
    {Server, AnswerPass, Close},
    {Server, AnswerPass, Cut},
    {Server, AnswerPass, Kind, 12},
    {Server, Pass, Close},
    {Server, Pass, Cut},
    {Server, Pass, Kind, 1000},
    {Server, End, Close},
    {Server, End, Cut},
    {Server, End, Kind, -2},
    {Server, End, Square, 5, 0, "OffBoard"},
    {Server, End, Square, 0, 0, "PassWithAMove"},
    {Server, EndNone, Close},
    {Server, EndNone, Cut},
    {Server, EndNone, Kind, 10},

    {Client, Connect, Close},
    {Client, Sync, Cut},
    {Client, Sync, Kind, 10},
    {Client, Sync, Position, kCount, 61, "Count61"},
    {Client, Sync, Position, 27, 7, "Cell7"},
    {Client, Sync, Position, kSide, -1, "SideMinus1"},
    {Client, Answer, Close},
    {Client, Answer, Cut},
    {Client, Answer, Kind, -1},
    {Client, Ask, Close},
    {Client, Ask, Cut},
    {Client, Ask, Kind, 255},
    {Client, Move, Close},
    {Client, Move, Cut},
    {Client, Move, Kind, INT_MAX},
    {Client, Move, Square, -1, 3, "OffBoard"},
    {Client, Move, Square, 1, 1, "TurnsNothing"},
    {Client, Move, FalseEnd, 0, 0, "GameOver"},
    {Client, Move, FalseEnd, 1, 0, "NoOneCanMove"},
    {Client, Withdraw, Close},
    {Client, Withdraw, Cut},
    {Client, Withdraw, Kind, INT_MIN},
    {Client, Withdraw, Position, kCount, -5, "CountMinus5"},
    {Client, Withdraw, Position, 63, CELL_BORDER, "BorderCell"},
    {Client, AskBusy, Close},
    {Client, AskBusy, Cut},
    {Client, AskBusy, Kind, 11},
    {Client, AnswerUndo, Close},
    {Client, AnswerUndo, Cut},
    {Client, AnswerUndo, Kind, 0x100},
    {Client, AnswerPass, Close},
    {Client, AnswerPass, Cut},
    {Client, AnswerPass, Kind, -7},
    {Client, Pass, Close},
    {Client, Pass, Cut},
    {Client, Pass, Kind, 12},
    {Client, End, Close},
    {Client, End, Cut},
    {Client, End, Kind, 1000},
    {Client, End, Square, 8, 8, "TurnsNothing"},
    {Client, End, Square, 0, 0, "PassWithAMove"},
    {Client, EndNone, Close},
    {Client, EndNone, Cut},
    {Client, EndNone, Kind, -2},
};

void Set16(QByteArray& b, int at, int v)
{
    b[at] = char(v & 0xFF);
    b[at + 1] = char((v >> 8) & 0xFF);
}

void Set32(QByteArray& b, int at, std::int64_t v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = char((v >> (8 * i)) & 0xFF);
}

// The bytes the row sends in place of the honest message.
QByteArray Faulty(const Row& r, const QByteArray& honest)
{
    QByteArray b = honest;
    switch (r.fault) {
    case Close: return {};
    case FalseEnd: return r.a == 0 ? Header(wire::GameOver, 3, 3) : Header(wire::NoOneCanMove); // C3 is legal
    case Cut:
    case Half: return honest.left(honest.size() > 7 ? 100 : 4);
    case Silent: return {};
    case Kind:
        b = honest.left(7);
        Set32(b, 3, r.a);
        return b;
    case Square:
        b[0] = char(r.a);
        b[1] = char(r.b);
        return b;
    case Position:
        if (r.a == kSide)
            Set16(b, 7, r.b);
        else if (r.a == kCount)
            Set16(b, 9, r.b);
        else
            Set32(b, 11 + 4 * r.a, r.b);
        return b;
    }
    return b;
}

// The position each step is reached from, and who moves first there.
struct Start {
    CBoard board;
    short side;
};

Start StartFor(Step step)
{
    switch (step) {
    case Pass: // White cannot move, Black can (C1)
        return {
            Picture({"XO......", "........", "........", "........", "........", "........", "........", "........"}),
            1};
    case AnswerPass: // Black cannot move, White can
        return {
            Picture({"OX......", "........", "........", "........", "........", "........", "........", "........"}),
            0};
    case End: // White's E4 takes Black's last disc
        return {
            Picture({"O.......", "........", "........", "..OX....", "........", "........", "........", ".......O"}),
            1};
    case EndNone: // no one can move
        return {
            Picture({"X......O", "........", "........", "........", "........", "........", "........", "O......X"}),
            0};
    default: return {CBoard(), 0};
    }
}

// The honest message of a step. A server's peer sends nothing at its first two steps; a
// readiness question stands for the bytes it should not have sent there.
QByteArray Honest(Step step, Role role, const Start& start)
{
    switch (step) {
    case Connect:
    case Sync:
        if (role == Client) {
            short black = 0, white = 0;
            start.board.CountDiscs(black, white);
            return WithPosition(wire::Sync, start.side, black + white - 4, start.board, 0);
        }
        return Header(ReadyQuery);
    case Answer:
    case AnswerUndo:
    case AnswerPass: return Header(Ready);
    case Ask:
    case AskBusy: return Header(ReadyQuery);
    case Move: return Header(wire::Move, 3, 3, 1); // C3, flag 1: our Undo Move stays as it was
    case Withdraw: return WithPosition(wire::Withdraw, 0, 0, CBoard());
    case Pass: return Header(wire::Pass);
    case End: return Header(wire::GameOver, 5, 4); // E4
    case EndNone: return Header(wire::NoOneCanMove);
    }
    return {};
}

CBoard Discs(const CBoard& board)
{
    CBoard b = board;
    b.SetView(nullptr);
    b.ClearMarks(false);
    return b;
}

// The real main window with a human Black and the network player White.
struct NetWindow : ::testing::Test {
    NetWindow()
    {
        Profile::RemoveAll();
        Profile::WriteProfileInt("Appearance", "GLMode", 0);
        Profile::WriteProfileInt("Appearance", "SpeedGDI", 200); // flips without delay
        dlg = std::make_unique<CMainDialog>(CServices{.prompt = &prompt});
        EXPECT_TRUE(dlg->Create());
        dlg->OnInitDialog();
        dlg->PlayersSettings().SetValues(KIND_HUMAN, KIND_NETWORK, 0, 0, 0);
        dlg->show();
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [this] {
            ADD_FAILURE() << "the game went on after the fault";
            dlg->StopPlaying();
        });
    }
    ~NetWindow() override
    {
        dlg.reset();
        Profile::RemoveAll();
    }

    QStringList Lines() const // oldest first
    {
        QStringList out = LogLines(*dlg);
        std::reverse(out.begin(), out.end());
        return out;
    }
    bool Logged(const QString& line) const { return LogLines(*dlg).contains(line); }
    CBoard Board() const { return Discs(dlg->BoardWnd()->Board()); }
    void Click(int x, int y)
    {
        auto* board = static_cast<CGdiBoardWnd*>(dlg->BoardWnd());
        QTest::mouseClick(board, Qt::LeftButton, {}, board->SquareRect(board->BoardRect(), x, y).center());
    }
    // The network player (White) has been asked to move.
    bool NetTurn() const
    {
        return dlg->IsGameRunning() && dlg->SideToMove() == 1 && Lines().contains("White is thinking...");
    }

    // Whether a message of this kind has come since the last one taken; takes it.
    bool Arrived(CRawPeer& peer, std::int32_t kind)
    {
        const auto m = peer.Messages();
        for (size_t i = seen; i < m.size(); ++i)
            if (m[i].kind == kind) {
                seen = i + 1;
                last = m[i];
                return true;
            }
        return false;
    }

    // Sets up the connection for one game: the server listens (this program) or the peer does.
    void Prepare(Role role, CRawPeer& peer)
    {
        seen = 0;
        if (role == Server) {
            if (!port)
                port = FreePort();
            dlg->NetworkSettings().SetValues("127.0.0.1", port, ROLE_SERVER);
        } else {
            dlg->NetworkSettings().SetValues("127.0.0.1", peer.Listen(), ROLE_CLIENT);
        }
    }

    // Starts the game from start: a new game, or (server) a layout file through Play Layout;
    // a client gets its position from the peer. Returns when the game is over.
    void Play(Role role, const Start& start)
    {
        if (role == Client || start.board == CBoard()) {
            dlg->OnCommand(ID_NEW_GAME);
            return;
        }
        const auto bytes = LayoutFile::Encode(start.board, start.side);
        const QString path = dir.filePath("start.lts");
        ASSERT_TRUE(WriteAll(path, QByteArray(reinterpret_cast<const char*>(bytes.data()), int(bytes.size()))));
        AnswerFileDialog(path);
        dlg->OnCommand(ID_PLAY_LAYOUT);
    }

    // The peer's steps up to the row's step, whose message the fault replaces.
    void Script(const Row& r, CRawPeer& peer, CSteps& steps)
    {
        const Start start = StartFor(r.step);
        bool reached = false;
        auto then = [&](std::function<bool()> when, std::function<void()> act) {
            if (!reached)
                steps.When(std::move(when), std::move(act));
        };
        auto step = [&](
                        Step s, std::function<bool()> when, std::function<void()> honest = [] {}) {
            if (reached)
                return;
            if (s != r.step) {
                steps.When(std::move(when), std::move(honest));
                return;
            }
            reached = true;
            steps.When(std::move(when), [this, r, &peer, start] {
                before = Board();
                linesAtFault = int(Lines().size());
                faultSent = true;
                const QByteArray bytes = Faulty(r, Honest(r.step, r.role, start));
                if (!bytes.isEmpty())
                    peer.Send(bytes);
                if (r.fault == Close || r.fault == Cut || r.fault == FalseEnd)
                    peer.Close();
                // A game that goes on after the fault fails the row instead of hanging it.
                if (r.fault != Silent && r.fault != Half)
                    guard.start(5000);
            });
        };
        auto send = [&peer](QByteArray bytes) { return [&peer, bytes] { peer.Send(bytes); }; };
        auto humanWaits = HumanWaits(*dlg, 0);

        if (r.role == Server)
            then([this] { return Logged(kWaiting); }, [this, &peer] { peer.Connect(port); });
        step(Connect, [&peer] { return peer.IsConnected(); });
        if (r.role == Server)
            step(Sync, [this, &peer] { return Logged(kStarted) && Arrived(peer, wire::Sync); });
        else
            step(
                Sync, [] { return true; }, send(Honest(Sync, Client, start)));

        switch (r.step) {
        case Pass:
            then([this] { return NetTurn(); }, send(Header(ReadyQuery)));
            step(Pass, [this, &peer] { return Arrived(peer, Ready); });
            break;
        case AnswerPass: step(AnswerPass, [this, &peer] { return Arrived(peer, ReadyQuery); }); break;
        case End: step(End, [this] { return NetTurn(); }); break;
        case EndNone:
            then([this, &peer] { return Arrived(peer, ReadyQuery); }, send(Header(Ready)));
            step(EndNone, [this, &peer] { return Arrived(peer, wire::Pass); });
            break;
        default: // from the start of a game
            then(humanWaits, [this] { Click(4, 3); });
            step(
                Answer, [this, &peer] { return Arrived(peer, ReadyQuery); }, send(Header(Ready)));
            step(
                Ask, [this, &peer] { return Arrived(peer, wire::Move); }, send(Header(ReadyQuery)));
            if (r.step == Withdraw)
                step(Withdraw, [this, &peer] { return Arrived(peer, Ready); });
            step(
                Move, [this, &peer] { return Arrived(peer, Ready); }, send(Honest(Move, r.role, start)));
            step(
                AskBusy, [this, humanWaits] { return humanWaits() && Logged("2. White at C3."); },
                send(Header(ReadyQuery)));
            then([this, &peer] { return Arrived(peer, NotReady); },
                 [this] { Later([this] { dlg->OnCommand(ID_UNDO_MOVE); }); });
            step(
                AnswerUndo, [this, &peer] { return Arrived(peer, ReadyQuery); }, send(Header(Ready)));
            break;
        }
        ASSERT_TRUE(reached) << "the script never comes to its step";
    }

    // The fault's game is over: the line of the fault, then the end as interrupted, and nothing
    // of the fault reached the board.
    void CheckFaultGame(const Row& r, CRawPeer& peer)
    {
        guard.stop();
        ASSERT_TRUE(faultSent);
        QString expected = r.fault == Close || r.fault == Cut ? kBroken : kTransmission;
        const QStringList after = Lines().mid(linesAtFault);
        // A server whose client goes at once may find out while it sends the position.
        if (r.role == Server && r.step == Connect && r.fault == Close && after.contains(kTransmission))
            expected = kTransmission;
        EXPECT_EQ(after.count(expected), 1) << after.join(" | ").toStdString();
        ASSERT_FALSE(after.isEmpty());
        EXPECT_EQ(after.last(), kInterrupted);
        // A client's set-up that fails says so.
        EXPECT_EQ(after.contains(kFailed), r.role == Client && r.step <= Sync) << after.join(" | ").toStdString();
        const QStringList allowed = {kConnected, kStarted,    "Black is thinking...", "White is thinking...", expected,
                                     kFailed,    kInterrupted};
        for (const QString& line : after)
            EXPECT_TRUE(allowed.contains(line)) << line.toStdString();
        EXPECT_TRUE(Board() == before) << "the fault changed the board";

        EXPECT_FALSE(dlg->IsGameRunning());
        EXPECT_FALSE(dlg->IsInGame());
        QAction* const newGame = dlg->FindMenuItem(ID_NEW_GAME);
        ASSERT_NE(newGame, nullptr);
        EXPECT_TRUE(newGame->isEnabled());
        EXPECT_FALSE(dlg->FindMenuItem(ID_UNDO_MOVE)->isEnabled());
        // The broken connection is given up: the peer sees it closed.
        if (r.fault != Close && r.fault != Cut && r.fault != FalseEnd) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return peer.closedByOther; }, 5000));
        }
    }

    // A game over a new connection: the position is handed over, moves go both ways, and the
    // user stops it.
    void NormalGame(Role role)
    {
        CRawPeer peer;
        Prepare(role, peer);
        CSteps steps(*dlg);
        if (role == Server) {
            steps.When([this] { return Logged(kWaiting); }, [this, &peer] { peer.Connect(port); })
                .When([this, &peer] { return Arrived(peer, wire::Sync); },
                      [this] {
                          EXPECT_EQ(last.side, 0);
                          EXPECT_EQ(last.moveCount, 0);
                          EXPECT_EQ(last.x, 1) << "our network player's slot";
                          EXPECT_EQ(last.Cell(Sq("D4")), CELL_WHITE);
                          EXPECT_EQ(last.Cell(Sq("E4")), CELL_BLACK);
                      });
        } else {
            steps.When([&peer] { return peer.IsConnected(); },
                       [&peer] { peer.Send(WithPosition(wire::Sync, 0, 0, CBoard(), 0)); });
        }
        steps.When(HumanWaits(*dlg, 0), [this] { Click(4, 3); })
            .When([this, &peer] { return Arrived(peer, ReadyQuery); }, [&peer] { peer.Send(Header(Ready)); })
            .When([this, &peer] { return Arrived(peer, wire::Move); },
                  [this, &peer] {
                      EXPECT_EQ(last.x, 4);
                      EXPECT_EQ(last.y, 3);
                      peer.Send(Header(ReadyQuery));
                  })
            .When([this, &peer] { return Arrived(peer, Ready); }, [&peer] { peer.Send(Header(wire::Move, 3, 3)); })
            .When([this] { return HumanWaits(*dlg, 0)() && Logged("2. White at C3."); },
                  [this] { dlg->OnCommand(ID_STOP_PLAYING); });
        dlg->OnCommand(ID_NEW_GAME);
        EXPECT_TRUE(steps.Done()) << steps.Left() << " steps left";
        QStringList expected = {kConnected,
                                kStarted,
                                "Black is thinking...",
                                "1. Black at D3.",
                                "White is thinking...",
                                "2. White at C3.",
                                "Black is thinking...",
                                kInterrupted};
        if (role == Server)
            expected.prepend(kWaiting);
        EXPECT_EQ(Lines(), expected);
    }

    std::unique_ptr<CMainDialog> dlg;
    CScriptedPrompt prompt;
    QTemporaryDir dir;
    int port = 0;
    size_t seen = 0;
    wire::Message last;
    bool faultSent = false;
    bool doneScript = false;
    CBoard before;
    int linesAtFault = 0;
    QTimer guard;
};

struct ProtocolFaults : NetWindow, ::testing::WithParamInterface<Row> {};

} // namespace

TEST_P(ProtocolFaults, EndsTheGameAndTheNextOnePlays)
{
    const Row& r = GetParam();
    CModalWatchdog watchdog;
    {
        CRawPeer peer;
        Prepare(r.role, peer);
        CSteps steps(*dlg);
        Script(r, peer, steps);
        Play(r.role, StartFor(r.step));
        EXPECT_TRUE(steps.Done()) << steps.Left() << " steps left";
        CheckFaultGame(r, peer);
    }
    NormalGame(r.role);
}

INSTANTIATE_TEST_SUITE_P(EveryStep, ProtocolFaults, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& info) { return RowName(info.param); });

namespace {

// A peer that stops answering where we wait for it: the wait has no time-out, the window goes on
// working, and the user ends the game.
enum Ending { StopPlaying, ExitQuestion };

struct SilentRow {
    Row at;
    Ending ending;
};

std::string SilentName(const SilentRow& r)
{
    return RowName(r.at) + (r.ending == StopPlaying ? "_StopPlaying" : "_ExitQuestion");
}

void PrintTo(const SilentRow& r, std::ostream* os)
{
    *os << SilentName(r);
}

std::vector<SilentRow> SilentRows()
{
    const Row waits[] = {
        {Client, Sync, Silent},                                     // the client waits for the position
        {Server, Answer, Silent},                                   // our question before our move
        {Client, Answer, Silent},     {Server, Move, Silent},       // we wait for its turn
        {Client, Move, Silent},       {Server, Move, Half},         // the start of its move, then nothing
        {Client, Move, Half},         {Server, AnswerUndo, Silent}, // our question before our withdrawal
        {Client, AnswerUndo, Silent}, {Server, AnswerPass, Silent}, // our question before our pass
        {Client, AnswerPass, Silent},
    };
    std::vector<SilentRow> out;
    for (const Row& w : waits)
        for (Ending e : {StopPlaying, ExitQuestion})
            out.push_back({w, e});
    return out;
}

struct SilentPeer : NetWindow, ::testing::WithParamInterface<SilentRow> {
    // Counts the board's paints.
    struct CPaints : QObject {
        int n = 0;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Paint)
                ++n;
            return false;
        }
    };
};

} // namespace

TEST_P(SilentPeer, IsWaitedForWhileTheWindowWorks)
{
    const SilentRow& row = GetParam();
    const Row& r = row.at;
    CModalWatchdog watchdog;
    CRawPeer peer;
    Prepare(r.role, peer);
    CSteps steps(*dlg);
    Script(r, peer, steps);

    QTimer ticker;
    int ticks = 0;
    QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
    CPaints paints;
    QWidget* const board = dlg->BoardWnd();
    board->installEventFilter(&paints);
    QStringList linesWhileSilent;
    QTimer unstick;
    unstick.setSingleShot(true);
    QObject::connect(&unstick, &QTimer::timeout, [] {
        ADD_FAILURE() << "the game did not end";
        RequestQuit();
    });
    steps
        .Then([&] {
            linesWhileSilent = Lines();
            ticker.start(10);
            paints.n = 0;
            board->update();
        })
        // Some time passes with nothing from the peer: no time-out ends the wait, timers run and
        // the board repaints.
        .When([&] { return ticks >= 10 && paints.n > 0; },
              [&] { dlg->GameMenu()->popup(dlg->mapToGlobal(QPoint(20, 20))); })
        .When([&] { return dlg->GameMenu()->isVisible(); },
              [&] {
                  dlg->GameMenu()->hide();
                  EXPECT_EQ(Lines(), linesWhileSilent) << "nothing happened while the peer was silent";
                  EXPECT_TRUE(dlg->IsGameRunning());
                  unstick.start(5000);
                  if (row.ending == StopPlaying)
                      dlg->OnCommand(ID_STOP_PLAYING);
                  else
                      dlg->Close(true);
              });
    Play(r.role, StartFor(r.step));
    unstick.stop();
    ClearQuitRequest();
    EXPECT_TRUE(steps.Done()) << steps.Left() << " steps left";
    ASSERT_FALSE(Lines().isEmpty());
    EXPECT_EQ(Lines().last(), kInterrupted);
    EXPECT_EQ(Lines().mid(linesWhileSilent.size()), QStringList({kInterrupted})) << Lines().join(" | ").toStdString();
    EXPECT_FALSE(dlg->IsGameRunning());
    if (row.ending == ExitQuestion) {
        EXPECT_TRUE(dlg->IsClosing());
        EXPECT_EQ(prompt.Texts().value(prompt.Texts().size() - 1), "Exit program?");
    } else {
        EXPECT_FALSE(dlg->IsClosing());
    }
    board->removeEventFilter(&paints);
}

INSTANTIATE_TEST_SUITE_P(EveryWait, SilentPeer, ::testing::ValuesIn(SilentRows()),
                         [](const ::testing::TestParamInfo<SilentRow>& info) { return SilentName(info.param); });
