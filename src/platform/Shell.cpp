/*
 * Hands URLs and beeps to Qt unless SetShell has installed another object, which stays owned by
 * its caller.
 */
#include "platform/Shell.h"

#include <QApplication>
#include <QDesktopServices>

namespace {

class CDesktopShell : public CShell {
public:
    bool OpenUrl(const QUrl& url) override { return QDesktopServices::openUrl(url); }
    // QApplication::beep takes no kind, so the type is ignored.
    void MessageBeep(unsigned) override { QApplication::beep(); }
};

CShell* g_shell = nullptr;

} // namespace

CShell& Shell()
{
    static CDesktopShell real;
    return g_shell ? *g_shell : real;
}

void SetShell(CShell* shell)
{
    g_shell = shell;
}
