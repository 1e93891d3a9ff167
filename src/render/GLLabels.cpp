/*
 * Lays the rim's letters and digits out and draws them from glyph outlines built on a worker
 * thread. Get waits for that result once and keeps it for the sizes, the list compilation and
 * direct drawing. EmitOnRim places each row and EmitRow steps along it.
 */
#include "render/GLLabels.h"

#include <algorithm>

#include <QFont>

#include "render/GLSceneConstants.h"

namespace {

// The outlines are taken at this size and scaled to the em square: flattening the curves of
// a small font would leave the digits visibly polygonal.
constexpr int kOutlinePixels = 64;

} // namespace

CGLLabels::CGLLabels() : pending(std::async(std::launch::async, &CGLLabels::Make)) {}

CGLLabels::Made CGLLabels::Make()
{
    // The label font: a bold sans-serif face, its outlines extruded by one em.
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif, QFont::PreferOutline);
    font.setWeight(QFont::Bold);
    font.setItalic(false);
    font.setPixelSize(kOutlinePixels);
    Made result;
    result.glyphs.Build(font, 1.0f);
    // Only A to H are measured, so the digits are placed by the largest letter's size too.
    for (int code = 'A'; code <= 'H'; ++code) {
        result.width = std::max(result.width, result.glyphs.GetGlyph(code).blackBoxX);
        result.height = std::max(result.height, result.glyphs.GetGlyph(code).blackBoxY);
    }
    result.width *= kLabelScale;
    result.height *= kLabelScale;
    return result;
}

const CGLLabels::Made& CGLLabels::Get() const
{
    // A future gives its result up only once, so later calls must find it in made.
    if (!made)
        made.emplace(pending.get());
    return *made;
}

void CGLLabels::CompileLists() const
{
    Get().glyphs.CompileLists(LIST_GLYPHS);
}

void CGLLabels::DeleteLists() const
{
    // Needs no outlines, so it does not wait for the thread.
    glDeleteLists(LIST_GLYPHS, CGlyphOutlines::GlyphCount);
}

void CGLLabels::EmitRow(int firstCode, float dx, float dy, bool direct) const
{
    for (int k = 0; k < 8; ++k) {
        // The step comes before the glyph and adds up, so callers start one step ahead of the
        // first square.
        glTranslatef(dx, dy, 0.0f);
        glPushMatrix();
        glScalef(kLabelScale, kLabelScale, kLabelDepth);
        const GLubyte code = static_cast<GLubyte>(firstCode + k);
        if (direct)
            Get().glyphs.Emit(code);
        else
            glCallLists(1, GL_UNSIGNED_BYTE, &code);
        glPopMatrix();
    }
}

void CGLLabels::EmitOnRim(bool direct) const
{
    const float s = kSquareSide, L = kBoardSide, w = kRimWidth, h = kRimHeight;
    const float gw = Width(), gh = Height();

    glPushMatrix();
    glTranslatef(0.0f, 0.0f, h + kLabelDepth);
    {
        const float t = (w - gh) / 2;
        for (float y : {L + t, t - w}) {
            glPushMatrix();
            // After the first step of s, A starts at (s - gw) / 2, centred in column one.
            glTranslatef(-(s + gw) / 2, y, 0.0f);
            EmitRow('A', s, 0.0f, direct);
            glPopMatrix();
        }
    }
    {
        const float t = (w - gw) / 2;
        for (float x : {-t - gw, L + t}) {
            glPushMatrix();
            // The first step down puts 1 at 7.25 s + gh / 2, within the top row.
            glTranslatef(x, 8.25f * s + gh / 2, 0.0f);
            EmitRow('1', 0.0f, -s, direct);
            glPopMatrix();
        }
    }
    glPopMatrix();
}
