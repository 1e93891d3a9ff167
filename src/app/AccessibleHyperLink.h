#pragma once

#include <QAccessibleWidget>

class CHyperLink;

// A hyperlink of the About box as assistive tools see it: a link named by its text, its
// target as the description, "traversed" once followed, and followed by its press action as
// by the space bar.
class CAccessibleHyperLink : public QAccessibleWidget {
public:
    explicit CAccessibleHyperLink(CHyperLink* link);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

private:
    CHyperLink* Link() const;
};
