/*
 * Plays games through the controller with a window, log, menu, prompt and players that a test can
 * read or steer. PlayGame returns only when the game is over, so a test first queues its clicks
 * and checks in a CScript, whose steps run inside PlayGame while a human is being waited for.
 * Finish then checks that the steps ran and that the controller let go of its players. Log lines
 * are kept newest first, so the expected lists read backwards in time. The last tests take the
 * event wait, the players' names and the stored form of a position on their own.
 */
#include <gtest/gtest.h>

#include <thread>

#include <QAbstractEventDispatcher>
#include <QBuffer>
#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "model/LayoutFile.h"
#include "platform/Archive.h"
#include "platform/Pump.h"
#include "players/HumanPlayer.h"
#include "players/PlayerFactory.h"
#include "players/SetupResult.h"
#include "res/StringTable.h"

#include "PlayersTestSupport.h"

namespace {

// Plays the first marked square; a computer stand-in that needs no search.
class CFirstMovePlayer : public CPlayer {
public:
    CFirstMovePlayer(int colour, CBoardWnd* owner, int* destroyed) : CPlayer(colour, owner), destroyed(destroyed) {}
    // Counted here because the controller owns the player: after a game the counter is the one
    // trace left of it. A null counter is allowed and counts nothing.
    ~CFirstMovePlayer() override
    {
        if (destroyed)
            ++*destroyed;
    }
    // MakeMove finishes without waiting, so there is no turn in progress to break off.
    void Abort() override { ++aborts; }
    bool MakeMove() override
    {
        ++moves;
        // Marking writes CELL_AVAILABLE into the board, and the loops below look for those marks;
        // without any, the turn is a pass.
        if (!owner->Board().MarkAvailableMoves(colour))
            return false;
        // Columns come first, then rows. After Black's D3 White may play C3, C5 or E3, and the
        // scan meets C3 first, the reply that the tests expect.
        for (int x = 1; x <= 8; ++x)
            for (int y = 1; y <= 8; ++y)
                if (owner->Board().GetCell(CCoordinates(x, y)) == CELL_AVAILABLE)
                    return owner->PlayMove(CCoordinates(x, y), colour);
        return false;
    }
    // Held by the factory or the test that made the player, and must outlive it, since the
    // destructor writes to it.
    int* destroyed;
    int aborts = 0, moves = 0;
};

// Notes what the controller asked for and hands out players that move at once. They share one
// counter, so a test that reuses the factory compares it with an earlier reading.
class CFakeFactory : public CPlayerFactory {
public:
    std::unique_ptr<CPlayer> CreateComputerPlayer(int colour, CBoardWnd* owner, int level) override
    {
        calls.push_back({colour, level});
        lastOwner = owner;
        return std::make_unique<CFirstMovePlayer>(colour, owner, &destroyed);
    }
    std::vector<std::pair<int, int>> calls;
    CBoardWnd* lastOwner = nullptr;
    int destroyed = 0;
};

struct GameTest : ::testing::Test {
    GameTest()
    {
        wnd.show();
        c.SetBoardWnd(&wnd);
        c.SetGameLog(&log);
        c.SetGameMenu(&menu);
        c.SetServices(CServices{.prompt = &prompt});
        // Settings left at their defaults would make White a computer, which needs a factory. With
        // two humans the script can make the moves of both sides.
        c.m_playersSettings.SetValues(KIND_HUMAN, KIND_HUMAN, 0, 0, 0);
    }

