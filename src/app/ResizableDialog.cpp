/*
 * Lays out a dialog's registered controls again on each resize, along with its menu bar and size
 * grip. A control is registered under an item id with SetDlgItem and given flags with AddAnchor,
 * which measures it at that moment; resizeEvent then works the new place out from that
 * measurement. The frame handler is called last in each event, so it finds the dialog's own parts
 * already in place.
 */
#include "app/ResizableDialog.h"

#include <algorithm>

#include <QMenuBar>
#include <QResizeEvent>
#include <QSizeGrip>
#include <QStyle>
#include <QWindowStateChangeEvent>

#include "res/Resource.h"
#include "res/StringTable.h"

CResizableDialog::CResizableDialog(QWidget* parent) : QDialog(parent)
{
    m_pGrip = new QSizeGrip(this);
    m_pGrip->setAccessibleName(LoadString(IDS_A11Y_SIZE_GRIP));
    const int cx = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    m_pGrip->setFixedSize(cx, cx);
}

CResizableDialog::~CResizableDialog() = default;

void CResizableDialog::AddAnchor(unsigned itemId, unsigned flags)
{
    flags &= 0xFFFF;
    if (flags == 0)
        return;
    // The flags fill the high 16 bits and the id the low 16: ANCHOR_SIZE_X (4) for item 1005
    // (0x3ED) is stored as 0x000403ED. An id anchored twice has two entries but one base, so the
    // later entry's flags decide.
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
    // isHidden looks at the grip's own state, so the answer can be true before the dialog itself
    // is on screen, where isVisible would be false.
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
    // A zero width means that no minimum is recorded, and the one already set on the widget stays.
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
    if (m_pFrameHandler)
        m_pFrameHandler->OnSized(event->size());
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
        // Measured at 400 wide and now 461, dx is 61: a control at x 10 and 100 wide becomes 161
        // wide with ANCHOR_SIZE_X, or goes to x 71 with ANCHOR_MOVE_X and x 40 with ANCHOR_HALF_X,
        // as the halving drops the fraction.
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

void CResizableDialog::moveEvent(QMoveEvent* event)
{
    QDialog::moveEvent(event);
    if (m_pFrameHandler)
        m_pFrameHandler->OnMoved();
}

void CResizableDialog::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange)
        return;
    PlaceGripper();
    if (m_pFrameHandler)
        m_pFrameHandler->OnStateChanged(static_cast<QWindowStateChangeEvent*>(event)->oldState());
}

void CResizableDialog::PlaceGripper()
{
    const bool show = m_bShowGripper && !isMaximized();
    if (show) {
        const QSize s = m_pGrip->size();
        m_rcGripper = QRect(width() - s.width(), height() - s.height(), s.width(), s.height());
        m_pGrip->setGeometry(m_rcGripper);
        // Raised so that a control lying over the corner does not cover the grip.
        m_pGrip->raise();
    }
    m_pGrip->setVisible(show);
}
