#pragma once

#include <QString>

#include "model/Coordinates.h"
#include "res/StringTable.h"

// What the board window asks of the window that owns it (the main window with its game
// controller and layout editing). Kept small so that tests can stand in for the owner.
class CBoardOwner {
public:
    // Click routing: a running game whose player to move waits for input, or layout editing.
    virtual bool AcceptsClick() = 0;
    virtual void SquareClicked(CCoordinates square) = 0;
    virtual bool IsEditing() = 0;
    virtual void SquareRightClicked(CCoordinates square) = 0;

    // Undo: the position before a human move, and the menu item.
    virtual void SaveUndoPoint() = 0;
    virtual void EnableUndo(bool enable) = 0;

    // A line for the game log: a string table text with its directives filled in (see
    // FormatString), then handed over finished.
    template<class... Args> void Log(unsigned id, const Args&... args) { LogLine(FormatString(id, args...)); }
    virtual void LogLine(const QString& line) = 0;

    virtual short GetMoveCount() = 0;
    virtual short GetSideToMove() = 0;
    // GetName of the player to move (empty when no game runs).
    virtual QString CurrentPlayerName() = 0;

    // From the players settings: the inverse start and whether a computer plays either colour.
    virtual bool IsInverseStart() = 0;
    virtual bool HasComputerPlayer() = 0;

protected:
    ~CBoardOwner() = default;
};
