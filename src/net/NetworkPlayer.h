#pragma once

#include <QString>

#include "net/DataSocket.h"
#include "net/ListenSocket.h"
#include "net/NetMessage.h"
#include "net/SocketOwner.h"
#include "platform/Event.h"
#include "players/Player.h"

class CGameController;

// Plays the colour whose moves are made on another copy of the program. It owns the game's
// connection: it hands the server's position to the client at the start, tells the peer what
// the local side did, waits for the peer's turn and plays it here, passes withdrawals on, and
// turns every failure of the connection into the end reason Interrupted.
//
// All of it runs on the UI thread; the socket reports run nested inside its waits (or any
// other wait of the program). Nothing here throws from a socket report.
class CNetworkPlayer : public CPlayer, public CSocketOwner {
public:
    CNetworkPlayer(int colour, CBoardWnd* owner, CGameController* mainDialog);
    ~CNetworkPlayer() override;

    // As server when address is null: waits for one client and sends it the position; as client:
    // connects to address and takes over the server's position, move count and side to move
    // (sideToMove). Returns a SetupResult.
    int EstablishConnection(const QString* address, int port, short slot, short& sideToMove);

    void Abort() override;
    // Tells the peer what the local side did, then waits for the peer's turn and plays it.
    // True: the peer moved, or the wait was aborted; false: the peer passed, or no one can
    // move. Throws Interrupted when the connection is lost.
    bool MakeMove() override;
    // Sends the position the local Undo Move went back to. Throws Interrupted when it fails.
    void SendWithdrawal(const CPositionRecord& record);
    // Writes m_msg to the peer; false (after OnTransmissionError) when that fails.
    bool Transmit();

    // Socket reports.
    void OnConnectionRequest() override;
    void OnMessage() override;
    void OnConnectionClosed() override;
    void OnTransmissionError();

    bool IsConnected() const { return m_bConnected; }

    // How long to wait before asking again after the n-th "not ready" in a row (n from 1), in
    // milliseconds: short at first, longer while the peer stays busy, never more than a third
    // of a second.
    static int PauseBeforeAskingAgain(int notReady);

    // Composes every outgoing message and receives every incoming one; the controller sends
    // the end-of-game notices through it.
    CNetMessage m_msg;

private:
    int ServerSetup(int port, short slot, short sideToMove);
    int ClientSetup(const QString& address, int port, short slot, short& sideToMove);
    // Asks the peer until it waits for our report: true then; false when aborted first. With
    // anyAnswer the first answer ends it, whichever it is.
    bool WaitReady(bool anyAnswer = false);
    // Waits ms in the event loop; a withdrawal of the peer, the loss of the connection or an
    // abort ends it at once.
    void PauseBeforeAsking(int ms);
    // Waits, pumping events, until done() holds, the player is aborted, or the program quits.
    template<class Done> void WaitFor(Done done);
    void ApplySync(short& sideToMove);
    // Whether the square the peer sent can be played by its colour on our board.
    bool IsPlayable(CCoordinates square) const;
    // Whether the end of the game the peer announced in m_msg is the end on our board too.
    bool EndNoticeHolds() const;
    void Log(unsigned id);

    bool m_bWaiting = false; // MakeMove waits for the peer's turn
    bool m_bAborted = false;
    CGameController* m_pMainDialog;
    bool m_bConnected = false;
    CEvent m_event;
    CDataSocket m_dataSocket;
    CListenSocket m_listenSocket;

    bool m_bAccepted = false;      // the server took its one client
    bool m_bAwaitingFirst = false; // the client waits for the server's first message
    bool m_bTurnArrived = false;   // the peer's turn (or the end of the game) is in m_msg
    bool m_bAsking = false;        // WaitReady waits for its answer
    bool m_bAnswered = false;
    int m_nQuestions = 0;        // readiness questions sent and not yet answered
    bool m_bInMakeMove = false;  // our turn runs: an abort now aborts that turn
    unsigned m_nWithdrawals = 0; // the peer's withdrawals received
};
