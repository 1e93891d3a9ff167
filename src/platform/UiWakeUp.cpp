/*
 * Both functions reach the UI thread through the application object and do nothing when there is
 * none.
 */
#include "platform/UiWakeUp.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>

void WakeUiLoop()
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return;
    if (QAbstractEventDispatcher* d = QAbstractEventDispatcher::instance(app->thread()))
        d->wakeUp();
}

void PostToUiLoop(std::function<void()> f)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return;
    // Queued even when the caller is on the UI thread, so f never runs inside this call.
    QMetaObject::invokeMethod(app, std::move(f), Qt::QueuedConnection);
    WakeUiLoop();
}
