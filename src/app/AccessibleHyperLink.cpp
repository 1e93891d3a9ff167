/*
 * Presents a link widget to assistive tools by adding its text, target, followed state and press
 * action to what QAccessibleWidget already reports.
 */
#include "app/AccessibleHyperLink.h"

#include "app/HyperLink.h"

CAccessibleHyperLink::CAccessibleHyperLink(CHyperLink* link) : QAccessibleWidget(link, QAccessible::Link) {}

CHyperLink* CAccessibleHyperLink::Link() const
{
    return static_cast<CHyperLink*>(widget());
}

QString CAccessibleHyperLink::text(QAccessible::Text t) const
{
    // An accessible name or description set on the widget takes precedence; the link's own text
    // and target only fill in when these are empty.
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
        return Link()->text();
    if (t == QAccessible::Description && widget()->accessibleDescription().isEmpty())
        return Link()->GetTarget();
    return QAccessibleWidget::text(t);
}

QAccessible::State CAccessibleHyperLink::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    s.traversed = Link()->IsFollowed();
    return s;
}

QStringList CAccessibleHyperLink::actionNames() const
{
    QStringList names = QAccessibleWidget::actionNames();
    if (widget()->isEnabled())
        names.prepend(pressAction());
    return names;
}

void CAccessibleHyperLink::doAction(const QString& actionName)
{
    // Checked again here because a caller can request the press without having read the action
    // list.
    if (actionName == pressAction() && widget()->isEnabled())
        Link()->FollowLink();
    else
        QAccessibleWidget::doAction(actionName);
}
