#include "net/NetGameController.h"

#include <memory>

#include "boardwnd/BoardWnd.h"
#include "net/NetworkPlayer.h"

int CNetGameController::EstablishNetworkPlayer(short slot, int colour, short& sideToMove)
{
    auto player = std::make_unique<CNetworkPlayer>(colour, m_pBoardWnd, this);
    CNetworkPlayer* const net = player.get();
    // In its slot before it connects, so that Stop Playing reaches its waits.
    m_pPlayers[slot] = std::move(player);
    m_pNetPlayer = net;
    const bool client = m_networkSettings.m_nRole == ROLE_CLIENT;
    return net->EstablishConnection(client ? &m_networkSettings.m_strAddress : nullptr, m_networkSettings.m_nPort, slot,
                                    sideToMove);
}

void CNetGameController::SendNetworkEndNotice(PowodZakonczenia reason)
{
    CNetMessage& msg = m_pNetPlayer->m_msg;
    const std::int32_t kind = reason == GameOver ? MSG_GAME_OVER : MSG_NO_ONE_CAN_MOVE;
    // The peer said so first: the record holds its notice.
    if (msg.m_nKind == kind)
        return;
    msg.m_bHumanPassed = false;
    msg.m_nKind = kind;
    if (reason == GameOver) {
        // (0,0) when our side's last action was a pass.
        CCoordinates square(0, 0);
        if (m_pBoardWnd->TakeLastLocalAction(&square) != ACTION_MOVE)
            square = CCoordinates(0, 0);
        msg.m_move = square;
    }
    m_pNetPlayer->Transmit();
}

void CNetGameController::SendNetworkWithdrawal()
{
    m_pNetPlayer->SendWithdrawal(m_undoPoint);
}
