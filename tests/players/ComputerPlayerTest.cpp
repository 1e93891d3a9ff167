/*
 * Drives the computer player on its own, with a fake owner in place of the game controller and a
 * test window to play on. A turn either takes a move from the opening book or starts a worker
 * thread and waits for it with the event loop running, which is how a timer set before MakeMove
 * can act in the middle of a search. The owner's log, the window's board and its history show what
 * was played. MakeMove returns false for a pass, but true for a turn that was aborted.
 */
#include <gtest/gtest.h>

#include <memory>

#include <QTimer>

#include "players/ComputerPlayer.h"
#include "players/EnginePlayerFactory.h"
#include "platform/Pump.h"
#include "res/StringTable.h"
#include "support/BoardPictures.h"
#include "support/FakeBoardOwner.h"
#include "support/TestBoardWnd.h"

namespace {

struct ComputerPlayerTest : ::testing::Test {
    ComputerPlayerTest()
    {
        owner.computer = true;
        wnd.SetOwner(&owner);
    }

    // A game from a set-up position: no book.
    void StartFrom(const CBoard& b, int colour)
    {
        wnd.NewGame(false);
        wnd.Board() = b;
        // The board was filled by hand and nobody counted its moves, so the history and the owner
        // are both told the number that its discs imply.
        wnd.History().Reset(MoveCountOf(b), false);
        owner.moveCount = static_cast<short>(MoveCountOf(b));
        // Colours count from 1 and sides from 0: CELL_WHITE, 2, becomes side 1.
        owner.side = static_cast<short>(colour - 1);
    }

    CFakeOwner owner;
    CTestBoardWnd wnd;
};

// An early middle game that takes a level-9 search many seconds: long enough to interrupt.
CBoard LongPosition()
{
    return Picture({"........", "........", "..XO....", "..XXO...", "..OXX...", "...O....", "........", "........"});
}

} // namespace

TEST_F(ComputerPlayerTest, BookMoveStartsNoThread)
{
    wnd.NewGame(true); // builds the book: the owner says a computer plays
    wnd.History().Reset(0, true);
    // The counter is shared by all players, so a test compares it with its own earlier reading
    // instead of with zero.
    const std::uint64_t threads = CComputerPlayer::SearchThreadsStarted();
    CComputerPlayer player(CELL_BLACK, &wnd, 9);
    ASSERT_TRUE(player.MakeMove());
    EXPECT_EQ(CComputerPlayer::SearchThreadsStarted(), threads);
    ASSERT_EQ(owner.log.size(), 1);
    const QString line = owner.log.front();
    EXPECT_TRUE(line == "1. Black at C4." || line == "1. Black at D3." || line == "1. Black at E6." ||
                line == "1. Black at F5.")
        << line.toStdString();
    EXPECT_EQ(MoveCountOf(wnd.Board()), 1);
}

TEST_F(ComputerPlayerTest, SearchedMoveIsPlayedThroughTheBoardWindow)
{
    const CBoard start = LongPosition();
    StartFrom(start, CELL_WHITE);
    const std::atomic<bool> noStop{false};
    // The same search, called directly at the player's level 2. Equal score and node count then
    // show that the player searched this position to this depth.
    const SearchResult expected = SearchPosition(start, CELL_WHITE, MoveCountOf(start), 2, noStop);
    ASSERT_FALSE(expected.pass);

    const std::uint64_t threads = CComputerPlayer::SearchThreadsStarted();
    CComputerPlayer player(CELL_WHITE, &wnd, 2);
    ASSERT_TRUE(player.MakeMove());
    EXPECT_EQ(CComputerPlayer::SearchThreadsStarted(), threads + 1);
    EXPECT_FALSE(player.IsSearching());
    EXPECT_EQ(player.LastSearch().score, expected.score);
    EXPECT_EQ(player.LastSearch().nodes, expected.nodes);
    ASSERT_EQ(owner.log.size(), 1);
    const std::string n = std::to_string(MoveCountOf(start) + 1);
    EXPECT_EQ(owner.log.front().toStdString(), n + ". White at " + Name(expected.move) + ".");
    EXPECT_EQ(wnd.Board().GetCell(expected.move), CELL_WHITE);
    EXPECT_EQ(wnd.History().Moves().size(), 1u);
}

