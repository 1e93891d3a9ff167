#pragma once

#include <deque>
#include <utility>
#include <vector>

#include <QString>
#include <QStringList>

#include "platform/Prompt.h"

// Stands in for the message boxes while it lives: answers from a queue (IDYES once it runs
// dry) and records every text and type that was asked.
class CScriptedPrompt : public CPrompt {
public:
    CScriptedPrompt() { SetPrompt(this); }
    ~CScriptedPrompt() override { SetPrompt(nullptr); }
    CScriptedPrompt(const CScriptedPrompt&) = delete;
    CScriptedPrompt& operator=(const CScriptedPrompt&) = delete;

    int MessageBox(QWidget*, const QString& text, unsigned type) override
    {
        asked.emplace_back(text, type);
        if (answers.empty())
            return IDYES;
        const int a = answers.front();
        answers.pop_front();
        return a;
    }

    QStringList Texts() const
    {
        QStringList out;
        for (const auto& a : asked)
            out << a.first;
        return out;
    }
    std::vector<unsigned> Types() const
    {
        std::vector<unsigned> out;
        for (const auto& a : asked)
            out.push_back(a.second);
        return out;
    }

    std::deque<int> answers;
    std::vector<std::pair<QString, unsigned>> asked;
};
