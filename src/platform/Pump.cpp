#include "platform/Pump.h"

#include <atomic>

#include <QCoreApplication>

#include "platform/Event.h"
#include "platform/UiWakeUp.h"

namespace {
std::atomic<std::uint64_t> g_sleeps{0};
std::atomic<bool> g_quit{false};
} // namespace

bool WaitPumping(const CEvent& event, bool wanted)
{
    for (;;) {
        // Handle what is already queued first, as a message pump would.
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (g_quit.load())
            return false;
        if (event.IsSet() == wanted)
            return true;
        // Sleep until an event arrives or CEvent wakes the dispatcher. A wake-up that came
        // between the test and here is kept by the dispatcher, so none is lost.
        ++g_sleeps;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        // Test again before more is handled: what woke us may be followed at once by news that
        // depends on our having seen it (a message, then the peer's close).
        if (g_quit.load())
            return false;
        if (event.IsSet() == wanted)
            return true;
    }
}

std::uint64_t WaitPumpingSleeps()
{
    return g_sleeps.load();
}

void RequestQuit()
{
    g_quit.store(true);
    WakeUiLoop();
}

bool IsQuitRequested()
{
    return g_quit.load();
}

void ClearQuitRequest()
{
    g_quit.store(false);
}
