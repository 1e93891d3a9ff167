/*
 * Places rectangles on a screen's free area and keeps no state between calls. A window without a
 * screen of its own falls back to the primary one.
 */
#include "app/WindowPlacement.h"

#include <algorithm>

#include <QGuiApplication>
#include <QRect>
#include <QSize>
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
    r.moveLeft(std::max(r.left(), free.left()));
    r.moveTop(std::max(r.top(), free.top()));
    window->move(r.topLeft());
}

QRect FreeAreaOf(const QWidget* window)
{
    const QScreen* screen = window->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

QSize FrameExtraOf(const QWidget* window)
{
    const QSize extra = window->frameGeometry().size() - window->size();
    return QSize(std::max(0, extra.width()), std::max(0, extra.height()));
}

QRect KeptInside(QRect r, const QRect& area)
{
    if (area.isEmpty())
        return r;
    // QRect::right() is left + width - 1, hence the + 1: in an area from 0 with width 100, a
    // rectangle of width 30 gets at most left 70. The max is applied last, so one that is too wide
    // ends at the area's left edge.
    r.moveLeft(std::max(std::min(r.left(), area.right() + 1 - r.width()), area.left()));
    r.moveTop(std::max(std::min(r.top(), area.bottom() + 1 - r.height()), area.top()));
    return r;
}
