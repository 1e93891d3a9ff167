#include "platform/Socket.h"

#include <QHostAddress>
#include <QMetaObject>
#include <QObject>
#include <QNetworkProxy>
#include <QTcpServer>
#include <QTcpSocket>

#include "platform/Pump.h"

namespace {

// What Qt reads ahead from the system for us. Bounded, so that a peer that sends faster than we
// decode is held back by the connection itself instead of filling our memory.
constexpr qint64 kReadBufferSize = 4096;

int g_waitingSends = 0; // UI thread only

} // namespace

CSocket::CSocket() : m_context(std::make_unique<QObject>()) {}

CSocket::~CSocket()
{
    Close();
    // The context goes first: nothing is reported while the sockets are destroyed.
    m_context.reset();
}

bool CSocket::Create(int port)
{
    Close();
    m_socket.reset();
    m_server.reset();
    if (port < 0 || port > 65535)
        return false;
    auto socket = std::make_unique<QTcpSocket>();
    // A game goes straight to its peer, never through a proxy the desktop sets for the web.
    socket->setProxy(QNetworkProxy::NoProxy);
    // Binding now is what tells a taken port at once; Listen takes the port over from here.
    // Connections of an earlier game that still linger on the port do not count, as they do
    // not for the listening socket.
    if (port != 0 &&
        !socket->bind(QHostAddress::AnyIPv4, static_cast<quint16>(port), QAbstractSocket::ReuseAddressHint))
        return false;
    m_nPort = port;
    Attach(socket.release(), false);
    return true;
}

bool CSocket::Listen(int backlog)
{
    if (!m_socket || m_server)
        return false;
    // Qt binds and listens in one call, so the socket that held the port since Create lets go
    // of it just before.
    const int port = m_nPort;
    m_context = std::make_unique<QObject>();
    m_bPosted = false;
    m_socket.reset();
    auto server = std::make_unique<QTcpServer>();
    server->setProxy(QNetworkProxy::NoProxy);
    server->setListenBacklogSize(backlog);
    if (!server->listen(QHostAddress::AnyIPv4, static_cast<quint16>(port)))
        return false;
    m_server = std::move(server);
    QObject::connect(m_server.get(), &QTcpServer::newConnection, m_context.get(), [this] { Notify(Note::Accept); });
    if (m_server->hasPendingConnections())
        Notify(Note::Accept);
    return true;
}

bool CSocket::Accept(CSocket& into)
{
    if (!m_server)
        return false;
    QTcpSocket* const socket = m_server->nextPendingConnection();
    if (!socket)
        return false;
    socket->setParent(nullptr);
    into.Close();
    into.m_server.reset();
    into.m_socket.reset();
    into.Attach(socket, true);
    m_bAccepted = true;
    return true;
}

bool CSocket::Connect(const QString& host, int port)
{
    if (!m_socket || m_server || port < 1 || port > 65535)
        return false;
    // The name the settings offer by default; not every system's resolver knows it.
    const QString name =
        host.compare(QLatin1String("loopback"), Qt::CaseInsensitive) == 0 ? QStringLiteral("127.0.0.1") : host;
    if (m_socket->state() != QAbstractSocket::UnconnectedState)
        m_socket->abort();
    m_socket->connectToHost(name, static_cast<quint16>(port), QIODevice::ReadWrite, QAbstractSocket::IPv4Protocol);
    const bool ended = Block([this] {
        const auto state = m_socket->state();
        return state == QAbstractSocket::ConnectedState || state == QAbstractSocket::UnconnectedState;
    });
    if (ended && IsConnected())
        return true;
    m_socket->abort();
    return false;
}

bool CSocket::Send(const QByteArray& data)
{
    m_bSendCancelled = false;
    if (!IsConnected())
        return false;
    if (m_socket->write(data) == data.size()) {
        m_socket->flush();
        const bool waits = m_socket->bytesToWrite() > 0;
        g_waitingSends += waits;
        const bool ended = Block(
            [this] { return m_socket->bytesToWrite() == 0 || m_socket->state() != QAbstractSocket::ConnectedState; });
        g_waitingSends -= waits;
        if (ended && m_socket->bytesToWrite() == 0 && IsConnected())
            return true;
        m_bSendCancelled = !ended && m_bCancel;
    }
    // Our own drop of the connection is no news for the owner.
    QObject::disconnect(m_socket.get(), &QAbstractSocket::disconnected, m_context.get(), nullptr);
    m_socket->abort();
    return false;
}

qint64 CSocket::Receive(char* data, qint64 size)
{
    if (!m_socket || size <= 0)
        return 0;
    const qint64 n = m_socket->read(data, size);
    return n < 0 ? 0 : n;
}

