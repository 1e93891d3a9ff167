/*
 * Describes one tab of the settings tab control, which is no widget of its own, by asking the
 * control about a fixed index each time. Nothing about the tab is cached, so captions, geometry
 * and state follow the control. The control is held through a QPointer that turns null when it is
 * destroyed, and most queries therefore start from isValid.
 */
#include "app/AccessibleTab.h"

#include <QWidget>
#include <QWindow>

#include "app/SettingsTabCtrl.h"

namespace {
// A caption without its mnemonic marks, as a reader speaks it.
QString Spoken(QString caption)
{
    // A doubled ampersand stands for a literal one, so it is parked as U+FFFF while the single
    // marks are removed: "Cut && &Paste" becomes "Cut & Paste". Removing the marks first would
    // lose the literal ampersand too.
    caption.replace(QLatin1String("&&"), QString(QChar(0xFFFF)));
    caption.remove(QLatin1Char('&'));
    caption.replace(QChar(0xFFFF), QLatin1Char('&'));
    return caption;
}
} // namespace

CAccessibleTab::CAccessibleTab(CSettingsTabCtrl* tabs, int index) : m_pTabs(tabs), m_nIndex(index) {}

bool CAccessibleTab::isValid() const
{
    // The index is compared with the current count, so an interface whose tab has gone reports
    // itself invalid.
    return m_pTabs && m_nIndex >= 0 && m_nIndex < m_pTabs->count();
}

QWindow* CAccessibleTab::window() const
{
    return m_pTabs ? m_pTabs->window()->windowHandle() : nullptr;
}

QAccessibleInterface* CAccessibleTab::childAt(int, int) const
{
    return nullptr;
}

QAccessibleInterface* CAccessibleTab::parent() const
{
    return m_pTabs ? QAccessible::queryAccessibleInterface(m_pTabs.data()) : nullptr;
}

QAccessibleInterface* CAccessibleTab::child(int) const
{
    return nullptr;
}

int CAccessibleTab::indexOfChild(const QAccessibleInterface*) const
{
    return -1;
}

QString CAccessibleTab::text(QAccessible::Text t) const
{
    if (!isValid())
        return QString();
    switch (t) {
    case QAccessible::Name: return Spoken(m_pTabs->tabText(m_nIndex));
    case QAccessible::Description: return m_pTabs->tabToolTip(m_nIndex);
    default: return QString();
    }
}

void CAccessibleTab::setText(QAccessible::Text, const QString&) {}

QRect CAccessibleTab::rect() const
{
    if (!isValid() || !m_pTabs->isVisible())
        return QRect();
    const QRect r = m_pTabs->tabRect(m_nIndex);
    // tabRect is relative to the tab control, while accessibility rectangles are in screen
    // coordinates; only the corner needs mapping.
    return QRect(m_pTabs->mapToGlobal(r.topLeft()), r.size());
}

QAccessible::State CAccessibleTab::state() const
{
    QAccessible::State s;
    if (!isValid()) {
        s.invalid = true;
        return s;
    }
    const bool enabled = m_pTabs->isEnabled() && m_pTabs->IsTabEnabled(m_nIndex);
    s.disabled = !enabled;
    s.selectable = enabled;
    s.focusable = enabled && m_pTabs->focusPolicy() != Qt::NoFocus;
    s.invisible = !m_pTabs->isVisible() || !m_pTabs->isTabVisible(m_nIndex);
    // Selection doesn't depend on the tab being enabled, so a grey current tab is still reported
    // as selected.
    if (m_pTabs->currentIndex() == m_nIndex) {
        s.selected = true;
        s.focused = m_pTabs->hasFocus();
    }
    return s;
}

void* CAccessibleTab::interface_cast(QAccessible::InterfaceType type)
{
    // With two base classes, the cast must yield the address of the action part, since the caller
    // receives only a void pointer.
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
}

QStringList CAccessibleTab::actionNames() const
{
    // A grey tab offers nothing to do.
    return isValid() && m_pTabs->IsTabEnabled(m_nIndex) ? QStringList{pressAction()} : QStringList();
}

void CAccessibleTab::doAction(const QString& actionName)
{
    if (actionName == pressAction() && isValid())
        m_pTabs->SelectTab(m_nIndex);
}

QStringList CAccessibleTab::keyBindingsForAction(const QString&) const
{
    return QStringList();
}
