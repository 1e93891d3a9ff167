#include "net/NetworkPlayer.h"

#include <algorithm>

#include <QObject>
#include <QTimer>

#include "boardwnd/BoardWnd.h"
#include "platform/FileException.h"
#include "platform/Prompt.h"
#include "platform/Pump.h"
#include "players/GameController.h"
#include "players/PowodZakonczenia.h"
#include "players/SetupResult.h"
#include "res/Resource.h"
#include "res/StringTable.h"

namespace {

constexpr int kBacklog = 5;

bool IsEndNotice(std::int32_t kind)
{
    return kind == MSG_GAME_OVER || kind == MSG_NO_ONE_CAN_MOVE;
}

bool IsTcpPort(int port)
{
    return port >= 1 && port <= 65535;
}

} // namespace

CNetworkPlayer::CNetworkPlayer(int colour, CBoardWnd* owner, CGameController* mainDialog)
    : CPlayer(colour, owner), m_pMainDialog(mainDialog)
{
    m_dataSocket.m_pOwner = this;
    m_listenSocket.m_pOwner = this;
    // From now on every move played on the board is remembered for the peer.
    owner->SetRecordLocalMoves(true);
}

CNetworkPlayer::~CNetworkPlayer() = default;

void CNetworkPlayer::Log(unsigned id)
{
    owner->Log(id);
}

int CNetworkPlayer::EstablishConnection(const QString* address, int port, short slot, short& sideToMove)
{
    if (!address)
        return ServerSetup(port, slot, sideToMove);
    return ClientSetup(*address, port, slot, sideToMove);
}

template<class Done> void CNetworkPlayer::WaitFor(Done done)
{
    // A lost connection aborts the player as well, so it ends every wait.
    while (!done() && !m_bAborted) {
        m_event.ResetEvent();
        if (done() || m_bAborted)
            break;
        if (!WaitPumping(m_event, true))
            break; // the program quits
    }
    // A wait of ours that this one ran inside (an Undo Move during the wait for the peer) has
    // to look at its own condition again: the reset above may have taken its wake-up.
    m_event.SetEvent();
}

int CNetworkPlayer::ServerSetup(int port, short slot, short sideToMove)
{
    // Port 0 would listen where no client can know to look.
    if (!IsTcpPort(port) || !m_listenSocket.Create(port))
        return SetupFailed;
    Log(IDS_WAITING_FOR_CONNECTION);
    m_event.ResetEvent();
    if (!m_listenSocket.Listen(kBacklog))
        return SetupFailed;
    WaitFor([this] { return m_bConnected; });
    // A stop that came with the connection still stops the game.
    if (!m_bConnected || m_bAborted)
        return SetupCancelled;
    Log(IDS_CONNECTED);
    m_msg.m_nKind = MSG_SYNC;
    m_msg.m_move.x = static_cast<std::int8_t>(slot);
    m_msg.m_position = CPositionRecord(m_pMainDialog->GetMoveCount(), sideToMove, owner->Board());
    Transmit();
    return m_bConnected ? SetupDone : SetupCancelled;
}

