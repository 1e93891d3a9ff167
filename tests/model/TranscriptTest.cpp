/*
 * Checks that games and positions survive the way to text and back, and that text which is neither
 * is refused. A move list is replayed from the normal start with Black first, and its passes are
 * worked out from the board because the text has no word for them. A position is 64 squares row by
 * row followed by the side to move, and reads back without moves. Both forms go through the same
 * Parse, which fills a Game on success and leaves it as it was on failure.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "model/Transcript.h"
#include "support/BoardPictures.h"

namespace {

std::vector<CCoordinates> Moves(std::initializer_list<const char*> names)
{
    std::vector<CCoordinates> out;
    for (const char* n : names)
        out.push_back(Sq(n));
    return out;
}

TEST(TranscriptTest, MovesFromTheStartReadAndWrite)
{
    const auto moves = Moves({"F5", "D6", "C3", "D3", "C4"});
    EXPECT_EQ(CTranscript::FormatMoves(moves), "f5d6c3d3c4");

    CTranscript::Game game;
    ASSERT_TRUE(CTranscript::Parse("f5d6c3d3c4", game).Ok());
    EXPECT_EQ(game.moves, moves);
    EXPECT_EQ(game.colour, CELL_WHITE);
    // D4 tests the turning best: it starts white, C3 turns it black, D3 turns it white again and
    // C4 makes it black for good. Five moves without a pass leave White to move.
    EXPECT_TRUE(game.board == Picture({"........", "........", "..XO....", "..XXX...", "...OXX..", "...O....",
                                       "........", "........"}));
}

TEST(TranscriptTest, RandomGamesRoundTripWithTheirPasses)
{
    // The fixed seed gives the same 300 games on every run, so a failure can be repeated.
    std::mt19937 rng(16);
    int passes = 0;
    for (int g = 0; g < 300; ++g) {
        CBoard board;
        int colour = CELL_BLACK;
        std::vector<CCoordinates> moves;
        // Stop some games early, so that positions in the middle are covered too.
        std::vector<int> movers;
        // At most 69 plies: zero gives the empty text handled below, while the upper end exceeds
        // the 60 empty squares of the start, so a game can also run to its end with passes
        // included.
        const int plies = static_cast<int>(rng() % 70);
        for (int i = 0; i < plies; ++i) {
            const CBoard before = board;
            // Taken before the ply is played, since the search below needs the side that placed
            // the disc and not the one that is due next.
            const int mover = colour;
            if (!PlayRandomPly(board, colour, rng))
                break;
            // A ply that succeeds but changes nothing on the board was a pass. It is counted and
            // kept out of the move list, as the written form leaves it out too.
            if (before == board) {
                ++passes;
                continue;
            }
            // The ply does not report its square, so it is found by comparison: only the placed
            // disc stands where the board was empty before. Turned discs also show the mover's
            // colour now, but their squares were occupied.
            for (int x = 1; x <= 8; ++x)
                for (int y = 1; y <= 8; ++y)
                    if (before.GetCell(CCoordinates(x, y)) == CELL_EMPTY &&
                        board.GetCell(CCoordinates(x, y)) == mover) {
                        moves.push_back(CCoordinates(x, y));
                        movers.push_back(mover);
                    }
        }
        const std::string text = CTranscript::FormatMoves(moves);
        CTranscript::Game game;
        const CTranscript::Result r = CTranscript::Parse(text, game);
        if (moves.empty()) {
            EXPECT_EQ(r.error, CTranscript::Empty);
            continue;
        }
        ASSERT_TRUE(r.Ok()) << text;
        EXPECT_TRUE(game.board == board) << text;
        // A game may have been stopped just before a pass. Parse already gives the turn to the
        // side that can move, so the expected colour has to go through SideToMove as well.
        EXPECT_EQ(game.colour, CTranscript::SideToMove(board, colour)) << text;
        EXPECT_EQ(game.moves, moves);
        EXPECT_EQ(game.movers, movers) << "a pass gives the next move to the same side";

        // The position form gives the same board and side.
        CTranscript::Game position;
        ASSERT_TRUE(CTranscript::Parse(CTranscript::FormatPosition(board, game.colour), position).Ok());
        EXPECT_TRUE(position.board == board);
        EXPECT_EQ(position.colour, game.colour);
        EXPECT_TRUE(position.moves.empty());
    }
    // Without this the comparison of movers could succeed on games that simply alternate.
    EXPECT_GT(passes, 0) << "no game had a pass to imply";
}

TEST(TranscriptTest, PositionFormIsRowByRowWithTheSide)
{
    CBoard board; // the normal start
    board.SetCell(Sq("D3"), CELL_AVAILABLE);
    const std::string text = CTranscript::FormatPosition(board, CELL_WHITE);
    // The squares run along the rows, unlike the columns of a layout file: D4 is 3 * 8 + 3 = 27
    // and holds O, E4 is 28 and holds X.
    EXPECT_EQ(text, "---------------------------OX------XO--------------------------- O");
    CTranscript::Game game;
    ASSERT_TRUE(CTranscript::Parse(text, game).Ok());
    EXPECT_EQ(game.board.GetCell(Sq("D3")), CELL_EMPTY) << "a move mark is an empty square";
    EXPECT_EQ(game.board.GetCell(Sq("D4")), CELL_WHITE);
    EXPECT_EQ(game.board.GetCell(Sq("E4")), CELL_BLACK);
    EXPECT_EQ(game.colour, CELL_WHITE);
}

TEST(TranscriptTest, LenientSpellingsReadAlike)
{
    CTranscript::Game expected;
    ASSERT_TRUE(CTranscript::Parse("f5d6c3", expected).Ok());
    // Case, blanks, commas, semicolons, line breaks and dashes make no difference in a move list,
    // even between a letter and its digit. A dash separates moves here but is an empty square in a
    // position.
    for (const char* text :
         {"F5D6C3", "f5 d6 c3", "f5, d6, c3", "F5;D6;C3\n", "f 5 d 6 c 3", "f5-d6-c3", "\tf5\r\nd6 c3 "}) {
        CTranscript::Game game;
        ASSERT_TRUE(CTranscript::Parse(text, game).Ok()) << text;
        EXPECT_EQ(game.moves, expected.moves) << text;
    }

    CTranscript::Game start;
    ASSERT_TRUE(CTranscript::Parse("---------------------------OX------XO--------------------------- X", start).Ok());
    const char* rows = "--------\n--------\n--------\n---ox---\n---xo---\n--------\n--------\n--------\nx\n";
    CTranscript::Game game;
    ASSERT_TRUE(CTranscript::Parse(rows, game).Ok());
    EXPECT_TRUE(game.board == start.board);
    EXPECT_EQ(game.colour, CELL_BLACK);
}

TEST(TranscriptTest, MalformedTextsAreRefusedAndChangeNothing)
{
    const std::string start = "---------------------------OX------XO---------------------------";
    struct {
        std::string text;
        CTranscript::Error error;
        // Counts from 1 and names the offending move; errors of the other kinds leave it at 0.
        std::size_t moveNumber = 0;
    } cases[] = {
        {"", CTranscript::Empty},
        {" ,\n- ;", CTranscript::Empty},
        {"f5d6c", CTranscript::Unrecognised},
        {"f9", CTranscript::Unrecognised},
        {"i5", CTranscript::Unrecognised},
        {"5f", CTranscript::Unrecognised},
        {"1. f5 2. d6", CTranscript::Unrecognised},
        {"f5 pass d6", CTranscript::Unrecognised},
        {"f5d6\xc3\xa9", CTranscript::Unrecognised},
        {"d6", CTranscript::IllegalMove, 1},           // not a move of Black's at the start
        {"f5f5", CTranscript::IllegalMove, 2},         // a taken square
        {"f5d6c3d3c4d4", CTranscript::IllegalMove, 6}, // a disc of the start
        {start, CTranscript::Unrecognised},            // no side to move
        {start + " Y", CTranscript::Unrecognised},
        {start + " XO", CTranscript::Unrecognised},
        {start.substr(1) + " X", CTranscript::Unrecognised},
        {start.substr(0, 63) + "Z X", CTranscript::Unrecognised},
        {std::string(61, '-') + "XOX X", CTranscript::TooFewDiscs},
        {std::string(64, '-') + " O", CTranscript::TooFewDiscs},
    };
    for (const auto& c : cases) {
        CTranscript::Game game;
        // The target differs from a fresh Game in board and colour, so a partial write would show.
        // In "f5f5" the first move is legal, yet neither its disc nor its entry in moves may reach
        // the caller.
        game.board.SetInitial(-1);
        game.board.SetCell(Sq("A1"), CELL_WHITE);
        game.colour = CELL_WHITE;
        const CBoard before = game.board;
        const CTranscript::Result r = CTranscript::Parse(c.text, game);
        EXPECT_EQ(r.error, c.error) << c.text;
        EXPECT_EQ(r.moveNumber, c.moveNumber) << c.text;
        EXPECT_TRUE(game.board == before) << c.text;
        EXPECT_EQ(game.colour, CELL_WHITE) << c.text;
        EXPECT_TRUE(game.moves.empty()) << c.text;
    }
}

TEST(TranscriptTest, SideToMovePassesOnlyWhenTheOtherCanMove)
{
    // White has no move here; Black has.
    const CBoard oneSided =
        Picture({"XO......", "........", "........", "........", "........", "........", "........", "........"});
    // Black can play C1 over B1, while White has no line that ends on a disc of its own, so the
    // turn goes to Black whichever side was due.
    EXPECT_EQ(CTranscript::SideToMove(oneSided, CELL_WHITE), CELL_BLACK);
    EXPECT_EQ(CTranscript::SideToMove(oneSided, CELL_BLACK), CELL_BLACK);
    // Neither can move: the side that was due stays.
    const CBoard over =
        Picture({"XX......", "........", "........", "........", "........", "........", "........", "........"});
    EXPECT_EQ(CTranscript::SideToMove(over, CELL_WHITE), CELL_WHITE);
}

} // namespace
