#pragma once

#include <future>
#include <optional>

#include "model/Board.h"
#include "render/ColorRef.h"
#include "render/GlyphOutlines.h"

// The 3D board's geometry, lights and materials, and the display lists it is drawn from.
// Every call issues commands into the current context: the board window owns the context and
// the view, and says when to record and when to draw.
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
    float LabelWidth() const { return GetLabels().width; }
    float LabelHeight() const { return GetLabels().height; }

private:
    struct Labels {
        CGlyphOutlines glyphs;
        float width = 0.0f;
        float height = 0.0f;
    };
    static Labels MakeLabels();
    const Labels& GetLabels() const;

    void SetColor(int index) const;
    void EmitDisc(int top, int bottom) const;
    void EmitSquare() const;
    void EmitGrid() const;
    void EmitMark() const;
    void EmitLabelRow(int firstCode, float dx, float dy, bool direct) const;
    void EmitBoard(bool direct) const;
    void DrawDiscs(const CBoard& board, const ViewState& view) const;
    void DrawMarks(const ViewState& view) const;
    static void ApplyView(const ViewState& view);

    const COLORREF* colours;
    // The label font's outlines are taken and tessellated on a thread of their own, started with
    // the scene: meanwhile the board window makes its surface and context, the slowest part of its
    // start. The first use waits for them.
    mutable std::future<Labels> pendingLabels;
    mutable std::optional<Labels> labels;
};
