#pragma once

#include <QString>

class QWidget;

// Message box styles and results, after the platform's constants.
enum : unsigned {
    MB_OK = 0x0,
    MB_OKCANCEL = 0x1,
    MB_YESNO = 0x4,
    MB_ICONHAND = 0x10,
    MB_ICONQUESTION = 0x20,
    MB_ICONEXCLAMATION = 0x30,
    MB_ICONINFORMATION = 0x40,
};
enum : int { IDOK = 1, IDCANCEL = 2, IDYES = 6, IDNO = 7 };

// Message boxes go through this so that tests can answer them. The caption is always the
// application's name.
class CPrompt {
public:
    virtual ~CPrompt() = default;
    virtual int MessageBox(QWidget* parent, const QString& text, unsigned type) = 0;
};

// The prompt in use; QMessageBox unless a test installs its own.
CPrompt& Prompt();
void SetPrompt(CPrompt* prompt); // nullptr restores the real one

// Shorthand for Prompt().MessageBox.
int AfxMessageBox(const QString& text, unsigned type = MB_OK, QWidget* parent = nullptr);
