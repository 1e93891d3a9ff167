#pragma once

#include <vector>

#include <QUrl>

#include "platform/Shell.h"

// Stands in for the desktop of whatever it is handed to: records every address it is asked to
// open (answering with `opens`) and every beep.
class CScriptedShell : public CShell {
public:
    CScriptedShell() = default;
    CScriptedShell(const CScriptedShell&) = delete;
    CScriptedShell& operator=(const CScriptedShell&) = delete;

    bool OpenUrl(const QUrl& url) override
    {
        opened.push_back(url);
        return opens;
    }
    void MessageBeep(QMessageBox::Icon kind) override { beeps.push_back(kind); }

    bool opens = true;
    std::vector<QUrl> opened;
    std::vector<QMessageBox::Icon> beeps;
};