    // A position made of the listed discs only.
    void Position(std::initializer_list<std::pair<const char*, int>> discs)
    {
        // -1 leaves the board empty, without the four centre discs of a new game.
        wnd.Board().SetInitial(-1);
        for (const auto& [square, colour] : discs)
            wnd.Board().SetCell(Sq(square), colour);
    }
    void Click(const char* square) { c.SquareClicked(Sq(square)); }
    // To be called after PlayGame. It also requires that the script has no step left over, so a
    // game that ended too early fails even if its log looks right.
    void Finish(CScript& script)
    {
        EXPECT_TRUE(script.Done()) << "ran out: " << script.ranOut << ", stuck: " << script.stuck;
        EXPECT_TRUE(menu.errors.isEmpty()) << menu.errors.join(", ").toStdString();
        EXPECT_FALSE(c.IsGameRunning());
        EXPECT_EQ(c.m_pPlayers[0], nullptr);
        EXPECT_EQ(c.m_pPlayers[1], nullptr);
    }
    QString Write(const QString& name, const QByteArray& bytes)
    {
        const QString path = dir.filePath(name);
        // The file closes as Write returns, so its bytes are complete before the caller loads the
        // path. It goes away with the temporary directory.
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
    // The side is written as given, which lets a test store an impossible one such as 7. The bytes
    // are copied, as the encoded buffer ends with this call.
    static QByteArray Layout(const CBoard& board, short side)
    {
        const auto bytes = LayoutFile::Encode(board, side);
        return QByteArray(reinterpret_cast<const char*>(bytes.data()), int(bytes.size()));
    }

    CTestBoardWnd wnd;
    CFakeLog log;
    CFakeMenu menu;
    CScriptedPrompt prompt;
    // Declared after the window, log, menu and prompt it holds pointers to, so it is destroyed
    // before them.
    CTestController c;
    QTemporaryDir dir;
};

} // namespace

// Clicks reach the controller in both ways here: by a direct call, and by a mouse event on the
// window.
TEST_F(GameTest, TwoHumansPlayUntilStopped)
{
    CScript script(c);
    script
        .Then([&] {
            EXPECT_TRUE(menu.Playing());
            EXPECT_FALSE(menu.Enabled(ID_UNDO_MOVE));
            EXPECT_EQ(wnd.Board().GetCell(Sq("D3")), CELL_AVAILABLE) << "the moves are marked";
            const QStringList before = log.lines;
            Click("A1"); // not a legal move: the turn goes on
            EXPECT_EQ(log.lines, before);
            EXPECT_TRUE(c.AcceptsClick());
        })
        .Then([&] { QTest::mouseClick(&wnd, Qt::LeftButton, {}, CTestBoardWnd::Centre(Sq("D3"))); })
        .Then([&] {
            EXPECT_TRUE(menu.Enabled(ID_UNDO_MOVE)) << "a human has moved";
            EXPECT_EQ(c.GetSideToMove(), 1);
            EXPECT_EQ(c.CurrentPlayerName(), "White");
            Click("C3");
        })
        .Then([&] { c.StopPlaying(); });
    // Queuing the steps has started nothing yet; the menu changes only once PlayGame runs.
    EXPECT_TRUE(menu.Idle());
    c.PlayGame(StartNew);
    Finish(script);

    EXPECT_EQ(log.lines, (QStringList{"The game has been interrupted.", "Black is thinking...", "2. White at C3.",
                                      "White is thinking...", "1. Black at D3.", "Black is thinking...",
                                      "The game has started."}));
    EXPECT_TRUE(menu.Idle());
    // Two moves were played, and Black's broken-off third turn makes the count 3. The history
    // below holds real moves and stays at 2.
    EXPECT_EQ(c.GetMoveCount(), 3) << "the aborted turn counts as returned";
    ASSERT_EQ(wnd.History().Moves().size(), 2u);
    EXPECT_EQ(wnd.History().Moves()[1].square, Sq("C3"));
    EXPECT_FALSE(c.AcceptsClick()) << "no game, no clicks";
}

TEST_F(GameTest, TwoPassesInARowEndTheGame)
{
    // The discs stand at the ends of the long diagonal with empty squares between them, so neither
    // colour can capture.
    Position({{"A1", CELL_BLACK}, {"H8", CELL_WHITE}});
    c.m_nWhoBegins = 0;
    // No steps are needed: a human without a move passes without being asked for a click.
    CScript script(c);
    c.PlayGame(StartFromBoard);
    Finish(script);
    EXPECT_EQ(log.lines,
              (QStringList{"The game ended in a draw.", "No one can move.", "White: no move available - pass.",
                           "White is thinking...", "Black: no move available - pass.", "Black is thinking...",
                           "The game has started."}));
    // One box for each human's pass, with a lone OK, since there is nothing to choose.
    EXPECT_EQ(prompt.Texts(), (QStringList(2, "You have no move available. You have to pass.")));
    EXPECT_EQ(prompt.Kinds(), (std::vector<CScriptedPrompt::Kind>(2, {QMessageBox::Ok, QMessageBox::Information})));
    EXPECT_TRUE(wnd.GetHumanPassed());
    EXPECT_EQ(wnd.Board().CountMoves(CELL_BLACK), 0);
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y)
            EXPECT_NE(wnd.Board().GetCell(CCoordinates(x, y)), CELL_AVAILABLE);
    EXPECT_TRUE(menu.Idle());
}

TEST_F(GameTest, PassesApartDoNotEndItButAColourWipedOutDoes)
{
    // Black can never move; White takes one column and then the other.
    Position({{"A1", CELL_WHITE}, {"A2", CELL_BLACK}, {"C1", CELL_WHITE}, {"C2", CELL_BLACK}});
    c.m_nWhoBegins = 0;
    CScript script(c);
    // A3 captures A2, and Black's next pass does not join the first, because White has moved in
    // between. C3 then captures C2, the last black disc.
    script.Then([&] { Click("A3"); }).Then([&] { Click("C3"); });
    c.PlayGame(StartFromBoard);
    Finish(script);
    // Passes take no number, so White's moves are 1 and 2. The six discs are A1 to A3 and C1 to
    // C3, and the game stops without asking Black again.
    EXPECT_EQ(log.lines,
              (QStringList{"The end of the game. White won ( Black: 0, White: 6).", "2. White at C3.",
                           "White is thinking...", "Black: no move available - pass.", "Black is thinking...",
                           "1. White at A3.", "White is thinking...", "Black: no move available - pass.",
                           "Black is thinking...", "The game has started."}));
}

