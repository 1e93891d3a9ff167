// Whole games with the real computer player behind the controller: stop and undo while it
// thinks, and games against a human and against itself played to their result.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <regex>
#include <string>

#include <QTimer>

#include "players/ComputerPlayer.h"
#include "players/EnginePlayerFactory.h"
#include "players/PlayersTestSupport.h"

// Readable failures for log lines.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

// Early middle games in which a level-9 search runs for seconds: long enough to interrupt.
CBoard WhiteThinksLong()
{
    return Picture({"........", "........", "..XO....", "..XXO...", "..OXX...", "...O....", "........", "........"});
}
CBoard BlackToMoveEarly()
{
    return Picture({"........", "..XXO...", "..XXOO..", ".XXXOO..", ".XXXOO..", "...OOO..", "..O.O...", "........"});
}

bool IsCentre(CCoordinates c)
{
    return (c.x == 4 || c.x == 5) && (c.y == 4 || c.y == 5);
}

// Replays a finished game's log (newest line first) from its start position and checks that
// it reads as a game: numbered moves that are legal, passes only without a playable square,
// and the result line that the final position gives.
void CheckGameLog(const QStringList& newestFirst, CBoard board, int colour, int moveCount, const CBoard& final)
{
    QStringList lines = newestFirst;
    std::reverse(lines.begin(), lines.end());
    ASSERT_GE(lines.size(), 2);
    ASSERT_EQ(lines.front(), "The game has started.");
    const std::regex move(R"((\d+)\. (Black|White) at ([A-H])([1-8])\.)");
    int i = 1;
    for (; i + 1 < lines.size(); i += 2) {
        const std::string name = colour == CELL_BLACK ? "Black" : "White";
        if (lines[i].toStdString() != name + " is thinking...")
            break;
        const std::string next = lines[i + 1].toStdString();
        std::smatch m;
        if (std::regex_match(next, m, move)) {
            EXPECT_EQ(std::stoi(m[1]), moveCount + 1) << next;
            EXPECT_EQ(m[2].str(), name) << next;
            const CCoordinates sq(m[3].str()[0] - 'A' + 1, m[4].str()[0] - '0');
            ASSERT_TRUE(board.IsLegalMove(sq, colour)) << next;
            EXPECT_FALSE(IsCentre(sq)) << "the computer never plays the centre: " << next;
            board.SetCell(sq, colour);
            board.Flip(sq, colour, FLIP_APPLY);
            ++moveCount;
        } else {
            ASSERT_EQ(next, name + ": no move available - pass.");
            for (int x = 1; x <= 8; ++x)
                for (int y = 1; y <= 8; ++y) {
                    if (!IsCentre(CCoordinates(x, y))) {
                        EXPECT_FALSE(board.IsLegalMove(CCoordinates(x, y), colour)) << "passed with a move: " << next;
                    }
                }
        }
        colour = 3 - colour;
    }
    EXPECT_TRUE(board == final) << "the log's moves do not lead to the board's position";
    // What is left: "No one can move." when two passes ended it, then the result.
    ASSERT_LT(i, lines.size());
    if (lines[i] == "No one can move.")
        ++i;
    ASSERT_EQ(i, lines.size() - 1) << "unexpected line " << lines[i].toStdString();
    short black = 0, white = 0;
    board.CountDiscs(black, white);
    const QString result = black == white ? QString("The game ended in a draw.")
                                          : QString("The end of the game. %1 won ( Black: %2, White: %3).")
                                                .arg(black > white ? "Black" : "White")
                                                .arg(black)
                                                .arg(white);
    EXPECT_EQ(lines.back(), result);
    if (lines[lines.size() - 2] != "No one can move.") {
        EXPECT_TRUE(black == 0 || white == 0 || moveCount == 60) << "ended without a reason";
    }
}

