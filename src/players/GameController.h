#pragma once

#include <memory>

#include <QString>

#include "boardwnd/BoardOwner.h"
#include "model/Coordinates.h"
#include "platform/FileError.h"
#include "platform/Services.h"
#include "players/PositionRecord.h"
#include "players/PowodZakonczenia.h"
#include "settings/NetworkSettings.h"
#include "settings/PlayersSettings.h"

class CBoardWnd;
class CEvent;
class CGameLog;
class CGameMenu;
class CNetworkPlayer;
class CPlayer;
class CPlayerFactory;
class QWidget;

// How PlayGame finds its start position.
enum StartMode : int {
    StartNew = 0,        // the initial position, Black first
    StartFromFile = 1,   // a layout file the user picks
    StartFromBoard = -1, // the position on the board, m_nWhoBegins first
};

constexpr short NoSide = -1;

// Runs one game at a time: creates the players, asks them in turn, counts passes, decides the
// end, logs every event and keeps the game menu in step. The main window derives from it and
// supplies the menu, the log and the layout-editing hooks; tests drive it with fakes.
//
// PlayGame runs inside the command that started it and returns when the game is over; the
// players wait in the event loop, so the other commands (StopPlaying, UndoMove...) run nested.
class CGameController : public CBoardOwner {
public:
    CGameController();
    virtual ~CGameController();
    CGameController(const CGameController&) = delete;
    CGameController& operator=(const CGameController&) = delete;

    // Wiring; none of these is owned. SetBoardWnd also makes this the board window's owner.
    void SetBoardWnd(CBoardWnd* boardWnd);
    void SetGameLog(CGameLog* log) { m_pLog = log; }
    void SetGameMenu(CGameMenu* menu) { m_pMenu = menu; }
    void SetPlayerFactory(CPlayerFactory* factory) { m_pFactory = factory; }
    // The message boxes of the game and its players go here; the desktop's until set.
    void SetServices(const CServices& services) { m_services = services; }
    const CServices& Services() const { return m_services; }

    // Game commands.
    void PlayGame(int start);
    void StopPlaying();
    void UndoMove();
    void RestorePosition(const CPositionRecord* record);

    // For the client's network player, which takes over the server's move count.
    void SetMoveCount(short count) { m_nMoveCount = count; }
    void InvalidateMainWindow() { RepaintMainWindow(); }

    CPlayer* CurrentPlayer() const;
    bool IsGameRunning() const { return m_nSideToMove != NoSide; }
    // True while PlayGame is on the stack (also before the players exist).
    bool IsInGame() const { return m_bInGame; }

    // Reads a layout file into the board and m_nSideToMove. A failure (and no message) when it
    // cannot be read or lacks the magic, with the cause and the system's reason (badFormat for
    // a missing magic). A pipe, a device or a folder is refused without being opened.
    CFileResult<void> LoadLayout(const QString& path);
    // The message box for a layout file that was refused without being opened.
    void TellLayoutRefused(const CFileError& error);

    void ShowResult();
    void SetPlayingMenu(bool playing);

    // The players' wait: pumps events until the event's state equals wanted.
    static bool WaitPumping(const CEvent& event, bool wanted);

    // An end reason that arose in a command handled nested inside a player's wait: it is kept,
    // the current player's wait is aborted, and the game raises it once the wait is back in
    // its own frame. Outside a game it is dropped. The first reason wins.
    void RaiseNested(PowodZakonczenia reason);
    // Runs f; a reason it raises goes to RaiseNested instead of through the event dispatch.
    template<class F> void RunNested(F&& f)
    {
        try {
            f();
        } catch (PowodZakonczenia reason) {
            RaiseNested(reason);
        }
    }
    bool HasPendingReason() const { return m_bReasonPending; }
    // The user stopped the running game (Stop Playing, the exit, layout editing).
    bool IsStopRequested() const { return m_bInterrupt; }

