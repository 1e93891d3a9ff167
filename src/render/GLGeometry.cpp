#include "render/GLGeometry.h"

#include <cmath>

#include <GL/glu.h>

#include "render/GLLabels.h"
#include "render/GLLighting.h"
#include "render/GLSceneConstants.h"

namespace {

void Cap(float r, float z, int slices)
{
    glBegin(GL_TRIANGLE_FAN);
    glVertex3f(0.0f, 0.0f, z);
    const float step = 6.283f / slices;
    for (float t = 0.0f; t < 6.283f; t += step)
        glVertex3f(std::sin(t) * r, std::cos(t) * r, z);
    glVertex3f(0.0f, r, z);
    glEnd();
}

} // namespace

CGLGeometry::CGLGeometry(const COLORREF* colours, const CGLLabels& labels) : colours(colours), labels(labels) {}

void CGLGeometry::BuildLists() const
{
    glNewList(LIST_BLACK_UP, GL_COMPILE);
    EmitDisc(COLOR_BLACK_DISKS, COLOR_WHITE_DISKS);
    glEndList();
    glNewList(LIST_WHITE_UP, GL_COMPILE);
    EmitDisc(COLOR_WHITE_DISKS, COLOR_BLACK_DISKS);
    glEndList();
    glNewList(LIST_MARK, GL_COMPILE);
    EmitMark();
    glEndList();
    glNewList(LIST_SQUARE, GL_COMPILE);
    EmitSquare();
    glEndList();
    glNewList(LIST_GRID, GL_COMPILE);
    EmitGrid();
    glEndList();
    glNewList(LIST_BOARD, GL_COMPILE);
    EmitBoard(false);
    glEndList();
}

void CGLGeometry::DeleteLists() const
{
    glDeleteLists(LIST_BLACK_UP, LIST_MARK - LIST_BLACK_UP + 1);
}

void CGLGeometry::SetColor(int index) const
{
    const COLORREF c = colours[index];
    glColor3ub(static_cast<GLubyte>(c & 0xFF), static_cast<GLubyte>((c >> 8) & 0xFF),
               static_cast<GLubyte>((c >> 16) & 0xFF));
}

void CGLGeometry::EmitDisc(int top, int bottom) const
{
    GLUquadric* quadric = gluNewQuadric();
    if (!quadric)
        return;
    const float half = kDiscThickness / 2.0f;
    SetColor(top);
    gluCylinder(quadric, kDiscRadius, kDiscRadius, half, kSlices, 1);
    glNormal3f(0.0f, 0.0f, 1.0f);
    // The cap's rim runs clockwise seen from above.
    glPushAttrib(GL_POLYGON_BIT);
    glFrontFace(GL_CW);
    Cap(kDiscRadius, half, kSlices);
    glPopAttrib();

    SetColor(bottom);
    glTranslatef(0.0f, 0.0f, -half);
    gluCylinder(quadric, kDiscRadius, kDiscRadius, half, kSlices, 1);
    glNormal3f(0.0f, 0.0f, -1.0f);
    Cap(kDiscRadius, 0.0f, kSlices);
    glTranslatef(0.0f, 0.0f, half);
    gluDeleteQuadric(quadric);
}

void CGLGeometry::EmitMark() const
{
    GLUquadric* quadric = gluNewQuadric();
    if (!quadric)
        return;
    // The dot's colour is not saved and restored around it: the material follows the colour,
    // and a restored colour does not move the material back (Mesa), so the next disc whose
    // colour equals the restored one came out in the dot's colour. Whatever is drawn next sets
    // its own colour.
    SetColor(COLOR_MOVE_DOT);
    // The lift stays inside the list: the discs drawn after a mark keep their height.
    glPushMatrix();
    glTranslatef(0.0f, 0.0f, kMarkRadius);
    gluSphere(quadric, kMarkRadius, kSlices, kSlices);
    glPopMatrix();
    gluDeleteQuadric(quadric);
}

void CGLGeometry::EmitSquare() const
{
    const float s = kSquareSide;
    glBegin(GL_QUADS);
    glVertex3f(0.0f, 0.0f, 0.0f);
    glVertex3f(s, 0.0f, 0.0f);
    glVertex3f(s, s, 0.0f);
    glVertex3f(0.0f, s, 0.0f);
    glEnd();
    glTranslatef(s, 0.0f, 0.0f);
}