// Calls f on every turn of the event loop while a game runs; a watchdog stops a game that
// goes on too long, so that a fault cannot hang the test run.
class CTicker {
public:
    CTicker(CTestController& c, std::function<void()> f) : c(c), f(std::move(f))
    {
        timer.setInterval(1);
        QObject::connect(&timer, &QTimer::timeout, [this] { this->f(); });
        timer.start();
        watchdog.setSingleShot(true);
        watchdog.setInterval(60000);
        QObject::connect(&watchdog, &QTimer::timeout, [this] {
            stuck = true;
            this->c.StopPlaying();
        });
        watchdog.start();
    }
    bool stuck = false;

private:
    CTestController& c;
    std::function<void()> f;
    QTimer timer, watchdog;
};

struct ComputerGameTest : ::testing::Test {
    ComputerGameTest()
    {
        wnd.show();
        c.SetBoardWnd(&wnd);
        c.SetGameLog(&log);
        c.SetGameMenu(&menu);
        c.SetPlayerFactory(&factory);
        c.SetServices(CServices{.prompt = &prompt});
    }

    CComputerPlayer* ThinkingComputer() const
    {
        auto* computer = dynamic_cast<CComputerPlayer*>(c.CurrentPlayer());
        return computer && computer->IsSearching() ? computer : nullptr;
    }
    // The human plays the first square marked for it.
    void ClickFirstMarked()
    {
        for (int x = 1; x <= 8; ++x)
            for (int y = 1; y <= 8; ++y)
                if (wnd.Board().GetCell(CCoordinates(x, y)) == CELL_AVAILABLE) {
                    c.SquareClicked(CCoordinates(x, y));
                    return;
                }
    }
    void ExpectIdle()
    {
        EXPECT_FALSE(c.IsGameRunning());
        EXPECT_TRUE(menu.Idle());
        EXPECT_TRUE(menu.errors.isEmpty()) << menu.errors.join(", ").toStdString();
        EXPECT_EQ(c.m_pPlayers[0], nullptr);
        EXPECT_EQ(c.m_pPlayers[1], nullptr);
    }

    CTestBoardWnd wnd;
    CFakeLog log;
    CFakeMenu menu;
    CScriptedPrompt prompt;
    CEnginePlayerFactory factory;
    CTestController c;
};

} // namespace

TEST_F(ComputerGameTest, StopPlayingWhileTheComputerThinks)
{
    c.m_playersSettings.SetValues(KIND_HUMAN, KIND_COMPUTER, 0, 9, 0);
    wnd.Board() = WhiteThinksLong();
    c.m_nWhoBegins = 1;
    bool stopped = false, stillSearching = true;
    CTicker ticker(c, [&] {
        if (stopped)
            return;
        if (CComputerPlayer* computer = ThinkingComputer()) {
            stopped = true;
            c.StopPlaying();
            stillSearching = computer->IsSearching();
        }
    });
    c.PlayGame(StartFromBoard);

    EXPECT_FALSE(ticker.stuck);
    EXPECT_TRUE(stopped);
    EXPECT_FALSE(stillSearching) << "the search ends inside Stop Playing";
    EXPECT_EQ(log.lines,
              (QStringList{"The game has been interrupted.", "White is thinking...", "The game has started."}));
    EXPECT_TRUE(wnd.Board() == WhiteThinksLong()) << "nothing is played";
    EXPECT_TRUE(wnd.History().Moves().empty());
    ExpectIdle();
}

