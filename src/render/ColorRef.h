#pragma once

#include <QColor>

#include "boardwnd/BoardWnd.h"

// Colour table entries are stored as 0x00BBGGRR values, as in the settings file.
constexpr COLORREF MakeColorRef(int r, int g, int b)
{
    return static_cast<COLORREF>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}

inline QColor ColorRefToQColor(COLORREF c)
{
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

inline COLORREF QColorToColorRef(const QColor& c)
{
    return MakeColorRef(c.red(), c.green(), c.blue());
}

// Indices into the colour table.
enum : int {
    COLOR_SHADOW = 0,
    COLOR_ILLUMINATION = 1,
    COLOR_LINES = 2,
    COLOR_BOARD = 3,
    COLOR_FRAME = 4,
    COLOR_DESCRIPTION = 5,
    COLOR_BLACK_DISKS = 6,
    COLOR_WHITE_DISKS = 7,
    COLOR_MOVE_DOT = 8,
    COLOR_GL_BACKGROUND = 9,
};