    // CBoardOwner. Players that reach the controller (the network player) log through the
    // inherited Log(id, args...) as well.
    bool AcceptsClick() override;
    void SquareClicked(CCoordinates square) override;
    bool IsEditing() override { return m_bEditing; }
    void SquareRightClicked(CCoordinates square) override;
    void SaveUndoPoint() override;
    void EnableUndo(bool enable) override;
    void LogLine(const QString& line) override;
    // A line for the log that a screen reader is told as well: a pass, the end of a game.
    template<class... Args> void LogAndTell(unsigned id, const Args&... args)
    {
        const QString line = FormatString(id, args...);
        LogLine(line);
        TellLine(line);
    }
    short GetMoveCount() override { return m_nMoveCount; }
    short GetSideToMove() override { return m_nSideToMove; }
    QString CurrentPlayerName() override;
    bool IsInverseStart() override;
    bool HasComputerPlayer() override;

protected:
    // Hooks of the main window. The defaults suit a window without layout editing dialogs.
    virtual bool AskLayoutFile(QString& path, bool save); // default: no file chosen
    virtual void ToggleSquare(CCoordinates square, int colour);
    virtual void WaitForBoardView() {} // the 3D view tilts into its playing view
    // A game is about to ask its first player: the board, the side to move and the history
    // are set up. And a game has ended: its players are gone.
    virtual void OnGameStarting(int /*start*/) {}
    virtual void OnGameEnded() {}
    // The player to move has changed, or has started or stopped taking input.
    virtual void OnTurnChanged() {}
    virtual void RepaintMainWindow(); // default: repaints the board window
    virtual QWidget* PromptParent() { return nullptr; }

    // Network hooks, filled in by the network play. EstablishNetworkPlayer creates the network
    // player into m_pPlayers[slot], which owns it, and points m_pNetPlayer at it (before
    // connecting, so that StopPlaying can abort the wait), connects it and returns a
    // SetupResult; as client it replaces sideToMove (and m_nMoveCount and the board) with the
    // server's. The default creates nothing.
    virtual int EstablishNetworkPlayer(short slot, int colour, short& sideToMove);
    // Tells the peer that the game is over (GameOver or NoOneCanMove) unless the peer said so
    // first. Called only while m_pNetPlayer is set.
    virtual void SendNetworkEndNotice(PowodZakonczenia reason);
    // Sends m_undoPoint as a withdrawal; raises Interrupted when that fails. Called only while
    // m_pNetPlayer is set.
    virtual void SendNetworkWithdrawal();

    void CreatePlayers();
    bool CreatePlayer(short slot, int kind, int level, int colour);
    void SwapPlayers();
    void DeletePlayers();

    // The controller's fields.
    short m_nMoveCount = 0;
    CBoardWnd* m_pBoardWnd = nullptr;
    CPlayersSettings m_playersSettings;
    CNetworkSettings m_networkSettings;
    short m_nWhoBegins = 0;
    // Not owned: the network player lives in its m_pPlayers slot, and DeletePlayers clears
    // this before it empties the slots.
    CNetworkPlayer* m_pNetPlayer = nullptr;
    bool m_bKeepSide = false;
    CPositionRecord m_undoPoint;
    bool m_bInterrupt = false;
    // The players by slot (0 plays Black). They refer to the board window: DeletePlayers, also
    // run by the destructor, empties the slots while the window still exists.
    std::unique_ptr<CPlayer> m_pPlayers[2];
    short m_nSideToMove = NoSide;
    bool m_bClosing = false;
    bool m_bEditing = false;

private:
    void TellLine(const QString& line);
    void RunTurns();
    void ThrowIfPending();

    CGameLog* m_pLog = nullptr;
    CGameMenu* m_pMenu = nullptr;
    CPlayerFactory* m_pFactory = nullptr;
    CServices m_services;
    bool m_bInGame = false;
    bool m_bUndoEnabled = false;
    bool m_bReasonPending = false;
    PowodZakonczenia m_pendingReason = Interrupted;
};
