/*
 * Draws and drives a tab bar stretched over the whole control area, with the pages as separate
 * child windows laid on top. Attach must come before AddPage, since it fixes the origin that pages
 * are moved to. A change of tab, whether by mouse, key or call, ends in OnSelChange, which hides
 * the previous page, shows the new one and takes back the choice of a disabled tab. Disabled tabs
 * are known only to m_enabled, so the input handlers filter them out before QTabBar acts. The hot
 * tab is found while painting and dropped by the mouse and timer handlers.
 */
#include "app/SettingsTabCtrl.h"

#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QTimerEvent>

namespace {
// How often the hot tab checks that the mouse is still over it.
constexpr int kTrackingMs = 10;
// A caption is drawn up to this many characters.
constexpr int kMaxCaption = 63;
} // namespace

CSettingsTabCtrl::CSettingsTabCtrl(QWidget* parent) : QTabBar(parent)
{
    // The base line is left out because paintEvent draws the frame below the strip itself.
    setDrawBase(false);
    setExpanding(false);
    setUsesScrollButtons(false);
    setElideMode(Qt::ElideNone);
    // Without this, move events would come only while a button is held, and no caption would turn
    // hot.
    setMouseTracking(true);
    connect(this, &QTabBar::currentChanged, this, &CSettingsTabCtrl::OnSelChange);
}

void CSettingsTabCtrl::Attach(QWidget* dialog, const QRect& rect)
{
    setParent(dialog);
    setGeometry(rect);
    // The display area begins below the tab strip, whose height follows the style and the font.
    m_nPageTop = StripHeight() + m_nPageLeft;
    // The bare margin of 4 becomes a position in the dialog here, so Attach is to be called once.
    // For a strip 24 high and a rect at (10, 12), pages go to x = 4 + 10 = 14 and y = 24 + 4 + 12
    // = 40.
    m_nPageLeft += rect.x();
    m_nPageTop += rect.y();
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
    // Entered before the tab: inserting the first tab selects it at once.
    m_enabled.push_back(1);
    const int index = addTab(caption);
    setTabData(index, QVariant::fromValue(static_cast<QObject*>(page)));
    page->move(m_nPageLeft, m_nPageTop);
    // OnSelChange already ran for the first tab inside addTab, but the page was not yet in the tab
    // data, so it is shown here.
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

// Disabling the selected tab leaves it selected and its page shown; only later choices are
// refused.
void CSettingsTabCtrl::EnableTab(int index, bool enable)
{
    if (index < 0 || index >= int(m_enabled.size()) || (m_enabled[index] != 0) == enable)
        return;
    m_enabled[index] = enable ? 1 : 0;
    update(tabRect(index));
}

bool CSettingsTabCtrl::IsTabEnabled(int index) const
{
    return index >= 0 && index < int(m_enabled.size()) && m_enabled[index] != 0;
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

void CSettingsTabCtrl::mousePressEvent(QMouseEvent* event)
{
    const int index = tabAt(event->position().toPoint());
    // QTabBar takes the tab for an enabled one and would select it, so the press stops here.
    if (index >= 0 && !IsTabEnabled(index)) {
        event->accept();
        return;
    }
    QTabBar::mousePressEvent(event);
}

void CSettingsTabCtrl::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right) {
        // In a right-to-left layout the tabs run the other way, so there Left is the forward key.
        const bool forward = (event->key() == Qt::Key_Right) != isRightToLeft();
        const int next = NextEnabled(currentIndex(), forward ? 1 : -1, false);
        if (next >= 0)
            SelectTab(next);
        // Taken even at the end of the row, so that QTabBar does not move the selection by its own
        // rules.
        event->accept();
        return;
    }
    QTabBar::keyPressEvent(event);
}

void CSettingsTabCtrl::wheelEvent(QWheelEvent* event)
{
    // The wheel scrolls what is under it, it does not turn pages.
    event->ignore();
}

void CSettingsTabCtrl::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_bHotTrack) {
        QTabBar::mouseMoveEvent(event);
        return;
    }
    // Each move restarts the timer, which then ticks until the mouse is off the hot tab; no move
    // event would tell of the mouse leaving the control.
    m_trackTimer.start(kTrackingMs, this);
    const QPoint point = event->position().toPoint();
    if (m_nHotTab != -1 && !tabRect(m_nHotTab).contains(point)) {
        const int old = m_nHotTab;
        // Cleared before the repaint, so that the old tab's caption is drawn in its ordinary
        // colour again.
        m_nHotTab = -1;
        update(tabRect(old));
        return;
    }
    if (!m_bTracking) {
        m_bTracking = true;
        const int index = tabAt(point);
        // The redraw makes it the hot tab.
        if (index >= 0 && IsTabEnabled(index))
            update(tabRect(index));
    }
    QTabBar::mouseMoveEvent(event);
}

void CSettingsTabCtrl::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == m_trackTimer.timerId()) {
        // With no hot tab the rectangle is empty and contains no point, so the first tick ends the
        // tracking and the next move can start it anew.
        const QRect hot = m_nHotTab >= 0 ? tabRect(m_nHotTab) : QRect();
        if (!hot.contains(mapFromGlobal(QCursor::pos()))) {
            m_trackTimer.stop();
            m_bTracking = false;
            m_nHotTab = -1;
            update(hot);
        }
    }
    QTabBar::timerEvent(event);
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

// Paints a tab in layers: the style's shape without text, the caption in a colour chosen here,
// then the focus rectangle. It also records the hot tab, so painting changes m_nHotTab.
void CSettingsTabCtrl::DrawTab(QPainter& p, int index)
{
    QStyleOptionTab opt;
    initStyleOption(&opt, index);
    const QString caption = opt.text.left(kMaxCaption);
    opt.text.clear();
    // A style may paint past the tab's foot, where a tab bar of the strip's height would clip
    // it; here the display area lies there.
    p.save();
    // One pixel row below the tab is let through: a tab 24 high from the top has its bottom at 23,
    // so the clip is 25 rows high.
    p.setClipRect(QRect(0, 0, width(), opt.rect.bottom() + 2));
    style()->drawControl(QStyle::CE_TabBarTabShape, &opt, &p, this);
    p.restore();

    if (opt.rect.contains(mapFromGlobal(QCursor::pos())))
        m_nHotTab = index;

    // Grey wins over the hot colour, and the selected tab keeps the ordinary one even under the
    // mouse.
    QColor colour = palette().color(QPalette::Active, QPalette::ButtonText);
    if (!IsTabEnabled(index))
        colour = palette().color(QPalette::Disabled, QPalette::ButtonText);
    else if (index != currentIndex() && m_bHotTrack && index == m_nHotTab)
        colour = ColorRefToQColor(m_crHot);

    // The style moves the selected tab's contents; the caption goes where it would put its own.
    QStyleOptionTab withText = opt;
    // The text was emptied for the shape, so it is put back in a copy for the style to measure.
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
