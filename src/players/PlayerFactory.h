#pragma once

#include <memory>

class CBoardWnd;
class CPlayer;

// How the controller gets players of the kinds that live in other layers (the computer
// player in engine/, later the network player). The application installs the real one;
// tests install their own.
class CPlayerFactory {
public:
    virtual ~CPlayerFactory() = default;
    // A computer player of the given level (the stored setting, unchecked), or nullptr
    // when this build has none.
    virtual std::unique_ptr<CPlayer> CreateComputerPlayer(int colour, CBoardWnd* owner, int level) = 0;
};
