#include "render/GLScene.h"

#include <cmath>

#include <GL/glu.h>

#include "render/GLLighting.h"
#include "render/GLSceneConstants.h"
#include "render/MarkOutline.h"

namespace {

// The camera: the board seen from in front, its centre this far from the eye.
constexpr float kFieldOfViewY = 40.0f;
constexpr float kNearPlane = 1.0f;
constexpr float kFarPlane = 1000.0f;
constexpr float kViewDistance = 700.0f;

// The marks over the board lie flat just above the squares, under the grid: the last move's
// ring around a disc's footprint, the hint's ring as the rim of a disc.
constexpr float kMarkLift = 0.5f;
constexpr float kLastMoveRingInner = kDiscRadius + 1.0f;
constexpr float kLastMoveRingOuter = kDiscRadius + 4.0f;
constexpr float kHintRingInner = kDiscRadius - 5.0f;
// Each ring is edged on both sides by its outline, this wide; inside the last move's ring the
// outline closes the gap to the disc.
constexpr float kOutlineWidth = 2.0f;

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

// A ring of the mark's colour between two of its outline's colour.
void OutlinedRing(float inner, float outer, const QColor& outline)
{
    glColor3ub(static_cast<GLubyte>(outline.red()), static_cast<GLubyte>(outline.green()),
               static_cast<GLubyte>(outline.blue()));
    Ring(inner - kOutlineWidth, inner, 2 * kSlices);
    Ring(outer, outer + kOutlineWidth, 2 * kSlices);
}

bool OnBoard(CCoordinates c)
{
    return c.x >= 1 && c.x <= 8 && c.y >= 1 && c.y <= 8;
}

} // namespace

CGLScene::CGLScene(const COLORREF (&colours)[10]) : colours(colours) {}

void CGLScene::OnContextCreated() const
{
    labels.CompileLists();
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CCW);
}

void CGLScene::SetUpLighting() const
{
    CGLLighting::SetUp();
}

void CGLScene::SetViewLights(bool tilted) const
{
    CGLLighting::SetViewLights(tilted);
}

void CGLScene::BuildLists() const
{
    geometry.BuildLists();
}

void CGLScene::DeleteLists() const
{
    geometry.DeleteLists();
}

void CGLScene::DeleteAllLists() const
{
    DeleteLists();
    labels.DeleteLists();
}

void CGLScene::Perspective(double aspect)
{
    gluPerspective(kFieldOfViewY, aspect, kNearPlane, kFarPlane);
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
        geometry.EmitBoard(true);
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

void CGLScene::DrawMarks(const ViewState& view) const
{
    if (!OnBoard(view.lastMove) && !OnBoard(view.hint))
        return;
    // Seen from either side, whatever the winding.
    glPushAttrib(GL_ENABLE_BIT);
    glDisable(GL_CULL_FACE);
    // Each ring keeps its colour and is edged by an outline that stands out from the board as
    // lit in play, brighter than its colour in the table. The outline is lit too: black stays
    // black, white saturates to white.
    auto lit = [](COLORREF c) { return CGLLighting::PlayLit(ColorRefToQColor(c), kViewDistance); };
    const QColor board = lit(colours[COLOR_BOARD]);
    // The last move: a ring around the disc, on the square, so the disc keeps its colour.
    if (OnBoard(view.lastMove)) {
        glPushMatrix();
        MoveToSquare(view.lastMove);
        geometry.SetColor(COLOR_MOVE_DOT);
        Ring(kLastMoveRingInner, kLastMoveRingOuter, 2 * kSlices);
        OutlinedRing(kLastMoveRingInner, kLastMoveRingOuter, MarkOutline::For(board, lit(colours[COLOR_MOVE_DOT])));
        glPopMatrix();
    }
    // The hint: the rim of the disc that would go there.
    if (OnBoard(view.hint)) {
        glPushMatrix();
        MoveToSquare(view.hint);
        geometry.SetColor(COLOR_WHITE_DISKS);
        Ring(kHintRingInner, kDiscRadius, 2 * kSlices);
        OutlinedRing(kHintRingInner, kDiscRadius, MarkOutline::For(board, lit(colours[COLOR_WHITE_DISKS])));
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
