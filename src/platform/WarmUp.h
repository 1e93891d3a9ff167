#pragma once

#include <thread>

// Starts, each on a thread of its own, two things the main window would otherwise wait for as it
// is made: reading the system's font configuration (the first text measured needs it) and the
// connection to the session bus (the first item view asks whether accessibility is on, and that
// is asked on the bus; where there is no bus, finding that out takes a while too). Waits for both
// threads as it goes. Either is left out where the system has no such thing.
class CWarmUp {
public:
    CWarmUp();
    ~CWarmUp();
    CWarmUp(const CWarmUp&) = delete;
    CWarmUp& operator=(const CWarmUp&) = delete;

private:
    std::thread fonts;
    std::thread bus;
};
