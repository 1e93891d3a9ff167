#include "players/GameController.h"

#include <utility>

#include "boardwnd/BoardWnd.h"
#include "model/LayoutFile.h"
#include "platform/File.h"
#include "platform/Prompt.h"
#include "platform/Pump.h"
#include "players/GameLog.h"
#include "players/GameMenu.h"
#include "players/HumanPlayer.h"
#include "players/PlayerFactory.h"
#include "players/SetupResult.h"
#include "res/Resource.h"
#include "res/StringTable.h"

CGameController::CGameController() = default;

CGameController::~CGameController()
{
    DeletePlayers();
}

void CGameController::SetBoardWnd(CBoardWnd* boardWnd)
{
    m_pBoardWnd = boardWnd;
    if (boardWnd)
        boardWnd->SetOwner(this);
}

void CGameController::PlayGame(int start)
{
    // One game at a time; the menu already keeps a second start away.
    if (m_bInGame || !m_pBoardWnd)
        return;
    struct InGame {
        bool& flag;
        explicit InGame(bool& f) : flag(f) { flag = true; }
        ~InGame() { flag = false; }
    } inGame(m_bInGame);
    m_bReasonPending = false;

    SetPlayingMenu(true);

    if (start == StartFromFile) {
        QString path;
        if (!AskLayoutFile(path, false)) {
            SetPlayingMenu(false);
            return;
        }
        if (const auto loaded = LoadLayout(path); !loaded) {
            // A pipe or a device is never opened; the user learns why the new game starts.
            if (loaded.Error().m_cause == CFileError::notRegularFile)
                TellLayoutRefused(loaded.Error());
            start = StartNew;
        }
    }
    if (start == StartFromFile || start == StartFromBoard) {
        m_pBoardWnd->NewGame(false);
        // Marks or half-turned discs read from a file would otherwise be taken as legal moves or
        // flipped by the next animation.
        LayoutFile::KeepOnlyDiscs(m_pBoardWnd->Board());
        short black = 0, white = 0;
        m_pBoardWnd->Board().CountDiscs(black, white);
        m_nMoveCount = static_cast<short>(black + white - 4);
        if (start == StartFromBoard)
            m_nSideToMove = m_nWhoBegins;
        RepaintMainWindow();
    }
    if (m_nSideToMove != 0 && m_nSideToMove != 1)
        start = StartNew;
    if (start == StartNew) {
        m_pBoardWnd->NewGame(true);
        m_nMoveCount = 0;
        m_nSideToMove = 0;
    }
    m_pBoardWnd->History().Reset(m_nMoveCount, start == StartNew);
    m_bInterrupt = false;
    WaitForBoardView();
    OnGameStarting(start);
    if (m_pLog)
        m_pLog->ResetContent();

    try {
        CreatePlayers();
        ThrowIfPending();
        m_bKeepSide = false;
        Log(IDS_GAME_STARTED);
        RunTurns();
    } catch (PowodZakonczenia reason) {
        switch (reason) {
        case GameOver:
            if (m_pNetPlayer)
                SendNetworkEndNotice(GameOver);
            ShowResult();
            break;
        case NoOneCanMove:
            if (m_pNetPlayer)
                SendNetworkEndNotice(NoOneCanMove);
            LogAndTell(IDS_NO_ONE_CAN_MOVE);
            ShowResult();
            break;
        case Interrupted:
        default: Log(IDS_INTERRUPTED); break;
        }
    }
    m_bReasonPending = false;

    DeletePlayers();
    OnGameEnded();
    if (m_bClosing)
        return;
    EnableUndo(false);
    SetPlayingMenu(false);
}

