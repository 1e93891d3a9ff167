#include "model/GameState.h"

namespace {

// The position as it stands once the animation is over: turning discs settled, no marks.
CBoard Settled(const CBoard& board)
{
    CBoard settled = board;
    settled.SetView(nullptr);
    settled.ClearMarks(false);
    settled.SettleTurningDiscs();
    return settled;
}

} // namespace

CMoveChange CGameState::Play(CCoordinates square, int colour)
{
    CMoveChange change;
    if (!IsPlayable(square))
        return change;
    history.Add(colour, square);
    const CBoard before = board;
    board.PlaceDisc(square, colour);
    change.played = true;
    change.placed = square;
    // Every cell that changed but the new disc is one the move turned; walking the field in
    // the animation's order lists them in that order.
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y) {
            const CCoordinates c(x, y);
            if (!(c == square) && board.GetCell(c) != before.GetCell(c))
                change.turned.push_back(c);
        }
    const CBoard settled = Settled(board);
    settled.CountDiscs(change.black, change.white);
    const int opponent = 3 - colour;
    if (settled.CountMoves(opponent) > 0)
        change.nextToMove = opponent;
    else if (settled.CountMoves(colour) > 0)
        change.nextToMove = colour;
    return change;
}

void CGameState::NewGame(bool resetBoard, bool inverse)
{
    if (resetBoard)
        board.SetInitial(inverse ? 1 : 0);
}

void CGameState::SetPosition(const CBoard& position, int moveCount)
{
    IBoardView* const keptView = board.GetView();
    board = position;
    board.ClearMarks(false);
    if (keptView)
        board.SetView(keptView);
    history.TruncateTo(moveCount);
}
