/*
 * Passes addresses and beeps on to Qt; the kind of beep is ignored.
 */
#include "platform/Shell.h"

#include <QApplication>
#include <QDesktopServices>

bool CDesktopShell::OpenUrl(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}

void CDesktopShell::MessageBeep(QMessageBox::Icon)
{
    QApplication::beep();
}
