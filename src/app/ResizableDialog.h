#pragma once

#include <cstdint>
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
// hold it) looks the same afterwards as one that never did. What the window answers to the
// sizes, places and states it is given is the business of a frame handler it may be given.
class CResizableDialog : public QDialog {
    Q_OBJECT
public:
    // Told of each size, place and state the window is given, once the controls, the menu bar
    // and the grip have followed it.
    class CFrameHandler {
    public:
        virtual ~CFrameHandler() = default;
        // The window's new size; not while it is minimised.
        virtual void OnSized(QSize size) = 0;
        virtual void OnMoved() = 0;
        virtual void OnStateChanged(Qt::WindowStates oldState) = 0;
    };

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
    QRect GripperRect() const { return m_rcGripper; }
    bool GripperVisible() const;
    // Null: nobody is told.
    void SetFrameHandler(CFrameHandler* handler) { m_pFrameHandler = handler; }

protected:
    // When the window is made: its size becomes the minimum. False refuses the window.
    virtual bool OnCreate();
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
    void LayOutAnchors(QSize client);

    QHash<unsigned, QPointer<QWidget>> m_items;
    QHash<unsigned, AnchorBase> m_anchorBases; // by item id
    QPointer<QMenuBar> m_pMenuBar;
    QSizeGrip* m_pGrip = nullptr;
    CFrameHandler* m_pFrameHandler = nullptr;
};
