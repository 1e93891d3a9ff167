/*
 * Each change stores the flag before waking the UI loop, which then finds the new state.
 */
#include "platform/Event.h"

#include "platform/UiWakeUp.h"

void CEvent::SetEvent()
{
    state.store(true, std::memory_order_release);
    WakeUiLoop();
}

void CEvent::ResetEvent()
{
    state.store(false, std::memory_order_release);
    WakeUiLoop();
}
