#include "app/WindowSizer.h"

#include <algorithm>

#include <QScreen>
#include <QStyle>

#include "app/ResizableDialog.h"
#include "app/WindowPlacement.h"
#include "boardwnd/BoardWnd.h"
#include "settings/WindowSettings.h"

namespace {

// Width and height change together by multiples of this.
constexpr int kStep = 8;
// Room for the title bar and borders a window manager adds around the window.
constexpr int kDecorationAllowance = 48;

// The height of a horizontal scroll bar, which the window keeps below the log.
int ScrollBarExtent(const QWidget* w)
{
    return w->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, w);
}

} // namespace

CWindowSizer::CWindowSizer(CResizableDialog& window)
    : m_window(window), m_placer(window, [this](QSize proposed) { return OnSizing(proposed); })
{}

int CWindowSizer::WholeSteps(int pixels)
{
    return pixels <= 0 ? 0 : (pixels + kStep - 1) / kStep * kStep;
}

void CWindowSizer::FixSmallestSize(CBoardWnd& board, QWidget& log)
{
    // A view that keeps to whole cells narrows the window; what is left is the smallest size.
    TrimBoard(board, log);
    m_window.SetMinTrackSize(m_window.size());
    // Lets the window manager offer the same whole steps while the user drags.
    m_window.setBaseSize(m_window.MinWidth(), m_window.MinHeight());
    m_window.setSizeIncrement(kStep, kStep);
}

void CWindowSizer::TrimBoard(CBoardWnd& board, QWidget& log)
{
    const int rem = board.FitWindow();
    if (rem == 0)
        return;
    QSize w = m_window.size();
    QRect l = log.geometry();
    w.rwidth() -= rem;
    l.setWidth(l.width() - rem);
    const int d = w.height() - (l.y() + l.height()) - ScrollBarExtent(&m_window);
    if (d != 0)
        w.rheight() -= d;
    // The template size is only the minimum the user can drag to; it must not keep the trim
    // from shrinking the window. The caller sets the minimum to the trimmed size.
    m_window.setMinimumSize(0, 0);
    m_window.resize(w);
    log.setGeometry(l);
}

QSize CWindowSizer::OnSizing(QSize proposed) const
{
    const int minWidth = m_window.MinWidth(), minHeight = m_window.MinHeight();
    if (minWidth == 0)
        return proposed;
    // Width and height grow together in whole steps of 8, one pixel per column of the board.
    int extra = proposed.height() - minHeight;
    const int rem = extra % kStep;
    if (rem < kStep / 2)
        extra -= rem;
    else
        extra += kStep - rem;
    if (extra < 0)
        extra = 0;
    // Never beyond the screen: a size the window manager imposes (a tiling layout, a geometry
    // larger than the screen) is rounded down to the steps that fit.
    if (const int fit = StepsThatFit(); fit >= 0)
        extra = std::min(extra, kStep * fit);
    return QSize(minWidth + extra, minHeight + extra);
}

QSize CWindowSizer::LayoutSize(QSize client) const
{
    // A size that is not in whole steps (one the window manager holds: maximised, full screen,
    // or refusing our own) lays the board out in the most whole cells that fit, so that the
    // board stays square and the strip and the log stay in the window.
    const int minWidth = m_window.MinWidth(), minHeight = m_window.MinHeight();
    if (minWidth == 0 || client.width() < minWidth || client.height() < minHeight)
        return client;
    const int extra = std::min(client.width() - minWidth, client.height() - minHeight) / kStep * kStep;
    return QSize(minWidth + extra, minHeight + extra);
}

int CWindowSizer::StepsThatFit() const
{
    const QRect free = FreeAreaOf(&m_window);
    if (free.isEmpty())
        return -1;
    const QSize room = free.size() - FrameExtraOf(&m_window);
    return std::max(0, std::min(room.width() - m_window.MinWidth(), room.height() - m_window.MinHeight()) / kStep);
}

void CWindowSizer::RestoreSize(const CWindowSettings& settings)
{
    const int minWidth = m_window.MinWidth(), minHeight = m_window.MinHeight();
    int steps = settings.m_nSizeSteps;
    if (const QScreen* const screen = m_window.screen()) {
        // A size kept from a larger screen shrinks to what this one holds.
        const QRect free = screen->availableGeometry();
        const int fit = std::min(free.width() - minWidth, free.height() - kDecorationAllowance - minHeight) / kStep;
        steps = std::min(steps, std::max(0, fit));
    }
    if (steps > 0)
        m_window.resize(minWidth + kStep * steps, minHeight + kStep * steps);
    CentreOnScreen(&m_window);
}

void CWindowSizer::Save(CWindowSettings& settings) const
{
    // In whole steps: a window manager that ignored them leaves a part step, which is dropped.
    // Maximised or full screen, the size is the one the window goes back to.
    const QSize normal = m_placer.NormalSize();
    const QSize kept = m_placer.IsHeld() && normal.isValid() ? normal : m_window.size();
    const int minWidth = m_window.MinWidth(), minHeight = m_window.MinHeight();
    const int extra = std::min(kept.width() - minWidth, kept.height() - minHeight);
    settings.m_nSizeSteps = minWidth > 0 ? std::max(0, extra) / kStep : 0;
}
