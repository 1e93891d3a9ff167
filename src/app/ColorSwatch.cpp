/*
 * Paints a raised panel filled with one colour and turns a left press and release inside it into
 * clicked().
 */
#include "app/ColorSwatch.h"

#include <QMouseEvent>
#include <QPainter>
#include <qdrawutil.h>

namespace {
// Between the raised edge and the colour.
constexpr int kInset = 5;
} // namespace

CColorSwatch::CColorSwatch(QWidget* parent) : QWidget(parent)
{
    setCursor(Qt::PointingHandCursor);
}

void CColorSwatch::SetSwatchColor(COLORREF colour)
{
    swatchColor = colour;
    repaint();
}

void CColorSwatch::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    qDrawWinPanel(&p, rect(), palette(), false);

    p.setPen(Qt::black);
    p.setBrush(ColorRefToQColor(swatchColor));
    // The outline adds a pixel to the right and bottom; the extra -1 makes up for it, leaving 5
    // pixels free on all sides.
    p.drawRect(rect().adjusted(kInset, kInset, -kInset - 1, -kInset - 1));
}

void CColorSwatch::mousePressEvent(QMouseEvent* event)
{
    pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void CColorSwatch::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    // Cleared before the signal, as a slot may run a modal dialog before emit returns.
    pressed = false;
    event->accept();
    if (click)
        emit clicked();
}
