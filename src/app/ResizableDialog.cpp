#include "app/ResizableDialog.h"

#include <algorithm>

#include <QMenuBar>
#include <QMoveEvent>
#include <QResizeEvent>
#include <QScreen>
#include <QSizeGrip>
#include <QStyle>
#include <QTimer>
#include <QWindowStateChangeEvent>

#include "app/WindowPlacement.h"

CResizableDialog::CResizableDialog(QWidget* parent) : QDialog(parent)
{
    m_pGrip = new QSizeGrip(this);
    const int cx = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    m_pGrip->setFixedSize(cx, cx);
}

CResizableDialog::~CResizableDialog() = default;

void CResizableDialog::AddAnchor(unsigned itemId, unsigned flags)
{
    flags &= 0xFFFF;
    if (flags == 0)
        return;
    m_anchors.push_back(static_cast<std::uint32_t>(flags << 16 | (itemId & 0xFFFF)));
    if (QWidget* const control = GetDlgItem(itemId))
        m_anchorBases.insert(itemId & 0xFFFF, AnchorBase{control->geometry(), size()});
}

void CResizableDialog::SetDlgItem(unsigned itemId, QWidget* control)
{
    m_items.insert(itemId & 0xFFFF, control);
}

QWidget* CResizableDialog::GetDlgItem(unsigned itemId) const
{
    return m_items.value(itemId & 0xFFFF).data();
}

void CResizableDialog::SetMenuBar(QMenuBar* bar)
{
    if (m_pMenuBar && m_pMenuBar != bar)
        m_pMenuBar->deleteLater();
    m_pMenuBar = bar;
    if (bar) {
        bar->setParent(this);
        bar->setGeometry(0, 0, width(), MenuHeight());
        bar->show();
    }
}

int CResizableDialog::MenuHeight() const
{
    return m_pMenuBar ? m_pMenuBar->sizeHint().height() : 0;
}

bool CResizableDialog::GripperVisible() const
{
    return !m_pGrip->isHidden();
}

bool CResizableDialog::OnCreate()
{
    m_nMinWidth = width();
    m_nMinHeight = height();
    ApplyMinTrackSize();
    return true;
}

void CResizableDialog::OnDestroy()
{
    m_nLastCx = m_nLastCy = m_nMinWidth = m_nMinHeight = 0;
    m_anchors.clear();
    m_anchorBases.clear();
}

void CResizableDialog::ApplyMinTrackSize()
{
    if (m_nMinWidth != 0)
        setMinimumSize(m_nMinWidth, m_nMinHeight);
}

void CResizableDialog::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    if (isMinimized())
        return;
    const int cx = event->size().width(), cy = event->size().height();
    LayOutAnchors(LayoutSize(event->size()));
    m_nLastCx = cx;
    m_nLastCy = cy;
    if (m_pMenuBar)
        m_pMenuBar->setGeometry(0, 0, cx, MenuHeight());
    PlaceGripper();

    if (IsHeld()) {
        // The window manager keeps this size; asking for another would end its state and leave
        // the window where the manager did not put it. The controls fit inside instead.
        m_requested = QSize();
        return;
    }
    if (!(m_requested.isValid() && event->size() == m_requested) && FillsItsArea(event->size())) {
        // The manager's size of the whole free area (or screen) is a maximise whose state may
        // come only after it, or a tiling layout's whole area. Answering with a size of our own
        // could land after the state and end it: the size is kept like a held one, and the
        // size to go back to stays. Only the place is mended, should it leave the area.
        m_requested = QSize();
        QTimer::singleShot(0, this, [this] {
            if (IsHeld() || isMinimized() || !FillsItsArea(size()))
                return;
            const QRect frame = frameGeometry();
            const QRect inside = KeptInside(frame, AreaFor(frame.size()));
            if (inside != frame)
                move(inside.topLeft());
        });
        return;
    }
    const QSize wanted = OnSizing(event->size());
    if (wanted != event->size()) {
        RequestSize(wanted);
    } else {
        m_requested = QSize();
        m_normalSize = wanted;
        m_normalPos = pos();
    }
}

QRect CResizableDialog::AreaFor(QSize frame) const
{
    const QScreen* screen = this->screen();
    return screen && frame == screen->geometry().size() ? screen->geometry() : FreeAreaOf(this);
}

bool CResizableDialog::FillsItsArea(QSize size) const
{
    const QSize frame = size + FrameExtraOf(this);
    const QRect area = AreaFor(frame);
    return !area.isEmpty() && frame == area.size();
}

