#include "render/GLScene.h"

#include <algorithm>
#include <cmath>

#include <QFont>

#include <GL/gl.h>
#include <GL/glu.h>

namespace {

enum : GLuint {
    LIST_BLACK_UP = 1,
    LIST_WHITE_UP = 2,
    LIST_BOARD = 3,
    LIST_SQUARE = 4,
    LIST_GRID = 5,
    LIST_MARK = 6,
    LIST_GLYPHS = 100,
};

// The camera: the board seen from in front, its centre this far from the eye.
constexpr float kFieldOfViewY = 40.0f;
constexpr float kNearPlane = 1.0f;
constexpr float kFarPlane = 1000.0f;
constexpr float kViewDistance = 700.0f;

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
// The marks over the board lie flat just above the squares, under the grid: the last move's
// ring around a disc's footprint, the hint's ring as the rim of a disc.
constexpr float kMarkLift = 0.5f;
constexpr float kLastMoveRingInner = kDiscRadius + 1.0f;
constexpr float kLastMoveRingOuter = kDiscRadius + 4.0f;
constexpr float kHintRingInner = kDiscRadius - 5.0f;

// Letters and digits: glyphs of one em scaled to two fifths of a square, their one-em depth
// to one unit.
constexpr float kLabelScale = 20.0f;
constexpr float kLabelDepth = 1.0f;
// The outlines are taken at this size and scaled to the em square: flattening the curves of
// a small font would leave the digits visibly polygonal.
constexpr int kOutlinePixels = 64;

// The lights are placed with an identity model-view matrix, so they stay with the viewer:
// ten squares off the centre and a little in front of the board.
constexpr float kLightDistance = 10.0f * kSquareSide;
constexpr float kLightHeight = 50.0f;
constexpr GLfloat kAmbient[] = {0.1f, 0.1f, 0.1f, 1.0f};
// The resting, tilted view has one bright light above the board.
constexpr GLfloat kTopLightPosition[] = {0.0f, kLightDistance, kLightHeight, 1.0f};
constexpr GLfloat kTopLightDiffuse[] = {0.8f, 0.8f, 0.8f, 1.0f};
constexpr GLfloat kTopLightSpecular[] = {1.0f, 1.0f, 1.0f, 1.0f};
// Play has two softer ones, left and right, whose highlights the face-on discs catch.
constexpr GLfloat kRightLightPosition[] = {kLightDistance, 0.0f, kLightHeight, 1.0f};
constexpr GLfloat kLeftLightPosition[] = {-kLightDistance, 0.0f, kLightHeight, 1.0f};
constexpr GLfloat kSideLightDiffuse[] = {0.5f, 0.5f, 0.5f, 1.0f};
constexpr GLfloat kSideLightSpecular[] = {0.6f, 0.6f, 0.6f, 0.6f};

// Discs and marks are shiny; the frame and the squares are dull.
constexpr GLfloat kShinySpecular[] = {1.0f, 1.0f, 1.0f, 1.0f};
constexpr GLfloat kShininess = 120.0f;
constexpr GLfloat kDullSpecular[] = {0.1f, 0.1f, 0.1f, 0.1f};
constexpr GLfloat kDullShininess = 50.0f;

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

CGLScene::CGLScene(const COLORREF (&colours)[10])
    : colours(colours), pendingLabels(std::async(std::launch::async, &CGLScene::MakeLabels))
{}

CGLScene::Labels CGLScene::MakeLabels()
{
    // The label font: a bold sans-serif face, its outlines extruded by one em.
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif, QFont::PreferOutline);
    font.setWeight(QFont::Bold);
    font.setItalic(false);
    font.setPixelSize(kOutlinePixels);
    Labels made;
    made.glyphs.Build(font, 1.0f);
    for (int code = 'A'; code <= 'H'; ++code) {
        made.width = std::max(made.width, made.glyphs.GetGlyph(code).blackBoxX);
        made.height = std::max(made.height, made.glyphs.GetGlyph(code).blackBoxY);
    }
    made.width *= kLabelScale;
    made.height *= kLabelScale;
    return made;
}

