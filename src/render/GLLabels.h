#pragma once

#include <future>
#include <optional>

#include "render/GlyphOutlines.h"

// The letters and digits on the 3D board's rim: a bold sans-serif face's outlines, extruded
// by one em, recorded as one display list per character from LIST_GLYPHS on.
//
// The outlines are taken and tessellated on a thread of their own, started with the labels:
// meanwhile the board window makes its surface and context, the slowest part of its start.
// The first use waits for them.
class CGLLabels {
public:
    CGLLabels();

    // The glyph lists, in the current context.
    void CompileLists() const;
    void DeleteLists() const;

    // The largest letter's inked size, in scene units.
    float Width() const { return Get().width; }
    float Height() const { return Get().height; }

    // The letters above and below the playing area and the digits left and right of it, on
    // top of the rim, in the current colour; the list base must be LIST_GLYPHS. With direct
    // set the glyphs are issued without calling their lists.
    void EmitOnRim(bool direct) const;

private:
    struct Made {
        CGlyphOutlines glyphs;
        float width = 0.0f;
        float height = 0.0f;
    };
    static Made Make();
    const Made& Get() const;
    void EmitRow(int firstCode, float dx, float dy, bool direct) const;

    mutable std::future<Made> pending;
    mutable std::optional<Made> made;
};
