#include "players/EnginePlayerFactory.h"

#include "players/ComputerPlayer.h"

std::unique_ptr<CPlayer> CEnginePlayerFactory::CreateComputerPlayer(int colour, CBoardWnd* owner, int level)
{
    // The computer player clamps the stored level itself.
    return std::make_unique<CComputerPlayer>(colour, owner, level);
}
