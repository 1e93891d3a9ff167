#pragma once

#include <QString>

class QButtonGroup;
class QComboBox;
class QLineEdit;
class QWidget;

// One pass that takes a dialog's values from its controls and checks what was typed. The first
// bad value is reported (unless the pass is quiet), gets the focus with its text selected, and
// ends the pass: once it has failed, every later check fails at once and touches nothing, so
// that a page stops at its first bad value.
class CDataExchange {
public:
    explicit CDataExchange(QWidget* dialog, bool quiet = false);

    // The edit's text as a decimal integer into value; "Please enter an integer." when it is
    // none, and value is left alone.
    bool Integer(QLineEdit* edit, int& value);
    // The same, then the range: "Please enter an integer between %1 and %2." when the number
    // lies outside it (value then holds the number typed).
    bool Integer(QLineEdit* edit, int& value, int minValue, int maxValue);

    bool Failed() const { return m_bFailed; }
    // The control a failure pointed at; null while the pass has not failed.
    QWidget* FailedControl() const { return m_pFailed; }

    const bool m_bQuiet;
    QWidget* const m_pDlgWnd;

private:
    bool Fail(QLineEdit* edit, const QString& message);

    bool m_bFailed = false;
    QWidget* m_pFailed = nullptr;
};

// A decimal integer as a person types it: blanks around it allowed, an optional sign, then
// digits only. A value beyond the int range is held at its end, so that a range check still
// speaks of the range. False for anything else, the empty text included.
bool ParseInteger(const QString& text, int& value);

// Loading a field into a control where one call to it does not do: an index the control has
// not shows no item (no button checked) instead of keeping the old one.
void SetComboIndex(QComboBox* combo, int index);
// The button of the group with this id checked, the others not; none for an id it has not.
void CheckButton(QButtonGroup* group, int id);