void CGameController::RunTurns()
{
    int passes = 0;
    for (;;) {
        CPlayer* const player = CurrentPlayer();
        if (!player)
            throw Interrupted;
        const QString name = player->GetName();
        Log(IDS_THINKING, name);
        OnTurnChanged();
        const bool moved = player->MakeMove();
        // A reason raised by a command nested in the wait ends the game here, as if it had
        // come out of MakeMove.
        ThrowIfPending();
        // The application is quitting: every further wait would return at once.
        if (IsQuitRequested())
            m_bInterrupt = true;
        if (moved) {
            ++m_nMoveCount;
            passes = 0;
        } else {
            m_pBoardWnd->TakeLastLocalAction(nullptr); // a pass reports no move
            LogAndTell(IDS_PASS_LINE, name);
            if (++passes == 2)
                throw NoOneCanMove;
        }
        short black = 0, white = 0;
        m_pBoardWnd->Board().CountDiscs(black, white);
        if (black == 0 || white == 0)
            throw GameOver;
        if (m_bInterrupt)
            throw Interrupted;
        if (m_nMoveCount == 60)
            throw GameOver;
        if (m_bKeepSide)
            m_bKeepSide = false;
        else
            m_nSideToMove = static_cast<short>(1 - m_nSideToMove);
    }
}

void CGameController::ThrowIfPending()
{
    if (m_bReasonPending) {
        m_bReasonPending = false;
        throw m_pendingReason;
    }
}

void CGameController::RaiseNested(PowodZakonczenia reason)
{
    if (!m_bInGame)
        return;
    if (!m_bReasonPending) {
        m_bReasonPending = true;
        m_pendingReason = reason;
    }
    if (CPlayer* const player = CurrentPlayer())
        player->Abort();
}

void CGameController::StopPlaying()
{
    m_bInterrupt = true;
    if (!IsGameRunning())
        return;
    CPlayer* const current = CurrentPlayer();
    if (current)
        current->Abort();
    // The network player also waits off its turn, for the peer's answer before our withdrawal;
    // a peer that never answers must not keep the game from stopping.
    if (m_pNetPlayer)
        for (const auto& player : m_pPlayers)
            if (player && player.get() != current)
                player->Abort();
}

void CGameController::UndoMove()
{
    // Only while Undo Move is enabled: one level, once per human move.
    if (!m_bUndoEnabled || !IsGameRunning())
        return;
    RunNested([this] {
        RestorePosition(nullptr);
        if (m_pNetPlayer)
            SendNetworkWithdrawal();
    });
}

void CGameController::RestorePosition(const CPositionRecord* record)
{
    if (!IsGameRunning() || !m_pBoardWnd)
        return;
    // A record from the peer with a side that names no slot cannot be played on.
    if (record && record->m_nSideToMove != 0 && record->m_nSideToMove != 1) {
        RaiseNested(Interrupted);
        return;
    }
    EnableUndo(false);
    if (record)
        m_undoPoint = *record;
    m_bKeepSide = true;
    // The aborted MakeMove returns true and the turn loop adds the one back; SetPosition
    // already reads this value to cut the history.
    m_nMoveCount = static_cast<short>(m_undoPoint.m_nMoveCount - 1);
    if (CPlayer* const player = CurrentPlayer())
        player->Abort();
    m_nSideToMove = m_undoPoint.m_nSideToMove;
    m_pBoardWnd->SetPosition(m_undoPoint.m_board);
    Log(IDS_MOVE_WITHDRAWN, CurrentPlayerName());
}

void CGameController::SaveUndoPoint()
{
    if (m_pBoardWnd)
        m_undoPoint = CPositionRecord(m_nMoveCount, m_nSideToMove, m_pBoardWnd->Board());
}

void CGameController::EnableUndo(bool enable)
{
    m_bUndoEnabled = enable;
    if (m_pMenu) {
        m_pMenu->EnableMenuItem(ID_UNDO_MOVE, enable);
        m_pMenu->DrawMenuBar();
    }
}

CPlayer* CGameController::CurrentPlayer() const
{
    if (m_nSideToMove != 0 && m_nSideToMove != 1)
        return nullptr;
    return m_pPlayers[m_nSideToMove].get();
}

