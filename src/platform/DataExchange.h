#pragma once

#include <functional>

#include <QString>

class QWidget;

// One pass that moves a dialog's values between its fields and its controls. Saving takes
// them from the controls and checks them: the first bad one is reported (unless the pass is
// quiet), gets the focus with its text selected, and ends the pass.
class CDataExchange {
public:
    using ItemLookup = std::function<QWidget*(unsigned id)>;

    CDataExchange(QWidget* dialog, ItemLookup item, bool saveAndValidate, bool quiet = false);

    // The control of this id, remembered as the one a failure points at.
    QWidget* PrepareCtrl(unsigned id);
    QWidget* PrepareEditCtrl(unsigned id);
    // Reports message (unless quiet), puts the focus on the last prepared control and ends the
    // pass by throwing Failure, which the dialog's UpdateData catches.
    [[noreturn]] void Fail(const QString& message);

    struct Failure {
        QWidget* control;
    };

    const bool m_bSaveAndValidate;
    const bool m_bQuiet;
    QWidget* const m_pDlgWnd;

private:
    ItemLookup m_item;
    QWidget* m_pLastControl = nullptr;
    bool m_bEditLastControl = false;
};

// A decimal integer as a person types it: blanks around it allowed, an optional sign, then
// digits only. A value beyond the int range is held at its end, so that a range check still
// speaks of the range. False for anything else, the empty text included.
bool ParseInteger(const QString& text, int& value);

// The exchange for each kind of control, by dialog item id.
void DDX_Text(CDataExchange& dx, unsigned id, int& value);     // a line edit, as a decimal integer
void DDX_Text(CDataExchange& dx, unsigned id, QString& value); // a line edit
void DDV_MinMaxInt(CDataExchange& dx, int value, int minValue, int maxValue);
void DDX_CBIndex(CDataExchange& dx, unsigned id, int& index); // a combo box's item index, -1 for none
void DDX_Check(CDataExchange& dx, unsigned id, int& value);   // a check box: 1 ticked, 0 not
void DDX_Radio(CDataExchange& dx, unsigned id, int& value);   // the group of this first button: index, -1 for none
void DDX_Slider(CDataExchange& dx, unsigned id, int& value);  // a slider's position
