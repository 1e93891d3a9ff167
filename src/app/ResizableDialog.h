#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <QDialog>
#include <QHash>
#include <QMenuBar>
#include <QPointer>
#include <QRect>

class QSizeGrip;

// A dialog whose registered controls follow its edges when it is resized, with a size grip
// in the lower right corner and a minimum size (by default the size it was created with).
// Controls are registered by dialog item id. Each control's place is worked out from where it
// stood when it was registered and how far the window's size is from the size it had then,
// never by adding up the changes: a window that went below its minimum (no window manager to
// hold it) looks the same afterwards as one that never did.
class CResizableDialog : public QDialog {
    Q_OBJECT
public:
    // Anchor flags; within each axis the first that is set wins, in this order.
    enum : unsigned {
        ANCHOR_SIZE_X = 4,    // the right edge follows the window's width
        ANCHOR_MOVE_X = 1,    // the control moves right with it
        ANCHOR_HALF_X = 0x10, // ... by half as much
        ANCHOR_SIZE_Y = 8,
        ANCHOR_MOVE_Y = 2,
        ANCHOR_HALF_Y = 0x20,
    };

    explicit CResizableDialog(QWidget* parent = nullptr);
    ~CResizableDialog() override;

    void AddAnchor(unsigned itemId, unsigned flags);
    void SetDlgItem(unsigned itemId, QWidget* control);
    QWidget* GetDlgItem(unsigned itemId) const;

    // The menu bar runs along the top edge; the controls are placed below it. Null removes it.
    void SetMenuBar(QMenuBar* bar);
    QMenuBar* MenuBar() const { return m_pMenuBar; }
    int MenuHeight() const;

    int MinWidth() const { return m_nMinWidth; }
    // The smallest size the user can drag to from now on.
    void SetMinTrackSize(QSize size)
    {
        m_nMinWidth = size.width();
        m_nMinHeight = size.height();
        ApplyMinTrackSize();
    }
    int MinHeight() const { return m_nMinHeight; }
    const std::vector<std::uint32_t>& Anchors() const { return m_anchors; }
    // The size the window last had in its normal state (not maximised, full screen or
    // minimised) and kept; what it goes back to when the window manager lets it go.
    QSize NormalSize() const { return m_normalSize; }
    QRect GripperRect() const { return m_rcGripper; }
    bool GripperVisible() const;

protected:
    // When the window is made: its size becomes the minimum. False refuses the window.
    virtual bool OnCreate();
    // The size the window takes for a proposed size; the default takes it as it is. Not asked
    // while the window manager holds the window maximised or full screen.
    virtual QSize OnSizing(QSize proposed) { return proposed; }
    // The client size the registered controls are laid out for, for the window's own; the
    // default is the same.
    virtual QSize LayoutSize(QSize client) const { return client; }
    // The window is going away: forget sizes and anchors.
    void OnDestroy();
    // Makes m_nMinWidth x m_nMinHeight the smallest size the user can drag to.
    void ApplyMinTrackSize();

    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;

    int m_nMinWidth = 0;
    int m_nMinHeight = 0;
    int m_nLastCx = 0;
    int m_nLastCy = 0;
    std::vector<std::uint32_t> m_anchors;
    bool m_bShowGripper = true;
    QRect m_rcGripper;

private:
    // Where a registered control stood, and the client size of that moment.
    struct AnchorBase {
        QRect rect;
        QSize client;
    };

    void PlaceGripper();
    // A size to take once the events at hand are handled; at a place of the frame when given.
    void RequestSize(QSize size, std::optional<QPoint> at = std::nullopt);
    // The window at this size, wholly in its screen's free area.
    void PlaceAt(QSize size, std::optional<QPoint> at);
    bool IsHeld() const; // maximised or full screen: the window manager's size
    // The screen for a frame of the screen's size, its free area otherwise.
    QRect AreaFor(QSize frame) const;
    // A window of this size with its frame covers the whole of that area.
    bool FillsItsArea(QSize size) const;
    void LayOutAnchors(QSize client);

    QHash<unsigned, QPointer<QWidget>> m_items;
    QHash<unsigned, AnchorBase> m_anchorBases; // by item id
    QPointer<QMenuBar> m_pMenuBar;
    QSizeGrip* m_pGrip = nullptr;
    QSize m_requested;   // a size asked for and not yet seen
    QSize m_refusedFrom; // the size the window had when that request was made
    QSize m_normalSize;
    QPoint m_normalPos; // of the frame, at that size
    // After the window placed itself: where, until the next move that is not that one.
    bool m_bWatchPlacement = false;
    QPoint m_placedAt;
};