TEST_F(GameTest, AColourWithoutDiscsEndsTheGameAfterAPass)
{
    // Played from an edited board with one colour only: Black cannot move, and the pass
    // itself ends the game, before White is asked.
    Position({{"C3", CELL_BLACK}, {"F6", CELL_BLACK}});
    c.m_nWhoBegins = 0;
    CScript script(c);
    c.PlayGame(StartFromBoard);
    Finish(script);
    // There is no "No one can move." here: a single pass was made, and the end comes from White
    // having no discs.
    EXPECT_EQ(log.lines,
              (QStringList{"The end of the game. Black won ( Black: 2, White: 0).", "Black: no move available - pass.",
                           "Black is thinking...", "The game has started."}));
    EXPECT_TRUE(menu.Idle());
}

TEST_F(GameTest, SixtiethMoveEndsAGameFromAPosition)
{
    // 62 discs: the limit comes after 64 - 62 = 2 moves, with both colours on the board.
    wnd.Board().SetInitial(-1);
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y)
            wnd.Board().SetCell(CCoordinates(x, y), CELL_BLACK);
    // Black at A1 will capture B1, held from the other side by C1. White at H8 will capture H7,
    // held by H6.
    wnd.Board().SetCell(Sq("B1"), CELL_WHITE);
    wnd.Board().SetCell(Sq("H6"), CELL_WHITE);
    wnd.Board().SetCell(Sq("A1"), CELL_EMPTY);
    wnd.Board().SetCell(Sq("H8"), CELL_EMPTY);
    c.m_nWhoBegins = 0;
    CScript script(c);
    script
        .Then([&] {
            // 62 discs less the 4 of the start give 58, so the two moves left are numbered 59 and
            // 60.
            EXPECT_EQ(c.GetMoveCount(), 58);
            Click("A1");
        })
        .Then([&] { Click("H8"); });
    c.PlayGame(StartFromBoard);
    Finish(script);
    // The start has 60 black and 2 white discs. A1 makes it 62 to 1, and H8 with the captured H7
    // makes it 61 to 3.
    EXPECT_EQ(log.lines, (QStringList{"The end of the game. Black won ( Black: 61, White: 3).", "60. White at H8.",
                                      "White is thinking...", "59. Black at A1.", "Black is thinking...",
                                      "The game has started."}));
    EXPECT_EQ(c.GetMoveCount(), 60);
}

TEST_F(GameTest, UndoTakesBackTheLatestMoveOnce)
{
    CBoard afterD3;
    CScript script(c);
    script.Then([&] { Click("D3"); })
        .Then([&] {
            // Taken while White is being asked, so the board carries White's marks; they are
            // cleared to leave bare discs for the later comparison.
            afterD3 = wnd.Board();
            afterD3.ClearMarks(false);
            Click("C3");
        })
        .Then([&] {
            EXPECT_TRUE(menu.Enabled(ID_UNDO_MOVE));
            // The undo point is the position before the latest move: White to play, with one move
            // made.
            EXPECT_EQ(c.m_undoPoint.m_nSideToMove, 1);
            EXPECT_EQ(c.m_undoPoint.m_nMoveCount, 1);
            c.UndoMove();
            // Greyed inside the same call, before the controller asks White again, so a second
            // undo cannot slip in between.
            EXPECT_FALSE(menu.Enabled(ID_UNDO_MOVE));
        })
        .Then([&] {
            // White, who made the move, is asked again on the position before it.
            EXPECT_EQ(c.GetSideToMove(), 1);
            EXPECT_EQ(c.GetMoveCount(), 1);
            CBoard now = wnd.Board();
            now.ClearMarks(false);
            EXPECT_TRUE(now == afterD3);
            // C3 has left the history as well as the board; D3 stays.
            EXPECT_EQ(wnd.History().Moves().size(), 1u);
            const QStringList before = log.lines;
            c.UndoMove(); // greyed: nothing happens
            EXPECT_EQ(log.lines, before);
            EXPECT_EQ(c.GetSideToMove(), 1);
            // A different square from the first try, so the final history shows which of White's
            // two moves was kept.
            Click("E3");
        })
        .Then([&] {
            EXPECT_TRUE(menu.Enabled(ID_UNDO_MOVE));
            c.StopPlaying();
        });
    c.PlayGame(StartNew);
    Finish(script);
    // The withdrawn C3 stays in the log, and E3 takes the same number 2, since the undo set the
    // count back to 1.
    EXPECT_EQ(log.lines, (QStringList{"The game has been interrupted.", "Black is thinking...", "2. White at E3.",
                                      "White is thinking...", "White has withdrawn the move.", "Black is thinking...",
                                      "2. White at C3.", "White is thinking...", "1. Black at D3.",
                                      "Black is thinking...", "The game has started."}));
    ASSERT_EQ(wnd.History().Moves().size(), 2u);
    EXPECT_EQ(wnd.History().Moves()[0].square, Sq("D3"));
    EXPECT_EQ(wnd.History().Moves()[1].square, Sq("E3"));
    EXPECT_TRUE(menu.Idle());
}

