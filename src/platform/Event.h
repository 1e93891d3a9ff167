#pragma once

#include <atomic>
#include <functional>
#include <memory>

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

    // Runs handler on the UI thread, from its event loop, after every SetEvent from whatever
    // thread, while the event exists; null stops it. Set it before another thread may set the
    // event.
    void SetNotify(std::function<void()> handler);

private:
    std::atomic<bool> state;
    std::shared_ptr<const std::function<void()>> notify;
};
