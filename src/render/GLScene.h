#pragma once

#include "model/Board.h"
#include "render/ColorRef.h"
#include "render/GLGeometry.h"
#include "render/GLLabels.h"

// The 3D board's scene: the camera, one frame of the board with its discs and marks, and
// where a point of it is seen. Its parts are the labels (CGLLabels), the lights and materials
// (CGLLighting) and the still geometry with its display lists (CGLGeometry). Every call
// issues commands into the current context: the board window owns the context and the view,
// and says when to record and when to draw.
//
// Units are those of the scene: the board's centre is the origin, x runs along the columns,
// y up the rows (row 8 at the bottom), z towards the viewer.
class CGLScene {
public:
    // Where the scene is seen from and how far a flip has come.
    struct ViewState {
        float tilt = 0.0f; // degrees about the x axis; 0 is face-on
        float turn = 0.0f; // degrees about the y axis
        int flipFrame = 0; // 1..flipFrames while discs turn
        int flipFrames = 1;
        bool showMoves = true;
        // Marks drawn over the board, (0,0) for none: the last move and a hinted square.
        CCoordinates lastMove;
        CCoordinates hint;
    };

    // The colour table is read at every recording and frame, so new colours reach the lists
    // when they are recorded again and the background at once.
    explicit CGLScene(const COLORREF (&colours)[10]);
    // The geometry keeps a reference to the labels beside it.
    CGLScene(const CGLScene&) = delete;
    CGLScene& operator=(const CGLScene&) = delete;

    // What a new context needs before anything is drawn: the glyph lists, the depth test,
    // back-face culling.
    void OnContextCreated() const;
    // The lights of both views, the shiny material of discs and marks, the quality hints.
    void SetUpLighting() const;
    // Lights for the resting, tilted view (one from above) or for play (two from the sides).
    void SetViewLights(bool tilted) const;
    // Records the discs, the mark, a square, the grid and the board in the current colours.
    void BuildLists() const;
    // The lists BuildLists records.
    void DeleteLists() const;
    // Those and the glyph lists.
    void DeleteAllLists() const;

    // The projection of the current matrix mode for a viewport of this aspect.
    static void Perspective(double aspect);

    // One frame: the board and its discs and marks. The pick pass draws only the board, with
    // every square named, and calls no list.
    void Draw(const CBoard& board, const ViewState& view, bool pickOnly) const;
    // A frame of the background colour alone.
    void DrawBackground() const;

    // Where a point of the scene is seen in the current viewport, in the viewport's pixels
    // (origin bottom left): the point (dx, dy) square sides from the square's centre, z above
    // the squares. False when it cannot be projected.
    bool Project(const ViewState& view, CCoordinates square, float dx, float dy, float z, double& winX,
                 double& winY) const;

    // The largest letter's inked size, in scene units.
    float LabelWidth() const { return labels.Width(); }
    float LabelHeight() const { return labels.Height(); }

private:
    void DrawDiscs(const CBoard& board, const ViewState& view) const;
    void DrawMarks(const ViewState& view) const;
    static void ApplyView(const ViewState& view);

    const COLORREF* colours;
    // Made first: their outlines are taken on a thread of their own while the window starts.
    CGLLabels labels;
    CGLGeometry geometry{colours, labels};
};
