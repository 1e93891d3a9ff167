#include "render/GLBoardWnd.h"

#include <algorithm>
#include <cmath>

#include <QCoreApplication>
#include <QFont>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QOpenGLWidget>

#include <GL/gl.h>
#include <GL/glu.h>

#include "platform/WaitCursor.h"
#include "render/ColorRef.h"

namespace {

constexpr COLORREF kDefaultColors[10] = {
    MakeColorRef(0, 0, 0),       // shadow (not used here)
    MakeColorRef(0, 0, 0),       // illumination (not used here)
    MakeColorRef(0, 0, 0),       // lines
    MakeColorRef(76, 127, 51),   // board background
    MakeColorRef(102, 51, 51),   // frame
    MakeColorRef(153, 127, 127), // description
    MakeColorRef(25, 25, 25),    // black discs
    MakeColorRef(230, 230, 230), // white discs
    MakeColorRef(147, 28, 6),    // move dot
    MakeColorRef(12, 12, 50),    // window background
};

enum : GLuint {
    LIST_BLACK_UP = 1,
    LIST_WHITE_UP = 2,
    LIST_BOARD = 3,
    LIST_SQUARE = 4,
    LIST_GRID = 5,
    LIST_MARK = 6,
    LIST_GLYPHS = 100,
};

// The outlines are taken at this size and scaled to the em square: flattening the curves of
// a small font would leave the digits visibly polygonal.
constexpr int kOutlinePixels = 64;

// The board's distance from the eye.
constexpr float kViewDistance = 700.0f;

// Steps of the view animation: 60 degrees in 50 steps.
constexpr float kTiltStep = 1.2f;

// The discs' and marks' material, set by InitScene.
constexpr GLfloat kShinySpecular[] = {1.0f, 1.0f, 1.0f, 1.0f};
constexpr GLfloat kShininess = 120.0f;

void Cap(float r, float z, float slices)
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

// The drawing surface: a QOpenGLWidget over the whole board window that passes the mouse on
// to it and hands its context's moments to the board window.
class CGLBoardWnd::CSurface final : public QOpenGLWidget {
public:
    explicit CSurface(CGLBoardWnd* wnd) : QOpenGLWidget(wnd), wnd(wnd)
    {
        setFormat(CGLBoardWnd::DefaultSurfaceFormat());
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setUpdateBehavior(QOpenGLWidget::NoPartialUpdate);
    }

protected:
    void initializeGL() override { wnd->OnContextCreated(); }
    void resizeGL(int w, int h) override { wnd->SetupViewport(w, h); }
    void paintGL() override { wnd->DrawScene(false); }

private:
    CGLBoardWnd* wnd;
};

QSurfaceFormat CGLBoardWnd::DefaultSurfaceFormat()
{
    // Version 2.0 without a profile gets a compatibility context, in which display lists,
    // selection and the lights of the fixed pipeline exist.
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setVersion(2, 0);
    format.setProfile(QSurfaceFormat::NoProfile);
    format.setSwapBehavior(QSurfaceFormat::DoubleBuffer);
    format.setRedBufferSize(8);
    format.setGreenBufferSize(8);
    format.setBlueBufferSize(8);
    format.setDepthBufferSize(24);
    return format;
}

CGLBoardWnd::CGLBoardWnd(QWidget* parent) : CBoardWnd(parent)
{
    GetDefaultColors(colors);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent); // the scene covers everything; no erasing

    surface = new CSurface(this);
    surface->setGeometry(rect());

    // The label font: a bold sans-serif face, its outlines extruded by one unit.
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif, QFont::PreferOutline);
    font.setWeight(QFont::Bold);
    font.setItalic(false);
    font.setPixelSize(kOutlinePixels);
    glyphs.Build(font, 1.0f);
    for (int code = 'A'; code <= 'H'; ++code) {
        labelWidth = std::max(labelWidth, glyphs.GetGlyph(code).blackBoxX);
        labelHeight = std::max(labelHeight, glyphs.GetGlyph(code).blackBoxY);
    }
    labelWidth *= labelScale;
    labelHeight *= labelScale;
}

