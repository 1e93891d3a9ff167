#pragma once

#include <QString>

// Where the game controller writes its log lines (the log list below the board).
class CGameLog {
public:
    virtual ~CGameLog() = default;
    // Adds the line as the newest one, at the top.
    virtual void AddLine(const QString& text) = 0;
    // Removes every line.
    virtual void ResetContent() = 0;
};
