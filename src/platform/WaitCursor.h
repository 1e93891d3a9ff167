#pragma once

#include <QGuiApplication>

// The wait cursor for as long as this object lives. A process without a GUI application (a
// computer player driven from a core-only test) has no cursor to change.
class CWaitCursor {
public:
    CWaitCursor() : shown(qGuiApp != nullptr)
    {
        if (shown)
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~CWaitCursor()
    {
        if (shown)
            QGuiApplication::restoreOverrideCursor();
    }
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;

private:
    bool shown;
};
