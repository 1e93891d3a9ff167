#pragma once

#include "net/PlayerSocket.h"

// The server's listening socket: every incoming connection goes to the owner.
class CListenSocket : public CPlayerSocket {
protected:
    void OnAccept() override;
};
