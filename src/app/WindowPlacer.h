#pragma once

#include <functional>
#include <optional>

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>

#include "app/ResizableDialog.h"

// The window's answer to the window manager. A size the manager holds (maximised, full screen,
// or the whole free area) is kept as it is; any other size is put to the window's own rule and,
// where the rule wants another, asked for once. Let go by the manager, the window takes the size
// and place it had before; and wherever it places itself, it ends wholly on its screen's free
// area.
class CWindowPlacer : public CResizableDialog::CFrameHandler {
public:
    // rule: the size the window takes for one it is given.
    CWindowPlacer(CResizableDialog& window, std::function<QSize(QSize)> rule);
    ~CWindowPlacer() override;
    CWindowPlacer(const CWindowPlacer&) = delete;
    CWindowPlacer& operator=(const CWindowPlacer&) = delete;

    // Maximised or full screen: the window manager's size.
    bool IsHeld() const;
    // The size the window last had in its normal state (not maximised, full screen or
    // minimised) and kept; what it goes back to when the window manager lets it go.
    QSize NormalSize() const { return m_normalSize; }

    void OnSized(QSize size) override;
    void OnMoved() override;
    void OnStateChanged(Qt::WindowStates oldState) override;

private:
    // A size to take once the events at hand are handled; at a place of the frame when given.
    void RequestSize(QSize size, std::optional<QPoint> at = std::nullopt);
    // The window at this size, wholly in its screen's free area.
    void PlaceAt(QSize size, std::optional<QPoint> at);
    // The screen for a frame of the screen's size, its free area otherwise.
    QRect AreaFor(QSize frame) const;
    // A window of this size with its frame covers the whole of that area.
    bool FillsItsArea(QSize size) const;

    CResizableDialog& m_window;
    std::function<QSize(QSize)> m_rule;
    QSize m_requested;   // a size asked for and not yet seen
    QSize m_refusedFrom; // the size the window had when that request was made
    QSize m_normalSize;
    QPoint m_normalPos; // of the frame, at that size
    // After the window placed itself: where, until the next move that is not that one.
    bool m_bWatchPlacement = false;
    QPoint m_placedAt;
    // Receives the answers put off until the events at hand are handled; they go with it.
    QObject m_pending;
};