qint64 CSocket::Peek(char* data, qint64 size) const
{
    if (!m_socket || size <= 0)
        return 0;
    const qint64 n = m_socket->peek(data, size);
    return n < 0 ? 0 : n;
}

qint64 CSocket::BytesAvailable() const
{
    return m_socket ? m_socket->bytesAvailable() : 0;
}

void CSocket::CancelBlockingCall()
{
    if (m_nBusy == 0)
        return;
    m_bCancel = true;
    m_wake.SetEvent();
}

void CSocket::Close()
{
    // A new context drops every connection and every notification still queued.
    m_context = std::make_unique<QObject>();
    m_bPosted = false;
    m_bReceivePending = m_bClosePending = m_bAcceptPending = false;
    if (m_socket) {
        m_socket->disconnectFromHost();
        m_socket->abort();
    }
    if (m_server)
        m_server->close();
    m_bCancel = true;
    m_wake.SetEvent();
}

int CSocket::WaitingSends()
{
    return g_waitingSends;
}

bool CSocket::IsConnected() const
{
    return m_socket && m_socket->state() == QAbstractSocket::ConnectedState;
}

int CSocket::LocalPort() const
{
    if (m_server)
        return m_server->serverPort();
    return m_socket ? m_socket->localPort() : 0;
}

void CSocket::Attach(QTcpSocket* socket, bool accepted)
{
    m_socket.reset(socket);
    m_socket->setReadBufferSize(kReadBufferSize);
    QObject* const ctx = m_context.get();
    QObject::connect(socket, &QIODevice::readyRead, ctx, [this] { Notify(Note::Receive); });
    QObject::connect(socket, &QAbstractSocket::disconnected, ctx, [this] { Notify(Note::Close); });
    // Whatever changes may end a blocking call.
    auto wake = [this] { m_wake.SetEvent(); };
    QObject::connect(socket, &QAbstractSocket::stateChanged, ctx, wake);
    QObject::connect(socket, &QAbstractSocket::errorOccurred, ctx, wake);
    QObject::connect(socket, &QIODevice::bytesWritten, ctx, wake);
    if (!accepted)
        return;
    // An accepted connection may have brought bytes, or gone again, before we listened.
    if (socket->bytesAvailable() > 0)
        Notify(Note::Receive);
    if (socket->state() == QAbstractSocket::UnconnectedState)
        Notify(Note::Close);
}

void CSocket::Notify(Note note)
{
    switch (note) {
    case Note::Receive: m_bReceivePending = true; break;
    case Note::Close: m_bClosePending = true; break;
    case Note::Accept: m_bAcceptPending = true; break;
    }
    PostNotify();
}

void CSocket::PostNotify()
{
    // Every report goes through the event queue, so that it never runs inside Qt's own signal
    // and the one who waits for it gets its turn before the next report.
    if (m_bPosted)
        return;
    m_bPosted = true;
    QMetaObject::invokeMethod(
        m_context.get(),
        [this] {
            m_bPosted = false;
            Dispatch();
        },
        Qt::QueuedConnection);
}

void CSocket::Dispatch()
{
    if (m_nBusy != 0)
        return; // Resume reports it once the running call is over
    // One report per turn: received bytes first, then connections, the close last.
    if (m_bReceivePending) {
        m_bReceivePending = false;
        const qint64 before = BytesAvailable();
        if (before > 0) {
            ++m_nBusy;
            OnReceive();
            --m_nBusy;
            const qint64 after = BytesAvailable();
            // Taken in part: the rest is reported on the next turn.
            if (after > 0 && after < before)
                m_bReceivePending = true;
        }
    } else if (m_bAcceptPending) {
        m_bAcceptPending = false;
        m_bAccepted = false;
        ++m_nBusy;
        OnAccept();
        --m_nBusy;
        if (m_bAccepted && m_server && m_server->hasPendingConnections())
            m_bAcceptPending = true;
    } else if (m_bClosePending) {
        m_bClosePending = false;
        ++m_nBusy;
        OnClose();
        --m_nBusy;
    }
    Resume();
}

void CSocket::Resume()
{
    if (m_nBusy == 0 && (m_bReceivePending || m_bAcceptPending || m_bClosePending))
        PostNotify();
}

bool CSocket::Block(const std::function<bool()>& done)
{
    ++m_nBusy;
    m_bCancel = false;
    bool ok = true;
    while (!done()) {
        if (m_bCancel) {
            ok = false;
            break;
        }
        m_wake.ResetEvent();
        if (done())
            break;
        if (!WaitPumping(m_wake, true)) {
            ok = false;
            break;
        }
    }
    --m_nBusy;
    Resume();
    return ok;
}
