#pragma once

#include <thread>

// Reads the system's font configuration on a thread of its own while the main window is being
// made, so that the first text the window measures finds it read. Waits for the thread as it
// goes. Does nothing where there is no fontconfig.
class CFontWarmUp {
public:
    CFontWarmUp();
    ~CFontWarmUp();
    CFontWarmUp(const CFontWarmUp&) = delete;
    CFontWarmUp& operator=(const CFontWarmUp&) = delete;

private:
    std::thread worker;
};
