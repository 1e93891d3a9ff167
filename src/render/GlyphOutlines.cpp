/*
 * Turns the printable ASCII characters of a font into solid letters and draws them with OpenGL.
 * Build fills a table by character code: Qt supplies the outlines, which are cleaned, scaled and
 * turned the right way round, and the GLU tessellator cuts them into front triangles. Emit and
 * CompileLists only read that table, so Build has to come first; before it, no code draws
 * anything. Emit derives the back face and the side walls from the same triangles and contours,
 * which is why their orientation has to be kept throughout.
 */
#include "render/GlyphOutlines.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>

#include <QFont>
#include <QFontMetricsF>
#include <QPainterPath>

#include <GL/gl.h>
#include <GL/glu.h>

namespace {

using Point = CGlyphOutlines::Point;

// Collects the tessellator's output. With an edge-flag callback installed GLU hands out plain
// triangles only, so no fans or strips need unrolling.
struct CTessSink {
    std::vector<Point>* out = nullptr;
    // GLU keeps the address of each made vertex until the polygon ends. A deque leaves its
    // elements in place when it grows at the end; a vector could move them.
    std::deque<std::array<GLdouble, 3>> extra; // vertices made where contours cross
};

void GLAPIENTRY TessBegin(GLenum, void*) {}
void GLAPIENTRY TessEdgeFlag(GLboolean, void*) {}
void GLAPIENTRY TessEnd(void*) {}

void GLAPIENTRY TessVertex(void* vertex, void* data)
{
    const auto* v = static_cast<const GLdouble*>(vertex);
    static_cast<CTessSink*>(data)->out->push_back({static_cast<float>(v[0]), static_cast<float>(v[1])});
}

// Without this callback GLU cannot go on where contours cross. The sink owns the new vertex, which
// therefore outlives the polygon.
void GLAPIENTRY TessCombine(GLdouble coords[3], void* [4], GLfloat[4], void** result, void* data)
{
    auto* sink = static_cast<CTessSink*>(data);
    sink->extra.push_back({coords[0], coords[1], coords[2]});
    *result = sink->extra.back().data();
}

void GLAPIENTRY TessError(GLenum, void*) {}

// Shoelace sum, positive when the contour runs counter-clockwise with y up: (0,0), (1,0), (1,1),
// (0,1) adds 0 + 1 + 1 + 0 and gives 1.
double SignedArea(const std::vector<Point>& c)
{
    double a = 0.0;
    for (std::size_t i = 0, n = c.size(); i < n; ++i) {
        const Point& p = c[i];
        const Point& q = c[(i + 1) % n];
        a += double(p.x) * q.y - double(q.x) * p.y;
    }
    return a / 2.0;
}

// Outlines of one character, y pointing up, scaled to the em square.
std::vector<std::vector<Point>> Outlines(const QFont& font, QChar ch, double em)
{
    QPainterPath path;
    path.addText(QPointF(0.0, 0.0), font, QString(ch));
    std::vector<std::vector<Point>> contours;
    for (const QPolygonF& poly : path.toSubpathPolygons()) {
        std::vector<Point> c;
        for (const QPointF& p : poly) {
            const Point q{static_cast<float>(p.x() / em), static_cast<float>(-p.y() / em)};
            if (!c.empty() && c.back().x == q.x && c.back().y == q.y)
                continue;
            c.push_back(q);
        }
        // Code that walks a contour joins the last point to the first by itself; a repeated start
        // point would add an edge of no length.
        while (c.size() > 1 && c.front().x == c.back().x && c.front().y == c.back().y)
            c.pop_back();
        if (c.size() >= 3 && std::abs(SignedArea(c)) > 1e-9)
            contours.push_back(std::move(c));
    }
    return contours;
}

std::vector<Point> Tessellate(const std::vector<std::vector<Point>>& contours)
{
    std::vector<Point> triangles;
    if (contours.empty())
        return triangles;
    GLUtesselator* tess = gluNewTess();
    if (!tess)
        return triangles;
    using Fn = _GLUfuncptr;
    gluTessCallback(tess, GLU_TESS_BEGIN_DATA, reinterpret_cast<Fn>(&TessBegin));
    gluTessCallback(tess, GLU_TESS_EDGE_FLAG_DATA, reinterpret_cast<Fn>(&TessEdgeFlag));
    gluTessCallback(tess, GLU_TESS_VERTEX_DATA, reinterpret_cast<Fn>(&TessVertex));
    gluTessCallback(tess, GLU_TESS_END_DATA, reinterpret_cast<Fn>(&TessEnd));
    gluTessCallback(tess, GLU_TESS_COMBINE_DATA, reinterpret_cast<Fn>(&TessCombine));
    gluTessCallback(tess, GLU_TESS_ERROR_DATA, reinterpret_cast<Fn>(&TessError));
    // Font outlines are filled by the non-zero rule; overlapping strokes stay solid.
    gluTessProperty(tess, GLU_TESS_WINDING_RULE, GLU_TESS_WINDING_NONZERO);
    gluTessNormal(tess, 0.0, 0.0, 1.0);

    // GLU keeps pointers to the coordinates until the polygon ends.
    std::vector<std::vector<std::array<GLdouble, 3>>> coords;
    for (const auto& c : contours) {
        coords.emplace_back();
        for (const Point& p : c)
            coords.back().push_back({p.x, p.y, 0.0});
    }
    CTessSink sink;
    sink.out = &triangles;
    gluTessBeginPolygon(tess, &sink);
    // The addresses are taken only now that coords is complete; a later push_back could move
    // points GLU still refers to.
    for (auto& c : coords) {
        gluTessBeginContour(tess);
        for (auto& v : c)
            gluTessVertex(tess, v.data(), v.data());
        gluTessEndContour(tess);
    }
    gluTessEndPolygon(tess);
    gluDeleteTess(tess);

    triangles.resize(triangles.size() / 3 * 3);
    // Front faces are counter-clockwise: culling must not drop them.
    for (std::size_t i = 0; i < triangles.size(); i += 3) {
        const Point& a = triangles[i];
        const Point& b = triangles[i + 1];
        const Point& c = triangles[i + 2];
        // Negative means clockwise: (0,0), (0,1), (1,0) gives 0 * 0 - 1 * 1 = -1, and swapping two
        // corners turns the triangle round.
        if ((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y) < 0.0f)
            std::swap(triangles[i + 1], triangles[i + 2]);
    }
    return triangles;
}

} // namespace

