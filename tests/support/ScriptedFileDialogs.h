#pragma once

#include <deque>
#include <vector>

#include <QString>

#include "platform/FileDialogs.h"

// Answers the file dialogs of whatever it is handed to from a queue of paths (an empty path,
// or a dry queue, cancels) and records every request.
class CScriptedFileDialogs : public CFileDialogs {
public:
    bool AskFileName(QWidget*, const CFileRequest& request, QString& path) override
    {
        requests.push_back(request);
        if (answers.empty() || answers.front().isEmpty()) {
            if (!answers.empty())
                answers.pop_front();
            return false;
        }
        path = answers.front();
        answers.pop_front();
        return true;
    }

    std::deque<QString> answers;
    std::vector<CFileRequest> requests;
};
