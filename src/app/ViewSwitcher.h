#pragma once

#include <QObject>
#include <QPointer>

class CBoardWnd;
class CGameAids;
class CGLWaitDialog;
class CMainMenu;
class CResizableDialog;
class QIcon;

// The choice of the board view: the 2D or the 3D one, fixed when the window is made (the stored
// "GLMode", or the question at the first start), the box shown while the 3D view gets ready,
// and the wait while the 3D board turns into its playing view.
class CViewSwitcher : public QObject {
public:
    // openGL and closing are the main window's flags; the aids follow the second.
    CViewSwitcher(CResizableDialog& window, CMainMenu& menu, bool& openGL, bool& closing, CGameAids& aids);

    // The stored choice, or the question; false when the question was cancelled.
    bool ChooseRenderer();
    // The board view for the choice; with 3D, the wait box shows until its scene is ready.
    CBoardWnd* CreateBoardWnd(const QIcon& icon);
    void CloseGLWaitDialog();
    // The 3D board turns into its playing view; the first two menu-bar entries are grey
    // meanwhile and the window refuses to close.
    void WaitForBoardView(CBoardWnd* board);

private:
    CResizableDialog& m_window;
    CMainMenu& m_menu;
    bool& m_bOpenGL;
    bool& m_bClosing;
    CGameAids& m_aids;
    QPointer<CGLWaitDialog> m_pGLWait; // shown until the 3D view has made its scene
};