const CGLScene::Labels& CGLScene::GetLabels() const
{
    if (!labels)
        labels.emplace(pendingLabels.get());
    return *labels;
}

void CGLScene::OnContextCreated() const
{
    GetLabels().glyphs.CompileLists(LIST_GLYPHS);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CCW);
}

void CGLScene::SetUpLighting() const
{
    glEnable(GL_LIGHTING);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glLightfv(GL_LIGHT2, GL_AMBIENT, kAmbient);
    glLightfv(GL_LIGHT2, GL_DIFFUSE, kTopLightDiffuse);
    glLightfv(GL_LIGHT2, GL_SPECULAR, kTopLightSpecular);
    glLightfv(GL_LIGHT2, GL_POSITION, kTopLightPosition);
    glEnable(GL_LIGHT2);

    glLightfv(GL_LIGHT1, GL_AMBIENT, kAmbient);
    glLightfv(GL_LIGHT1, GL_DIFFUSE, kSideLightDiffuse);
    glLightfv(GL_LIGHT1, GL_SPECULAR, kSideLightSpecular);
    glLightfv(GL_LIGHT1, GL_POSITION, kRightLightPosition);
    glDisable(GL_LIGHT1);
    glLightfv(GL_LIGHT0, GL_AMBIENT, kAmbient);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, kSideLightDiffuse);
    glLightfv(GL_LIGHT0, GL_SPECULAR, kSideLightSpecular);
    glLightfv(GL_LIGHT0, GL_POSITION, kLeftLightPosition);
    glDisable(GL_LIGHT0);
    glPopMatrix();

    glEnable(GL_COLOR_MATERIAL);
    glColorMaterial(GL_FRONT, GL_AMBIENT_AND_DIFFUSE);
    glMaterialfv(GL_FRONT, GL_SPECULAR, kShinySpecular);
    glMaterialf(GL_FRONT, GL_SHININESS, kShininess);

    glHint(GL_POINT_SMOOTH_HINT, GL_FASTEST);
    glHint(GL_LINE_SMOOTH_HINT, GL_FASTEST);
    glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_FASTEST);
    glHint(GL_POLYGON_SMOOTH_HINT, GL_NICEST);
}

void CGLScene::SetViewLights(bool tilted) const
{
    if (tilted) {
        glDisable(GL_LIGHT1);
        glDisable(GL_LIGHT0);
        glEnable(GL_LIGHT2);
    } else {
        glEnable(GL_LIGHT1);
        glEnable(GL_LIGHT0);
        glDisable(GL_LIGHT2);
    }
}

void CGLScene::BuildLists() const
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

void CGLScene::DeleteLists() const
{
    glDeleteLists(LIST_BLACK_UP, LIST_MARK - LIST_BLACK_UP + 1);
}

void CGLScene::DeleteAllLists() const
{
    DeleteLists();
    glDeleteLists(LIST_GLYPHS, CGlyphOutlines::GlyphCount);
}

void CGLScene::Perspective(double aspect)
{
    gluPerspective(kFieldOfViewY, aspect, kNearPlane, kFarPlane);
}

void CGLScene::SetColor(int index) const
{
    const COLORREF c = colours[index];
    glColor3ub(static_cast<GLubyte>(c & 0xFF), static_cast<GLubyte>((c >> 8) & 0xFF),
               static_cast<GLubyte>((c >> 16) & 0xFF));
}

void CGLScene::EmitDisc(int top, int bottom) const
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

void CGLScene::EmitMark() const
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

void CGLScene::EmitSquare() const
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

void CGLScene::EmitGrid() const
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

