#pragma once

// What the sockets of a network game report to (the network player).
class CSocketOwner {
public:
    virtual void OnConnectionRequest() = 0;
    virtual void OnMessage() = 0;
    virtual void OnConnectionClosed() = 0;

protected:
    ~CSocketOwner() = default;
};
