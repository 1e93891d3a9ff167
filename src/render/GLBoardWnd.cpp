#include "render/GLBoardWnd.h"

#include <algorithm>
#include <cmath>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QOpenGLWidget>
#include <QWindow>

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

// The view animations turn the board by 60 degrees in 50 steps, and tilt it away from
// face-on to edge-on.
constexpr float kTiltStep = 1.2f;
constexpr float kTiltAwayAngle = -90.0f;

// Each arrow key stroke turns the board by this much, up to edge-on either way.
constexpr float kKeyStep = 5.0f;
constexpr float kKeyLimit = 90.0f;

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
    void initializeGL() override
    {
        // A frame is drawn right after this in every case: nothing to ask for meanwhile.
        wnd->contextBeingMade = true;
        wnd->OnContextCreated();
        wnd->contextBeingMade = false;
    }
    void resizeGL(int w, int h) override { wnd->SetupViewport(w, h); }
    void paintGL() override
    {
        // Made and sized as the window is first shown, the surface draws a frame before the window
        // is on screen; Qt draws another once it is, so the first needs only the background. (Had
        // no frame been drawn after all, the board window's paint asks for one.)
        const QWindow* const top = window()->windowHandle();
        if (top && !top->isExposed())
            wnd->scene.DrawBackground();
        else
            wnd->DrawScene(false);
    }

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
}

CGLBoardWnd::~CGLBoardWnd()
{
    // The lists live in the context's share group, which may outlast this window.
    if (MakeCurrent()) {
        scene.DeleteAllLists();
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
    scene.OnContextCreated();
    if (sceneWanted)
        InitScene();
}

void CGLBoardWnd::GetDefaultColors(COLORREF out[10]) const
{
    std::copy(std::begin(kDefaultColors), std::end(kDefaultColors), out);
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

    scene.SetUpLighting();
    BuildLists();
    // Normally still tilted here; a view that turned flat before the context existed keeps
    // its lights.
    scene.SetViewLights(viewTilted);
    sceneReady = true;
    if (!contextBeingMade)
        surface->update();
    emit SceneReady();
}

void CGLBoardWnd::BuildLists()
{
    if (!MakeCurrent())
        return;
    CWaitCursor wait;
    scene.BuildLists();
}

void CGLBoardWnd::RebuildLists()
{
    if (!MakeCurrent())
        return; // the lists are recorded with the current colours when the context is made
    scene.DeleteLists();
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
    CGLScene::Perspective(static_cast<double>(cx) / cy);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

CGLBoardWnd::CShown CGLBoardWnd::Shown() const
{
    CShown shown;
    shown.board = board;
    shown.view.tilt = tiltAngle;
    shown.view.turn = turnAngle;
    shown.view.flipFrame = animFrame;
    shown.view.flipFrames = AnimFrames();
    shown.view.showMoves = showMoves;
    CCoordinates last;
    if (LastMoveMarkAt(last))
        shown.view.lastMove = last;
    shown.view.hint = GetHint();
    std::copy(std::begin(colors), std::end(colors), shown.colors);
    return shown;
}

bool CGLBoardWnd::CShown::operator==(const CShown& other) const
{
    return board == other.board && view.tilt == other.view.tilt && view.turn == other.view.turn &&
           view.flipFrame == other.view.flipFrame && view.flipFrames == other.view.flipFrames &&
           view.showMoves == other.view.showMoves && view.lastMove == other.view.lastMove &&
           view.hint == other.view.hint && std::equal(std::begin(colors), std::end(colors), other.colors);
}

void CGLBoardWnd::DrawScene(bool pickOnly)
{
    const CShown shown = Shown();
    scene.Draw(shown.board, shown.view, pickOnly);
    if (!pickOnly)
        lastFrame = shown;
}

QRect CGLBoardWnd::SquareRectOnWidget(CCoordinates square)
{
    qreal left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
    for (const float dx : {-0.5f, 0.5f})
        for (const float dy : {-0.5f, 0.5f}) {
            const std::optional<QPointF> corner = SquarePointOnScreen(square, dx, dy);
            if (!corner)
                return CBoardWnd::SquareRectOnWidget(square);
            left = std::min(left, corner->x());
            right = std::max(right, corner->x());
            top = std::min(top, corner->y());
            bottom = std::max(bottom, corner->y());
        }
    return QRectF(QPointF(left, top), QPointF(right, bottom)).toAlignedRect();
}

std::optional<QPointF> CGLBoardWnd::SquarePointOnScreen(CCoordinates square, float dx, float dy, float z)
{
    if (!sceneReady || !MakeCurrent())
        return std::nullopt;
    CGLScene::ViewState view;
    view.tilt = tiltAngle;
    view.turn = turnAngle;
    double x = 0.0, y = 0.0;
    if (!scene.Project(view, square, dx, dy, z, x, y))
        return std::nullopt;
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    const qreal dpr = surface->devicePixelRatioF();
    return QPointF(x / dpr, (viewport[3] - y) / dpr);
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
    CGLScene::Perspective(static_cast<double>(viewport[2]) / viewport[3]);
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
        tiltAngle = kRestingTilt;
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
            scene.SetViewLights(false);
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
        scene.SetViewLights(true);
    viewAnimEvent.SetEvent();
    tiltAngle = 0.0f;
    while (tiltAngle > kTiltAwayAngle) {
        ProcessWaitingMessages();
        if (!viewAnimEvent.IsSet()) {
            tiltAngle = kRestingTilt;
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
        case Qt::Key_Left: turnAngle = std::max(turnAngle - kKeyStep, -kKeyLimit); break;
        case Qt::Key_Right: turnAngle = std::min(turnAngle + kKeyStep, kKeyLimit); break;
        case Qt::Key_Up: tiltAngle = std::max(tiltAngle - kKeyStep, -kKeyLimit); break;
        case Qt::Key_Down: tiltAngle = std::min(tiltAngle + kKeyStep, kKeyLimit); break;
        default: turned = false; break;
        }
        if (turned && surface)
            surface->update();
    }
    CBoardWnd::keyReleaseEvent(event);
}

void CGLBoardWnd::paintEvent(QPaintEvent*)
{
    // Invalidating the board window must repaint the scene: the surface is a widget of its own.
    // Uncovered with the scene unchanged (its first showing among them), it keeps its last frame.
    if (surface && (!lastFrame || !(*lastFrame == Shown())))
        surface->update();
}

void CGLBoardWnd::resizeEvent(QResizeEvent* event)
{
    if (surface)
        surface->setGeometry(rect());
    CBoardWnd::resizeEvent(event);
}