TEST_F(GameTest, StartModes)
{
    CBoard afterD3;
    afterD3.SetCell(Sq("D3"), CELL_BLACK);
    // The one disc captured is D4, between D3 and D5. That leaves 5 discs, so a start from this
    // board counts 1 move.
    ASSERT_EQ(afterD3.Flip(Sq("D3"), CELL_BLACK, FLIP_APPLY), 1);
    CBoard odd; // a position that no new game starts from
    odd.SetInitial(-1);
    odd.SetCell(Sq("A1"), CELL_BLACK);
    odd.SetCell(Sq("B2"), CELL_WHITE);
    const QString good = Write("good.lts", Layout(afterD3, 1));
    const QString badSide = Write("side.lts", Layout(afterD3, 7));
    // A good file with one byte of its magic changed, so nothing else can be the reason for
    // refusing it.
    QByteArray wrong = Layout(afterD3, 1);
    wrong[0] = 't';
    const QString badMagic = Write("magic.lts", wrong);

    // One start and what it must lead to; the side and the count are those seen when the first
    // human is asked.
    struct Case {
        const char* name;
        int start;
        short whoBegins;
        QString file;
        bool newGame; // ends up at the initial position with Black to move
        short side;
        short moveCount;
    };
    // A new game ignores whoBegins and puts Black first. A board or file start that cannot be used
    // falls back to a new game instead of failing.
    const Case cases[] = {
        {"new game", StartNew, 1, {}, true, 0, 0},
        {"from the board", StartFromBoard, 1, {}, false, 1, 1},
        {"from the board, side 5", StartFromBoard, 5, {}, true, 0, 0},
        {"from a file", StartFromFile, 0, good, false, 1, 1},
        {"from a file, side 7", StartFromFile, 0, badSide, true, 0, 0},
        {"from a file, wrong magic", StartFromFile, 0, badMagic, true, 0, 0},
        {"from a missing file", StartFromFile, 0, dir.filePath("none.lts"), true, 0, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // The board holds something other than the expected result where it can: the file starts
        // and the new game must replace the odd discs, and side 5 must replace afterD3.
        wnd.Board() = k.start == StartFromBoard ? afterD3 : odd;
        c.m_nWhoBegins = k.whoBegins;
        c.layoutPath = k.file;
        // The checks sit inside a step, so this shows that they were reached at all.
        bool seen = false;
        CScript script(c);
        script.Then([&] {
            seen = true;
            EXPECT_EQ(c.GetSideToMove(), k.side);
            EXPECT_EQ(c.GetMoveCount(), k.moveCount);
            EXPECT_EQ(wnd.History().IsBookUsable(), k.newGame) << "the book only after the initial position";
            EXPECT_EQ(wnd.History().FirstMove(), k.moveCount);
            CBoard now = wnd.Board();
            now.ClearMarks(false);
            EXPECT_TRUE(now == (k.newGame ? CBoard() : afterD3));
            c.StopPlaying();
        });
        c.PlayGame(k.start);
        EXPECT_TRUE(seen);
        Finish(script);
        // Started, thinking, interrupted: a fallback to a new game adds no line of its own.
        EXPECT_EQ(log.lines.size(), 3);
        EXPECT_EQ(log.lines.value(1), k.side == 0 ? "Black is thinking..." : "White is thinking...");
    }
}

TEST_F(GameTest, CancelledFileDialogStartsNothing)
{
    // An old line in the log shows whether the start cleared it; a cancelled dialog must leave the
    // last game's log readable.
    log.lines = QStringList{"an earlier game"};
    // An empty path stands for the cancelled dialog.
    c.layoutPath.clear();
    c.PlayGame(StartFromFile);
    EXPECT_EQ(c.asked, 1);
    EXPECT_FALSE(c.askedToSave);
    EXPECT_TRUE(menu.Idle());
    EXPECT_EQ(log.lines, QStringList{"an earlier game"});
    EXPECT_EQ(log.resets, 0);
    EXPECT_FALSE(c.IsGameRunning());
}

TEST_F(GameTest, LoadLayoutTakesWhatTheFileHolds)
{
    CBoard before;
    wnd.Board() = before;
    // Set to Black first, so that the 1 found after loading can only come from the file.
    c.m_nSideToMove = 0;
    // The magic, White to move, then only ten squares: A1 = White, A2 = 9, A3..B2 empty.
    QByteArray bytes("Tes\x01\x00", 5);
    // The length is given because the data holds zero bytes, at which a plain C string would end.
    bytes += QByteArray("\x02\x09\x00\x00\x00\x00\x00\x00\x00\x00", 10);
    ASSERT_TRUE(c.LoadLayout(Write("short.lts", bytes)));
    EXPECT_EQ(c.m_nSideToMove, 1);
    EXPECT_EQ(wnd.Board().GetCell(Sq("A1")), CELL_WHITE);
    EXPECT_EQ(wnd.Board().GetCell(Sq("A2")), CELL_EMPTY) << "no disc: empty";
    // D4 is square 27 counted from 0, well past the ten that the file holds.
    EXPECT_EQ(wnd.Board().GetCell(Sq("D4")), before.GetCell(Sq("D4"))) << "not reached: as it was";
    EXPECT_EQ(wnd.Board().GetCell(Sq("E4")), CELL_BLACK);

    wnd.Board() = before;
    // Refused with the reason the window words its message by, named after the file.
    const struct {
        QString path;
        CFileError::Cause cause;
    } refused[] = {
        {Write("bad.lts", QByteArray("Tex\x01\x00", 5)), CFileError::badFormat},
        {dir.filePath("missing.lts"), CFileError::fileNotFound},
        {Write("empty.lts", QByteArray()), CFileError::badFormat},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.path.toStdString());
        const auto loaded = c.LoadLayout(r.path);
        // Must hold before the error is read: asking a good result for its error throws.
        ASSERT_FALSE(loaded);
        EXPECT_EQ(loaded.Error().m_cause, r.cause);
        EXPECT_EQ(loaded.Error().m_strFileName, r.path);
    }
    EXPECT_TRUE(wnd.Board() == before) << "a refused file changes nothing";
    // Still White from the short file above; the refused ones did not touch it.
    EXPECT_EQ(c.m_nSideToMove, 1);
    // No game ran here to clear the side that LoadLayout set, so it is cleared by hand.
    c.m_nSideToMove = NoSide;
}

