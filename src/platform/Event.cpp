#include "platform/Event.h"

#include "platform/UiWakeUp.h"

void CEvent::SetEvent()
{
    state.store(true, std::memory_order_release);
    if (!notify) {
        WakeUiLoop();
        return;
    }
    // An event gone by the time the loop gets there has nobody left to tell.
    std::weak_ptr<const std::function<void()>> target = notify;
    PostToUiLoop([target] {
        if (const auto handler = target.lock())
            (*handler)();
    });
}

void CEvent::SetNotify(std::function<void()> handler)
{
    notify = handler ? std::make_shared<const std::function<void()>>(std::move(handler)) : nullptr;
}

void CEvent::ResetEvent()
{
    state.store(false, std::memory_order_release);
    WakeUiLoop();
}
