/*
 * Checks how values pass through CArchive and how CFile replaces a file. The archive runs over a
 * memory buffer and over a local socket, where a callback lets a read wait for bytes still to
 * come. In both cases a read that cannot be filled must throw with the cause endOfFile. For files,
 * new content takes the place of the old only when Close is called.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include "model/Board.h"
#include "platform/Archive.h"
#include "platform/File.h"

TEST(Archive, LittleEndianRoundTripAndShortRead)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    CArchive out(&buffer, CArchive::store);
    out << std::int16_t(-2) << std::uint32_t(0x11223344) << std::int8_t(5);
    CBoard board;
    board.Serialize(out);
    buffer.close();
    // The three numbers take 2, 4 and 1 bytes and the board 256, with no padding or header between
    // them. The low byte comes first: -2 is 0xFFFE and is stored as FE FF.
    ASSERT_EQ(bytes.size(), 2 + 4 + 1 + 256);
    EXPECT_EQ(bytes.left(7), QByteArray("\xFE\xFF\x44\x33\x22\x11\x05", 7));

    buffer.open(QIODevice::ReadOnly);
    CArchive in(&buffer, CArchive::load);
    std::int16_t a = 0;
    std::uint32_t b = 0;
    std::int8_t c = 0;
    in >> a >> b >> c;
    EXPECT_EQ(a, -2);
    EXPECT_EQ(b, 0x11223344u);
    EXPECT_EQ(c, 5);
    CBoard loaded;
    // Set up differently before loading, so the comparison does not rest on two freshly
    // constructed boards being equal.
    loaded.SetInitial(-1);
    loaded.Serialize(in);
    EXPECT_TRUE(loaded == board);
    // All 263 bytes have been read by now, so not even the first byte of this value is there.
    std::int32_t beyond = 0;
    try {
        in >> beyond;
        FAIL() << "reading past the end must throw";
    } catch (const CFileException& e) {
        EXPECT_EQ(e.m_cause, CFileException::endOfFile);
    }
}

TEST(File, FailedWriteKeepsTheOldFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("keep.lts");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old");
    }
    {
        CFile file;
        ASSERT_TRUE(file.Open(path, CFile::modeCreateWrite));
        ASSERT_TRUE(file.Write("new content", 11));
        // Destroyed without Close: the write is abandoned.
    }
    QFile check(path);
    ASSERT_TRUE(check.open(QIODevice::ReadOnly));
    EXPECT_EQ(check.readAll(), QByteArray("old"));
    // Closed so that it can be opened again below and read what the path holds after the second
    // write.
    check.close();

    CFile file;
    ASSERT_TRUE(file.Open(path, CFile::modeCreateWrite));
    ASSERT_TRUE(file.Write("new", 3));
    ASSERT_TRUE(file.Close());
    ASSERT_TRUE(check.open(QIODevice::ReadOnly));
    EXPECT_EQ(check.readAll(), QByteArray("new"));

    CFile missing;
    const auto opened = missing.Open(dir.filePath("nope/none.lts"), CFile::modeRead);
    ASSERT_FALSE(opened);
    EXPECT_EQ(opened.Error().m_cause, CFileError::fileNotFound);
    CFile unwritable;
    // Opening for writing does not create missing folders.
    EXPECT_FALSE(unwritable.Open(dir.filePath("no/such/dir/x.lts"), CFile::modeCreateWrite));
}

TEST(Archive, SocketReadWaitsForTheRestAndEndsWhenThePeerCloses)
{
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress(QHostAddress::LocalHost), 0));
    QTcpSocket client;
    client.connectToHost(QHostAddress(QHostAddress::LocalHost), server.serverPort());
    // Both ends live in one thread without an event loop, so each step uses a blocking wait. The
    // connection can complete before the server has accepted it.
    ASSERT_TRUE(client.waitForConnected(5000));
    ASSERT_TRUE(server.waitForNewConnection(5000));
    QTcpSocket* peer = server.nextPendingConnection();
    ASSERT_NE(peer, nullptr);

    // The peer sends a value in two pieces; the second leaves only once the reader asks for more.
    CArchive sender(peer, CArchive::store);
    // The low half goes first: 44 33 now and 22 11 later make 0x11223344 when read as one 32-bit
    // value.
    sender << std::int16_t(0x3344);
    ASSERT_TRUE(peer->waitForBytesWritten(5000));
    int asked = 0;
    CArchive in(&client, CArchive::load, [&] {
        // Only the first request sends the second half. In the later read, after the peer has
        // closed, the callback just waits, gets nothing and returns false, which ends the read.
        if (++asked == 1) {
            sender << std::int16_t(0x1122);
            peer->waitForBytesWritten(5000);
        }
        return client.waitForReadyRead(5000);
    });
    std::int32_t value = 0;
    in >> value;
    EXPECT_EQ(value, 0x11223344);
    // At least one request is certain, because the second half is sent from the callback alone;
    // there may be more if the bytes arrive late.
    EXPECT_GE(asked, 1);

    peer->disconnectFromHost();
    // With nothing left to send, the disconnect may already be complete, and then there is nothing
    // to wait for.
    if (peer->state() != QAbstractSocket::UnconnectedState)
        peer->waitForDisconnected(5000);
    try {
        in >> value;
        FAIL() << "a read the closed peer cannot fill must throw";
    } catch (const CFileException& e) {
        EXPECT_EQ(e.m_cause, CFileException::endOfFile);
    }
}
