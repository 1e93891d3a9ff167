#pragma once

#include <vector>

#include "model/Board.h"
#include "model/MoveHistory.h"

// What one played move changed on the board.
struct CMoveChange {
    bool played = false; // false: the square was not marked, nothing changed
    CCoordinates placed; // the new disc; (0,0) when nothing was played
    // The outflanked discs, now turning, in the order the flip animation draws them
    // (column by column, each column top to bottom).
    std::vector<CCoordinates> turned;
    // The disc counts once the turning discs have settled.
    short black = 0;
    short white = 0;
    // Who moves next by the rules: the opponent, the mover again when the opponent has to
    // pass, or CELL_EMPTY when neither can move.
    int nextToMove = CELL_EMPTY;
};

// The rules of one move on the game's board and history, free of any window: the board
// window owns one, forwards to it, and draws and animates what it reports.
class CGameState {
public:
    CBoard& Board() { return board; }
    const CBoard& Board() const { return board; }
    CMoveHistory& History() { return history; }
    const CMoveHistory& History() const { return history; }

    // Only a square marked available is played; the players mark theirs beforehand.
    bool IsPlayable(CCoordinates square) const { return board.GetCell(square) == CELL_AVAILABLE; }
    // Records the move and places the disc: the outflanked discs are left turning and the
    // other marks stay, for the view to animate and clear.
    CMoveChange Play(CCoordinates square, int colour);

    // A game from the starting position (resetBoard) or from the one on the board.
    void NewGame(bool resetBoard, bool inverse);
    // Installs a position without its marks. The board keeps its view when it has one; the
    // history is cut back to the given move count.
    void SetPosition(const CBoard& position, int moveCount);

private:
    CBoard board;
    CMoveHistory history;
};
