#include "app/WindowPlacer.h"

#include <utility>

#include <QScreen>
#include <QTimer>

#include "app/WindowPlacement.h"

CWindowPlacer::CWindowPlacer(CResizableDialog& window, std::function<QSize(QSize)> rule)
    : m_window(window), m_rule(std::move(rule))
{
    m_window.SetFrameHandler(this);
}

CWindowPlacer::~CWindowPlacer()
{
    m_window.SetFrameHandler(nullptr);
}

bool CWindowPlacer::IsHeld() const
{
    return m_window.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen);
}

void CWindowPlacer::OnSized(QSize size)
{
    if (IsHeld()) {
        // The window manager keeps this size; asking for another would end its state and leave
        // the window where the manager did not put it. The controls fit inside instead.
        m_requested = QSize();
        return;
    }
    if (!(m_requested.isValid() && size == m_requested) && FillsItsArea(size)) {
        // The manager's size of the whole free area (or screen) is a maximise whose state may
        // come only after it, or a tiling layout's whole area. Answering with a size of our own
        // could land after the state and end it: the size is kept like a held one, and the
        // size to go back to stays. Only the place is mended, should it leave the area.
        m_requested = QSize();
        QTimer::singleShot(0, &m_pending, [this] {
            if (IsHeld() || m_window.isMinimized() || !FillsItsArea(m_window.size()))
                return;
            const QRect frame = m_window.frameGeometry();
            const QRect inside = KeptInside(frame, AreaFor(frame.size()));
            if (inside != frame)
                m_window.move(inside.topLeft());
        });
        return;
    }
    const QSize wanted = m_rule(size);
    if (wanted != size) {
        RequestSize(wanted);
    } else {
        m_requested = QSize();
        m_normalSize = wanted;
        m_normalPos = m_window.pos();
    }
}

QRect CWindowPlacer::AreaFor(QSize frame) const
{
    const QScreen* screen = m_window.screen();
    return screen && frame == screen->geometry().size() ? screen->geometry() : FreeAreaOf(&m_window);
}

bool CWindowPlacer::FillsItsArea(QSize size) const
{
    const QSize frame = size + FrameExtraOf(&m_window);
    const QRect area = AreaFor(frame);
    return !area.isEmpty() && frame == area.size();
}

void CWindowPlacer::RequestSize(QSize size, std::optional<QPoint> at)
{
    // A window manager that keeps its own size would otherwise be asked again and again.
    if (size == m_requested && m_window.size() == m_refusedFrom)
        return;
    m_requested = size;
    m_refusedFrom = m_window.size();
    QTimer::singleShot(0, &m_pending, [this, size, at] {
        // A state the window manager has set meanwhile comes first.
        if (!IsHeld() && !m_window.isMinimized())
            PlaceAt(size, at);
    });
}

void CWindowPlacer::PlaceAt(QSize size, std::optional<QPoint> at)
{
    // Growing from the left edge must not push the window off its screen.
    const QRect frame(at.value_or(m_window.frameGeometry().topLeft()), size + FrameExtraOf(&m_window));
    const QRect inside = KeptInside(frame, FreeAreaOf(&m_window));
    // One request for both: a resize and a move apart would come back as two answers, the
    // first of them still at the old place.
    const QRect target(inside.topLeft() + (m_window.geometry().topLeft() - m_window.frameGeometry().topLeft()), size);
    if (target != m_window.geometry())
        m_window.setGeometry(target);
    if (m_window.isVisible()) {
        m_bWatchPlacement = true;
        m_placedAt = inside.topLeft();
    }
}

void CWindowPlacer::OnMoved()
{
    if (!IsHeld() && !m_window.isMinimized() && m_window.size() == m_normalSize)
        m_normalPos = m_window.pos();
    if (!m_bWatchPlacement || m_window.pos() == m_placedAt)
        return;
    // The first move after the window placed itself: a window manager that puts the window
    // back where it was before it had this size (a user's drag starts with a small step,
    // which stays on the screen, and ends the watch all the same).
    m_bWatchPlacement = false;
    if (IsHeld() || m_window.isMinimized())
        return;
    const QRect frame = m_window.frameGeometry();
    const QRect inside = KeptInside(frame, FreeAreaOf(&m_window));
    if (inside != frame)
        m_window.move(inside.topLeft());
}

void CWindowPlacer::OnStateChanged(Qt::WindowStates oldState)
{
    // Let go by the window manager: the size and place from before, whatever it leaves behind.
    // The place as well: the request may come before the manager's own, from the held place.
    const bool wasHeld = oldState & (Qt::WindowMaximized | Qt::WindowFullScreen);
    if (wasHeld && !IsHeld() && !m_window.isMinimized() && m_normalSize.isValid()) {
        m_requested = QSize();
        RequestSize(m_normalSize, m_normalPos);
    }
}