void CGLGeometry::EmitGrid() const
{
    const float s = kSquareSide;
    SetColor(COLOR_LINES);
    glBegin(GL_LINES);
    for (int i = 0; i <= 8; ++i) {
        glVertex3f(i * s, 0.0f, kGridLift);
        glVertex3f(i * s, kBoardSide, kGridLift);
        glVertex3f(0.0f, i * s, kGridLift);
        glVertex3f(kBoardSide, i * s, kGridLift);
    }
    glEnd();
}

void CGLGeometry::EmitBoard(bool direct) const
{
    const float s = kSquareSide, L = kBoardSide, w = kRimWidth, h = kRimHeight;

    glTranslatef(-4 * s, -4 * s, 0.0f);
    SetColor(COLOR_LINES);
    glInitNames();
    glPushName(100);
    glNormal3f(0.0f, 0.0f, 1.0f);
    if (direct)
        EmitGrid();
    else
        glCallList(LIST_GRID);

    // The current colour is not saved with the rest: a colour restored by glPopAttrib does
    // not move the tracked material back (Mesa), so a frame in the grid's colour would come
    // out in the labels' colour. The normal the glyphs change is set again below.
    glPushAttrib(GL_LIST_BIT | GL_POLYGON_BIT);
    glListBase(LIST_GLYPHS);
    SetColor(COLOR_DESCRIPTION);
    labels.EmitOnRim(direct);
    glPopAttrib();
    glNormal3f(0.0f, 0.0f, 1.0f);

    // The frame and the squares are dull. The shiny material is put back by hand at the end:
    // popping the lighting attributes would also bring back the colour-tracked material of
    // the labels, and the first disc after the board, in a colour equal to the squares',
    // would come out in the labels' colour.
    CGLLighting::SetDullMaterial();
    SetColor(COLOR_FRAME);

    glBegin(GL_QUADS);
    glVertex3f(-w, -w, h);
    glVertex3f(0, -w, h);
    glVertex3f(0, L + w, h);
    glVertex3f(-w, L + w, h);
    glVertex3f(0, L + w, h);
    glVertex3f(0, L, h);
    glVertex3f(L + w, L, h);
    glVertex3f(L + w, L + w, h);
    glVertex3f(L + w, L, h);
    glVertex3f(L, L, h);
    glVertex3f(L, -w, h);
    glVertex3f(L + w, -w, h);
    glVertex3f(L, -w, h);
    glVertex3f(L, 0, h);
    glVertex3f(0, 0, h);
    glVertex3f(0, -w, h);
    glEnd();

    glBegin(GL_QUAD_STRIP);
    glNormal3f(0, -1, 0);
    glVertex3f(-w, -w, h);
    glVertex3f(-w, -w, 0);
    glVertex3f(L + w, -w, h);
    glVertex3f(L + w, -w, 0);
    glNormal3f(1, 0, 0);
    glVertex3f(L + w, L + w, h);
    glVertex3f(L + w, L + w, 0);
    glNormal3f(0, 1, 0);
    glVertex3f(-w, L + w, h);
    glVertex3f(-w, L + w, 0);
    glNormal3f(-1, 0, 0);
    glVertex3f(-w, -w, h);
    glVertex3f(-w, -w, 0);
    glEnd();

    // The well's inner walls, one unit outside the squares, facing inwards.
    SetColor(COLOR_BOARD);
    const float m = L + 1;
    glBegin(GL_QUAD_STRIP);
    glNormal3f(0, 1, 0);
    glVertex3f(-1, -1, 0);
    glVertex3f(-1, -1, h);
    glVertex3f(m, -1, 0);
    glVertex3f(m, -1, h);
    glNormal3f(-1, 0, 0);
    glVertex3f(m, m, 0);
    glVertex3f(m, m, h);
    glNormal3f(0, -1, 0);
    glVertex3f(-1, m, 0);
    glVertex3f(-1, m, h);
    glNormal3f(1, 0, 0);
    glVertex3f(-1, -1, 0);
    glVertex3f(-1, -1, h);
    glEnd();

    // Names 1..8 along the lowest row (board row 8) up to 57..64 along the top (row 1).
    glNormal3f(0.0f, 0.0f, 1.0f);
    GLuint name = 1;
    for (int row = 0; row < 8; ++row) {
        glPushMatrix();
        for (int col = 0; col < 8; ++col) {
            glLoadName(name++);
            if (direct)
                EmitSquare();
            else
                glCallList(LIST_SQUARE);
        }
        glPopMatrix();
        glTranslatef(0.0f, s, 0.0f);
    }
    glPopName();
    CGLLighting::SetShinyMaterial();
}
