#pragma once

#include "model/Coordinates.h"
#include "platform/Event.h"
#include "platform/Services.h"
#include "players/Player.h"

// The player at the mouse: marks the legal moves and waits, keeping the window alive, until a
// click on one of them is played or the turn is aborted.
class CHumanPlayer : public CPlayer {
public:
    // prompt: where the pass message goes; the controller hands in its own.
    CHumanPlayer(int colour, CBoardWnd* owner, CPrompt& prompt = DesktopPrompt())
        : CPlayer(colour, owner), m_pPrompt(&prompt)
    {}

    void Abort() override;
    bool IsAwaitingInput() override;
    bool MakeMove() override;

    void OnSquareClicked(CCoordinates square) override;

    CEvent inputEvent; // set while a click is taken as this player's move
    CEvent turnEvent;  // set while the turn lasts; MakeMove waits until it is reset

private:
    CPrompt* m_pPrompt;
};
