#include "app/ColorSwatch.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <qdrawutil.h>

namespace {
// Between the raised edge and the colour.
constexpr int kInset = 5;
// The focus rectangle, inside the raised edge.
constexpr int kFocusInset = 3;
} // namespace

CColorSwatch::CColorSwatch(QWidget* parent) : QWidget(parent)
{
    setCursor(Qt::PointingHandCursor);
    // By Tab only: a click opens the chooser and leaves the focus where it was.
    setFocusPolicy(Qt::TabFocus);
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
    p.drawRect(rect().adjusted(kInset, kInset, -kInset - 1, -kInset - 1));

    if (hasFocus()) {
        // In the button face between the raised edge and the colour.
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(kFocusInset, kFocusInset, -kFocusInset, -kFocusInset);
        focus.backgroundColor = palette().color(QPalette::Button);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &p, this);
    }
}

void CColorSwatch::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!event->isAutoRepeat())
            emit clicked();
        event->accept();
        return;
    default: QWidget::keyPressEvent(event);
    }
}

void CColorSwatch::focusInEvent(QFocusEvent* event)
{
    update();
    QWidget::focusInEvent(event);
}

void CColorSwatch::focusOutEvent(QFocusEvent* event)
{
    update();
    QWidget::focusOutEvent(event);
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