bool CGameController::AcceptsClick()
{
    if (m_bEditing)
        return true;
    if (!IsGameRunning())
        return false;
    CPlayer* const player = CurrentPlayer();
    return player && player->IsAwaitingInput();
}

void CGameController::SquareClicked(CCoordinates square)
{
    if (m_bEditing) {
        ToggleSquare(square, CELL_BLACK);
        return;
    }
    if (!IsGameRunning())
        return;
    if (CPlayer* const player = CurrentPlayer())
        player->OnSquareClicked(square);
}

void CGameController::SquareRightClicked(CCoordinates square)
{
    if (m_bEditing)
        ToggleSquare(square, CELL_WHITE);
}

void CGameController::ToggleSquare(CCoordinates square, int colour)
{
    if (!m_pBoardWnd || square.x < 1 || square.x > 8 || square.y < 1 || square.y > 8)
        return;
    CBoard& board = m_pBoardWnd->Board();
    board.SetCell(square, board.GetCell(square) == colour ? CELL_EMPTY : colour);
    m_pBoardWnd->RedrawToggled(square);
}

bool CGameController::AskLayoutFile(QString&, bool)
{
    return false;
}

void CGameController::RepaintMainWindow()
{
    if (m_pBoardWnd)
        m_pBoardWnd->update();
}

CFileResult<void> CGameController::LoadLayout(const QString& path)
{
    if (!m_pBoardWnd)
        return Failure(CFileError(CFileError::generic, path));
    CFile file;
    if (auto opened = file.Open(path, CFile::modeRead); !opened)
        return opened;
    std::uint8_t data[LayoutFile::Size] = {};
    qint64 size = 0;
    // Take what the file holds, up to one layout.
    while (size < qint64(LayoutFile::Size)) {
        const auto n = file.Read(data + size, qint64(LayoutFile::Size) - size);
        if (!n)
            return Failure(n.Error());
        if (*n <= 0)
            break;
        size += *n;
    }
    if (auto closed = file.Close(); !closed)
        return closed;
    // A short file leaves the side and the squares it does not reach as they were.
    if (!LayoutFile::Decode(data, static_cast<std::size_t>(size), m_pBoardWnd->Board(), m_nSideToMove))
        return Failure(CFileError(CFileError::badFormat, path));
    return {};
}

void CGameController::TellLayoutRefused(const CFileError& error)
{
    m_services.prompt->MessageBox(PromptParent(),
                                  FormatString(IDS_LAYOUT_REFUSED, error.m_strFileName, error.m_strReason),
                                  QMessageBox::Ok, QMessageBox::Critical);
}

void CGameController::ShowResult()
{
    short black = 0, white = 0;
    m_pBoardWnd->Board().CountDiscs(black, white);
    if (black == white) {
        LogAndTell(IDS_DRAW);
        return;
    }
    LogAndTell(IDS_RESULT, LoadString(black > white ? IDS_BLACK : IDS_WHITE), black, white);
}

void CGameController::SetPlayingMenu(bool playing)
{
    if (!m_pMenu)
        return;
    if (playing)
        m_pMenu->ModifyMenuItem(ID_NEW_GAME, ID_STOP_PLAYING, LoadString(IDS_STOP_PLAYING));
    else
        m_pMenu->ModifyMenuItem(ID_STOP_PLAYING, ID_NEW_GAME, LoadString(IDS_NEW_GAME));
    m_pMenu->EnableMenuItem(ID_PLAY_LAYOUT, !playing);
    m_pMenu->DrawMenuBar();
}

bool CGameController::WaitPumping(const CEvent& event, bool wanted)
{
    return ::WaitPumping(event, wanted);
}

