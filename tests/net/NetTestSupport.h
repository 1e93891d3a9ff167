#pragma once

// A peer for the network player written from the byte layout alone (it never uses the
// program's message classes), and the steps that drive it from inside a game's waits.

#include <cstdint>
#include <cstdio>
#include <deque>
#include <functional>
#include <memory>
#include <ostream>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <QByteArray>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

#if defined(__linux__)
#include <arpa/inet.h>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#endif

#include "model/Board.h"
#include "players/GameController.h"

// Readable failures.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

// The log lines of network play, as the program writes them.
inline const QString kWaiting = QStringLiteral("Waiting for the connection...");
inline const QString kConnected = QStringLiteral("Connected.");
inline const QString kStarted = QStringLiteral("The game has started.");
inline const QString kFailed = QStringLiteral("Connection creation or synchronization failed.");
inline const QString kInterrupted = QStringLiteral("The game has been interrupted.");
inline const QString kBroken = QStringLiteral("Connection broken.");
inline const QString kTransmission = QStringLiteral("Transimission error encountered. Connection breaken.");
inline const QString kTooMany = QStringLiteral("Too many connections. Try to change the port number.");
inline const QString kSocket = QStringLiteral("Socket creation failed.");
inline const QString kRetry = QStringLiteral("Failed to connect to the server. Retry?");

namespace wire {

enum : std::int32_t {
    Move = 0,
    Withdraw = 1,
    Refused = 2,
    Pass = 3,
    ReadyQuery = 4,
    Ready = 5,
    NotReady = 6,
    Sync = 7,
    GameOver = 8,
    NoOneCanMove = 9,
};

inline void Put16(QByteArray& b, int v)
{
    b.append(char(v & 0xFF));
    b.append(char((v >> 8) & 0xFF));
}

inline void Put32(QByteArray& b, std::int64_t v)
{
    for (int i = 0; i < 4; ++i)
        b.append(char((v >> (8 * i)) & 0xFF));
}

// The 7 bytes every message starts with.
inline QByteArray Header(std::int32_t kind, int x = 0, int y = 0, int flag = 0)
{
    QByteArray b;
    b.append(char(x));
    b.append(char(y));
    b.append(char(flag));
    Put32(b, kind);
    return b;
}

// A message with a position: side to move, move count, then the cells, x outer.
inline QByteArray WithPosition(std::int32_t kind, int side, int moveCount, const CBoard& board, int x = 0)
{
    QByteArray b = Header(kind, x);
    Put16(b, side);
    Put16(b, moveCount);
    for (int cx = 1; cx <= 8; ++cx)
        for (int cy = 1; cy <= 8; ++cy)
            Put32(b, board.GetCell(CCoordinates(cx, cy)));
    return b;
}

struct Message {
    int x = 0, y = 0, flag = 0;
    std::int32_t kind = 0;
    int side = 0, moveCount = 0;
    std::vector<int> cells; // 64, x outer, when the kind carries a position
    int Cell(CCoordinates c) const { return cells[size_t(8 * (c.x - 1) + (c.y - 1))]; }
};

// Splits bytes into messages by the layout's lengths; a cut message at the end stays out.
inline std::vector<Message> Split(const QByteArray& bytes)
{
    std::vector<Message> out;
    auto u8 = [&](int i) { return int(quint8(bytes[i])); };
    auto s16 = [&](int i) { return int(std::int16_t(u8(i) | u8(i + 1) << 8)); };
    auto s32 = [&](int i) {
        return std::int32_t(quint32(u8(i)) | quint32(u8(i + 1)) << 8 | quint32(u8(i + 2)) << 16 |
                            quint32(u8(i + 3)) << 24);
    };
    int at = 0;
    while (at + 7 <= bytes.size()) {
        Message m;
        m.x = int(std::int8_t(bytes[at]));
        m.y = int(std::int8_t(bytes[at + 1]));
        m.flag = u8(at + 2);
        m.kind = s32(at + 3);
        const bool position = m.kind == Withdraw || m.kind == Sync;
        if (position && at + 267 > bytes.size())
            break;
        if (position) {
            m.side = s16(at + 7);
            m.moveCount = s16(at + 9);
            for (int i = 0; i < 64; ++i)
                m.cells.push_back(s32(at + 11 + 4 * i));
        }
        out.push_back(m);
        at += position ? 267 : 7;
    }
    return out;
}

} // namespace wire

// The other copy of the program, as raw bytes over 127.0.0.1.
class CRawPeer {
public:
    CRawPeer() = default;
    CRawPeer(const CRawPeer&) = delete;
    CRawPeer& operator=(const CRawPeer&) = delete;
    ~CRawPeer() { Close(); }

    // Listens on a port the system picks; the first client becomes the connection.
    int Listen(int port = 0)
    {
        server = std::make_unique<QTcpServer>();
        server->listen(QHostAddress::LocalHost, quint16(port));
        QObject::connect(server.get(), &QTcpServer::newConnection, [this] {
            if (!socket)
                Adopt(server->nextPendingConnection());
        });
        return server->serverPort();
    }
    void Connect(int port)
    {
        auto* s = new QTcpSocket;
        Adopt(s);
        s->connectToHost(QHostAddress::LocalHost, quint16(port));
    }
    bool IsConnected() const { return socket && socket->state() == QAbstractSocket::ConnectedState; }
    void Send(const QByteArray& bytes)
    {
        if (socket) {
            socket->write(bytes);
            socket->flush();
        }
    }
    void Close()
    {
        if (socket) {
            socket->disconnect();
            socket->disconnectFromHost();
            socket->abort();
            socket.reset();
        }
        server.reset();
    }