TEST_F(GameTest, AGameFromAFilePlaysOnlyItsDiscs)
{
    // Marks and stray values in a file are not moves: H8 holds a mark, A1 an unknown value.
    CBoard board;
    std::int8_t raw[64];
    // Starts from the real squares, so that only the two entries changed below are odd. The order
    // is column by column: A1 is 0 and H8 is 7 * 8 + 7 = 63.
    board.SaveRaw(raw);
    raw[0] = 9;               // A1
    raw[63] = CELL_AVAILABLE; // H8
    QByteArray bytes("Tes\x00\x00", 5);
    bytes += QByteArray(reinterpret_cast<const char*>(raw), 64);
    c.layoutPath = Write("stray.lts", bytes);
    CScript script(c);
    script.Then([&] {
        EXPECT_EQ(wnd.Board().GetCell(Sq("A1")), CELL_EMPTY);
        EXPECT_EQ(wnd.Board().GetCell(Sq("H8")), CELL_EMPTY);
        const QStringList before = log.lines;
        Click("H8");
        EXPECT_EQ(log.lines, before) << "not a legal move";
        c.StopPlaying();
    });
    c.PlayGame(StartFromFile);
    Finish(script);
    EXPECT_EQ(log.lines.front(), "The game has been interrupted.");
}

TEST_F(GameTest, AKindWithoutPlayerInterruptsTheStart)
{
    CFakeFactory factory;
    // Two kinds that do not exist, then two known ones whose player cannot be made in this set-up.
    for (int kind : {7, -1, int(KIND_NETWORK), int(KIND_COMPUTER)}) {
        SCOPED_TRACE(kind);
        // Black is created first and must be destroyed again.
        c.SetPlayerFactory(kind == KIND_COMPUTER ? nullptr : &factory);
        c.m_playersSettings.SetValues(KIND_COMPUTER, kind, 3, 0, 0);
        // Without a factory a computer as Black would already fail; a human there leaves White as
        // the one that cannot be made.
        if (kind == KIND_COMPUTER)
            c.m_playersSettings.m_nBlackKind = KIND_HUMAN; // no factory: White cannot be made
        const int destroyedBefore = factory.destroyed;
        const size_t callsBefore = factory.calls.size();
        CScript script(c);
        c.PlayGame(StartNew);
        Finish(script);
        // A kind the program does not know is named; a player that could not be made is not.
        QStringList expected{"The game has been interrupted."};
        if (kind == 7 || kind == -1)
            expected << QStringLiteral("White cannot play: the stored player kind %1 is unknown. Choose a player in "
                                       "the Settings.")
                            .arg(kind);
        EXPECT_EQ(log.lines, expected);
        EXPECT_TRUE(menu.Idle());
        // In the computer case Black is a human and no factory is set, so the factory's counters
        // have nothing to show.
        if (kind != KIND_COMPUTER) {
            EXPECT_EQ(factory.calls.size(), callsBefore + 1);
            EXPECT_EQ(factory.destroyed, destroyedBefore + 1) << "the player made before the failure";
        }
    }
}

