#pragma once

#include <QString>

// The settings group of the board's looks and of the board view chosen at start; the board
// window and the main window both keep values in it.
inline QString AppearanceSection()
{
    return QStringLiteral("Appearance");
}
