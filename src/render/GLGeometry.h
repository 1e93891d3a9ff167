#pragma once

#include "render/ColorRef.h"

class CGLLabels;

// The 3D board's still geometry: the two discs, the move mark, a square, the grid, and the
// board with its frame, labels and named squares. It is recorded into display lists in the
// current colours; the pick pass issues the board directly instead.
class CGLGeometry {
public:
    // The colour table is read at every recording, so new colours reach the lists when they
    // are recorded again.
    CGLGeometry(const COLORREF* colours, const CGLLabels& labels);

    // Records lists 1 to 6 (LIST_BLACK_UP .. LIST_MARK) in the current colours.
    void BuildLists() const;
    void DeleteLists() const;

    // The board list's contents. With direct set the same geometry is issued without calling
    // any list: selection mode must not call lists in Mesa's software rasteriser.
    void EmitBoard(bool direct) const;

    // Makes the colour table's entry the current colour.
    void SetColor(int index) const;

private:
    void EmitDisc(int top, int bottom) const;
    void EmitSquare() const;
    void EmitGrid() const;
    void EmitMark() const;

    const COLORREF* colours;
    const CGLLabels& labels;
};