    std::vector<wire::Message> Messages() const { return wire::Split(received); }
    size_t Count() const { return Messages().size(); }
    // The kind of message i, or -1 when it has not come.
    std::int32_t Kind(size_t i) const
    {
        const auto m = Messages();
        return i < m.size() ? m[i].kind : -1;
    }

    QByteArray received;
    bool closedByOther = false;
    std::unique_ptr<QTcpServer> server;
    std::unique_ptr<QTcpSocket> socket;

private:
    void Adopt(QTcpSocket* s)
    {
        s->setParent(nullptr);
        socket.reset(s);
        QObject::connect(s, &QIODevice::readyRead, [this] { received += socket->readAll(); });
        QObject::connect(s, &QAbstractSocket::disconnected, [this] { closedByOther = true; });
    }
};

// A port for the program to listen on, as the system hands them out. A probe that listens on
// port 0 and closes again keeps nothing: under many copies of the tests at once, the port was
// now and then taken before our program listened, by another copy's pick or as the local end
// of somebody's outgoing connection. So the system's pick is kept bound, never listening, for
// the rest of this process: that keeps outgoing connections off it, while the program, which
// binds and listens with the address reuse option, still takes it. A socket in the abstract
// local namespace named after the port claims it against every other copy's pick as well. The
// kernel frees both when the process ends, so nothing is left behind.
inline int FreePort()
{
#if defined(__linux__)
    QString why;
    for (int attempt = 0; attempt < 200; ++attempt) {
        const int holder = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (holder < 0) {
            why = QString::fromLocal8Bit(std::strerror(errno));
            continue;
        }
        const int on = 1;
        ::setsockopt(holder, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (::bind(holder, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
            ::getsockname(holder, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            why = QString::fromLocal8Bit(std::strerror(errno));
            ::close(holder);
            continue;
        }
        const int port = ntohs(address.sin_port);
        const int claim = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un name{};
        name.sun_family = AF_UNIX;
        const int n = std::snprintf(name.sun_path + 1, sizeof name.sun_path - 1, "tessaro-test-port-%d", port);
        if (claim < 0 || ::bind(claim, reinterpret_cast<const sockaddr*>(&name),
                                socklen_t(offsetof(sockaddr_un, sun_path) + 1 + n)) != 0) {
            why = QString::fromLocal8Bit(std::strerror(errno)) + " (claim of " + QString::number(port) + ")";
            if (claim >= 0)
                ::close(claim);
            ::close(holder);
            continue; // another copy holds it
        }
        return port; // holder and claim stay open for the life of this process
    }
    ADD_FAILURE() << "no free port: " << why.toStdString();
    return 0;
#else
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
#endif
}

// A server whose queue of waiting connections is full, so that a new connect to it hangs.
class CFullServer {
public:
    CFullServer()
    {
        m_server.setListenBacklogSize(0);
        if (!m_server.listen(QHostAddress::LocalHost, 0))
            return;
        m_server.pauseAccepting();
        for (int i = 0; i < 4; ++i) {
            m_queued.push_back(std::make_unique<QTcpSocket>());
            m_queued.back()->connectToHost(QHostAddress::LocalHost, m_server.serverPort());
        }
        QTest::qWait(200);
    }
    bool IsListening() const { return m_server.isListening(); }
    quint16 Port() const { return m_server.serverPort(); }

private:
    QTcpServer m_server;
    std::vector<std::unique_ptr<QTcpSocket>> m_queued;
};

// Runs each step once its condition holds, polled from the event loop, so also from inside the
// game's waits. A step that never comes stops the game after timeoutMs (and runs unstick, for a
// wait that Stop Playing cannot reach when the game is broken) so that no test hangs.
class CSteps {
public:
    explicit CSteps(CGameController& controller, std::function<void()> unstick = {}, int timeoutMs = 15000)
        : controller(controller), unstick(std::move(unstick))
    {
        QObject::connect(&timer, &QTimer::timeout, [this] { Poll(); });
        timer.start(2);
        clock.start();
        this->timeoutMs = timeoutMs;
    }
    CSteps& When(
        std::function<bool()> ready, std::function<void()> act = [] {})
    {
        steps.emplace_back(std::move(ready), std::move(act));
        return *this;
    }
    CSteps& Then(std::function<void()> act)
    {
        return When([] { return true; }, std::move(act));
    }
    bool Done() const { return steps.empty() && !stuck; }
    size_t Left() const { return steps.size(); }

    bool stuck = false;

private:
    void Poll()
    {
        if (!steps.empty() && steps.front().first()) {
            auto act = std::move(steps.front().second);
            steps.pop_front();
            act();
            return;
        }
        if (!steps.empty() && clock.elapsed() > timeoutMs) {
            stuck = true;
            controller.StopPlaying();
            if (unstick)
                unstick();
        }
    }

    CGameController& controller;
    std::function<void()> unstick;
    std::deque<std::pair<std::function<bool()>, std::function<void()>>> steps;
    QTimer timer;
    QElapsedTimer clock;
    int timeoutMs;
};
