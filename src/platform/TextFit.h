#pragma once

#include <span>

#include "platform/DialogUnits.h"

class QWidget;

// Dialogs placed in dialog units were laid out for English texts; a translation is often
// longer. A dialog is then made wider as a whole, through a larger horizontal dialog unit, so
// that every text shows whole while the proportions stay and nothing comes to overlap; the
// font is never made smaller for it.
class CTextFit {
public:
    // The width control needs to show its whole text in its font and style, with the frame,
    // indicator and margins the style gives it (for a combo box its longest item, for a tab bar
    // all its tabs side by side); 0 for a control without text.
    static int NeededWidth(const QWidget* control);

    // A control and its width in dialog units.
    struct Item {
        const QWidget* control;
        int cx;
    };
    // The smallest horizontal base, not below du's own, at which each item is as wide as its
    // text needs.
    static int FittingBaseX(const CDialogUnits& du, std::span<const Item> items);
};
