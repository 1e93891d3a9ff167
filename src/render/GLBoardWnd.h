#pragma once

#include <optional>

#include <QImage>
#include <QPointF>
#include <QSurfaceFormat>

#include "boardwnd/BoardWnd.h"
#include "platform/Event.h"
#include "render/GLScene.h"

// The 3D board: a lit scene of display lists drawn with the fixed-function pipeline, picked
// by OpenGL selection. The view rests tilted, turns flat when play begins, can be turned with
// the arrow keys during play and tilts away when the program ends.
//
// The drawing happens on a child QOpenGLWidget that covers this window and lets every mouse
// event through, so the board window keeps its own mouse and key handling. Its context exists
// only once the window is on screen; scene set-up asked for before then runs at that moment.
class CGLBoardWnd : public CBoardWnd {
    Q_OBJECT
public:
    explicit CGLBoardWnd(QWidget* parent = nullptr);
    ~CGLBoardWnd() override;

    // A context in which the fixed-function pipeline works (compatibility, depth, double
    // buffered). The application makes it the default before the QApplication exists.
    static QSurfaceFormat DefaultSurfaceFormat();

    void GetDefaultColors(COLORREF out[10]) const override;
    bool HitTest(QPoint point, CCoordinates& square) override;
    void AnimateFlips() override;

    void InitView() override;
    void RebuildLists() override;
    void TiltView(bool flatten) override;
    // The 3D view repaints as a whole.
    void RedrawToggled(CCoordinates) override { update(); }
    void RedrawMarks() override { update(); }
    // The square's corners as seen on screen, once the scene exists.
    QRect SquareRectOnWidget(CCoordinates square) override;

    void InitScene();
    void BuildLists();
    void SetupViewport(int cx, int cy);
    void DrawScene(bool pickOnly);

    // Where a point of the board is seen, in this window's pixels: (dx, dy) square sides
    // from the square's centre, z above the squares. Null before the scene exists.
    std::optional<QPointF> SquarePointOnScreen(CCoordinates square, float dx = 0.0f, float dy = 0.0f, float z = 0.0f);

    // True once the context exists and InitScene has recorded the lists.
    bool IsSceneReady() const { return sceneReady; }
    // The last frame as the screen shows it, in device pixels; null before the first frame.
    QImage GrabFrame();

    float GetTiltAngle() const { return tiltAngle; }
    float GetTurnAngle() const { return turnAngle; }
    bool IsViewTilted() const { return viewTilted; }
    float GetLabelWidth() const { return scene.LabelWidth(); }
    float GetLabelHeight() const { return scene.LabelHeight(); }

signals:
    // The context has been made and the scene recorded (the wait at start-up may end).
    void SceneReady();

protected:
    QString AppearanceSuffix() const override { return QStringLiteral("GL"); }
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // The scene is drawn as a whole.
    void DrawTurningSquare(CCoordinates) override { RedrawNow(); }

private:
    class CSurface;
    friend class CSurface;

    // At rest the board leans back 60 degrees from face-on, its top row away from the viewer.
    static constexpr float kRestingTilt = -60.0f;

    // What one frame shows. A paint of the board window that finds it as the last frame showed it
    // (the window was only exposed) asks for no new frame: the surface keeps the last one.
    struct CShown {
        CBoard board;
        CGLScene::ViewState view;
        COLORREF colors[10] = {};
        bool operator==(const CShown& other) const;
    };
    CShown Shown() const;

    bool MakeCurrent();
    void OnContextCreated();
    void RedrawNow();
    void ProcessWaitingMessages();

    CEvent viewAnimEvent;
    bool viewTilted = true;
    float tiltAngle = kRestingTilt;
    float turnAngle = 0.0f;

    CSurface* surface = nullptr; // child widget; owns the rendering context
    CGLScene scene{colors};
    bool sceneWanted = false; // InitScene was asked for, perhaps before the context existed
    bool sceneReady = false;
    bool contextBeingMade = false; // inside the surface's initializeGL
    std::optional<CShown> lastFrame;
};
