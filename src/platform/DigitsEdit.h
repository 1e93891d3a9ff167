#pragma once

#include <QLineEdit>

// A line edit that takes only digits from the keyboard; anything else typed beeps. Pasted
// text is taken as it is, so what it holds still has to be checked when it is read. Not a
// QValidator: a validator refuses a paste it does not accept, silently, where this edit
// takes the paste and leaves the word to the check on OK.
class CDigitsEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit CDigitsEdit(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
