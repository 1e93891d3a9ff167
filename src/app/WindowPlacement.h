#pragma once

#include <QRect>
#include <QSize>

class QWidget;

// Puts a window that is about to be shown in the middle of its screen's free area; one larger
// than that area keeps its top left corner (and so its title bar) on the screen.
void CentreOnScreen(QWidget* window);

// The part of the window's screen that windows may cover (without panels and docks); empty
// when there is no screen.
QRect FreeAreaOf(const QWidget* window);
// What the window manager's frame adds to the window's size (nothing before it is known).
QSize FrameExtraOf(const QWidget* window);
// The rectangle moved the least that puts it inside the area; one larger than the area keeps
// its top left corner (and so its title bar) inside.
QRect KeptInside(QRect r, const QRect& area);
