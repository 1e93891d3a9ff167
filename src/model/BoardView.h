#pragma once

#include "model/Coordinates.h"

// What the board needs of the window that shows it: whether move marks are drawn, and an
// immediate repaint of one square. Keeps the rules free of any window code.
class IBoardView {
public:
    virtual bool ShowsMoves() const = 0;
    virtual void RedrawSquare(CCoordinates square) = 0;

protected:
    ~IBoardView() = default;
};