TEST_F(GameTest, ComputerComesFromTheFactory)
{
    CFakeFactory factory;
    c.SetPlayerFactory(&factory);
    c.m_playersSettings = CPlayersSettings(); // Black human, White computer at level 4
    CScript script(c);
    script.Then([&] { Click("D3"); }).Then([&] {
        EXPECT_GT(wnd.Book().GetCount(), 0) << "a game with a computer builds the book";
        EXPECT_EQ(log.lines.value(0), "Black is thinking...");
        EXPECT_EQ(log.lines.value(1), "2. White at C3.");
        c.StopPlaying();
    });
    c.PlayGame(StartNew);
    Finish(script);
    // One call, for White: the human is made without the factory.
    ASSERT_EQ(factory.calls.size(), 1u);
    EXPECT_EQ(factory.calls[0], (std::pair<int, int>(CELL_WHITE, 4)));
    EXPECT_EQ(factory.lastOwner, &wnd);
    EXPECT_EQ(factory.destroyed, 1);
}

// The window's aids follow the turn from this hook alone: it is told before every player is
// asked, and whenever a human starts or stops taking clicks (a refused click changes nothing).
TEST_F(GameTest, TheTurnHookHearsEveryTurnAndEveryChangeOfInput)
{
    using Turns = std::vector<std::pair<short, bool>>;
    CScript script(c);
    script
        .Then([&] {
            Click("A1"); // refused
            Click("D3");
        })
        .Then([&] { c.StopPlaying(); });
    c.PlayGame(StartNew);
    Finish(script);
    // Black is announced, then takes clicks; A1 adds nothing, and D3 closes the input. White
    // follows in the same way, and the stop adds no further entry.
    EXPECT_EQ(c.turns, (Turns{{0, false}, {0, true}, {0, false}, {1, false}, {1, true}}));

    // Two players that never take clicks: once per turn, with the side that is asked.
    CFakeFactory factory;
    c.SetPlayerFactory(&factory);
    c.m_playersSettings.SetValues(KIND_COMPUTER, KIND_COMPUTER, 0, 0, 0);
    c.turns.clear();
    c.PlayGame(StartNew);
    // Each turn logs one such line, passes included, so the lines give the number of calls the
    // hook must have had.
    const int asked = int(log.lines.filter(" is thinking...").size());
    ASSERT_GT(asked, 4);
    ASSERT_EQ(c.turns.size(), std::size_t(asked));
    for (std::size_t i = 0; i < c.turns.size(); ++i)
        EXPECT_FALSE(c.turns[i].second) << i;
    EXPECT_EQ(c.turns[0].first, 0);
    EXPECT_EQ(c.turns[1].first, 1);
}

TEST_F(GameTest, AReasonFromANestedCommandEndsTheGame)
{
    struct Case {
        PowodZakonczenia reason;
        QStringList top;
    };
    const Case cases[] = {
        {Interrupted, {"The game has been interrupted."}},
        {GameOver, {"The end of the game. Black won ( Black: 4, White: 1)."}},
        {NoOneCanMove, {"The end of the game. Black won ( Black: 4, White: 1).", "No one can move."}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.reason);
        CScript script(c);
        script.Then([&] { Click("D3"); }).Then([&] {
            // RunNested must not let the exception out into the event loop. The reason is kept,
            // and the waiting game picks it up and ends itself.
            c.RunNested([&] { throw k.reason; }); // a command that raised, caught at its entry
            EXPECT_TRUE(c.IsGameRunning()) << "the game ends in its own frame";
        });
        c.PlayGame(StartNew);
        Finish(script);
        EXPECT_EQ(c.GetMoveCount(), 1) << "the aborted turn is not counted";
        // Only the newest lines differ between the cases; below them stands White's unfinished
        // turn.
        EXPECT_EQ(log.lines.mid(0, k.top.size()), k.top);
        EXPECT_EQ(log.lines.value(k.top.size()), "White is thinking...");
        EXPECT_TRUE(menu.Idle());
    }
    // A reason kept without a game would end the next one as soon as it began.
    c.RaiseNested(Interrupted); // no game: dropped
    EXPECT_FALSE(c.HasPendingReason());
}