void CGLScene::EmitLabelRow(int firstCode, float dx, float dy, bool direct) const
{
    for (int k = 0; k < 8; ++k) {
        glTranslatef(dx, dy, 0.0f);
        glPushMatrix();
        glScalef(kLabelScale, kLabelScale, kLabelDepth);
        const GLubyte code = static_cast<GLubyte>(firstCode + k);
        if (direct)
            GetLabels().glyphs.Emit(code);
        else
            glCallLists(1, GL_UNSIGNED_BYTE, &code);
        glPopMatrix();
    }
}

// The board list. With direct set the same geometry is issued without calling any list:
// selection mode must not call lists in Mesa's software rasteriser.
void CGLScene::EmitBoard(bool direct) const
{
    const float s = kSquareSide, L = kBoardSide, w = kRimWidth, h = kRimHeight;
    const float gw = GetLabels().width, gh = GetLabels().height;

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
    glPushMatrix();
    glTranslatef(0.0f, 0.0f, h + kLabelDepth);
    {
        const float t = (w - gh) / 2;
        for (float y : {L + t, t - w}) {
            glPushMatrix();
            glTranslatef(-(s + gw) / 2, y, 0.0f);
            EmitLabelRow('A', s, 0.0f, direct);
            glPopMatrix();
        }
    }
    {
        const float t = (w - gw) / 2;
        for (float x : {-t - gw, L + t}) {
            glPushMatrix();
            glTranslatef(x, 8.25f * s + gh / 2, 0.0f);
            EmitLabelRow('1', 0.0f, -s, direct);
            glPopMatrix();
        }
    }
    glPopMatrix();
    glPopAttrib();
    glNormal3f(0.0f, 0.0f, 1.0f);

    // The frame and the squares are dull. The shiny material is put back by hand at the end:
    // popping the lighting attributes would also bring back the colour-tracked material of
    // the labels, and the first disc after the board, in a colour equal to the squares',
    // would come out in the labels' colour.
    glMaterialfv(GL_FRONT, GL_SPECULAR, kDullSpecular);
    glMaterialf(GL_FRONT, GL_SHININESS, kDullShininess);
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
    glMaterialfv(GL_FRONT, GL_SPECULAR, kShinySpecular);
    glMaterialf(GL_FRONT, GL_SHININESS, kShininess);
}