void CGlyphOutlines::Build(const QFont& font, float extrusion_)
{
    extrusion = extrusion_;
    // Codes 0 to 31 and 127 keep this empty entry: no geometry and no advance.
    glyphs.assign(GlyphCount, Glyph());
    const QFontMetricsF metrics(font);
    double em = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF();
    if (!(em > 0.0))
        em = 1.0;
    for (int code = 32; code < 127; ++code) {
        Glyph& g = glyphs[static_cast<std::size_t>(code)];
        const QChar ch(code);
        // Set before the check for ink, so that a space still moves the pen.
        g.advance = static_cast<float>(metrics.horizontalAdvance(ch) / em);
        g.contours = Outlines(font, ch, em);
        if (g.contours.empty())
            continue;

        // Side walls face outwards when the filled side is to the left of every edge; fonts
        // differ in which way round their outer contours run, so orient by the largest one.
        const std::vector<Point>* largest = &g.contours.front();
        for (const auto& c : g.contours)
            if (std::abs(SignedArea(c)) > std::abs(SignedArea(*largest)))
                largest = &c;
        // All contours are reversed together, so that holes keep running against the contour
        // around them.
        if (SignedArea(*largest) < 0.0)
            for (auto& c : g.contours)
                std::reverse(c.begin(), c.end());

        float minX = g.contours[0][0].x, maxX = minX, minY = g.contours[0][0].y, maxY = minY;
        for (const auto& c : g.contours)
            for (const Point& p : c) {
                minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
                minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
            }
        g.blackBoxX = maxX - minX;
        g.blackBoxY = maxY - minY;
        g.triangles = Tessellate(g.contours);
    }
}

// The reference holds until the next Build, which replaces the table. A code outside the table
// gets a shared empty glyph.
const CGlyphOutlines::Glyph& CGlyphOutlines::GetGlyph(int code) const
{
    static const Glyph none;
    if (code < 0 || code >= static_cast<int>(glyphs.size()))
        return none;
    return glyphs[static_cast<std::size_t>(code)];
}

void CGlyphOutlines::Emit(int code) const
{
    if (code < 0 || code >= static_cast<int>(glyphs.size()))
        return;
    const Glyph& g = glyphs[static_cast<std::size_t>(code)];
    const float back = -extrusion;
    if (!g.triangles.empty()) {
        glBegin(GL_TRIANGLES);
        glNormal3f(0.0f, 0.0f, 1.0f);
        for (const Point& p : g.triangles)
            glVertex3f(p.x, p.y, 0.0f);
        glEnd();
        glBegin(GL_TRIANGLES);
        glNormal3f(0.0f, 0.0f, -1.0f);
        // Corners 0, 2, 1 instead of 0, 1, 2: seen from behind, the triangle is then
        // counter-clockwise too.
        for (std::size_t i = 0; i < g.triangles.size(); i += 3)
            for (std::size_t k : {i, i + 2, i + 1})
                glVertex3f(g.triangles[k].x, g.triangles[k].y, back);
        glEnd();
    }
    if (!g.contours.empty() && extrusion != 0.0f) {
        glBegin(GL_QUADS);
        for (const auto& c : g.contours)
            for (std::size_t i = 0, n = c.size(); i < n; ++i) {
                const Point& a = c[i];
                const Point& b = c[(i + 1) % n];
                const float dx = b.x - a.x, dy = b.y - a.y;
                const float len = std::sqrt(dx * dx + dy * dy);
                if (len <= 0.0f)
                    continue;
                // Points to the right of the edge, away from the filled side: an edge along +x
                // gets a normal along -y.
                glNormal3f(dy / len, -dx / len, 0.0f);
                glVertex3f(a.x, a.y, 0.0f);
                glVertex3f(a.x, a.y, back);
                glVertex3f(b.x, b.y, back);
                glVertex3f(b.x, b.y, 0.0f);
            }
        glEnd();
    }
    // Also done for glyphs without ink. It changes the current matrix, so a caller that needs the
    // old position must save it first.
    glTranslatef(g.advance, 0.0f, 0.0f);
}

// Needs a current OpenGL context and 128 list names from listBase on. The lists keep the geometry
// as recorded, so after another Build they must be compiled again.
void CGlyphOutlines::CompileLists(unsigned listBase) const
{
    for (int code = 0; code < GlyphCount; ++code) {
        glNewList(listBase + static_cast<unsigned>(code), GL_COMPILE);
        Emit(code);
        glEndList();
    }
}
