/*
 * Extends the window menu through the Win32 API on Windows; elsewhere stubs report failure or no
 * command.
 */
#include "platform/SystemMenu.h"

#include <QWidget>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace SystemMenu {

#ifdef Q_OS_WIN

bool AppendItem(QWidget* window, unsigned id, const QString& text)
{
    const HWND hwnd = reinterpret_cast<HWND>(window->winId());
    // FALSE asks for the window's own copy of the menu, which may be changed; TRUE would reset it.
    const HMENU menu = GetSystemMenu(hwnd, FALSE);
    if (!menu)
        return false;
    return AppendMenuW(menu, MF_SEPARATOR, 0, nullptr) &&
           AppendMenuW(menu, MF_STRING, id, reinterpret_cast<LPCWSTR>(text.utf16()));
}

unsigned CommandOf(const QByteArray& eventType, void* message)
{
    if (eventType != "windows_generic_MSG" || !message)
        return 0;
    const MSG* const msg = static_cast<const MSG*>(message);
    // The system's own commands, such as closing, come back too, so the caller must compare with
    // its id.
    return msg->message == WM_SYSCOMMAND ? static_cast<unsigned>(msg->wParam) : 0;
}

#else

// X11 and Wayland window managers draw the window menu themselves and take no items from
// programs.
bool AppendItem(QWidget*, unsigned, const QString&)
{
    return false;
}

unsigned CommandOf(const QByteArray&, void*)
{
    return 0;
}

#endif

} // namespace SystemMenu
