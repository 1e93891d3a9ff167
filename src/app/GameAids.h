#pragma once

#include <QObject>

#include "players/HintSearch.h"

class CBoardWnd;
class CGameController;
class CLogListBox;
class CMainMenu;
class CPlayersSettings;
class CResizableDialog;
class CScoreStrip;
class CWindowSettings;

// What the main window shows beside the game: the score strip under the board, the mark at the
// last move, and the hint. They follow what changes (a move, a position, a new game, the turn,
// the end, layout editing, a hint found) instead of looking at every turn of the event loop.
class CGameAids : public QObject {
public:
    // The controller's fields the aids read.
    struct Fields {
        const bool& closing;
        const bool& editing;
        const short& sideToMove;
        const short& moveCount;
        const CPlayersSettings& players;
    };

    CGameAids(CResizableDialog& window, CMainMenu& menu, CGameController& game, Fields fields);
    ~CGameAids() override;

    // Once the board and the log are in place: the strip between them, the mark as stored, and
    // the board's signals followed.
    void Attach(CBoardWnd* board, CLogListBox* log, const CWindowSettings& settings);
    void Save(CWindowSettings& settings) const;

    // Brings the strip and the hint command up to date with the game; a hint for a position
    // that is gone (a move, an undo, the end of the game) is dropped, a finished one shown.
    void Refresh();
    void OnGameEnded();
    void DropHint() { m_hint.Drop(); }
    bool IsHintRunning() const { return m_hint.IsRunning(); }
    CScoreStrip* ScoreStrip() const { return m_pScoreStrip; }

    // The Hint and Mark Last Move commands.
    void OnHint();
    void OnMarkLastMove();

private:
    void PlaceScoreStrip(CLogListBox* log);
    bool HintAvailable();
    bool HintStillWanted();
    int HintLevel() const;

    CResizableDialog& m_window;
    CMainMenu& m_menu;
    CGameController& m_game;
    Fields m_fields;
    CBoardWnd* m_pBoardWnd = nullptr;
    CScoreStrip* m_pScoreStrip = nullptr;
    CHintSearch m_hint;
};
