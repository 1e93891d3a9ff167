#pragma once

#include <QMenuBar>
#include <QPointer>

// The main window's menu bar. It shows the tooltips of its own entries (the commands that sit
// on the bar itself carry their shortcuts there), and once a drop-down has closed with no
// other open, it gives the keyboard back to the window's focus target instead of keeping it
// in its own keyboard mode, so that Esc and the board's keys work again at once.
class CMenuBar : public QMenuBar {
    Q_OBJECT
public:
    explicit CMenuBar(QWidget* parent = nullptr);

    void SetFocusTarget(QWidget* target) { focusTarget = target; }
    QWidget* FocusTarget() const { return focusTarget; }

protected:
    bool event(QEvent* event) override;
    void actionEvent(QActionEvent* event) override;

private slots:
    void OnDropDownHidden();

private:
    void WatchMenu(QMenu* menu);
    void GiveFocusBack();

    QPointer<QWidget> focusTarget;
};