TEST_F(GameTest, AWithdrawalNamingNoSideInterrupts)
{
    CScript script(c);
    script.Then([&] {
        // Move count 0 and side 3, while the players are sides 0 and 1. The game cannot tell whose
        // turn to resume, so it ends, and no withdrawal is logged.
        CPositionRecord record(0, 3, CBoard());
        c.RestorePosition(&record);
    });
    c.PlayGame(StartNew);
    Finish(script);
    EXPECT_EQ(log.lines,
              (QStringList{"The game has been interrupted.", "Black is thinking...", "The game has started."}));
}

TEST_F(GameTest, ClosingDuringAGameLeavesTheMenuAlone)
{
    CScript script(c);
    script.Then([&] {
        // With this set the game still ends and logs it, but the menu is not put back to its idle
        // state.
        c.m_bClosing = true;
        c.StopPlaying();
    });
    c.PlayGame(StartNew);
    Finish(script);
    EXPECT_EQ(log.lines.front(), "The game has been interrupted.");
    EXPECT_TRUE(menu.Playing());
}

TEST_F(GameTest, QuittingEndsAWaitingGame)
{
    CScript script(c);
    script.Then([&] { RequestQuit(); });
    c.PlayGame(StartNew);
    // The request outlives the game and would end the waits of later tests, so it is taken back
    // before anything is checked.
    ClearQuitRequest();
    Finish(script);
    EXPECT_EQ(log.lines,
              (QStringList{"The game has been interrupted.", "Black is thinking...", "The game has started."}));
}

TEST_F(GameTest, NetworkSetupResults)
{
    struct Case {
        int result;
        QStringList log;
    };
    // Only a failure is explained in the log. A cancelled set-up was the user's own choice and
    // leaves just the interruption.
    const Case cases[] = {
        {SetupFailed, {"The game has been interrupted.", "Connection creation or synchronization failed."}},
        {SetupCancelled, {"The game has been interrupted."}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.result);
        c.m_playersSettings.SetValues(KIND_HUMAN, KIND_NETWORK, 0, 0, 0);
        // -9 is no side, so a hook that was never called fails the check below.
        short sideDuringSetup = -9;
        c.network = [&](short slot, int colour, short&) {
            sideDuringSetup = c.GetSideToMove();
            EXPECT_EQ(slot, 1);
            EXPECT_EQ(colour, CELL_WHITE);
            return k.result;
        };
        CScript script(c);
        c.PlayGame(StartNew);
        Finish(script);
        EXPECT_EQ(sideDuringSetup, 1) << "the connecting player is the current one";
        EXPECT_EQ(log.lines, k.log);
        EXPECT_TRUE(menu.Idle());
    }
}

TEST_F(GameTest, SwappedSlotsChangeColours)
{
    // The network player is asked for as Black, slot 0, and must end up as White in slot 1 after
    // the swap.
    c.m_playersSettings.SetValues(KIND_NETWORK, KIND_HUMAN, 0, 0, 0);
    int destroyed = 0;
    CFirstMovePlayer* peer = nullptr;
    c.network = [&](short slot, int colour, short&) {
        peer = new CFirstMovePlayer(colour, &wnd, &destroyed);
        // The controller owns the peer from here on. The plain pointer is good only while the game
        // runs, so it is used in the step and not after PlayGame.
        c.m_pPlayers[slot].reset(peer);
        return int(SetupDoneSwap);
    };
    CScript script(c);
    script.Then([&] {
        EXPECT_EQ(c.GetSideToMove(), 0);
        // Both the slot and the colour must have moved: a player that kept its old colour would
        // move the other side's discs.
        ASSERT_NE(dynamic_cast<CHumanPlayer*>(c.CurrentPlayer()), nullptr) << "the human now plays Black";
        EXPECT_EQ(c.CurrentPlayer()->colour, CELL_BLACK);
        EXPECT_EQ(c.m_pPlayers[1].get(), peer);
        EXPECT_EQ(peer->colour, CELL_WHITE);
        c.StopPlaying();
    });
    c.PlayGame(StartNew);
    Finish(script);
    EXPECT_EQ(prompt.Texts(), QStringList{"The players has been switched according to the order on the server."});
    EXPECT_EQ(prompt.Kinds(), (std::vector<CScriptedPrompt::Kind>{{QMessageBox::Ok, QMessageBox::Information}}));
    // The swap moves the player between slots without destroying it; the one destruction is the
    // end of the game.
    EXPECT_EQ(destroyed, 1);
}

