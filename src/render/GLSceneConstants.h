#pragma once

#include <GL/gl.h>

// What the parts of the 3D scene share: the names of its display lists and its sizes.
//
// Units are those of the scene: the board's centre is the origin, x runs along the columns,
// y up the rows (row 8 at the bottom), z towards the viewer.

enum : GLuint {
    LIST_BLACK_UP = 1,
    LIST_WHITE_UP = 2,
    LIST_BOARD = 3,
    LIST_SQUARE = 4,
    LIST_GRID = 5,
    LIST_MARK = 6,
    LIST_GLYPHS = 100,
};

// The board: eight squares a side in a frame (the rim) this wide and this high; the letters
// and digits lie on the rim.
constexpr float kSquareSide = 50.0f;
constexpr float kBoardSide = 8 * kSquareSide;
constexpr float kRimWidth = 30.0f;
constexpr float kRimHeight = 7.0f;
// The grid lies just above the squares, so that it wins the depth test against them.
constexpr float kGridLift = 1.0f;

// A disc fills most of its square; its two halves show the two colours.
constexpr float kDiscRadius = 20.0f;
constexpr float kDiscThickness = 10.0f;
// Segments around a disc and a mark: round enough at the board's size on screen.
constexpr int kSlices = 20;
constexpr float kMarkRadius = 5.0f;

// Letters and digits: glyphs of one em scaled to two fifths of a square, their one-em depth
// to one unit.
constexpr float kLabelScale = 20.0f;
constexpr float kLabelDepth = 1.0f;