int CNetworkPlayer::ClientSetup(const QString& address, int port, short slot, short& sideToMove)
{
    if (!IsTcpPort(port) || !m_dataSocket.Create()) {
        Log(IDS_SOCKET_CREATION_FAILED);
        return SetupFailed;
    }
    while (!m_dataSocket.Connect(address, port)) {
        if (m_bAborted || IsQuitRequested())
            return SetupCancelled;
        if (m_pMainDialog->Services().prompt->MessageBox(owner, LoadString(IDS_CONNECT_RETRY),
                                                         QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
            return SetupCancelled;
        if (m_bAborted || IsQuitRequested())
            return SetupCancelled;
    }
    m_dataSocket.OpenArchives();
    m_bConnected = true;
    Log(IDS_CONNECTED);

    m_bAwaitingFirst = true;
    // A message may have come with the connection; it is reported on a later turn, so none is
    // missed by waiting from here.
    WaitFor([this] { return !m_bAwaitingFirst || !m_bConnected; });
    const bool arrived = !m_bAwaitingFirst;
    m_bAwaitingFirst = false;
    if (!m_bConnected)
        return SetupFailed;
    if (m_bAborted || !arrived)
        return SetupCancelled;
    if (m_msg.m_nKind == MSG_REFUSED) {
        Log(IDS_TOO_MANY_CONNECTIONS);
        return SetupFailed;
    }
    if (m_msg.m_nKind != MSG_SYNC) {
        OnTransmissionError();
        return SetupFailed;
    }
    ApplySync(sideToMove);
    return m_msg.m_move.x == slot ? SetupDoneSwap : SetupDone;
}

void CNetworkPlayer::ApplySync(short& sideToMove)
{
    const CPositionRecord& record = m_msg.m_position;
    CBoard& board = owner->Board();
    CMoveHistory& history = owner->History();
    // The book stays only when the server starts from the very position we would have.
    const bool samePosition = m_pMainDialog->GetMoveCount() == record.m_nMoveCount && board == record.m_board;
    const bool bookUsable = history.IsBookUsable() && samePosition;

    m_pMainDialog->SetMoveCount(record.m_nMoveCount);
    sideToMove = record.m_nSideToMove;
    IBoardView* const view = board.GetView();
    board = record.m_board;
    board.SetView(view);
    // A mark would let a click place a disc that turns nothing.
    board.ClearMarks(false);
    history.Reset(record.m_nMoveCount, bookUsable);
    m_pMainDialog->InvalidateMainWindow();
}

void CNetworkPlayer::Abort()
{
    m_bAborted = true;
    m_event.SetEvent();
    m_dataSocket.CancelBlockingCall();
}

bool CNetworkPlayer::MakeMove()
{
    if (!m_bConnected)
        throw Interrupted;
    m_bAborted = false;
    struct InTurn {
        bool& flag;
        explicit InTurn(bool& f) : flag(f) { flag = true; }
        ~InTurn() { flag = false; }
    } inTurn(m_bInMakeMove);
    m_msg.m_bHumanPassed = owner->GetHumanPassed();
    CCoordinates square;
    const int action = owner->TakeLastLocalAction(&square);
    if (action == ACTION_NONE || action == ACTION_MOVE) {
        if (!WaitReady())
            return true;
        m_msg.m_nKind = action == ACTION_MOVE ? MSG_MOVE : MSG_PASS;
        if (action == ACTION_MOVE)
            m_msg.m_move = square;
        if (!Transmit())
            throw Interrupted;
    }
    // After a new game or a withdrawal the first report belongs to the peer.

    // An end-of-game notice needs no question first, so it may be here already.
    if (!(m_bTurnArrived && IsEndNotice(m_msg.m_nKind)))
        m_bTurnArrived = false;
    m_bWaiting = true;
    WaitFor([this] { return m_bTurnArrived; });
    m_bWaiting = false;

    const bool ended = m_bTurnArrived && IsEndNotice(m_msg.m_nKind);
    if (!ended) {
        if (!m_bConnected)
            throw Interrupted;
        if (m_bAborted || !m_bTurnArrived)
            return true;
    }
    m_bTurnArrived = false;
    // A notice of the end that does not hold here would leave our game going on with a peer
    // that has left.
    if (IsEndNotice(m_msg.m_nKind) && !EndNoticeHolds()) {
        OnTransmissionError();
        throw Interrupted;
    }
    if (m_msg.m_nKind == MSG_PASS || m_msg.m_nKind == MSG_NO_ONE_CAN_MOVE)
        return false;
    // The peer's side passed last, and so the game ended there: we reach that end ourselves.
    if (m_msg.m_nKind == MSG_GAME_OVER && m_msg.m_move == CCoordinates(0, 0))
        return false;
    if (!IsPlayable(m_msg.m_move)) {
        OnTransmissionError();
        throw Interrupted;
    }
    // The peer's human has moved since our side's last move: our Undo Move would take back a
    // move that is not ours.
    if (!m_msg.m_bHumanPassed)
        owner->EnableUndo(false);
    // An arm left by a refused click of our human must not make the peer's move the one our
    // Undo Move takes back.
    owner->DisarmUndoPoint();
    owner->SetRecordLocalMoves(false);
    owner->Board().SetCell(m_msg.m_move, CELL_AVAILABLE);
    owner->PlayMove(m_msg.m_move, colour);
    owner->SetRecordLocalMoves(true);
    return true;
}

bool CNetworkPlayer::IsPlayable(CCoordinates square) const
{
    if (square.x < 1 || square.x > 8 || square.y < 1 || square.y > 8)
        return false;
    // Marks left on our board do not make a square taken.
    CBoard probe = owner->Board();
    probe.SetView(nullptr);
    probe.ClearMarks(false);
    return probe.IsLegalMove(square, colour);
}

bool CNetworkPlayer::EndNoticeHolds() const
{
    CBoard probe = owner->Board();
    probe.SetView(nullptr);
    probe.ClearMarks(false);
    // Our game ends where the peer's did: no one can move after our pass; or, after the peer's
    // final move (or its pass, sent as (0,0)), a colour has no disc or the moves are used up.
    if (m_msg.m_nKind == MSG_NO_ONE_CAN_MOVE)
        return probe.CountMoves(colour) == 0 && probe.CountMoves(3 - colour) == 0;
    if (m_msg.m_move == CCoordinates(0, 0)) {
        if (probe.CountMoves(colour) > 0)
            return false;
    } else {
        if (!IsPlayable(m_msg.m_move))
            return false;
        probe.SetCell(m_msg.m_move, colour);
        probe.Flip(m_msg.m_move, colour, FLIP_APPLY);
        if (m_pMainDialog->GetMoveCount() + 1 >= 60)
            return true;
    }
    short black = 0, white = 0;
    probe.CountDiscs(black, white);
    return black == 0 || white == 0;
}

bool CNetworkPlayer::WaitReady(bool anyAnswer)
{
    const bool wasAsking = m_bAsking;
    for (int notReady = 0;;) {
        m_msg.m_nKind = MSG_READY_QUERY;
        m_event.ResetEvent();
        ++m_nQuestions;
        if (!Transmit())
            throw Interrupted;
        m_bAnswered = false;
        m_bAsking = true;
        WaitFor([this] { return m_bAnswered; });
        m_bAsking = wasAsking;
        if (!m_bConnected)
            throw Interrupted;
        if (m_bAborted || !m_bAnswered)
            return false;
        if (m_msg.m_nKind == MSG_READY || anyAnswer)
            return true;
        // MSG_NOT_READY: the peer is busy, a person at work or a message box open there. Asking
        // again at once would keep both copies and the link busy for as long as that lasts.
        // Stop Playing ends this.
        PauseBeforeAsking(PauseBeforeAskingAgain(++notReady));
        if (!m_bConnected)
            throw Interrupted;
        if (m_bAborted)
            return false;
    }
}

int CNetworkPlayer::PauseBeforeAskingAgain(int notReady)
{
    constexpr int kFirst = 20;
    constexpr int kLongest = 320;
    int ms = kFirst;
    for (int n = 1; n < notReady && ms < kLongest; ++n)
        ms *= 2;
    return std::min(ms, kLongest);
}

void CNetworkPlayer::PauseBeforeAsking(int ms)
{
    bool over = false;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, [this, &over] {
        over = true;
        m_event.SetEvent();
    });
    const unsigned withdrawals = m_nWithdrawals;
    timer.start(ms);
    // After a withdrawal the peer waits for something else: ask at once.
    WaitFor([&] { return over || !m_bConnected || m_nWithdrawals != withdrawals; });
}

void CNetworkPlayer::SendWithdrawal(const CPositionRecord& record)
{
    // Our own undo has just aborted our turn: the peer has our report and is at its own turn,
    // so its first answer, whichever it is, is all we wait for. Otherwise the peer waits for our
    // turn, and we ask until it says so. Either way the withdrawal goes after the answer.
    const bool turnAborted = m_bInMakeMove && m_bAborted;
    m_bAborted = false;
    WaitReady(turnAborted);
    // The aborted turn stays aborted.
    m_bAborted = m_bAborted || turnAborted;
    m_msg.m_nKind = MSG_WITHDRAW;
    m_msg.m_position = record;
    if (!Transmit())
        throw Interrupted;
    // A turn the peer sent before it sees the withdrawal is taken back with it.
    m_bTurnArrived = false;
}

bool CNetworkPlayer::Transmit()
{
    try {
        m_dataSocket.WriteMessage(m_msg);
        return true;
    } catch (const CFileException&) {
        // A send that the user's stop cut short is no fault of the connection: the game ends
        // as a stop does. The connection goes all the same, out of step after half a message.
        if (m_dataSocket.SendCancelled() && m_pMainDialog->IsStopRequested()) {
            m_dataSocket.AbortOutput();
            m_bConnected = false;
            Abort();
            return false;
        }
        OnTransmissionError();
        return false;
    }
}

void CNetworkPlayer::OnConnectionRequest()
{
    if (!m_bAccepted) {
        if (!m_listenSocket.Accept(m_dataSocket))
            return; // the server keeps waiting
        m_bAccepted = true;
        m_dataSocket.OpenArchives();
        m_bConnected = true;
        m_event.SetEvent();
        return;
    }
    // One partner per server: a further client learns so and is sent away.
    CDataSocket refused;
    CNetMessage refusal(MSG_REFUSED);
    if (m_listenSocket.Accept(refused)) {
        refused.OpenArchives();
        try {
            refused.WriteMessage(refusal);
        } catch (const CFileException&) {
            refused.AbortOutput();
            Log(IDS_TRANSMISSION_ERROR);
        }
        refused.Close();
    }
}

void CNetworkPlayer::OnMessage()
{
    // After a transmission error nothing more is read: the stream is out of step.
    if (!m_bConnected) {
        m_dataSocket.DiscardInput();
        return;
    }
    if (!m_dataSocket.HasMessage())
        return; // the rest comes later

    // Decoded aside first, so that a message we drop leaves our record as it was.
    CNetMessage in = m_msg;
    try {
        m_dataSocket.ReadMessage(in);
    } catch (const CFileException&) {
        OnTransmissionError();
        return;
    }
    if (!CNetMessage::IsKnownKind(in.m_nKind) ||
        (CNetMessage::CarriesPosition(in.m_nKind) && !in.HasPlayablePosition())) {
        OnTransmissionError();
        return;
    }

    if (m_bAwaitingFirst) {
        // The client's set-up judges the server's first message.
        m_msg = in;
        m_bAwaitingFirst = false;
        m_event.SetEvent();
        return;
    }

    switch (in.m_nKind) {
    case MSG_WITHDRAW:
        m_msg = in;
        ++m_nWithdrawals;
        m_bTurnArrived = false;
        m_pMainDialog->RestorePosition(&m_msg.m_position);
        break;
    case MSG_READY_QUERY:
        m_msg = in;
        m_msg.m_nKind = m_bWaiting ? MSG_READY : MSG_NOT_READY;
        Transmit();
        break;
    case MSG_READY:
    case MSG_NOT_READY:
        // Answers come in the order of the questions; only the answer to the latest one
        // counts, and only while it is awaited.
        if (m_nQuestions == 0)
            break;
        if (--m_nQuestions == 0 && m_bAsking) {
            m_msg = in;
            m_bAnswered = true;
            m_event.SetEvent();
        }
        break;
    case MSG_SYNC:
    case MSG_REFUSED:
        // Only the first message of a connection may be either.
        OnTransmissionError();
        break;
    default: // the peer's move, pass, or the end of the game
        m_msg = in;
        m_bTurnArrived = true;
        m_event.SetEvent();
        break;
    }
}

void CNetworkPlayer::OnConnectionClosed()
{
    // After the game ended through the protocol, or the server refused us, the close is
    // expected; after a transmission error the connection was given up already.
    if (IsEndNotice(m_msg.m_nKind) || m_msg.m_nKind == MSG_REFUSED || !m_bConnected)
        return;
    m_bConnected = false;
    Log(IDS_CONNECTION_BROKEN);
    Abort();
    m_pMainDialog->StopPlaying();
}

void CNetworkPlayer::OnTransmissionError()
{
    m_dataSocket.AbortOutput();
    const bool wasConnected = m_bConnected;
    m_bConnected = false;
    if (wasConnected)
        Log(IDS_TRANSMISSION_ERROR);
    Abort();
    // The connection is gone: the game ends now, not at our next turn.
    m_pMainDialog->StopPlaying();
}
