/*
 * Pins down the byte form of a saved board by encoding boards, altering or shortening the bytes
 * and decoding them into boards that already hold something else. The form is 69 bytes: three
 * letters, a two-byte side value with the low byte first, then one byte per square. What Decode
 * leaves untouched is checked as closely as what it writes.
 */
#include <gtest/gtest.h>

#include "model/LayoutFile.h"

TEST(LayoutFile, BytesAndRoundTrip)
{
    CBoard b;
    b.SetCell(CCoordinates(1, 2), CELL_AVAILABLE);
    b.SetCell(CCoordinates(8, 8), CELL_WHITE);
    const auto bytes = LayoutFile::Encode(b, 1);
    ASSERT_EQ(bytes.size(), 69u);
    EXPECT_EQ(bytes[0], 'T');
    EXPECT_EQ(bytes[1], 'e');
    EXPECT_EQ(bytes[2], 's');
    EXPECT_EQ(bytes[3], 1);
    EXPECT_EQ(bytes[4], 0);
    // Squares follow the five header bytes column by column, at (x - 1) * 8 + (y - 1): A2 is 1, D4
    // is 3 * 8 + 3 = 27, H8 is 63.
    EXPECT_EQ(bytes[5 + 1], 0) << "A2's mark is saved as empty";
    EXPECT_EQ(bytes[5 + 27], CELL_WHITE) << "D4";
    EXPECT_EQ(bytes[5 + 28], CELL_BLACK) << "D5";
    EXPECT_EQ(bytes[5 + 63], CELL_WHITE) << "H8";

    CBoard read;
    read.SetInitial(-1);
    short side = -5;
    ASSERT_TRUE(LayoutFile::Decode(bytes.data(), bytes.size(), read, side));
    EXPECT_EQ(side, 1);
    EXPECT_EQ(read.GetCell(CCoordinates(8, 8)), CELL_WHITE);
    EXPECT_EQ(read.GetCell(CCoordinates(1, 2)), CELL_EMPTY);
}

TEST(LayoutFile, ForeignAndShortData)
{
    CBoard b;
    auto bytes = LayoutFile::Encode(b, 0);
    bytes[0] = 'X';
    CBoard target;
    short side = 7;
    // One wrong letter in front is enough for a refusal, and the caller's side value must survive
    // it.
    EXPECT_FALSE(LayoutFile::Decode(bytes.data(), bytes.size(), target, side));
    EXPECT_EQ(side, 7);

    // A short file fills what it reaches and leaves the rest.
    CBoard full;
    full.SetInitial(-1);
    full.SetCell(CCoordinates(1, 1), CELL_BLACK);
    const auto ok = LayoutFile::Encode(full, 0x0101);
    CBoard partial; // starting position
    side = 0;
    // Ten bytes are the header and five squares, A1 to A5. D4 would be byte 32, so the target
    // keeps its own white disc there.
    ASSERT_TRUE(LayoutFile::Decode(ok.data(), 10, partial, side));
    EXPECT_EQ(side, 0x0101);
    EXPECT_EQ(partial.GetCell(CCoordinates(1, 1)), CELL_BLACK);
    EXPECT_EQ(partial.GetCell(CCoordinates(4, 4)), CELL_WHITE);
}

TEST(LayoutFile, OnlyDiscsAreReadAsStored)
{
    // A1..A8 carry the values a foreign file might hold; B1 and B2 the two discs.
    const std::int8_t stored[] = {
        CELL_AVAILABLE, CELL_BLACK_TURNING, CELL_WHITE_TURNING, CELL_BORDER, 9, -1, 127, -128};
    auto bytes = LayoutFile::Encode(CBoard(), 0);
    for (int i = 0; i < 8; ++i)
        bytes[5 + i] = static_cast<std::uint8_t>(stored[i]);
    bytes[5 + 8] = CELL_BLACK;
    bytes[5 + 9] = CELL_WHITE;
    CBoard read;
    read.SetInitial(0);
    for (int y = 1; y <= 8; ++y)
        read.SetCell(CCoordinates(1, y), CELL_WHITE); // every one of them must be overwritten
    short side = 0;
    ASSERT_TRUE(LayoutFile::Decode(bytes.data(), bytes.size(), read, side));
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(read.GetCell(CCoordinates(1, i + 1)), CELL_EMPTY) << "stored " << int(stored[i]);
    EXPECT_EQ(read.GetCell(CCoordinates(2, 1)), CELL_BLACK);
    EXPECT_EQ(read.GetCell(CCoordinates(2, 2)), CELL_WHITE);
    EXPECT_EQ(read.GetCell(CCoordinates(4, 4)), CELL_WHITE) << "D4 of the file";
}