CGLBoardWnd::~CGLBoardWnd()
{
    // The lists live in the context's share group, which may outlast this window.
    if (MakeCurrent()) {
        glDeleteLists(1, 6);
        glDeleteLists(LIST_GLYPHS, CGlyphOutlines::GlyphCount);
        surface->doneCurrent();
    }
    delete surface;
    surface = nullptr;
}

bool CGLBoardWnd::MakeCurrent()
{
    if (!surface || !surface->isValid())
        return false;
    surface->makeCurrent();
    return true;
}

void CGLBoardWnd::OnContextCreated()
{
    glyphs.CompileLists(LIST_GLYPHS);
    if (depthTest)
        glEnable(GL_DEPTH_TEST);
    else
        glDisable(GL_DEPTH_TEST);
    if (cullFaces)
        glEnable(GL_CULL_FACE);
    else
        glDisable(GL_CULL_FACE);
    glFrontFace(frontFaceCCW ? GL_CCW : GL_CW);
    if (sceneWanted)
        InitScene();
}

void CGLBoardWnd::GetDefaultColors(COLORREF out[10]) const
{
    std::copy(std::begin(kDefaultColors), std::end(kDefaultColors), out);
}

void CGLBoardWnd::SetColor(int index) const
{
    const COLORREF c = colors[index];
    glColor3ub(static_cast<GLubyte>(c & 0xFF), static_cast<GLubyte>((c >> 8) & 0xFF),
               static_cast<GLubyte>((c >> 16) & 0xFF));
}

void CGLBoardWnd::InitView()
{
    InitScene();
    SetupViewport(width(), height());
}

void CGLBoardWnd::InitScene()
{
    sceneWanted = true;
    if (!MakeCurrent())
        return; // runs when the context has been made

    glEnable(GL_LIGHTING);
    // Positions with an identity model-view matrix: the lights stay fixed to the viewer.
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    const float d = 10.0f * squareSide;
    const GLfloat ambient[] = {0.1f, 0.1f, 0.1f, 1.0f};
    const GLfloat diffuse2[] = {0.8f, 0.8f, 0.8f, 1.0f};
    const GLfloat specular2[] = {1.0f, 1.0f, 1.0f, 1.0f};
    const GLfloat position2[] = {0.0f, d, 50.0f, 1.0f};
    glLightfv(GL_LIGHT2, GL_AMBIENT, ambient);
    glLightfv(GL_LIGHT2, GL_DIFFUSE, diffuse2);
    glLightfv(GL_LIGHT2, GL_SPECULAR, specular2);
    glLightfv(GL_LIGHT2, GL_POSITION, position2);
    glEnable(GL_LIGHT2);

    const GLfloat diffuse[] = {0.5f, 0.5f, 0.5f, 1.0f};
    const GLfloat specular[] = {0.6f, 0.6f, 0.6f, 0.6f};
    const GLfloat position1[] = {d, 0.0f, 50.0f, 1.0f};
    const GLfloat position0[] = {-d, 0.0f, 50.0f, 1.0f};
    glLightfv(GL_LIGHT1, GL_AMBIENT, ambient);
    glLightfv(GL_LIGHT1, GL_DIFFUSE, diffuse);
    glLightfv(GL_LIGHT1, GL_SPECULAR, specular);
    glLightfv(GL_LIGHT1, GL_POSITION, position1);
    glDisable(GL_LIGHT1);
    glLightfv(GL_LIGHT0, GL_AMBIENT, ambient);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, diffuse);
    glLightfv(GL_LIGHT0, GL_SPECULAR, specular);
    glLightfv(GL_LIGHT0, GL_POSITION, position0);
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

    BuildLists();
    // Normally still tilted here; a view that turned flat before the context existed keeps
    // its lights.
    SetViewLights(viewTilted);
    sceneReady = true;
    surface->update();
    emit SceneReady();
}

void CGLBoardWnd::SetViewLights(bool tilted)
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

