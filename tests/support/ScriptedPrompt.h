#pragma once

#include <deque>
#include <utility>
#include <vector>

#include <QString>
#include <QStringList>

#include "platform/Prompt.h"

// Stands in for the message boxes of whatever it is handed to: answers from a queue (Yes once
// it runs dry) and records every text, button set and icon that was asked.
class CScriptedPrompt : public CPrompt {
public:
    struct CAsked {
        QString text;
        QMessageBox::StandardButtons buttons;
        QMessageBox::Icon icon;
    };
    // A box's buttons and icon, for comparing with the expected ones.
    using Kind = std::pair<QMessageBox::StandardButtons, QMessageBox::Icon>;

    CScriptedPrompt() = default;
    CScriptedPrompt(const CScriptedPrompt&) = delete;
    CScriptedPrompt& operator=(const CScriptedPrompt&) = delete;

    QMessageBox::StandardButton MessageBox(QWidget*, const QString& text, QMessageBox::StandardButtons buttons,
                                           QMessageBox::Icon icon) override
    {
        asked.push_back({text, buttons, icon});
        if (answers.empty())
            return QMessageBox::Yes;
        const QMessageBox::StandardButton a = answers.front();
        answers.pop_front();
        return a;
    }

    QStringList Texts() const
    {
        QStringList out;
        for (const auto& a : asked)
            out << a.text;
        return out;
    }
    std::vector<Kind> Kinds() const
    {
        std::vector<Kind> out;
        for (const auto& a : asked)
            out.emplace_back(a.buttons, a.icon);
        return out;
    }

    std::deque<QMessageBox::StandardButton> answers;
    std::vector<CAsked> asked;
};
