#pragma once

#include <vector>

class QFont;

// Solid, extruded letters for the 3D board: the outlines of characters 0..127 of a font,
// tessellated into triangles, in units where the em square is 1. The front face lies at z = 0
// and the glyph reaches back to z = -extrusion; drawing a glyph ends with a move by its
// advance along x, as a row of text would need.
class CGlyphOutlines {
public:
    struct Point {
        float x = 0.0f;
        float y = 0.0f;
    };

    struct Glyph {
        std::vector<Point> triangles;             // front face, counter-clockwise, three per triangle
        std::vector<std::vector<Point>> contours; // closed outlines, filled side to the left
        float advance = 0.0f;
        float blackBoxX = 0.0f; // size of the inked box
        float blackBoxY = 0.0f;
    };

    static constexpr int GlyphCount = 128;

    // Takes the outlines from font at its pixel size (flattening there keeps curves round) and
    // scales them to the em square. Characters the font has no ink for stay empty.
    void Build(const QFont& font, float extrusion);

    bool IsEmpty() const { return glyphs.empty(); }
    const Glyph& GetGlyph(int code) const;

    // Issues one glyph as OpenGL geometry (inside a display list being recorded, or directly).
    // Codes outside 0..127 draw nothing.
    void Emit(int code) const;

    // Records one display list per character: listBase + code.
    void CompileLists(unsigned listBase) const;

private:
    std::vector<Glyph> glyphs;
    float extrusion = 1.0f;
};
