#pragma once

#include "players/GameController.h"

// The game controller with network play: a colour set to Network gets a network player, which
// connects as the network settings say; the end of the game and the local Undo Move are
// passed on to the peer.
class CNetGameController : public CGameController {
protected:
    int EstablishNetworkPlayer(short slot, int colour, short& sideToMove) override;
    void SendNetworkEndNotice(PowodZakonczenia reason) override;
    void SendNetworkWithdrawal() override;
};
