#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/GameState.h"
#include "support/BoardPictures.h"

namespace {

std::vector<std::string> Names(const std::vector<CCoordinates>& squares)
{
    std::vector<std::string> out;
    for (const CCoordinates c : squares)
        out.push_back(Name(c));
    return out;
}

struct MoveCase {
    const char* what;
    CBoard position;
    const char* square;
    int colour;
    std::vector<std::string> turned;
    short black, white;
    int nextToMove;
};

} // namespace

// One move on a board marked as the players mark it: what it turns, in the order the flip
// animation draws, the counts once settled, who moves next, and the history entry.
TEST(GameState, PlayReportsWhatTheMoveChanged)
{
    const MoveCase cases[] = {
        {"the first move", CBoard(), "D3", CELL_BLACK, {"D4"}, 4, 1, CELL_WHITE},
        {"White's reply",
         Picture({"........", "........", "...X....", "...XX...", "...XO...", "........", "........", "........"}),
         "C3",
         CELL_WHITE,
         {"D4"},
         3,
         3,
         CELL_BLACK},
        // Six directions closed, one of them two discs long; the line to the lower left ends
        // on an empty square and the one to the right at the border, so they turn nothing.
        {"several directions",
         Picture({"........", ".X.X.X..", "..OOO...", ".XO.OOOO", "..OOO...", ".O.X.O..", "......X.", "........"}),
         "D4",
         CELL_BLACK,
         {"C3", "C4", "D3", "D5", "E3", "E5", "F6"},
         14,
         6,
         CELL_WHITE},
        {"a long diagonal and a row",
         Picture({"X.......", ".O......", "..O.....", "...O....", "....O...", ".....O..", "......O.", "XOOOOOO."}),
         "H8",
         CELL_BLACK,
         {"B2", "B8", "C3", "C8", "D4", "D8", "E5", "E8", "F6", "F8", "G7", "G8"},
         15,
         0,
         CELL_EMPTY},
        // White is left without a move, Black still has some: White passes.
        {"the opponent must pass",
         Picture({"XO......", ".O......", "........", "........", "........", "........", "........", "........"}),
         "C1",
         CELL_BLACK,
         {"B1"},
         3,
         1,
         CELL_BLACK},
        // The last empty square: the board is full and the game is over.
        {"a move at the end",
         Picture({"XOOOOOO.", "XOOOOOOO", "XOOOOOOO", "XOOOOOOO", "XOOOOOOO", "XOOOOOOO", "XOOOOOOO", "XOOOOOOO"}),
         "H1",
         CELL_BLACK,
         {"B1", "B7", "C1", "C6", "D1", "D5", "E1", "E4", "F1", "F3", "G1", "G2"},
         21,
         43,
         CELL_EMPTY},
    };
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(c.what);
        CGameState game;
        game.Board() = c.position;
        game.History().Reset(3, false);
        ASSERT_TRUE(game.Board().IsLegalMove(Sq(c.square), c.colour));
        game.Board().MarkAvailableMoves(c.colour);
        ASSERT_TRUE(game.IsPlayable(Sq(c.square)));

        const CMoveChange change = game.Play(Sq(c.square), c.colour);
        EXPECT_TRUE(change.played);
        EXPECT_EQ(change.placed, Sq(c.square));
        EXPECT_EQ(Names(change.turned), c.turned);
        EXPECT_EQ(change.black, c.black);
        EXPECT_EQ(change.white, c.white);
        EXPECT_EQ(change.nextToMove, c.nextToMove);

        // The board holds the new disc and the turning discs, each turning from its old colour;
        // the animation settles them.
        EXPECT_EQ(game.Board().GetCell(Sq(c.square)), c.colour);
        for (const std::string& t : c.turned)
            EXPECT_EQ(game.Board().GetCell(Sq(t.c_str())), 3 - c.colour + 2) << t;
        int turning = 0;
        for (int x = 1; x <= 8; ++x)
            for (int y = 1; y <= 8; ++y)
                turning += game.Board().IsTurning(CCoordinates(x, y));
        EXPECT_EQ(turning, static_cast<int>(c.turned.size()));

        ASSERT_EQ(game.History().Moves().size(), 1u);
        EXPECT_EQ(game.History().Moves()[0].square, Sq(c.square));
        EXPECT_EQ(game.History().Moves()[0].isBlack, c.colour == CELL_BLACK ? 1 : 0);
        EXPECT_EQ(game.History().FirstMove(), 3) << "playing does not reset the history";
    }
}

TEST(GameState, TheOtherMarksStayForTheViewToClear)
{
    CGameState game;
    game.Board().MarkAvailableMoves(CELL_BLACK);
    game.Play(Sq("D3"), CELL_BLACK);
    for (const char* other : {"C4", "E6", "F5"})
        EXPECT_EQ(game.Board().GetCell(Sq(other)), CELL_AVAILABLE) << other;
}

TEST(GameState, PlayRefusesASquareThatIsNotMarked)
{
    CGameState game;
    game.Board().SetCell(Sq("C4"), CELL_AVAILABLE);
    const CBoard before = game.Board();
    for (const char* square : {"D3", "A1", "D4"}) { // legal but unmarked, empty, a disc
        SCOPED_TRACE(square);
        const CMoveChange change = game.Play(Sq(square), CELL_BLACK);
        EXPECT_FALSE(change.played);
        EXPECT_EQ(change.placed, CCoordinates(0, 0));
        EXPECT_TRUE(change.turned.empty());
        EXPECT_TRUE(game.Board() == before);
        EXPECT_TRUE(game.History().Moves().empty());
    }
}

TEST(GameState, SetPositionKeepsAViewOnlyWhenItHasOne)
{
    struct View : IBoardView {
        bool ShowsMoves() const override { return true; }
        void RedrawSquare(CCoordinates) override { ++redraws; }
        int redraws = 0;
    } mine, theirs;

    CBoard position;
    position.MarkAvailableMoves(CELL_BLACK);
    position.SetView(&theirs);

    CGameState game;
    game.History().Reset(0, true);
    for (int i = 0; i < 6; ++i)
        game.History().Add(CELL_BLACK, CCoordinates(i + 1, 1));
    game.SetPosition(position, 3);
    EXPECT_EQ(game.Board().GetView(), &theirs) << "no view of its own: the position's comes along";
    EXPECT_EQ(game.Board().CountMoves(CELL_BLACK), 4) << "marks are cleared";
    EXPECT_EQ(game.History().Moves().size(), 4u);

    game.Board().SetView(&mine);
    game.SetPosition(position, 3);
    EXPECT_EQ(game.Board().GetView(), &mine);
    EXPECT_EQ(mine.redraws + theirs.redraws, 0) << "marks are cleared without repainting";
}

TEST(GameState, NewGameSetsUpTheStartOrKeepsThePosition)
{
    CGameState game;
    game.Board().SetInitial(-1);
    game.Board().SetCell(Sq("A1"), CELL_WHITE);
    const CBoard kept = game.Board();
    game.NewGame(false, true);
    EXPECT_TRUE(game.Board() == kept);

    game.NewGame(true, true);
    const CBoard inverse =
        Picture({"........", "........", "........", "...XO...", "...OX...", "........", "........", "........"});
    EXPECT_TRUE(game.Board() == inverse);
    game.NewGame(true, false);
    EXPECT_TRUE(game.Board() == CBoard());
}
