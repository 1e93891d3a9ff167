#include "app/GameAids.h"

#include <algorithm>

#include <QAction>

#include "app/MainMenu.h"
#include "app/ResizableDialog.h"
#include "app/ScoreStrip.h"
#include "boardwnd/BoardWnd.h"
#include "model/Transcript.h"
#include "players/GameController.h"
#include "render/LogListBox.h"
#include "res/Resource.h"
#include "settings/PlayersSettings.h"
#include "settings/WindowSettings.h"

namespace {

// The hint's level when no computer plays the other side: the program's default for White.
constexpr int kDefaultHintLevel = 4;

} // namespace

CGameAids::CGameAids(CResizableDialog& window, CMainMenu& menu, CGameController& game, Fields fields)
    : m_window(window), m_menu(menu), m_game(game), m_fields(fields)
{
    m_hint.SetReady([this] { Refresh(); });
}

CGameAids::~CGameAids()
{
    m_hint.Drop();
}

void CGameAids::Attach(CBoardWnd* board, CLogListBox* log, const CWindowSettings& settings)
{
    m_pBoardWnd = board;
    m_menu.m_actMarkLastMove->setChecked(settings.m_bShowLastMove != 0);
    m_pBoardWnd->SetShowLastMove(m_menu.m_actMarkLastMove->isChecked());

    PlaceScoreStrip(log);
    m_window.AddAnchor(IDC_SCORE_STRIP, CResizableDialog::ANCHOR_SIZE_X | CResizableDialog::ANCHOR_MOVE_Y);

    connect(board, &CBoardWnd::MovePlayed, this, &CGameAids::Refresh);
    connect(board, &CBoardWnd::PositionSet, this, &CGameAids::Refresh);
    connect(board, &CBoardWnd::GameSetUp, this, &CGameAids::Refresh);
}

void CGameAids::Save(CWindowSettings& settings) const
{
    settings.m_bShowLastMove = m_menu.m_actMarkLastMove->isChecked() ? 1 : 0;
}

void CGameAids::PlaceScoreStrip(CLogListBox* log)
{
    // In the gap between the board and the log, as wide as the log; it moves with the log.
    m_pScoreStrip = new CScoreStrip(&m_window);
    const QRect board = m_pBoardWnd->geometry(), logRect = log->geometry();
    const int top = board.y() + board.height();
    const int height = std::max(1, logRect.y() - top);
    m_pScoreStrip->FitFontTo(height);
    m_pScoreStrip->setGeometry(logRect.x(), top, logRect.width(), height);
    m_window.SetDlgItem(IDC_SCORE_STRIP, m_pScoreStrip);
    m_pScoreStrip->show();
}

void CGameAids::Refresh()
{
    if (!m_pBoardWnd)
        return;
    if (m_hint.IsRunning()) {
        if (HintStillWanted())
            m_hint.Collect();
        else
            m_hint.Drop();
    }
    m_menu.m_actHint->setEnabled(HintAvailable());
    // No game runs while a layout is edited (the project save lends it a side to move): the
    // counts alone, no turn and no verdict.
    if (m_pScoreStrip) {
        if (m_fields.editing)
            m_pScoreStrip->ShowCounts(m_pBoardWnd->Board());
        else
            m_pScoreStrip->Show(m_pBoardWnd->Board(), m_game.IsGameRunning() ? m_fields.sideToMove + 1 : 0);
    }
}

void CGameAids::OnGameEnded()
{
    m_hint.Drop();
    if (m_pBoardWnd)
        m_pBoardWnd->SetHint(CCoordinates(0, 0));
    Refresh();
}

bool CGameAids::HintAvailable()
{
    return !m_fields.closing && !m_fields.editing && m_game.IsGameRunning() && m_game.AcceptsClick();
}

bool CGameAids::HintStillWanted()
{
    return HintAvailable() && m_hint.SearchedColour() == m_fields.sideToMove + 1 &&
           CTranscript::SameDiscs(m_hint.SearchedBoard(), m_pBoardWnd->Board());
}

int CGameAids::HintLevel() const
{
    // As the opposing computer would play, or at the default level against a human.
    const CPlayersSettings& players = m_fields.players;
    const bool opponentIsBlack = m_fields.sideToMove == 1;
    const int kind = opponentIsBlack ? players.m_nBlackKind : players.m_nWhiteKind;
    if (kind != KIND_COMPUTER)
        return kDefaultHintLevel;
    return opponentIsBlack ? players.m_nBlackLevel : players.m_nWhiteLevel;
}

void CGameAids::OnHint()
{
    if (!HintAvailable())
        return;
    m_hint.Start(m_pBoardWnd->Board(), m_fields.sideToMove + 1, m_fields.moveCount, HintLevel(),
                 [this](CCoordinates move) {
                     if (m_pBoardWnd)
                         m_pBoardWnd->SetHint(move);
                 });
}

void CGameAids::OnMarkLastMove()
{
    m_pBoardWnd->SetShowLastMove(m_menu.m_actMarkLastMove->isChecked());
}
