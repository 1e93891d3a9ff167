/*
 * Converts between the game on the board and clipboard text, in both directions. For a paste,
 * PlayTranscript parses the text, sets up the board and the side to begin, parks the move list in
 * two parallel vectors and calls PlayGame. OnGameStarting then moves that list into the board
 * window's history, which GameTranscript reads when the game is copied again. The vectors are
 * filled only for the length of that one start.
 */
#include "app/TranscriptCommands.h"

#include <QClipboard>
#include <QGuiApplication>

#include "boardwnd/BoardWnd.h"
#include "model/Transcript.h"
#include "platform/Prompt.h"
#include "players/GameController.h"
#include "res/Resource.h"
#include "res/StringTable.h"

CTranscriptCommands::CTranscriptCommands(QWidget& window, CGameController& game, Fields fields)
    : m_window(window), m_game(game), m_fields(fields)
{}

void CTranscriptCommands::OnGameStarting(int start)
{
    // GameTranscript falls back on this side when no game runs and the history holds no moves.
    m_nFirstSide = m_fields.sideToMove;
    // A pasted text without moves leaves the history alone. The sizes must match because the loop
    // reads both vectors with one index.
    if (start == StartFromBoard && !m_pastedMoves.empty() && m_pastedMoves.size() == m_pastedMovers.size()) {
        // The pasted moves are this game's history, so that the next copy gives them back and
        // an undo finds its place. The book stays out: its lines may be built for another start.
        CMoveHistory& history = m_fields.boardWnd->History();
        history.Reset(0, false);
        for (std::size_t i = 0; i < m_pastedMoves.size(); ++i)
            history.Add(m_pastedMovers[i], m_pastedMoves[i]);
        m_fields.boardWnd->MarkLastHistoryMove();
    }
    // Emptied for every kind of start, so a list cannot end up in the history of a later game.
    m_pastedMoves.clear();
    m_pastedMovers.clear();
}

QString CTranscriptCommands::GameTranscript() const
{
    const CBoard& board = m_fields.boardWnd->Board();
    const std::vector<MoveRecord>& records = m_fields.boardWnd->History().Moves();
    // The moves, when they lead from the normal start to the board as it stands.
    std::vector<CCoordinates> moves;
    moves.reserve(records.size());
    for (const MoveRecord& r : records)
        moves.push_back(r.square);
    CBoard replayed;
    int next = CELL_BLACK;
    // A game begun from a set-up position has moves too, but replaying them from the normal start
    // gives other discs; the position is written instead.
    if (!moves.empty() && CTranscript::Replay(moves, replayed, next) && CTranscript::SameDiscs(replayed, board))
        return QString::fromStdString(CTranscript::FormatMoves(moves));

    int colour = CELL_BLACK;
    if (m_game.IsGameRunning())
        colour = m_fields.sideToMove == 1 ? CELL_WHITE : CELL_BLACK;
    else if (!records.empty())
        colour = CTranscript::SideToMove(board, records.back().isBlack ? CELL_WHITE : CELL_BLACK);
    else
        colour = CTranscript::SideToMove(board, m_nFirstSide == 1 ? CELL_WHITE : CELL_BLACK);
    return QString::fromStdString(CTranscript::FormatPosition(board, colour));
}

bool CTranscriptCommands::PlayTranscript(const QString& text)
{
    // This refusal shows no message box. The board window is checked here because the code below
    // dereferences it.
    if (m_game.IsInGame() || m_game.IsGameRunning() || m_fields.editing || m_fields.closing || !m_fields.boardWnd)
        return false;
    CTranscript::Game game;
    const CTranscript::Result r = CTranscript::Parse(text.toStdString(), game);
    if (!r.Ok()) {
        QString message;
        switch (r.error) {
        case CTranscript::Empty: message = LoadString(IDS_PASTE_EMPTY); break;
        case CTranscript::IllegalMove:
            message = FormatString(IDS_PASTE_ILLEGAL_MOVE, r.moveNumber, r.square.Letter(), int(r.square.y));
            break;
        case CTranscript::TooFewDiscs: message = LoadString(IDS_PASTE_TOO_FEW_DISCS); break;
        default: message = LoadString(IDS_PASTE_UNRECOGNISED); break;
        }
        m_game.Services().prompt->MessageBox(&m_window, message, QMessageBox::Ok, QMessageBox::Warning);
        return false;
    }
    // Square by square: the board keeps the view it repaints through.
    CBoard& board = m_fields.boardWnd->Board();
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y)
            board.SetCell(CCoordinates(x, y), game.board.GetCell(CCoordinates(x, y)));
    m_fields.whoBegins = game.colour == CELL_WHITE ? 1 : 0;
    // Stored before PlayGame, since OnGameStarting picks the moves up while that call runs.
    m_pastedMoves = game.moves;
    m_pastedMovers = game.movers;
    m_game.PlayGame(StartFromBoard);
    // Already empty if OnGameStarting ran; otherwise the next game started from the board would
    // inherit them.
    m_pastedMoves.clear();
    m_pastedMovers.clear();
    return true;
}

void CTranscriptCommands::OnCopyGame()
{
    QGuiApplication::clipboard()->setText(GameTranscript());
}

void CTranscriptCommands::OnPasteGame()
{
    PlayTranscript(QGuiApplication::clipboard()->text());
}