void CGameController::CreatePlayers()
{
    m_pNetPlayer = nullptr;
    bool swap = CreatePlayer(0, m_playersSettings.m_nBlackKind, m_playersSettings.m_nBlackLevel, CELL_BLACK);
    const bool swapWhite = CreatePlayer(1, m_playersSettings.m_nWhiteKind, m_playersSettings.m_nWhiteLevel, CELL_WHITE);
    swap = swap || swapWhite;
    if (swap)
        SwapPlayers();
}

bool CGameController::CreatePlayer(short slot, int kind, int level, int colour)
{
    bool swap = false;
    m_pPlayers[slot].reset();
    switch (kind) {
    case KIND_HUMAN: m_pPlayers[slot] = std::make_unique<CHumanPlayer>(colour, m_pBoardWnd, *m_services.prompt); break;
    case KIND_COMPUTER:
        if (m_pFactory)
            m_pPlayers[slot] = m_pFactory->CreateComputerPlayer(colour, m_pBoardWnd, level);
        break;
    case KIND_NETWORK: {
        // While it connects the network player is the current player, so that Stop Playing
        // and closing abort its wait.
        short saved = m_nSideToMove;
        m_nSideToMove = slot;
        OnTurnChanged();
        const int result = EstablishNetworkPlayer(slot, colour, saved);
        m_nSideToMove = saved;
        OnTurnChanged();
        ThrowIfPending();
        switch (result) {
        case SetupFailed: Log(IDS_CONNECTION_FAILED); throw Interrupted;
        case SetupCancelled: throw Interrupted;
        case SetupDoneSwap: swap = true; break;
        default: break;
        }
        break;
    }
    default:
        // An unknown kind (a hand-edited or damaged setting) creates no player; the game is
        // interrupted, and the log says why.
        Log(IDS_UNKNOWN_PLAYER_KIND, LoadString(colour == CELL_BLACK ? IDS_BLACK : IDS_WHITE), kind);
        break;
    }
    if (!m_pPlayers[slot])
        throw Interrupted;
    m_pPlayers[slot]->SetInputListener([this] { OnTurnChanged(); });
    return swap;
}

int CGameController::EstablishNetworkPlayer(short, int, short&)
{
    // Network hook: no network player in this build, so the slot stays empty and the start
    // ends as interrupted.
    return SetupDone;
}

void CGameController::SendNetworkEndNotice(PowodZakonczenia)
{
    // Network hook: nothing to tell without a network player.
}

void CGameController::SendNetworkWithdrawal()
{
    // Network hook: nothing to send without a network player.
}

void CGameController::SwapPlayers()
{
    std::swap(m_pPlayers[0], m_pPlayers[1]);
    if (m_pPlayers[0])
        m_pPlayers[0]->colour = CELL_BLACK;
    if (m_pPlayers[1])
        m_pPlayers[1]->colour = CELL_WHITE;
    m_services.prompt->MessageBox(PromptParent(), LoadString(IDS_PLAYERS_SWITCHED), QMessageBox::Ok,
                                  QMessageBox::Information);
}

void CGameController::DeletePlayers()
{
    m_nSideToMove = NoSide;
    // The observer goes before what it observes; each slot is empty before its player's
    // destructor runs.
    m_pNetPlayer = nullptr;
    for (std::unique_ptr<CPlayer>& player : m_pPlayers)
        player.reset();
}

QString CGameController::CurrentPlayerName()
{
    CPlayer* const player = CurrentPlayer();
    return player ? player->GetName() : QString();
}

bool CGameController::IsInverseStart()
{
    return m_playersSettings.m_bInverse != 0;
}

bool CGameController::HasComputerPlayer()
{
    return m_playersSettings.m_nBlackKind == KIND_COMPUTER || m_playersSettings.m_nWhiteKind == KIND_COMPUTER;
}

void CGameController::LogLine(const QString& line)
{
    if (m_pLog)
        m_pLog->AddLine(line);
}

void CGameController::TellLine(const QString& line)
{
    if (m_pBoardWnd)
        m_pBoardWnd->Announce(line);
}