TEST_F(GameTest, LayoutEditingRoutesClicksToTheBoard)
{
    // No game is running, so it is this flag alone that lets clicks through.
    c.m_bEditing = true;
    wnd.Board().SetInitial(-1);
    EXPECT_TRUE(c.AcceptsClick());
    EXPECT_TRUE(c.IsEditing());
    QTest::mouseClick(&wnd, Qt::LeftButton, {}, CTestBoardWnd::Centre(Sq("B2")));
    EXPECT_EQ(wnd.Board().GetCell(Sq("B2")), CELL_BLACK);
    // A right click steps the square on from what it holds: Black to White, then White to empty.
    QTest::mouseClick(&wnd, Qt::RightButton, {}, CTestBoardWnd::Centre(Sq("B2")));
    EXPECT_EQ(wnd.Board().GetCell(Sq("B2")), CELL_WHITE);
    QTest::mouseClick(&wnd, Qt::RightButton, {}, CTestBoardWnd::Centre(Sq("B2")));
    EXPECT_EQ(wnd.Board().GetCell(Sq("B2")), CELL_EMPTY);
    c.m_bEditing = false;
    // The same kind of click with editing off must leave the square alone.
    QTest::mouseClick(&wnd, Qt::RightButton, {}, CTestBoardWnd::Centre(Sq("C2")));
    EXPECT_EQ(wnd.Board().GetCell(Sq("C2")), CELL_EMPTY);
}

TEST_F(GameTest, AWaitingHumanCostsNoBusyLoop)
{
    // Count every pass of the event loop while Black waits 300 ms for a click.
    int passes = 0;
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    ASSERT_NE(dispatcher, nullptr);
    const auto connection = QObject::connect(dispatcher, &QAbstractEventDispatcher::awake, [&] { ++passes; });
    // The counter runs on across tests, so only its growth during this wait is judged.
    const std::uint64_t sleepsBefore = WaitPumpingSleeps();
    QTimer::singleShot(300, [&] { c.StopPlaying(); });
    c.PlayGame(StartNew);
    // The slot writes to a local variable, so it must be gone before the test returns.
    QObject::disconnect(connection);
    EXPECT_EQ(log.lines.front(), "The game has been interrupted.");
    EXPECT_GE(WaitPumpingSleeps() - sleepsBefore, 1u) << "the wait slept in the event loop";
    EXPECT_LT(passes, 50) << "a busy wait would pass the loop thousands of times";
}

TEST(WaitPumpingTest, WakesOnAnEventChangedFromAnotherThread)
{
    // The event starts set and the wait is for it to become unset, so WaitPumping cannot return
    // before the worker's reset.
    CEvent event(true);
    int passes = 0;
    const auto connection =
        QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake, [&] { ++passes; });
    // The reset comes from a thread without an event loop, about 100 ms into the wait, and has to
    // wake the sleeping loop of this one.
    std::thread worker([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        event.ResetEvent();
    });
    EXPECT_TRUE(CGameController::WaitPumping(event, false));
    // The worker holds the event by reference, so it must have ended before the event goes out of
    // scope.
    worker.join();
    QObject::disconnect(connection);
    EXPECT_FALSE(event.IsSet());
    EXPECT_LT(passes, 20);
}

TEST(PlayerTest, ColourNames)
{
    CTestBoardWnd wnd;
    EXPECT_EQ(CHumanPlayer(CELL_BLACK, &wnd).GetName(), "Black");
    EXPECT_EQ(CHumanPlayer(CELL_WHITE, &wnd).GetName(), "White");
    // 0 and 3 lie on either side of the two colours and have no name.
    EXPECT_EQ(CHumanPlayer(0, &wnd).GetName(), "");
    EXPECT_EQ(CHumanPlayer(3, &wnd).GetName(), "");
}

TEST(PositionRecordTest, ArchiveFormIsSideCountThenBoard)
{
    // Count 5 and side 1: two different numbers, so that swapped fields would show in the bytes.
    CPositionRecord record(5, 1, CBoard());
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    {
        CArchive out(&buffer, CArchive::store);
        record.Serialize(out);
        out.Flush();
    }
    const QByteArray bytes = buffer.data();
    // Two bytes each for the side and the count, then four for each of the 64 squares: 260 in all.
    ASSERT_EQ(bytes.size(), 4 + 64 * 4);
    EXPECT_EQ(bytes.left(4), QByteArray("\x01\x00\x05\x00", 4));
    // x outer, y inner: D4 is entry 27, a White disc.
    EXPECT_EQ(bytes.mid(4 + 27 * 4, 4), QByteArray("\x02\x00\x00\x00", 4));

    // Writing left the buffer at its end; loading has to start from the first byte.
    buffer.seek(0);
    CPositionRecord back(0, 0, CBoard());
    // A new record already holds the starting board, so it is emptied first; otherwise the last
    // comparison would pass even if no square were loaded.
    back.m_board.SetInitial(-1);
    CArchive in(&buffer, CArchive::load);
    back.Serialize(in);
    EXPECT_EQ(back.m_nMoveCount, 5);
    EXPECT_EQ(back.m_nSideToMove, 1);
    EXPECT_TRUE(back.m_board == CBoard());
}
