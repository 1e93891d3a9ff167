#include "players/HumanPlayer.h"

#include "boardwnd/BoardWnd.h"
#include "platform/Prompt.h"
#include "platform/Pump.h"
#include "res/Resource.h"
#include "res/StringTable.h"

bool CHumanPlayer::MakeMove()
{
    if (!owner->Board().MarkAvailableMoves(colour)) {
        owner->SetHumanPassed(true);
        m_pPrompt->MessageBox(owner, LoadString(IDS_HUMAN_MUST_PASS), QMessageBox::Ok, QMessageBox::Information);
        return false;
    }
    // A view that repaints square by square has shown each mark already.
    owner->RedrawMarks();
    turnEvent.SetEvent();
    inputEvent.SetEvent();
    InputChanged();
    // A quit request ends the wait as well; the controller sees it and stops the game.
    if (!WaitPumping(turnEvent, false))
        turnEvent.ResetEvent();
    return true;
}

void CHumanPlayer::OnSquareClicked(CCoordinates square)
{
    inputEvent.ResetEvent();
    owner->ArmUndoPoint();
    if (!owner->PlayMove(square, colour)) {
        inputEvent.SetEvent();
        return;
    }
    owner->SetHumanPassed(false);
    turnEvent.ResetEvent();
    InputChanged();
}

void CHumanPlayer::Abort()
{
    turnEvent.ResetEvent();
}

bool CHumanPlayer::IsAwaitingInput()
{
    return inputEvent.IsSet();
}
