#pragma once

#include <QAccessibleActionInterface>
#include <QAccessibleInterface>
#include <QPointer>

class CSettingsTabCtrl;

// One tab of the settings dialog's tab control, as assistive tools see it: a page tab named
// by its caption, reported disabled while it is grey (QTabBar's own tabs always say enabled),
// selected when it is the current one, and chosen by its press action as by a click.
class CAccessibleTab : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    CAccessibleTab(CSettingsTabCtrl* tabs, int index);

    int Index() const { return m_nIndex; }

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface* child) const override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString& text) override;
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::PageTab; }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

private:
    QPointer<CSettingsTabCtrl> m_pTabs;
    const int m_nIndex;
};