void CGLBoardWnd::BuildLists()
{
    if (!MakeCurrent())
        return;
    CWaitCursor wait;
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

void CGLBoardWnd::RebuildLists()
{
    if (!MakeCurrent())
        return; // the lists are recorded with the current colours when the context is made
    glDeleteLists(1, 6);
    BuildLists();
    surface->update();
}

void CGLBoardWnd::SetupViewport(int cx, int cy)
{
    if (cx == 0)
        cx = 1;
    if (cy == 0)
        cy = 1;
    if (!MakeCurrent())
        return; // the surface sets its viewport up when its context is made
    const qreal dpr = surface->devicePixelRatioF();
    glViewport(0, 0, static_cast<GLsizei>(std::lround(cx * dpr)), static_cast<GLsizei>(std::lround(cy * dpr)));
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(fovY, static_cast<double>(cx) / cy, zNear, zFar);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

void CGLBoardWnd::EmitDisc(int top, int bottom)
{
    GLUquadric* quadric = gluNewQuadric();
    if (!quadric)
        return;
    const int n = static_cast<int>(slices);
    const float half = discThickness / 2.0f;
    SetColor(top);
    gluCylinder(quadric, discRadius, discRadius, half, n, 1);
    glNormal3f(0.0f, 0.0f, 1.0f);
    // The cap's rim runs clockwise seen from above.
    glPushAttrib(GL_POLYGON_BIT);
    glFrontFace(GL_CW);
    Cap(discRadius, half, slices);
    glPopAttrib();

    SetColor(bottom);
    glTranslatef(0.0f, 0.0f, -half);
    gluCylinder(quadric, discRadius, discRadius, half, n, 1);
    glNormal3f(0.0f, 0.0f, -1.0f);
    Cap(discRadius, 0.0f, slices);
    glTranslatef(0.0f, 0.0f, half);
    gluDeleteQuadric(quadric);
}

void CGLBoardWnd::EmitMark()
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
    glTranslatef(0.0f, 0.0f, markRadius);
    gluSphere(quadric, markRadius, static_cast<int>(slices), static_cast<int>(slices));
    glPopMatrix();
    gluDeleteQuadric(quadric);
}

void CGLBoardWnd::EmitSquare() const
{
    const float s = squareSide;
    glBegin(GL_QUADS);
    glVertex3f(0.0f, 0.0f, 0.0f);
    glVertex3f(s, 0.0f, 0.0f);
    glVertex3f(s, s, 0.0f);
    glVertex3f(0.0f, s, 0.0f);
    glEnd();
    glTranslatef(s, 0.0f, 0.0f);
}

void CGLBoardWnd::EmitGrid() const
{
    const float s = squareSide;
    SetColor(COLOR_LINES);
    glBegin(GL_LINES);
    for (int i = 0; i <= 8; ++i) {
        glVertex3f(i * s, 0.0f, 1.0f);
        glVertex3f(i * s, 8 * s, 1.0f);
        glVertex3f(0.0f, i * s, 1.0f);
        glVertex3f(8 * s, i * s, 1.0f);
    }
    glEnd();
}

void CGLBoardWnd::EmitLabelRow(int firstCode, float dx, float dy, bool direct) const
{
    for (int k = 0; k < 8; ++k) {
        glTranslatef(dx, dy, 0.0f);
        glPushMatrix();
        glScalef(labelScale, labelScale, labelDepth);
        const GLubyte code = static_cast<GLubyte>(firstCode + k);
        if (direct)
            glyphs.Emit(code);
        else
            glCallLists(1, GL_UNSIGNED_BYTE, &code);
        glPopMatrix();
    }
}

// The board list. With direct set the same geometry is issued without calling any list:
// selection mode must not call lists in Mesa's software rasteriser.
void CGLBoardWnd::EmitBoard(bool direct) const
{
    const float s = squareSide, L = 8 * s, w = rimWidth, h = rimHeight;
    const float gw = labelWidth, gh = labelHeight;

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
    glTranslatef(0.0f, 0.0f, h + labelDepth);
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
    const GLfloat frameSpecular[] = {0.1f, 0.1f, 0.1f, 0.1f};
    glMaterialfv(GL_FRONT, GL_SPECULAR, frameSpecular);
    glMaterialf(GL_FRONT, GL_SHININESS, 50.0f);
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

void CGLBoardWnd::DrawScene(bool pickOnly)
{
    const COLORREF bg = colors[COLOR_GL_BACKGROUND];
    glClearColor((bg & 0xFF) / 255.0f, ((bg >> 8) & 0xFF) / 255.0f, ((bg >> 16) & 0xFF) / 255.0f, 1.0f);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glTranslatef(0.0f, 0.0f, -kViewDistance);
    glRotatef(tiltAngle, 1.0f, 0.0f, 0.0f);
    glRotatef(turnAngle, 0.0f, 1.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glPushMatrix();
    if (pickOnly)
        EmitBoard(true);
    else
        glCallList(LIST_BOARD);
    glPopMatrix();
    if (!pickOnly)
        DrawDiscs();
    glPopMatrix();
    glFlush();
}

void CGLBoardWnd::DrawDiscs()
{
    const float s = squareSide;
    glTranslatef(-3.5f * s, -3.5f * s, discThickness / 2);
    const float angle = 180.0f / static_cast<float>(AnimFrames()) * static_cast<float>(animFrame);
    const float lift = std::fabs(std::sin(angle / 360.0f * 3.14f)) * discRadius + discThickness;
    for (int n = 8; n >= 1; --n) {
        glPushMatrix();
        for (int m = 1; m <= 8; ++m) {
            // Any other value (a damaged position) draws nothing.
            switch (board.GetCell(CCoordinates(m, n))) {
            case CELL_BLACK:
                glCallList(LIST_BLACK_UP);
                break;
            case CELL_WHITE:
                glCallList(LIST_WHITE_UP);
                break;
            case CELL_BLACK_TURNING:
            case CELL_WHITE_TURNING:
                glPushMatrix();
                glTranslatef(0.0f, 0.0f, lift);
                glRotatef(angle, 0.0f, 1.0f, 0.0f);
                glCallList(board.GetCell(CCoordinates(m, n)) == CELL_BLACK_TURNING ? LIST_BLACK_UP : LIST_WHITE_UP);
                glPopMatrix();
                break;
            case CELL_AVAILABLE:
                if (showMoves)
                    glCallList(LIST_MARK);
                break;
            default:
                break;
            }
            glTranslatef(s, 0.0f, 0.0f);
        }
        glPopMatrix();
        glTranslatef(0.0f, s, 0.0f);
    }
}

bool CGLBoardWnd::HitTest(QPoint point, CCoordinates& square)
{
    if (!sceneReady || !MakeCurrent())
        return false;
    GLuint buffer[64] = {};
    glSelectBuffer(64, buffer);
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    if (viewport[2] <= 0 || viewport[3] <= 0)
        return false;

    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glRenderMode(GL_SELECT);
    glLoadIdentity();
    const qreal dpr = surface->devicePixelRatioF();
    gluPickMatrix(point.x() * dpr, viewport[3] - point.y() * dpr, 1.0, 1.0, viewport);
    gluPerspective(fovY, static_cast<double>(viewport[2]) / viewport[3], zNear, zFar);
    glMatrixMode(GL_MODELVIEW);
    DrawScene(true);
    const GLint hits = glRenderMode(GL_RENDER);

    bool found = false;
    // One hit with one name: a square alone. Grid lines, the frame and the labels carry the
    // name 100, so a box touching a line as well gives two hits and no square.
    if (hits == 1 && buffer[0] >= 1) {
        const GLuint name = buffer[3];
        if (name >= 1 && name <= 64) {
            square = CCoordinates(static_cast<int>((name - 1) % 8) + 1, 8 - static_cast<int>((name - 1) / 8));
            found = true;
        }
    }
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    // A driver that clears in selection mode would leave the frame blank until the next paint.
    surface->update();
    return found;
}

void CGLBoardWnd::RedrawNow()
{
    // Qt may hold a frame back while the window's last one is still being composed; it then
    // paints the surface as soon as the event loop runs.
    if (surface && surface->isVisible())
        surface->repaint();
}

void CGLBoardWnd::ProcessWaitingMessages()
{
    // Only what is already queued; the animation goes on at once.
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void CGLBoardWnd::AnimateFlips()
{
    board.ClearMarks(false);
    RedrawNow();
    PlayFlipFrames();
    surface->update(); // the settled position, should the last frame have been held back
}

void CGLBoardWnd::TiltView(bool flatten)
{
    if (flatten) {
        if (!viewTilted)
            return;
        viewAnimEvent.SetEvent();
        tiltAngle = -60.0f;
        while (tiltAngle < 0.0f) {
            ProcessWaitingMessages();
            if (!viewAnimEvent.IsSet()) {
                tiltAngle = 0.0f;
                break;
            }
            RedrawNow();
            tiltAngle += kTiltStep;
        }
        RedrawNow();
        viewAnimEvent.ResetEvent();
        viewTilted = false;
        if (MakeCurrent())
            SetViewLights(false);
        // The last frame was lit for the tilted view; show the play lighting.
        surface->update();
        setFocus(Qt::OtherFocusReason); // the arrow keys turn the board from now on
        return;
    }

    if (viewTilted)
        return;
    if (tiltAngle != 0.0f || turnAngle != 0.0f) {
        tiltAngle = 0.0f;
        turnAngle = 0.0f;
        RedrawNow();
    }
    if (MakeCurrent())
        SetViewLights(true);
    viewAnimEvent.SetEvent();
    tiltAngle = 0.0f;
    while (tiltAngle > -90.0f) {
        ProcessWaitingMessages();
        if (!viewAnimEvent.IsSet()) {
            tiltAngle = -60.0f;
            RedrawNow();
            break;
        }
        RedrawNow();
        tiltAngle -= kTiltStep;
    }
    viewAnimEvent.ResetEvent();
    viewTilted = true;
}

QImage CGLBoardWnd::GrabFrame()
{
    if (!surface || !surface->isValid())
        return QImage();
    return surface->grabFramebuffer();
}

void CGLBoardWnd::mouseReleaseEvent(QMouseEvent* event)
{
    // A release during a view animation only ends the animation.
    if (event->button() == Qt::LeftButton && viewAnimEvent.IsSet()) {
        viewAnimEvent.ResetEvent();
        event->accept();
        return;
    }
    CBoardWnd::mouseReleaseEvent(event);
}

void CGLBoardWnd::keyReleaseEvent(QKeyEvent* event)
{
    // One step per key stroke: a held key's repeats do not count.
    if (!viewTilted && !event->isAutoRepeat()) {
        bool turned = true;
        switch (event->key()) {
        case Qt::Key_Space:
            tiltAngle = 0.0f;
            turnAngle = 0.0f;
            break;
        case Qt::Key_Left:
            turnAngle = std::max(turnAngle - 5.0f, -90.0f);
            break;
        case Qt::Key_Right:
            turnAngle = std::min(turnAngle + 5.0f, 90.0f);
            break;
        case Qt::Key_Up:
            tiltAngle = std::max(tiltAngle - 5.0f, -90.0f);
            break;
        case Qt::Key_Down:
            tiltAngle = std::min(tiltAngle + 5.0f, 90.0f);
            break;
        default:
            turned = false;
            break;
        }
        if (turned && surface)
            surface->update();
    }
    CBoardWnd::keyReleaseEvent(event);
}

void CGLBoardWnd::paintEvent(QPaintEvent*)
{
    // Invalidating the board window must repaint the scene: the surface is a widget of its own.
    if (surface)
        surface->update();
}

void CGLBoardWnd::resizeEvent(QResizeEvent* event)
{
    if (surface)
        surface->setGeometry(rect());
    CBoardWnd::resizeEvent(event);
}