bool CResizableDialog::IsHeld() const
{
    return windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen);
}

void CResizableDialog::LayOutAnchors(QSize client)
{
    for (const std::uint32_t entry : m_anchors) {
        const unsigned flags = entry >> 16, id = entry & 0xFFFF;
        QWidget* const control = GetDlgItem(id);
        if (flags == 0 || !control)
            continue;
        // A control made after its anchor is measured when it is first seen here.
        auto base = m_anchorBases.find(id);
        if (base == m_anchorBases.end())
            base = m_anchorBases.insert(id, AnchorBase{control->geometry(), client});
        const int dx = client.width() - base->client.width(), dy = client.height() - base->client.height();
        QRect r = base->rect;
        if (flags & ANCHOR_SIZE_X)
            r.setWidth(std::max(0, r.width() + dx));
        else if (flags & ANCHOR_MOVE_X)
            r.translate(dx, 0);
        else if (flags & ANCHOR_HALF_X)
            r.translate(dx / 2, 0);
        if (flags & ANCHOR_SIZE_Y)
            r.setHeight(std::max(0, r.height() + dy));
        else if (flags & ANCHOR_MOVE_Y)
            r.translate(0, dy);
        else if (flags & ANCHOR_HALF_Y)
            r.translate(0, dy / 2);
        if (control->geometry() != r)
            control->setGeometry(r);
        control->update();
    }
}

void CResizableDialog::RequestSize(QSize size, std::optional<QPoint> at)
{
    // A window manager that keeps its own size would otherwise be asked again and again.
    if (size == m_requested && this->size() == m_refusedFrom)
        return;
    m_requested = size;
    m_refusedFrom = this->size();
    QTimer::singleShot(0, this, [this, size, at] {
        // A state the window manager has set meanwhile comes first.
        if (!IsHeld() && !isMinimized())
            PlaceAt(size, at);
    });
}

void CResizableDialog::PlaceAt(QSize size, std::optional<QPoint> at)
{
    // Growing from the left edge must not push the window off its screen.
    const QRect frame(at.value_or(frameGeometry().topLeft()), size + FrameExtraOf(this));
    const QRect inside = KeptInside(frame, FreeAreaOf(this));
    // One request for both: a resize and a move apart would come back as two answers, the
    // first of them still at the old place.
    const QRect target(inside.topLeft() + (geometry().topLeft() - frameGeometry().topLeft()), size);
    if (target != geometry())
        setGeometry(target);
    if (isVisible()) {
        m_bWatchPlacement = true;
        m_placedAt = inside.topLeft();
    }
}

void CResizableDialog::moveEvent(QMoveEvent* event)
{
    QDialog::moveEvent(event);
    if (!IsHeld() && !isMinimized() && size() == m_normalSize)
        m_normalPos = pos();
    if (!m_bWatchPlacement || pos() == m_placedAt)
        return;
    // The first move after the window placed itself: a window manager that puts the window
    // back where it was before it had this size (a user's drag starts with a small step,
    // which stays on the screen, and ends the watch all the same).
    m_bWatchPlacement = false;
    if (IsHeld() || isMinimized())
        return;
    const QRect frame = frameGeometry();
    const QRect inside = KeptInside(frame, FreeAreaOf(this));
    if (inside != frame)
        move(inside.topLeft());
}

void CResizableDialog::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange)
        return;
    PlaceGripper();
    // Let go by the window manager: the size and place from before, whatever it leaves behind.
    // The place as well: the request may come before the manager's own, from the held place.
    const Qt::WindowStates old = static_cast<QWindowStateChangeEvent*>(event)->oldState();
    const bool wasHeld = old & (Qt::WindowMaximized | Qt::WindowFullScreen);
    if (wasHeld && !IsHeld() && !isMinimized() && m_normalSize.isValid()) {
        m_requested = QSize();
        RequestSize(m_normalSize, m_normalPos);
    }
}

void CResizableDialog::PlaceGripper()
{
    const bool show = m_bShowGripper && !isMaximized();
    if (show) {
        const QSize s = m_pGrip->size();
        m_rcGripper = QRect(width() - s.width(), height() - s.height(), s.width(), s.height());
        m_pGrip->setGeometry(m_rcGripper);
        m_pGrip->raise();
    }
    m_pGrip->setVisible(show);
}
