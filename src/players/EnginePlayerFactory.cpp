#include "players/EnginePlayerFactory.h"

#include "players/ComputerPlayer.h"

CPlayer* CEnginePlayerFactory::CreateComputerPlayer(int colour, CBoardWnd* owner, int level)
{
    // The computer player clamps the stored level itself.
    return new CComputerPlayer(colour, owner, level);
}
