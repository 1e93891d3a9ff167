#include "app/MenuBar.h"

#include <QAction>
#include <QActionEvent>
#include <QApplication>
#include <QCoreApplication>
#include <QHelpEvent>
#include <QMenu>
#include <QTimer>
#include <QToolTip>

namespace {

// Our bars are always the window's own. Said before the first bar is made, Qt does not ask the
// desktop whether it shows global menus: a call on the session bus whose answer the window would
// wait for at every start.
QWidget* WithoutGlobalMenu(QWidget* parent)
{
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    return parent;
}

} // namespace

CMenuBar::CMenuBar(QWidget* parent) : QMenuBar(WithoutGlobalMenu(parent))
{
    setNativeMenuBar(false);
}

bool CMenuBar::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        QAction* const action = actionAt(help->pos());
        // A drop-down's title has no tooltip of its own; the items show their shortcuts.
        if (action && !action->menu() && !action->toolTip().isEmpty()) {
            QToolTip::showText(help->globalPos(), action->toolTip(), this, actionGeometry(action));
        } else {
            QToolTip::hideText();
            event->ignore();
        }
        return true;
    }
    return QMenuBar::event(event);
}

void CMenuBar::actionEvent(QActionEvent* event)
{
    QMenuBar::actionEvent(event);
    if (event->type() == QEvent::ActionAdded && event->action()->menu())
        WatchMenu(event->action()->menu());
}

void CMenuBar::WatchMenu(QMenu* menu)
{
    connect(menu, &QMenu::aboutToHide, this, &CMenuBar::OnDropDownHidden, Qt::UniqueConnection);
}

void CMenuBar::OnDropDownHidden()
{
    // Esc in a drop-down hands the keyboard to the bar only after the drop-down has gone;
    // look once that is over. Moving to the next drop-down opens it before then.
    QTimer::singleShot(0, this, &CMenuBar::GiveFocusBack);
}

void CMenuBar::GiveFocusBack()
{
    if (QApplication::activePopupWidget() || !focusTarget || QApplication::focusWidget() != this)
        return;
    // Leaving the bar ends its keyboard mode.
    focusTarget->setFocus(Qt::PopupFocusReason);
}
