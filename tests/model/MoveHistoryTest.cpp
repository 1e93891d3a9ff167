/*
 * Checks the record of played moves: finding it as the beginning of an opening line, and cutting
 * or growing it by absolute move number. The numbers count from the value given to Reset, not from
 * zero.
 */
#include <gtest/gtest.h>

#include "model/MoveHistory.h"

TEST(MoveHistory, MatchLine)
{
    CMoveHistory h;
    const coordarray line = {CCoordinates(3, 4), CCoordinates(3, 3), CCoordinates(4, 3)};
    EXPECT_EQ(h.MatchLine(line), 0) << "an empty history matches every line";
    EXPECT_EQ(h.MatchLine(coordarray{}), -1);

    h.Add(1, CCoordinates(3, 4));
    h.Add(2, CCoordinates(3, 3));
    // The result is the index in the line of the move to play next: two moves match, so line[2]
    // follows.
    EXPECT_EQ(h.MatchLine(line), 2);
    EXPECT_EQ(h.Moves()[0].isBlack, 1);
    EXPECT_EQ(h.Moves()[1].isBlack, 0);

    const coordarray exact = {CCoordinates(3, 4), CCoordinates(3, 3)};
    EXPECT_EQ(h.MatchLine(exact), -1) << "a line as long as the history never matches";

    const coordarray other = {CCoordinates(3, 4), CCoordinates(3, 5), CCoordinates(4, 3)};
    EXPECT_EQ(h.MatchLine(other), -1);

    // Colours are not compared.
    CMoveHistory w;
    w.Add(2, CCoordinates(3, 4));
    EXPECT_EQ(w.MatchLine(line), 1);
}

TEST(MoveHistory, ResetAndTruncate)
{
    CMoveHistory h;
    h.Reset(10, false);
    EXPECT_FALSE(h.IsBookUsable());
    EXPECT_EQ(h.FirstMove(), 10);
    for (int i = 0; i < 5; ++i)
        h.Add(1, CCoordinates(1 + i, 1));
    // Controller's count is one short during an undo: 10 + 2 moves kept after TruncateTo(11).
    h.TruncateTo(11);
    ASSERT_EQ(h.Moves().size(), 2u);
    EXPECT_EQ(h.Moves()[1].square, CCoordinates(2, 1));

    // Truncating can also lengthen: 13 - 10 + 1 = 4 records, two more than were left.
    h.TruncateTo(13);
    ASSERT_EQ(h.Moves().size(), 4u);
    EXPECT_EQ(h.Moves()[3].square, CCoordinates(0, 0)) << "grown records are zero";

    h.Reset(0, true);
    EXPECT_TRUE(h.IsBookUsable());
    EXPECT_TRUE(h.Moves().empty());
}