void CGLScene::DrawBackground() const
{
    const COLORREF bg = colours[COLOR_GL_BACKGROUND];
    glClearColor((bg & 0xFF) / 255.0f, ((bg >> 8) & 0xFF) / 255.0f, ((bg >> 16) & 0xFF) / 255.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void CGLScene::Draw(const CBoard& board, const ViewState& view, bool pickOnly) const
{
    const COLORREF bg = colours[COLOR_GL_BACKGROUND];
    glClearColor((bg & 0xFF) / 255.0f, ((bg >> 8) & 0xFF) / 255.0f, ((bg >> 16) & 0xFF) / 255.0f, 1.0f);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    ApplyView(view);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glPushMatrix();
    if (pickOnly)
        EmitBoard(true);
    else
        glCallList(LIST_BOARD);
    glPopMatrix();
    if (!pickOnly) {
        glPushMatrix();
        DrawDiscs(board, view);
        glPopMatrix();
        DrawMarks(view);
    }
    glPopMatrix();
    glFlush();
}

void CGLScene::ApplyView(const ViewState& view)
{
    glTranslatef(0.0f, 0.0f, -kViewDistance);
    glRotatef(view.tilt, 1.0f, 0.0f, 0.0f);
    glRotatef(view.turn, 0.0f, 1.0f, 0.0f);
}

namespace {

// A flat ring on the squares, centred on the current origin.
void Ring(float inner, float outer, int slices)
{
    glNormal3f(0.0f, 0.0f, 1.0f);
    glBegin(GL_QUAD_STRIP);
    for (int i = 0; i <= slices; ++i) {
        const float t = 6.2831853f * static_cast<float>(i) / static_cast<float>(slices);
        const float c = std::cos(t), s = std::sin(t);
        glVertex3f(c * outer, s * outer, kMarkLift);
        glVertex3f(c * inner, s * inner, kMarkLift);
    }
    glEnd();
}

// The centre of a square in the board's own units (row 8 at the bottom).
void MoveToSquare(CCoordinates square)
{
    const float x = (static_cast<float>(square.x) - 4.5f) * kSquareSide;
    const float y = (4.5f - static_cast<float>(square.y)) * kSquareSide;
    glTranslatef(x, y, 0.0f);
}

bool OnBoard(CCoordinates c)
{
    return c.x >= 1 && c.x <= 8 && c.y >= 1 && c.y <= 8;
}

} // namespace

void CGLScene::DrawMarks(const ViewState& view) const
{
    if (!OnBoard(view.lastMove) && !OnBoard(view.hint))
        return;
    // Seen from either side, whatever the winding.
    glPushAttrib(GL_ENABLE_BIT);
    glDisable(GL_CULL_FACE);
    // The last move: a ring around the disc, on the square, so the disc keeps its colour.
    if (OnBoard(view.lastMove)) {
        glPushMatrix();
        MoveToSquare(view.lastMove);
        SetColor(COLOR_MOVE_DOT);
        Ring(kLastMoveRingInner, kLastMoveRingOuter, 2 * kSlices);
        glPopMatrix();
    }
    // The hint: the rim of the disc that would go there.
    if (OnBoard(view.hint)) {
        glPushMatrix();
        MoveToSquare(view.hint);
        SetColor(COLOR_WHITE_DISKS);
        Ring(kHintRingInner, kDiscRadius, 2 * kSlices);
        glPopMatrix();
    }
    glPopAttrib();
}

bool CGLScene::Project(const ViewState& view, CCoordinates square, float dx, float dy, float z, double& winX,
                       double& winY) const
{
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    GLdouble projection[16] = {};
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    ApplyView(view);
    MoveToSquare(square);
    GLdouble modelView[16] = {};
    glGetDoublev(GL_MODELVIEW_MATRIX, modelView);
    glPopMatrix();
    GLdouble winZ = 0.0;
    return gluProject(dx * kSquareSide, dy * kSquareSide, z, modelView, projection, viewport, &winX, &winY, &winZ) ==
           GL_TRUE;
}

void CGLScene::DrawDiscs(const CBoard& board, const ViewState& view) const
{
    const float s = kSquareSide;
    glTranslatef(-3.5f * s, -3.5f * s, kDiscThickness / 2);
    // A turning disc rises as it turns: lifted by its thickness, and by up to its radius more.
    const float angle = 180.0f / static_cast<float>(view.flipFrames) * static_cast<float>(view.flipFrame);
    const float lift = std::fabs(std::sin(angle / 360.0f * 3.14f)) * kDiscRadius + kDiscThickness;
    for (int n = 8; n >= 1; --n) {
        glPushMatrix();
        for (int m = 1; m <= 8; ++m) {
            // Any other value (a damaged position) draws nothing.
            switch (board.GetCell(CCoordinates(m, n))) {
            case CELL_BLACK: glCallList(LIST_BLACK_UP); break;
            case CELL_WHITE: glCallList(LIST_WHITE_UP); break;
            case CELL_BLACK_TURNING:
            case CELL_WHITE_TURNING:
                glPushMatrix();
                glTranslatef(0.0f, 0.0f, lift);
                glRotatef(angle, 0.0f, 1.0f, 0.0f);
                glCallList(board.GetCell(CCoordinates(m, n)) == CELL_BLACK_TURNING ? LIST_BLACK_UP : LIST_WHITE_UP);
                glPopMatrix();
                break;
            case CELL_AVAILABLE:
                if (view.showMoves)
                    glCallList(LIST_MARK);
                break;
            default: break;
            }
            glTranslatef(s, 0.0f, 0.0f);
        }
        glPopMatrix();
        glTranslatef(0.0f, s, 0.0f);
    }
}
