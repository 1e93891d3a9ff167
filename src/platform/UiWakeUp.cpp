/*
 * Wakes the event dispatcher of the application object's thread; without either, it does nothing.
 */
#include "platform/UiWakeUp.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QThread>

void WakeUiLoop()
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return;
    if (QAbstractEventDispatcher* d = QAbstractEventDispatcher::instance(app->thread()))
        d->wakeUp();
}
