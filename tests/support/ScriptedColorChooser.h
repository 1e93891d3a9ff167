#pragma once

#include <functional>
#include <utility>

#include "platform/ColorDialog.h"

// Answers the colour dialogs of whatever it is handed to with `answer`: it may look at the
// dialog, set its colour and return IDOK, or return IDCANCEL.
class CScriptedColorChooser : public CColorChooser {
public:
    explicit CScriptedColorChooser(std::function<int(CColorDialog&)> f) : answer(std::move(f)) {}

    int DoModal(CColorDialog& dialog) override
    {
        ++shown;
        return answer(dialog);
    }

    std::function<int(CColorDialog&)> answer;
    int shown = 0;
};