TEST_F(ComputerGameTest, UndoWhileTheComputerThinksGivesTheHumanTheTurnBack)
{
    c.m_playersSettings.SetValues(KIND_HUMAN, KIND_COMPUTER, 0, 9, 0);
    wnd.Board() = BlackToMoveEarly();
    c.m_nWhoBegins = 0;
    int humanTurns = 0;
    bool undone = false, stillSearching = true;
    QString humanMove;
    CTicker ticker(c, [&] {
        if (c.AcceptsClick() && !c.m_bInterrupt) {
            if (++humanTurns == 1) {
                ClickFirstMarked();
            } else {
                // Asked again after the undo: the position before the human's move, Undo grey.
                EXPECT_TRUE(undone);
                EXPECT_EQ(c.GetMoveCount(), 18);
                EXPECT_EQ(c.GetSideToMove(), 0);
                EXPECT_FALSE(menu.Enabled(ID_UNDO_MOVE));
                c.StopPlaying();
            }
        } else if (CComputerPlayer* computer = ThinkingComputer(); computer && !undone) {
            EXPECT_TRUE(menu.Enabled(ID_UNDO_MOVE));
            undone = true;
            humanMove = log.lines[1]; // above it: "White is thinking..."
            c.UndoMove();
            stillSearching = computer->IsSearching();
        }
    });
    c.PlayGame(StartFromBoard);

    EXPECT_FALSE(ticker.stuck);
    ASSERT_TRUE(undone);
    EXPECT_FALSE(stillSearching) << "the search ends inside Undo Move";
    EXPECT_EQ(humanTurns, 2);
    EXPECT_TRUE(humanMove.startsWith("19. Black at ")) << humanMove.toStdString();
    EXPECT_EQ(log.lines,
              (QStringList{"The game has been interrupted.", "Black is thinking...", "Black has withdrawn the move.",
                           "White is thinking...", humanMove, "Black is thinking...", "The game has started."}));
    CBoard unmarked = wnd.Board();
    unmarked.ClearMarks(false); // the human's marks stay after its aborted wait
    EXPECT_TRUE(unmarked == BlackToMoveEarly()) << "the human's move is taken back, nothing else played";
    EXPECT_TRUE(wnd.History().Moves().empty());
    ExpectIdle();
}

TEST_F(ComputerGameTest, HumanAgainstComputerPlaysToTheResult)
{
    c.m_playersSettings.SetValues(KIND_HUMAN, KIND_COMPUTER, 0, 2, 0);
    CTicker ticker(c, [&] {
        if (c.AcceptsClick())
            ClickFirstMarked();
    });
    c.PlayGame(StartNew);

    EXPECT_FALSE(ticker.stuck);
    CheckGameLog(log.lines, CBoard(), CELL_BLACK, 0, wnd.Board());
    // The computer's first reply came from the book: one of its lines after the human's move.
    ASSERT_GE(log.lines.size(), 5);
    const QString reply = log.lines[log.lines.size() - 5];
    EXPECT_TRUE(reply.startsWith("2. White at ")) << reply.toStdString();
    ExpectIdle();
}

TEST_F(ComputerGameTest, ComputerAgainstComputerPlaysToTheResult)
{
    c.m_playersSettings.SetValues(KIND_COMPUTER, KIND_COMPUTER, 3, 1, 0);
    CTicker ticker(c, [] {});
    c.PlayGame(StartNew);

    EXPECT_FALSE(ticker.stuck);
    CheckGameLog(log.lines, CBoard(), CELL_BLACK, 0, wnd.Board());
    const QString first = log.lines[log.lines.size() - 3];
    EXPECT_TRUE(first == "1. Black at C4." || first == "1. Black at D3." || first == "1. Black at E6." ||
                first == "1. Black at F5.")
        << "a book move: " << first.toStdString();
    ExpectIdle();
}

TEST_F(ComputerGameTest, ComputersFinishASetUpEndgame)
{
    // Ten empty squares: the first level-9 searches use the full evaluation, the later ones
    // see the end and count discs.
    const CBoard start =
        Picture({"XXXXXXXX", "XOOOXOO.", "XOXXXOOO", "XOOXOXX.", "XOOOOO..", "XOOOOO..", "X.OOOO..", "XOOOOOO."});
    c.m_playersSettings.SetValues(KIND_COMPUTER, KIND_COMPUTER, 9, 9, 0);
    wnd.Board() = start;
    c.m_nWhoBegins = 0;
    CTicker ticker(c, [] {});
    c.PlayGame(StartFromBoard);

    EXPECT_FALSE(ticker.stuck);
    CheckGameLog(log.lines, start, CELL_BLACK, 50, wnd.Board());
    ExpectIdle();
}
