#pragma once

#include "players/PlayerFactory.h"

// The factory the application installs in the controller: computer players come from here.
class CEnginePlayerFactory : public CPlayerFactory {
public:
    std::unique_ptr<CPlayer> CreateComputerPlayer(int colour, CBoardWnd* owner, int level) override;
};
