#pragma once

#include <vector>

#include <QUrl>

#include "platform/Shell.h"

// Stands in for the desktop while it lives: records every address it is asked to open
// (answering with `opens`) and every beep.
class CScriptedShell : public CShell {
public:
    CScriptedShell() { SetShell(this); }
    ~CScriptedShell() override { SetShell(nullptr); }
    CScriptedShell(const CScriptedShell&) = delete;
    CScriptedShell& operator=(const CScriptedShell&) = delete;

    bool OpenUrl(const QUrl& url) override
    {
        opened.push_back(url);
        return opens;
    }
    void MessageBeep(unsigned type) override { beeps.push_back(type); }

    bool opens = true;
    std::vector<QUrl> opened;
    std::vector<unsigned> beeps;
};
