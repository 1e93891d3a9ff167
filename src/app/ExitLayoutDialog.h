#pragma once

#include <QDialog>

class QPushButton;

// Asked when layout editing ends: save first, leave without saving, play the edited position,
// or stay. exec() returns the id of the button chosen.
class CExitLayoutDialog : public QDialog {
    Q_OBJECT
public:
    enum : int {
        IDC_SAVE = 1,   // the default button
        IDC_CANCEL = 2, // also Esc and the close box
        IDC_PLAY_THIS = 3,
        IDC_DONT_SAVE = 1041,
    };

    explicit CExitLayoutDialog(QWidget* parent = nullptr);

    // The buttons in their row, left to right.
    QPushButton* SaveButton() const { return m_pSave; }
    QPushButton* DontSaveButton() const { return m_pDontSave; }
    QPushButton* PlayThisButton() const { return m_pPlayThis; }
    QPushButton* CancelButton() const { return m_pCancel; }

    void reject() override;

private:
    QPushButton* AddButton(const QString& text, int result);

    QPushButton* m_pSave = nullptr;
    QPushButton* m_pDontSave = nullptr;
    QPushButton* m_pPlayThis = nullptr;
    QPushButton* m_pCancel = nullptr;
};
