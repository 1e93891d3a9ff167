#pragma once

#include <vector>

#include <QStringList>

#include "boardwnd/BoardOwner.h"

// Stands in for the main window: records what the board window asks of it and answers with
// settable values. The log keeps the newest line first, as the list shows it.
class CFakeOwner : public CBoardOwner {
public:
    bool AcceptsClick() override { return accepts; }
    void SquareClicked(CCoordinates s) override { clicks.push_back(s); }
    bool IsEditing() override { return editing; }
    void SquareRightClicked(CCoordinates s) override { rightClicks.push_back(s); }
    void SaveUndoPoint() override { ++undoPoints; }
    void EnableUndo(bool e) override { undoEnabled = e; }
    void LogLine(const QString& line) override { log.prepend(line); }
    short GetMoveCount() override { return moveCount; }
    short GetSideToMove() override { return side; }
    QString CurrentPlayerName() override { return side == 0 ? "Black" : "White"; }
    bool IsInverseStart() override { return inverse; }
    bool HasComputerPlayer() override { return computer; }

    bool accepts = false, editing = false, undoEnabled = false, inverse = false, computer = false;
    int undoPoints = 0;
    short moveCount = 0, side = 0;
    std::vector<CCoordinates> clicks, rightClicks;
    QStringList log;
};
