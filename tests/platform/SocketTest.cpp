// Our blocking socket over Qt, between two sockets of this process on 127.0.0.1.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QHostAddress>
#include <QNetworkProxy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

#include "platform/Socket.h"

namespace {

// Records its reports; takes `take` bytes at each report of data.
class CProbe : public CSocket {
public:
    QStringList notes;
    qint64 take = 1 << 20;
    QByteArray got;

protected:
    void OnReceive() override
    {
        char buffer[1 << 16];
        const qint64 n = Receive(buffer, std::min<qint64>(take, sizeof buffer));
        got.append(buffer, int(n));
        notes << QString("receive %1").arg(n);
    }
    void OnClose() override { notes << "close"; }
    void OnAccept() override { notes << "accept"; }
};

template<class F> bool WaitUntil(F done, int ms = 5000)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < ms)
        QTest::qWait(5);
    return done();
}

// A listening probe on a port the system picks, and a client probe connected to it.
struct Pair {
    CProbe server, client, accepted;
    int port = 0;
    Pair()
    {
        QTcpServer probe;
        probe.setProxy(QNetworkProxy::NoProxy);
        probe.listen(QHostAddress::AnyIPv4, 0);
        port = probe.serverPort();
        probe.close();
        EXPECT_TRUE(server.Create(port));
        EXPECT_TRUE(server.Listen(5));
        EXPECT_TRUE(client.Create());
        EXPECT_TRUE(client.Connect("loopback", port)) << "loopback names this machine";
        EXPECT_TRUE(WaitUntil([&] { return server.notes.contains("accept"); }));
        EXPECT_TRUE(server.Accept(accepted));
        EXPECT_TRUE(accepted.IsConnected());
    }
};

} // namespace

TEST(Socket, TakenPortsAndImpossiblePorts)
{
    QTcpServer taken;
    ASSERT_TRUE(taken.listen(QHostAddress::AnyIPv4, 0));
    CSocket s;
    EXPECT_FALSE(s.Create(taken.serverPort())) << "a taken port fails at once";
    EXPECT_FALSE(s.Create(65536));
    EXPECT_FALSE(s.Create(-1));
    CSocket c;
    ASSERT_TRUE(c.Create());
    EXPECT_FALSE(c.Connect("127.0.0.1", 0));
    EXPECT_FALSE(c.Connect("127.0.0.1", 65536));
    taken.close();
    EXPECT_FALSE(c.Connect("127.0.0.1", taken.serverPort())) << "nobody listens: refused";
}

TEST(Socket, ReportsComeOneATurnAndTheCloseLast)
{
    Pair p;
    p.accepted.take = 3;
    ASSERT_TRUE(p.client.Send("abcdefgh"));
    p.client.Close();
    ASSERT_TRUE(WaitUntil([&] { return p.accepted.notes.contains("close"); }));
    // Taken in part, the rest is reported again; the peer's close only once all is taken.
    EXPECT_EQ(p.accepted.notes, QStringList({"receive 3", "receive 3", "receive 2", "close"}));
    EXPECT_EQ(p.accepted.got, "abcdefgh");
    EXPECT_TRUE(p.client.notes.isEmpty()) << "our own close is no news";

    // A report that takes nothing waits for more data.
    Pair q;
    q.accepted.take = 0;
    ASSERT_TRUE(q.client.Send("xy"));
    ASSERT_TRUE(WaitUntil([&] { return !q.accepted.notes.isEmpty(); }));
    QTest::qWait(50);
    EXPECT_EQ(q.accepted.notes, QStringList({"receive 0"}));
    EXPECT_EQ(q.accepted.BytesAvailable(), 2);
}

TEST(Socket, WhatArrivesUnreadIsBounded)
{
    Pair p;
    p.accepted.take = 0; // never reads
    QByteArray chunk(1 << 16, 'z');
    // The sender's write waits once the connection is full; cancel it from a timer.
    QTimer::singleShot(1000, [&] { p.client.CancelBlockingCall(); });
    int sent = 0;
    while (sent < 64 && p.client.Send(chunk))
        ++sent;
    EXPECT_LT(sent, 64) << "a reader that takes nothing holds the sender back";
    EXPECT_LE(p.accepted.BytesAvailable(), 4096) << "we buffer no more than that";
    EXPECT_FALSE(p.client.IsConnected()) << "a write cut short drops the connection";
}

TEST(Socket, APortIsFreeAgainRightAfterAGame)
{
    int port = 0;
    {
        Pair p;
        port = p.port;
        p.accepted.Close(); // we close first: our end lingers on the port for a while
        p.server.Close();
        QTest::qWait(50);
    }
    CSocket again;
    EXPECT_TRUE(again.Create(port));
    EXPECT_TRUE(again.Listen(5));
}

// A game connection goes straight to the peer: a proxy the desktop sets for the web (here one
// that nobody answers) is not asked to carry it.
TEST(Socket, GamesIgnoreTheDesktopsProxy)
{
    QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::Socks5Proxy, QStringLiteral("127.0.0.1"), 1));
    {
        Pair p;
        EXPECT_TRUE(p.client.IsConnected());
    }
    QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::NoProxy));
}
