#pragma once

#include <functional>
#include <memory>

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

// Checks ready() from the event loop every intervalMs (so also from inside whatever wait runs
// then) and calls done(true) once it holds, or done(false) after timeoutMs, so that a state
// that never comes fails the test instead of hanging it.
inline void PollUntil(std::function<bool()> ready, std::function<void(bool)> done, int timeoutMs = 10000,
                      int intervalMs = 10)
{
    auto* timer = new QTimer;
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    QObject::connect(timer, &QTimer::timeout, [=] {
        const bool ok = ready();
        if (!ok && clock->elapsed() < timeoutMs)
            return;
        timer->stop();
        timer->deleteLater();
        done(ok);
    });
    timer->start(intervalMs);
}
