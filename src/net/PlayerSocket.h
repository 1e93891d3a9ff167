#pragma once

#include "net/SocketOwner.h"
#include "platform/Socket.h"

// A socket that reports to a network player.
class CPlayerSocket : public CSocket {
public:
    // Not owned; null until the player sets it, and for a socket that reports to no one.
    CSocketOwner* m_pOwner = nullptr;
};
