#pragma once

#include <functional>
#include <utility>

#include <QString>

#include "model/Coordinates.h"

class CBoardWnd;

// One colour's player for one game. The controller asks it to move and can end a pending
// turn; every operation runs on the UI thread.
class CPlayer {
public:
    CPlayer(int colour, CBoardWnd* owner) : colour(colour), owner(owner) {}
    virtual ~CPlayer() = default;

    // Ends a pending MakeMove promptly; harmless when no turn is pending.
    virtual void Abort() = 0;
    // Whether a left click on the board is taken as this player's move now.
    virtual bool IsAwaitingInput() { return false; }
    // A left click on a board square while IsAwaitingInput() is true.
    virtual void OnSquareClicked(CCoordinates /*square*/) {}
    // Plays one turn through CBoardWnd::PlayMove: true when a move was made (or the wait was
    // aborted), false for a pass.
    virtual bool MakeMove() = 0;

    QString GetName() const;
    // Told whenever IsAwaitingInput() changes; the controller that runs the game sets it.
    void SetInputListener(std::function<void()> listener) { inputListener = std::move(listener); }

    int colour; // CELL_BLACK or CELL_WHITE; the controller reassigns it when it swaps players
    CBoardWnd* owner;

protected:
    void InputChanged()
    {
        if (inputListener)
            inputListener();
    }

private:
    std::function<void()> inputListener;
};
