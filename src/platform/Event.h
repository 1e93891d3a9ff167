#pragma once

#include <atomic>

// A manual-reset event. Thread-safe; setting or resetting it wakes the UI event loop, so a
// wait in the loop (WaitPumping) notices the change without polling.
class CEvent {
public:
    explicit CEvent(bool initiallySet = false) : state(initiallySet) {}
    CEvent(const CEvent&) = delete;
    CEvent& operator=(const CEvent&) = delete;

    void SetEvent();
    void ResetEvent();
    bool IsSet() const { return state.load(std::memory_order_acquire); }

private:
    std::atomic<bool> state;
};
