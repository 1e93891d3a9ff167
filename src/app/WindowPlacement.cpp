/*
 * Centres a window by the size it has at the call, so it must be sized first.
 */
#include "app/WindowPlacement.h"

#include <algorithm>

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>

void CentreOnScreen(QWidget* window)
{
    QScreen* screen = window->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect free = screen->availableGeometry();
    QRect r(QPoint(0, 0), window->size());
    r.moveCenter(free.center());
    // A window 2200 wide on an area 1920 wide from 0 would start at -140; it starts at 0.
    r.moveLeft(std::max(r.left(), free.left()));
    r.moveTop(std::max(r.top(), free.top()));
    window->move(r.topLeft());
}
