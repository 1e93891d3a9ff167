/*
 * Takes hint searches through their life cycle: Start receives a board, colour, move count, level
 * and callback, WaitDone polls until the search has finished, and Collect then passes the move to
 * the callback. The expected moves come from calling FastSearchPosition directly on the same
 * position. The later tests cover searches that must end without a callback because they were
 * dropped, replaced or found no move.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <vector>

#include <QTest>

#include "engine/FastSearch.h"
#include "players/HintSearch.h"
#include "support/BoardPictures.h"

namespace {

bool WaitDone(const CHintSearch& hint)
{
    // qWaitFor keeps processing Qt events while it polls, and gives up with false after 20000 ms,
    // which the callers' ASSERT_TRUE turns into a failure.
    return QTest::qWaitFor([&] { return hint.IsDone(); }, 20000);
}

const CBoard kMiddle =
    Picture({"..OO.X..", "..OOOO..", "OXXXOOX.", ".XOOOO..", "XXOOOO..", "..OOOO..", "..O.O...", "........"});

TEST(HintSearchTest, FindsWhatAFreshComputerPlayerWould)
{
    struct {
        CBoard board;
        int colour;
        int level;
    } cases[] = {
        {CBoard(), CELL_BLACK, 1},
        {CBoard(), CELL_BLACK, 4},
        {kMiddle, CELL_BLACK, 2},
        {kMiddle, CELL_WHITE, 5},
    };
    const std::atomic<bool> noStop{false};
    for (const auto& c : cases) {
        const SearchResult expected = FastSearchPosition(c.board, c.colour, MoveCountOf(c.board), c.level, noStop, 1);
        ASSERT_FALSE(expected.pass);
        // Move marks on the board do not change the choice.
        CBoard marked = c.board;
        marked.MarkAvailableMoves(c.colour);

        CHintSearch hint;
        std::vector<CCoordinates> found;
        hint.Start(marked, c.colour, MoveCountOf(c.board), c.level, [&](CCoordinates m) { found.push_back(m); });
        EXPECT_TRUE(hint.IsRunning());
        EXPECT_EQ(hint.SearchedColour(), c.colour);
        EXPECT_TRUE(hint.SearchedBoard() == c.board) << "the search's copy carries no marks";
        ASSERT_TRUE(WaitDone(hint));
        EXPECT_TRUE(hint.Collect());
        ASSERT_EQ(found.size(), 1u);
        EXPECT_EQ(Name(found[0]), Name(expected.move)) << "level " << c.level;
        EXPECT_FALSE(hint.Collect()) << "handed on once";
        EXPECT_FALSE(hint.IsRunning());
    }
}

TEST(HintSearchTest, DroppedOrReplacedSearchesAreNeverHandedOn)
{
    CHintSearch hint;
    int first = 0, second = 0;
    // Drop follows at once, so the callback must stay silent however far the search has got.
    hint.Start(kMiddle, CELL_WHITE, MoveCountOf(kMiddle), 9, [&](CCoordinates) { ++first; });
    hint.Drop();
    EXPECT_FALSE(hint.IsRunning());
    EXPECT_FALSE(hint.Collect());

    hint.Start(kMiddle, CELL_WHITE, MoveCountOf(kMiddle), 9, [&](CCoordinates) { ++first; });
    // Starting again without Drop replaces the running search, so the wait and the Collect below
    // concern this one alone.
    hint.Start(CBoard(), CELL_BLACK, 0, 2, [&](CCoordinates) { ++second; });
    ASSERT_TRUE(WaitDone(hint));
    EXPECT_TRUE(hint.Collect());
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);

    // Dropped after it finished, but before it was collected.
    hint.Start(CBoard(), CELL_BLACK, 0, 1, [&](CCoordinates) { ++second; });
    ASSERT_TRUE(WaitDone(hint));
    hint.Drop();
    EXPECT_FALSE(hint.Collect());
    EXPECT_EQ(second, 1);
}

TEST(HintSearchTest, ASideWithoutAMoveGetsNoHint)
{
    // The X in the corner has no square behind it, so O cannot flank it; the search still
    // finishes, but Collect returns false.
    const CBoard board =
        Picture({"XO......", "........", "........", "........", "........", "........", "........", "........"});
    CHintSearch hint;
    bool called = false;
    hint.Start(board, CELL_WHITE, MoveCountOf(board), 4, [&](CCoordinates) { called = true; });
    ASSERT_TRUE(WaitDone(hint));
    EXPECT_FALSE(hint.Collect());
    EXPECT_FALSE(called);
}

} // namespace
