// The message record against bytes written out by hand from the wire layout: x, y, flag,
// kind (32 bits), and for a withdrawal or the synchronisation the side to move, the move count
// (16 bits each) and 64 cells of 32 bits with x outer. All little-endian.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>

#include "net/NetMessage.h"
#include "platform/Archive.h"
#include "platform/File.h"
#include "support/BoardPictures.h"

namespace {

// Checks the message record's encoding and decoding against literal bytes, so that a mistake made
// the same way in both directions still shows. Encode and Decode run Serialize through an archive
// over a memory buffer, and Cell picks single squares out of the encoded bytes. The tests go from
// bare headers to messages with a position, then to decoding into a used record, cut input, and
// the limits of a position that can be played.
QByteArray Bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out.append(char(v));
    return out;
}

QByteArray Encode(CNetMessage& msg)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    CArchive ar(&buffer, CArchive::store);
    msg.Serialize(ar);
    return bytes;
}

// Decodes into msg; returns how many bytes it took.
qint64 Decode(const QByteArray& bytes, CNetMessage& msg)
{
    // QBuffer needs a modifiable array, and the argument is const.
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    CArchive ar(&buffer, CArchive::load);
    msg.Serialize(ar);
    // The position in the buffer shows how much was consumed, so reading past the message's end
    // would show up as a larger number.
    return buffer.pos();
}

int Cell(const QByteArray& b, int x, int y)
{
    // The cells start at 11: 7 header bytes, then 2 for the side and 2 for the move count. C3 is x
    // 3, y 3, so 11 + 4 * (8 * 2 + 2) = 83; H8 starts at 263 and ends the 267 bytes.
    const int at = 11 + 4 * (8 * (x - 1) + (y - 1));
    // Going through quint8 keeps a byte of 0x80 or more from sign-extending over the higher bytes.
    return int(quint8(b[at]) | quint8(b[at + 1]) << 8 | quint8(b[at + 2]) << 16 | quint32(quint8(b[at + 3])) << 24);
}

} // namespace

// Covers the kinds that consist of the 7-byte header alone; 1 and 7 carry a position and have
// their own test.
TEST(NetMessage, HeaderOfEveryKind)
{
    struct Case {
        std::int32_t kind;
        int x, y;
        bool flag;
        QByteArray bytes;
    };
    const Case cases[] = {
        {MSG_MOVE, 3, 4, true, Bytes({3, 4, 1, 0, 0, 0, 0})},
        {MSG_REFUSED, 0, 0, false, Bytes({0, 0, 0, 2, 0, 0, 0})},
        {MSG_PASS, 5, 6, false, Bytes({5, 6, 0, 3, 0, 0, 0})},
        {MSG_READY_QUERY, 8, 1, true, Bytes({8, 1, 1, 4, 0, 0, 0})},
        {MSG_READY, 0, 0, false, Bytes({0, 0, 0, 5, 0, 0, 0})},
        {MSG_NOT_READY, 0, 0, false, Bytes({0, 0, 0, 6, 0, 0, 0})},
        {MSG_GAME_OVER, 8, 8, false, Bytes({8, 8, 0, 8, 0, 0, 0})},
        {MSG_NO_ONE_CAN_MOVE, 1, 2, false, Bytes({1, 2, 0, 9, 0, 0, 0})},
    };
    for (const Case& c : cases) {
        CNetMessage msg(c.kind);
        msg.m_move = CCoordinates(c.x, c.y);
        msg.m_bHumanPassed = c.flag;
        EXPECT_EQ(Encode(msg).toHex(' '), c.bytes.toHex(' ')) << "kind " << c.kind;
        EXPECT_EQ(CNetMessage::EncodedSize(c.kind), 7);

        // A fresh record, so the values checked below can only come from the decoded bytes.
        CNetMessage back;
        EXPECT_EQ(Decode(c.bytes, back), 7);
        EXPECT_EQ(back.m_nKind, c.kind);
        EXPECT_EQ(back.m_move, CCoordinates(c.x, c.y));
        EXPECT_EQ(back.m_bHumanPassed, c.flag);
    }
}

