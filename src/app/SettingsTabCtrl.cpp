#include "app/SettingsTabCtrl.h"

#include <QAccessible>
#include <QHoverEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace {
// A caption is drawn up to this many characters.
constexpr int kMaxCaption = 63;
// The pages lie this far inside the display area's frame.
constexpr int kPageInset = 4;
} // namespace

CSettingsTabCtrl::CSettingsTabCtrl(QWidget* parent) : QTabBar(parent)
{
    setDrawBase(false);
    setExpanding(false);
    setUsesScrollButtons(false);
    setElideMode(Qt::ElideNone);
    // The hot tab follows the mouse by hover events: they come on every move over the control
    // and when the mouse leaves it, so no timer has to look whether it is still there.
    setAttribute(Qt::WA_Hover);
    connect(this, &QTabBar::currentChanged, this, &CSettingsTabCtrl::OnSelChange);
}

void CSettingsTabCtrl::Attach(QWidget* dialog, const QRect& rect)
{
    setParent(dialog);
    setGeometry(rect);
    // The display area begins below the tab strip, whose height follows the style and the font.
    m_nPageLeft = rect.x() + kPageInset;
    m_nPageTop = rect.y() + StripHeight() + kPageInset;
    // Placed again (in a wider dialog): the pages go along.
    for (int i = 0; i < count(); ++i)
        if (QWidget* page = Page(i))
            page->move(m_nPageLeft, m_nPageTop);
}

int CSettingsTabCtrl::StripHeight() const
{
    if (count() > 0)
        return tabRect(0).height();
    // The height a tab with a one-line caption will have, found as the tab bar finds it.
    QStyleOptionTab opt;
    opt.initFrom(this);
    opt.shape = shape();
    opt.text = QStringLiteral("Ag");
    const QFontMetrics fm(font());
    const int hframe = style()->pixelMetric(QStyle::PM_TabBarTabHSpace, &opt, this);
    const int vframe = style()->pixelMetric(QStyle::PM_TabBarTabVSpace, &opt, this);
    const QSize content(fm.horizontalAdvance(opt.text) + hframe, fm.height() + vframe);
    return style()->sizeFromContents(QStyle::CT_TabBarTab, &opt, content, this).height();
}

QRect CSettingsTabCtrl::DisplayRect() const
{
    const int overlap = style()->pixelMetric(QStyle::PM_TabBarBaseOverlap, nullptr, this);
    // The frame reaches up under the tabs by the style's overlap, so that the selected tab can
    // cover its upper edge.
    const int top = std::max(0, StripHeight() - overlap);
    return QRect(0, top, width(), height() - top);
}

int CSettingsTabCtrl::AddPage(QWidget* page, const QString& caption)
{
    const int index = addTab(caption);
    setTabData(index, QVariant::fromValue(static_cast<QObject*>(page)));
    page->move(m_nPageLeft, m_nPageTop);
    ShowPage(index, index == 0);
    if (index == 0)
        m_nOldSel = 0;
    return index;
}

QWidget* CSettingsTabCtrl::Page(int index) const
{
    if (index < 0 || index >= count())
        return nullptr;
    // The tab data holds a plain pointer, so a page must outlive its use here.
    return qobject_cast<QWidget*>(tabData(index).value<QObject*>());
}

void CSettingsTabCtrl::ShowPage(int index, bool show)
{
    if (QWidget* page = Page(index))
        page->setVisible(show);
}

void CSettingsTabCtrl::EnableTab(int index, bool enable)
{
    if (index < 0 || index >= count() || isTabEnabled(index) == enable)
        return;
    // Disabling the selected tab has QTabBar select the next enabled one (OnSelChange moves
    // the pages along): a disabled tab is never left selected.
    setTabEnabled(index, enable);
    // QTabBar tells assistive tools nothing of it; a reader keeps what it was told before.
    if (QAccessible::isActive())
        if (QAccessibleInterface* tabs = QAccessible::queryAccessibleInterface(this))
            if (QAccessibleInterface* tab = tabs->child(index)) {
                QAccessible::State changed;
                changed.disabled = true;
                QAccessibleStateChangeEvent event(tab, changed);
                QAccessible::updateAccessibility(&event);
            }
}

bool CSettingsTabCtrl::IsTabEnabled(int index) const
{
    return isTabEnabled(index); // false for an index out of range
}

bool CSettingsTabCtrl::SelectTab(int index)
{
    const int current = currentIndex();
    // The current tab counts as selected even when it has since been disabled.
    if (index == current)
        return true;
    if (!IsTabEnabled(index))
        return false;
    ShowPage(current, false);
    setCurrentIndex(index); // OnSelChange shows the page
    ShowPage(index, true);
    return true;
}

