#pragma once

#include <QUrl>

class QWidget;

// What the desktop does for the program: open an address with the handler the user has
// chosen for it (the browser, the mail program), and the beeps. Tests install their own.
class CShell {
public:
    virtual ~CShell() = default;
    // Hands the address to the desktop as it is; no command line is built from it. False when
    // nothing could open it.
    virtual bool OpenUrl(const QUrl& url) = 0;
    // type: one of the message box icons (MB_ICONEXCLAMATION...), for platforms with a sound
    // per kind.
    virtual void MessageBeep(unsigned type) = 0;
};

// The shell in use; the desktop's unless a test installs its own.
CShell& Shell();
void SetShell(CShell* shell); // nullptr restores the real one
