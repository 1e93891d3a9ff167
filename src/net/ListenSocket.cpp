/*
 * Runs the base handler, then tells the owner, if set.
 */
#include "net/ListenSocket.h"

#include "net/SocketOwner.h"

void CListenSocket::OnAccept()
{
    CPlayerSocket::OnAccept();
    if (m_pOwner)
        m_pOwner->OnConnectionRequest();
}
