#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/OpeningBook.h"
#include "support/BoardPictures.h"

namespace {

// Every distinct continuation and how many candidate lines offer it, by the rule FindMove uses.
std::map<std::string, int> Candidates(const COpeningBook& book, const CMoveHistory& h, const CBoard& b, int colour)
{
    std::map<std::string, int> out;
    // Count directly from the lines: the same rule FindMove applies.
    CBoard probe = b;
    for (int i = 0; i < book.GetCount(); ++i) {
        const int k = h.MatchLine(book.GetLine(i));
        if (k >= 0 && probe.Flip(book.GetLine(i)[k], colour, FLIP_TEST) == 1)
            ++out[Name(book.GetLine(i)[k])];
    }
    return out;
}

} // namespace

TEST(OpeningBook, ContentAndOrientations)
{
    COpeningBook book;
    EXPECT_EQ(book.GetCount(), 0) << "empty until built";
    book.Build(false);
    ASSERT_EQ(book.GetCount(), 396);
    int squares = 0;
    std::map<std::string, int> first;
    for (int i = 0; i < book.GetCount(); ++i) {
        squares += static_cast<int>(book.GetLine(i).size());
        ++first[Name(book.GetLine(i)[0])];
    }
    EXPECT_EQ(squares, 3264);
    EXPECT_EQ(first, (std::map<std::string, int>{{"C4", 99}, {"D3", 99}, {"E6", 99}, {"F5", 99}}));

    // Every line is legal from the start with Black first and no passes.
    for (int i = 0; i < book.GetCount(); ++i) {
        CBoard b;
        int colour = CELL_BLACK;
        for (CCoordinates c : book.GetLine(i)) {
            ASSERT_TRUE(b.IsLegalMove(c, colour)) << "line " << i << " at " << Name(c);
            b.SetCell(c, colour);
            b.Flip(c, colour, FLIP_APPLY);
            colour = 3 - colour;
        }
    }
}

TEST(OpeningBook, CandidatesAfterC4C3)
{
    COpeningBook book;
    book.Build(false);
    CMoveHistory h;
    h.Reset(0, true);
    CBoard b;
    b.SetCell(Sq("C4"), CELL_BLACK);
    b.Flip(Sq("C4"), CELL_BLACK, FLIP_APPLY);
    h.Add(1, Sq("C4"));
    b.SetCell(Sq("C3"), CELL_WHITE);
    b.Flip(Sq("C3"), CELL_WHITE, FLIP_APPLY);
    h.Add(2, Sq("C3"));

    const auto cands = Candidates(book, h, b, CELL_BLACK);
    EXPECT_EQ(cands, (std::map<std::string, int>{{"D3", 56}, {"E6", 1}, {"F5", 1}}));

    // With 58 candidates, r = 0 picks the first (D3 of line 2) and the highest draw the last (F5 of line 59).
    CCoordinates out;
    book.SetRandomSource([] { return 0; });
    ASSERT_TRUE(book.FindMove(h, b, CELL_BLACK, &out));
    EXPECT_EQ(Name(out), "D3");
    int draws = 0;
    book.SetRandomSource([&] {
        ++draws;
        return draws == 1 ? 32767 : 57 * (32767 / 58);
    });
    ASSERT_TRUE(book.FindMove(h, b, CELL_BLACK, &out));
    EXPECT_EQ(draws, 2) << "a draw beyond the candidates is drawn again";
    EXPECT_EQ(Name(out), "F5");
}

TEST(OpeningBook, FirstMovesAndLeavingTheBook)
{
    for (bool inverse : {false, true}) {
        COpeningBook book;
        book.Build(inverse);
        CMoveHistory h;
        h.Reset(0, true);
        CBoard b;
        b.SetInitial(inverse ? 1 : 0);
        std::map<std::string, int> seen;
        // Draws whose index falls beyond the 396 candidates would be drawn again; stay below.
        for (int r = 0; r < 396 * (32767 / 396); r += 97) {
            book.SetRandomSource([r] { return r; });
            CCoordinates out;
            ASSERT_TRUE(book.FindMove(h, b, CELL_BLACK, &out));
            ++seen[Name(out)];
        }
        const std::map<std::string, int> expected =
            inverse ? std::map<std::string, int>{{"C5", 0}, {"D6", 0}, {"E3", 0}, {"F4", 0}}
                    : std::map<std::string, int>{{"C4", 0}, {"D3", 0}, {"E6", 0}, {"F5", 0}};
        ASSERT_EQ(seen.size(), 4u);
        for (const auto& [square, hits] : seen) {
            EXPECT_TRUE(expected.count(square)) << square;
            // 396 lines give each first move a quarter of the draws.
            EXPECT_NEAR(hits, 335 / 4.0, 5) << square;
        }
    }

    COpeningBook book;
    book.Build(false);
    CMoveHistory h;
    h.Reset(0, true);
    CBoard b;
    CCoordinates out;
    h.Add(1, Sq("C4"));
    h.Add(2, Sq("E3"));
    h.Add(1, Sq("H8")); // no line goes on like this
    EXPECT_FALSE(book.FindMove(h, b, CELL_WHITE, &out));

    // An undo that cuts the history back to C4 E3 is inside the lines again.
    for (const char* s : {"C4", "E3"}) {
        const int colour = s[0] == 'C' ? CELL_BLACK : CELL_WHITE;
        b.SetCell(Sq(s), colour);
        b.Flip(Sq(s), colour, FLIP_APPLY);
    }
    h.TruncateTo(1);
    book.SetRandomSource([] { return 0; });
    ASSERT_TRUE(book.FindMove(h, b, CELL_BLACK, &out));
    EXPECT_EQ(Name(out), "F4") << "line 62, the first that goes on from C4 E3";

    CMoveHistory fromLayout;
    fromLayout.Reset(0, false);
    EXPECT_FALSE(book.FindMove(fromLayout, b, CELL_BLACK, &out)) << "a game from a position never uses the book";
}

TEST(OpeningBook, PickIndexDistribution)
{
    // q = r / (32767 / count): with 4 candidates r = 8191 is the first draw of index 1.
    EXPECT_EQ(COpeningBook::PickIndex(4, [] { return 8190; }), 0);
    EXPECT_EQ(COpeningBook::PickIndex(4, [] { return 8191; }), 1);
    EXPECT_EQ(COpeningBook::PickIndex(1, [] { return 32766; }), 0);
}

TEST(OpeningBook, ClockChoiceRedrawsFromOneSequence)
{
    // A redraw that repeated the rejected draw would spin until the clock's second changed.
    const COpeningBook::RandomSource draw = COpeningBook::ClockSource();
    std::set<int> seen;
    for (int i = 0; i < 8; ++i) {
        const int r = draw();
        EXPECT_GE(r, 0);
        EXPECT_LE(r, 32767);
        seen.insert(r);
    }
    EXPECT_GT(seen.size(), 1u) << "every draw of one choice was the same";

    // The book's own choice from the start, with the clock as its source.
    COpeningBook book;
    book.Build(false);
    CMoveHistory h;
    h.Reset(0, true);
    CCoordinates out;
    ASSERT_TRUE(book.FindMove(h, CBoard(), CELL_BLACK, &out));
    const std::string first = Name(out);
    EXPECT_TRUE(first == "C4" || first == "D3" || first == "E6" || first == "F5") << first;
}
