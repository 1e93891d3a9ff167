#pragma once

#include <QMessageBox>
#include <QUrl>

// What the desktop does for the program: open an address with the handler the user has
// chosen for it (the browser, the mail program), and the beeps.
class CShell {
public:
    virtual ~CShell() = default;
    // Hands the address to the desktop as it is; no command line is built from it. False when
    // nothing could open it.
    virtual bool OpenUrl(const QUrl& url) = 0;
    // kind: the message box icon it goes with, for platforms with a sound per kind.
    virtual void MessageBeep(QMessageBox::Icon kind) = 0;
};

// The desktop's: QDesktopServices and the application's beep.
class CDesktopShell : public CShell {
public:
    bool OpenUrl(const QUrl& url) override;
    void MessageBeep(QMessageBox::Icon kind) override;
};
