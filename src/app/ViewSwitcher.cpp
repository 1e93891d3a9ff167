#include "app/ViewSwitcher.h"

#include <QAction>
#include <QMenuBar>

#include "app/GLWaitDialog.h"
#include "app/GameAids.h"
#include "app/GraphicModeDialog.h"
#include "app/MainMenu.h"
#include "app/ResizableDialog.h"
#include "app/WindowPlacement.h"
#include "platform/Profile.h"
#include "render/GLBoardWnd.h"
#include "render/GdiBoardWnd.h"
#include "settings/AppearanceSection.h"

CViewSwitcher::CViewSwitcher(CResizableDialog& window, CMainMenu& menu, bool& openGL, bool& closing, CGameAids& aids)
    : m_window(window), m_menu(menu), m_bOpenGL(openGL), m_bClosing(closing), m_aids(aids)
{}

bool CViewSwitcher::ChooseRenderer()
{
    const int mode = Profile::GetProfileInt(AppearanceSection(), QStringLiteral("GLMode"), -1);
    if (mode != -1) {
        m_bOpenGL = mode == 1;
        return true;
    }
    CGraphicModeDialog question(&m_window);
    // Its owner is not on screen yet: it would open at the corner, not in the middle.
    question.adjustSize();
    CentreOnScreen(&question);
    if (question.exec() != QDialog::Accepted)
        return false;
    m_bOpenGL = question.m_nGraphicMode == 0;
    return true;
}

// The one place that decides which renderer is made.
CBoardWnd* CViewSwitcher::CreateBoardWnd(const QIcon& icon)
{
    if (!m_bOpenGL)
        return new CGdiBoardWnd(&m_window);
    m_pGLWait = new CGLWaitDialog(icon, &m_window);
    m_pGLWait->ShowNow();
    auto* gl = new CGLBoardWnd(&m_window);
    // The context comes with the window's first showing; the box stays until the scene is
    // recorded, which is before the window is first drawn: gone by then, it costs no repaint of
    // the part of the window it covered.
    connect(gl, &CGLBoardWnd::SceneReady, this, &CViewSwitcher::CloseGLWaitDialog);
    return gl;
}

void CViewSwitcher::CloseGLWaitDialog()
{
    if (m_pGLWait) {
        // Hidden, not closed: closing asks the box, which refuses the user's attempts to end it.
        m_pGLWait->hide();
        m_pGLWait->deleteLater();
    }
}

void CViewSwitcher::WaitForBoardView(CBoardWnd* board)
{
    if (!m_bOpenGL || !board)
        return;
    m_bClosing = true;
    m_aids.Refresh();
    // The first two menu-bar entries (Game or Project, Settings) are grey while the board turns;
    // they come back as they were.
    QList<QAction*> entries;
    if (QMenuBar* const bar = m_window.MenuBar())
        entries = bar->actions().mid(0, 2);
    QList<bool> wasEnabled;
    for (QAction* a : entries) {
        wasEnabled << a->isEnabled();
        a->setEnabled(false);
    }
    m_menu.Draw();
    board->TiltView(true);
    for (int i = 0; i < entries.size(); ++i)
        entries[i]->setEnabled(wasEnabled[i]);
    m_menu.Draw();
    m_bClosing = false;
    m_aids.Refresh();
}