TEST(NetMessage, PositionOfSyncAndWithdrawal)
{
    const CBoard board =
        Picture({"X.......", ".O......", "...5....", "........", "........", "........", "........", ".......O"});
    for (const std::int32_t kind : {MSG_SYNC, MSG_WITHDRAW}) {
        CNetMessage msg(kind);
        msg.m_move = CCoordinates(1, 0);
        // The constructor takes the move count first and the side second, the reverse of the wire
        // order. Two different values, one of them negative, expose a swap or a lost sign.
        msg.m_position = CPositionRecord(-4, 1, board);
        msg.m_position.m_board.SetCell(Sq("C3"), CELL_AVAILABLE); // marks travel as they are
        const QByteArray b = Encode(msg);
        // 7 header bytes + 4 for side and count + 64 cells of 4 bytes = 267. ASSERT stops here on
        // a wrong size, before Cell indexes into the array.
        ASSERT_EQ(b.size(), 267);
        EXPECT_EQ(CNetMessage::EncodedSize(kind), 267);
        EXPECT_EQ(b.left(7).toHex(' '), Bytes({1, 0, 0, kind, 0, 0, 0}).toHex(' '));
        // The side to move comes before the move count on the wire.
        EXPECT_EQ(b.mid(7, 2).toHex(' '), "01 00");
        // -4 as 16 bits is 0xFFFC, low byte first.
        EXPECT_EQ(b.mid(9, 2).toHex(' '), "fc ff");
        EXPECT_EQ(Cell(b, 1, 1), CELL_BLACK);
        EXPECT_EQ(Cell(b, 2, 2), CELL_WHITE);
        EXPECT_EQ(Cell(b, 8, 8), CELL_WHITE);
        EXPECT_EQ(Cell(b, 3, 3), CELL_AVAILABLE);
        EXPECT_EQ(Cell(b, 1, 2), CELL_EMPTY);

        CNetMessage back;
        EXPECT_EQ(Decode(b, back), 267);
        EXPECT_EQ(back.m_nKind, kind);
        EXPECT_EQ(back.m_position.m_nSideToMove, 1);
        EXPECT_EQ(back.m_position.m_nMoveCount, -4);
        EXPECT_TRUE(back.m_position.m_board == msg.m_position.m_board);
        EXPECT_EQ(back.m_move.x, 1) << "the server's slot";
    }
}

TEST(NetMessage, DecodingKeepsWhatTheKindDoesNotCarry)
{
    CNetMessage msg;
    // Values that differ from what a pass carries, so that a decode which reset the position would
    // be noticed.
    msg.m_position = CPositionRecord(12, 1, Picture({"XXXXXXXX"}));
    const CPositionRecord held = msg.m_position;
    // A pass with the flag byte 2: only 1 reads as true.
    EXPECT_EQ(Decode(Bytes({7, 7, 2, 3, 0, 0, 0}), msg), 7);
    EXPECT_EQ(msg.m_nKind, MSG_PASS);
    EXPECT_FALSE(msg.m_bHumanPassed);
    EXPECT_EQ(msg.m_position.m_nMoveCount, 12);
    EXPECT_EQ(msg.m_position.m_nSideToMove, 1);
    EXPECT_TRUE(msg.m_position.m_board == held.m_board);

    // A kind outside the table carries nothing more.
    EXPECT_EQ(Decode(Bytes({0, 0, 0, 0x10, 0, 0, 0x80}), msg), 7);
    // The bytes 10 00 00 80 give 0x80000010, which is negative as a signed 32-bit value; the kind
    // is stored as read, and IsKnownKind is what rejects it.
    EXPECT_EQ(msg.m_nKind, std::int32_t(0x80000010));
    EXPECT_FALSE(CNetMessage::IsKnownKind(msg.m_nKind));
    EXPECT_FALSE(CNetMessage::IsKnownKind(10));
    EXPECT_TRUE(CNetMessage::IsKnownKind(9));
}

TEST(NetMessage, ShortPositionIsAnArchiveError)
{
    CNetMessage msg;
    // Kind 7 announces a position. The side and count are complete, but the 100 bytes added next
    // hold only 25 of the 64 cells, so the input ends in the middle of the board.
    QByteArray b = Bytes({0, 0, 0, 7, 0, 0, 0, 0, 0, 0, 0});
    b.append(QByteArray(100, 0));
    try {
        Decode(b, msg);
        FAIL() << "a cut position must not decode";
    } catch (const CFileException& e) {
        EXPECT_EQ(e.m_cause, CFileException::endOfFile);
    }
}

TEST(NetMessage, PlayablePositions)
{
    struct Case {
        const char* what;
        short side, count;
        int cell; // put on D4
        bool playable;
    };
    // The limits are tested from both sides: the move count passes at -4 and 60 and fails at -5
    // and 61, and the side must be 0 or 1. Besides discs and empty squares, a move mark is
    // accepted in a cell.
    const Case cases[] = {
        {"the initial position", 0, 0, CELL_WHITE, true},
        {"White to move, an edited position with no disc", 1, -4, CELL_EMPTY, true},
        {"a full board", 0, 60, CELL_BLACK, true},
        {"a move mark", 0, 3, CELL_AVAILABLE, true},
        {"side 2", 2, 0, CELL_WHITE, false},
        {"side -1", -1, 0, CELL_WHITE, false},
        {"move count 61", 0, 61, CELL_WHITE, false},
        {"move count -5", 0, -5, CELL_WHITE, false},
        {"a turning disc", 0, 0, CELL_BLACK_TURNING, false},
        {"a turning disc", 0, 0, CELL_WHITE_TURNING, false},
        {"a border cell", 0, 0, CELL_BORDER, false},
        {"a negative cell", 0, 0, -1, false},
    };
    for (const Case& c : cases) {
        CNetMessage msg(MSG_WITHDRAW);
        // The fields are set directly on a new record, so each case differs from the default
        // position only in side, count and D4.
        msg.m_position.m_nSideToMove = c.side;
        msg.m_position.m_nMoveCount = c.count;
        msg.m_position.m_board.SetCell(Sq("D4"), c.cell);
        EXPECT_EQ(msg.HasPlayablePosition(), c.playable) << c.what;
    }
}
