#pragma once

#include <QDialog>

class QLabel;

// The box shown while the 3D view makes its context and records its scene. Modeless; the
// main window closes it once the board reports its scene ready.
class CGLWaitDialog : public QDialog {
    Q_OBJECT
public:
    explicit CGLWaitDialog(const QIcon& icon, QWidget* parent = nullptr);

    // Shows the box and paints it at once, before the slow work starts.
    void ShowNow();

    QLabel* TextLabel() const { return m_pText; }

protected:
    void reject() override {} // Esc does not remove it: the wait is not the user's to end

private:
    QLabel* m_pText;
};
