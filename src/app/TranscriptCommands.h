#pragma once

#include <vector>

#include <QString>

#include "model/Coordinates.h"

class CBoardWnd;
class CGameController;
class QWidget;

// Copy Game and Paste Game: the game as text on the clipboard (its moves from the normal start,
// or the position with the side to move) and a game played from such a text.
class CTranscriptCommands {
public:
    // The controller's fields the transcripts read and set.
    struct Fields {
        const short& sideToMove;
        short& whoBegins;
        const bool& editing;
        const bool& closing;
        CBoardWnd* const& boardWnd;
    };

    CTranscriptCommands(QWidget& window, CGameController& game, Fields fields);

    // The game as Copy Game puts it on the clipboard.
    QString GameTranscript() const;
    // Plays a game from a transcript as Paste Game does with the clipboard's text, returning
    // when it is over; false (after a message box) when the text is no game, and nothing
    // changes then.
    bool PlayTranscript(const QString& text);
    void OnCopyGame();
    void OnPasteGame();

    // A game is about to ask its first player: a pasted move list becomes its history.
    void OnGameStarting(int start);

private:
    QWidget& m_window;
    CGameController& m_game;
    Fields m_fields;
    // A pasted move list, for the history of the game it starts.
    std::vector<CCoordinates> m_pastedMoves;
    std::vector<int> m_pastedMovers;
    short m_nFirstSide = 0; // who moved first in the last game
};
