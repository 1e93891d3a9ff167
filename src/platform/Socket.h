#pragma once

#include <functional>
#include <memory>

#include <QByteArray>
#include <QString>

#include "platform/Event.h"

class QObject;
class QTcpServer;
class QTcpSocket;

// A TCP socket on the UI thread that behaves like a blocking socket of a message-driven
// program: what arrives is reported by the notifications OnReceive, OnClose and OnAccept from
// the event loop, and a call that would block (connecting, sending) waits in the event loop, so
// the window stays alive. One socket either listens or carries one connection.
//
// Notifications never nest: while a notification or a blocking call of this socket runs, the
// next notification waits until it is over. While a notification leaves received bytes behind,
// OnReceive comes again on a later turn of the event loop, and the peer's close is reported
// only after that. Closing the socket ourselves reports nothing.
class CSocket {
public:
    CSocket();
    virtual ~CSocket();
    CSocket(const CSocket&) = delete;
    CSocket& operator=(const CSocket&) = delete;

    // Makes the socket, bound to port on any local IPv4 address (0: any port). False when the
    // port is taken, or lies outside 0..65535.
    bool Create(int port = 0);
    // Starts listening on the port of Create, with a queue of backlog waiting connections.
    bool Listen(int backlog);
    // Hands the oldest waiting connection to `into`, which must not be connected yet. False
    // when no connection waits.
    bool Accept(CSocket& into);
    // Connects to a dotted IPv4 address or a host name and waits until that succeeds or fails.
    // "loopback" names this machine.
    bool Connect(const QString& host, int port);
    // Sends all of data and waits while the system cannot take it yet. False when the
    // connection fails or the call is cancelled; the connection is dropped then, since a message
    // sent in part leaves the stream out of step.
    bool Send(const QByteArray& data);
    // Received bytes, without waiting: up to size of them, or a look at them that keeps them.
    qint64 Receive(char* data, qint64 size);
    qint64 Peek(char* data, qint64 size) const;
    qint64 BytesAvailable() const;
    // Ends a Connect or Send in progress: it fails at once.
    void CancelBlockingCall();
    // Whether the last Send failed because we cancelled it (CancelBlockingCall, Close).
    bool SendCancelled() const { return m_bSendCancelled; }
    // Closes the connection or stops listening. The socket can be made again with Create.
    void Close();

    bool IsConnected() const;
    int LocalPort() const;

    // How many Send calls, over all sockets, wait for the system to take their bytes now.
    static int WaitingSends();

protected:
    virtual void OnReceive() {}
    virtual void OnClose() {}
    virtual void OnAccept() {}

private:
    enum class Note { Receive, Close, Accept };

    // accepted: the connection came from a listening socket and may have news already.
    void Attach(QTcpSocket* socket, bool accepted);
    void Notify(Note note);
    void PostNotify();
    void Dispatch();
    // Waits, pumping events, until done() holds; false when cancelled or quitting first.
    bool Block(const std::function<bool()>& done);
    void Resume();

    std::unique_ptr<QTcpSocket> m_socket;
    std::unique_ptr<QTcpServer> m_server;
    // Receives the queued notifications; it goes with the socket, and so do they.
    std::unique_ptr<QObject> m_context;
    int m_nPort = 0;
    int m_nBusy = 0; // a notification or a blocking call is running
    bool m_bCancel = false;
    bool m_bSendCancelled = false;
    bool m_bPosted = false; // a Dispatch waits in the event queue
    bool m_bReceivePending = false;
    bool m_bClosePending = false;
    bool m_bAcceptPending = false;
    bool m_bAccepted = false; // the running OnAccept took a connection
    CEvent m_wake;
};
