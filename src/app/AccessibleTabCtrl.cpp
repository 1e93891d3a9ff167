/*
 * Exposes the settings tab control as a list whose children are created on demand and then reused.
 * Child lookups by position, focus or name go through child(), which registers an interface with
 * Qt on first use and keeps its id by index.
 */
#include "app/AccessibleTabCtrl.h"

#include "app/AccessibleTab.h"
#include "app/SettingsTabCtrl.h"

CAccessibleTabCtrl::CAccessibleTabCtrl(CSettingsTabCtrl* tabs) : QAccessibleWidget(tabs, QAccessible::PageTabList) {}

CAccessibleTabCtrl::~CAccessibleTabCtrl()
{
    // The tab interfaces return no QObject, so Qt can't drop them along with an object; they are
    // deleted here by id.
    for (const QAccessible::Id id : std::as_const(m_childIds))
        if (id != 0)
            QAccessible::deleteAccessibleInterface(id);
}

CSettingsTabCtrl* CAccessibleTabCtrl::Tabs() const
{
    return static_cast<CSettingsTabCtrl*>(widget());
}

int CAccessibleTabCtrl::childCount() const
{
    // Only the tabs: the scroll buttons that QTabBar keeps are never shown here.
    return Tabs()->count();
}

QAccessibleInterface* CAccessibleTabCtrl::child(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    // Slots skipped over stay 0, meaning not made yet: asking first for index 2 leaves 0 and 1
    // empty.
    if (m_childIds.size() <= index)
        m_childIds.resize(index + 1, 0);
    QAccessible::Id& id = m_childIds[index];
    if (id == 0)
        id = QAccessible::registerAccessibleInterface(new CAccessibleTab(Tabs(), index));
    return QAccessible::accessibleInterface(id);
}

int CAccessibleTabCtrl::indexOfChild(const QAccessibleInterface* child) const
{
    // Only interfaces already handed out can match, so the search creates none.
    for (int i = 0; i < m_childIds.size(); ++i)
        if (m_childIds[i] != 0 && QAccessible::accessibleInterface(m_childIds[i]) == child)
            return i;
    return -1;
}

QAccessibleInterface* CAccessibleTabCtrl::childAt(int x, int y) const
{
    // tabAt gives -1 where the point hits no tab, which becomes null here.
    const int index = Tabs()->tabAt(Tabs()->mapFromGlobal(QPoint(x, y)));
    return index >= 0 ? child(index) : nullptr;
}

QAccessibleInterface* CAccessibleTabCtrl::focusChild() const
{
    return Tabs()->hasFocus() ? child(Tabs()->currentIndex()) : nullptr;
}

QString CAccessibleTabCtrl::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name && Tabs()->currentIndex() >= 0 && widget()->accessibleName().isEmpty())
        if (QAccessibleInterface* current = child(Tabs()->currentIndex()))
            return current->text(QAccessible::Name);
    return QAccessibleWidget::text(t);
}