TEST_F(ComputerPlayerTest, OnlyCentreMovesIsAPass)
{
    // Black's one capture runs over the white disc onto a centre square, which the computer does
    // not play, so the turn is a pass.
    const CBoard b =
        Picture({"........", "........", "........", "........", "...O....", "...X....", "........", "........"});
    StartFrom(b, CELL_BLACK);
    CComputerPlayer player(CELL_BLACK, &wnd, 3);
    EXPECT_FALSE(player.MakeMove());
    EXPECT_TRUE(wnd.Board() == b);
    EXPECT_TRUE(owner.log.isEmpty());
}

TEST_F(ComputerPlayerTest, AbortEndsTheSearchAndPlaysNothing)
{
    StartFrom(LongPosition(), CELL_WHITE);
    CComputerPlayer player(CELL_WHITE, &wnd, 9);
    player.Abort(); // nothing runs yet: harmless

    // Both start at the value the test rejects, so a callback that never ran would fail it.
    bool searchingWhenAborted = false, searchingAfterAbort = true;
    // At the wait's first turn of the event loop: a level-9 search takes longer than that, but
    // with the fast search not always 30 ms.
    QTimer::singleShot(0, [&] {
        searchingWhenAborted = player.IsSearching();
        player.Abort();
        // Abort returns only once the worker has ended.
        searchingAfterAbort = player.IsSearching();
    });
    EXPECT_TRUE(player.MakeMove()) << "an aborted turn reports true, with no move";
    EXPECT_TRUE(searchingWhenAborted);
    EXPECT_FALSE(searchingAfterAbort);
    EXPECT_TRUE(wnd.Board() == LongPosition());
    EXPECT_TRUE(owner.log.isEmpty());
    EXPECT_TRUE(wnd.History().Moves().empty());
    EXPECT_EQ(wnd.animations, 0);
}

TEST_F(ComputerPlayerTest, QuittingDuringTheSearchStopsTheWorker)
{
    StartFrom(LongPosition(), CELL_WHITE);
    auto player = std::make_unique<CComputerPlayer>(CELL_WHITE, &wnd, 9);
    QTimer::singleShot(0, [] { RequestQuit(); }); // while the search runs, as above
    EXPECT_TRUE(player->MakeMove());
    // The request belongs to the program, not to this player; left standing, it would reach the
    // waits of later tests.
    ClearQuitRequest();
    EXPECT_FALSE(player->IsSearching());
    EXPECT_TRUE(wnd.Board() == LongPosition());
    EXPECT_TRUE(owner.log.isEmpty());
    player.reset(); // nothing left to join
}

TEST_F(ComputerPlayerTest, FactoryClampsTheStoredLevel)
{
    CEnginePlayerFactory factory;
    struct Case {
        int stored, depth;
    };
    // 260 must end at 9: cut down to a byte before the clamp, it would turn into a legal 4.
    for (const Case c : {Case{50, 9}, Case{-3, 0}, Case{256 + 4, 9}, Case{4, 4}, Case{0, 0}, Case{9, 9}}) {
        std::unique_ptr<CPlayer> p(factory.CreateComputerPlayer(CELL_BLACK, &wnd, c.stored));
        auto* computer = dynamic_cast<CComputerPlayer*>(p.get());
        ASSERT_NE(computer, nullptr);
        EXPECT_EQ(computer->GetDepth(), c.depth) << c.stored;
        EXPECT_EQ(computer->colour, CELL_BLACK);
        EXPECT_EQ(computer->owner, &wnd);
    }
}

TEST_F(ComputerPlayerTest, DepthCutLastsForTheGame)
{
    // 9 empty squares: the level-9 player cuts to 8 and counts discs from now on.
    const CBoard b =
        Picture({"XXXXXXXX", "XOOOOOOX", "XOXXXXOX", "XOXOOXOX", "XOXOOXOX", "XOXXXX..", "XOOOO...", "XXXX...."});
    // 55 discs less the 4 of the start make 51 moves, and 64 less 55 leaves the 9 empty squares.
    ASSERT_EQ(MoveCountOf(b), 51);
    StartFrom(b, CELL_WHITE);
    CComputerPlayer player(CELL_WHITE, &wnd, 9);
    // The constructor keeps the level as given; the cut comes with the first MakeMove and stays in
    // the player.
    EXPECT_EQ(player.GetDepth(), 9);
    player.MakeMove();
    EXPECT_EQ(player.GetDepth(), 8);
    EXPECT_TRUE(player.IsExactEndgame());
}
