#pragma once

#include <QColor>

// The 3D board's lights and materials. The lights are placed with an identity model-view
// matrix, so they stay with the viewer: one bright light above the board for the resting,
// tilted view, two softer ones left and right for play. Discs and marks are shiny; the
// frame and the squares are dull.
class CGLLighting {
public:
    // Both views' lights (the tilted view's on), the colour-tracked shiny material, the
    // quality hints.
    static void SetUp();
    // Lights for the resting, tilted view (one from above) or for play (two from the sides).
    static void SetViewLights(bool tilted);
    static void SetShinyMaterial();
    static void SetDullMaterial();
    // How a flat, face-on surface of this colour looks under the play lights at the board's
    // centre, seen from this far: what the marks' outlines are chosen against.
    static QColor PlayLit(const QColor& c, float viewDistance);
};