// Walks from the given tab one step at a time and returns the first enabled one, or -1. With wrap,
// step n comes back to the start, so a lone enabled tab finds itself; without it the walk ends at
// the edge.
int CSettingsTabCtrl::NextEnabled(int from, int direction, bool wrap) const
{
    const int n = count();
    for (int step = 1; step < n || (step == n && wrap); ++step) {
        // The wrapped index adds n to keep the remainder from being negative: with 4 tabs, going
        // left from 0 gives -1 % 4 = -1, then (-1 + 4) % 4 = 3.
        int i = from + direction * step;
        if (wrap)
            i = ((i % n) + n) % n;
        else if (i < 0 || i >= n)
            return -1;
        if (IsTabEnabled(i))
            return i;
    }
    return -1;
}

bool CSettingsTabCtrl::SelectNextTab(int direction)
{
    const int next = NextEnabled(currentIndex(), direction < 0 ? -1 : 1, true);
    return next >= 0 && SelectTab(next);
}

void CSettingsTabCtrl::SetHotColor(COLORREF colour)
{
    m_crHot = colour;
    m_bHotTrack = true;
}

void CSettingsTabCtrl::OnSelChange(int index)
{
    if (index < 0)
        return;
    // m_nOldSel is the last enabled selection; going back to it signals a change again, and that
    // nested call shows its page.
    if (!IsTabEnabled(index)) {
        // Whatever route selected a disabled tab, the selection goes back.
        setCurrentIndex(m_nOldSel);
        return;
    }
    if (m_nOldSel != index)
        ShowPage(m_nOldSel, false);
    ShowPage(index, true);
    m_nOldSel = index;
}

void CSettingsTabCtrl::wheelEvent(QWheelEvent* event)
{
    // The wheel scrolls what is under it, it does not turn pages.
    event->ignore();
}

bool CSettingsTabCtrl::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::HoverEnter:
    case QEvent::HoverMove: TrackHot(static_cast<QHoverEvent*>(event)->position().toPoint(), false); break;
    case QEvent::HoverLeave: TrackHot(QPoint(), true); break;
    default: break;
    }
    return QTabBar::event(event);
}

void CSettingsTabCtrl::TrackHot(QPoint point, bool leaving)
{
    if (!m_bHotTrack)
        return;
    int hot = leaving ? -1 : tabAt(point);
    if (hot >= 0 && !IsTabEnabled(hot))
        hot = -1;
    if (hot == m_nHotTab)
        return;
    if (m_nHotTab >= 0)
        update(tabRect(m_nHotTab));
    m_nHotTab = hot;
    if (hot >= 0)
        update(tabRect(hot));
}

void CSettingsTabCtrl::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QStyleOptionTabWidgetFrame frame;
    frame.initFrom(this);
    frame.rect = DisplayRect();
    frame.shape = shape();
    frame.tabBarSize = QSize(count() ? tabRect(count() - 1).right() + 1 : 0, StripHeight());
    frame.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    style()->drawPrimitive(QStyle::PE_FrameTabWidget, &frame, &p, this);

    // The selected tab last: it overlaps its neighbours.
    for (int i = 0; i < count(); ++i)
        if (i != currentIndex())
            DrawTab(p, i);
    if (currentIndex() >= 0)
        DrawTab(p, currentIndex());
}

void CSettingsTabCtrl::DrawTab(QPainter& p, int index)
{
    QStyleOptionTab opt;
    initStyleOption(&opt, index);
    const QString caption = opt.text.left(kMaxCaption);
    opt.text.clear();
    // A style may paint past the tab's foot, where a tab bar of the strip's height would clip
    // it; here the display area lies there.
    p.save();
    p.setClipRect(QRect(0, 0, width(), opt.rect.bottom() + 2));
    style()->drawControl(QStyle::CE_TabBarTabShape, &opt, &p, this);
    p.restore();

    QColor colour = palette().color(QPalette::Active, QPalette::ButtonText);
    if (!IsTabEnabled(index))
        colour = palette().color(QPalette::Disabled, QPalette::ButtonText);
    else if (index != currentIndex() && m_bHotTrack && index == m_nHotTab)
        colour = ColorRefToQColor(m_crHot);

    // The style moves the selected tab's contents; the caption goes where it would put its own.
    QStyleOptionTab withText = opt;
    withText.text = caption;
    const QRect textRect = style()->subElementRect(QStyle::SE_TabBarTabText, &withText, this);
    const QRect box = textRect.isValid() ? textRect : opt.rect;
    p.setPen(colour);
    p.setBackgroundMode(Qt::TransparentMode);
    p.drawText(box, Qt::AlignCenter | Qt::TextSingleLine, caption);

    if (index == currentIndex() && hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = box.adjusted(-2, -1, 2, 1);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &p, this);
    }
}
