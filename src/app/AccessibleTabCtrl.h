#pragma once

#include <QAccessibleWidget>
#include <QList>

class CSettingsTabCtrl;

// The settings dialog's tab control as assistive tools see it: a page tab list whose children
// are its tabs (CAccessibleTab), so that a grey tab is reported as not enabled. Named, as
// Qt names a tab bar, by the caption of the tab shown.
class CAccessibleTabCtrl : public QAccessibleWidget {
public:
    explicit CAccessibleTabCtrl(CSettingsTabCtrl* tabs);
    ~CAccessibleTabCtrl() override;

    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;
    QString text(QAccessible::Text t) const override;

private:
    CSettingsTabCtrl* Tabs() const;

    // The tabs' interfaces, made when first asked for and registered with Qt, by index.
    mutable QList<QAccessible::Id> m_childIds;
};
