#pragma once

#include <QEvent>
#include <QIcon>
#include <QMenu>
#include <QPointer>
#include <QString>

#include "app/ResizableDialog.h"
#include "players/EnginePlayerFactory.h"
#include "players/GameController.h"
#include "players/GameMenu.h"

class QAction;
class CGLWaitDialog;
class CLogListBox;

// The whole visible program: the board above the game log, the menu bar, and the game
// controller it carries. Run modally by the application; the board view is fixed when the
// window is made and lives as long as the window.
class CMainDialog : public CResizableDialog, public CGameController, public CGameMenu {
    Q_OBJECT
public:
    // Posted once the start-up file has been read: play it.
    static constexpr QEvent::Type WM_PLAY_STARTUP_FILE = QEvent::Type(QEvent::User + 1);

    explicit CMainDialog(QWidget* parent = nullptr);
    ~CMainDialog() override;

    // The window is being made: records the minimum size and fixes the renderer (the stored
    // "GLMode", or the graphic mode question). False when the question was cancelled.
    bool Create();
    // Builds the board view, loads the settings, sets up the menus, fits the board.
    void OnInitDialog();
    // Create, OnInitDialog and the modal run; -1 when the window was refused.
    int DoModal();

    // One menu command, by id (menu items carry their id as data).
    void OnCommand(unsigned id);
    // The orderly exit: asks first when ask is set, stops a game, stores every setting and
    // ends the dialog.
    void Close(bool ask);
    bool SaveLayout(const QString& path);
    // What follows the settings dialog (the dialog calls it as it ends): the restart question
    // when the renderer flag changed on OK, then the 3D view records its lists again (the
    // colours may have changed) and the board is repainted.
    void SettingsDialogEnded(bool accepted, bool oldOpenGL);

    // CGameMenu
    void ModifyMenuItem(unsigned id, unsigned newId, const QString& text) override;
    void EnableMenuItem(unsigned id, bool enable) override;
    void DrawMenuBar() override;

    // The menu item with this command id, null when the menu has none.
    QAction* FindMenuItem(unsigned id) const;
    QMenu* GameMenu() const { return m_pGameMenu; }
    CLogListBox* LogList() const { return m_pLog; }
    CBoardWnd* BoardWnd() const { return m_pBoardWnd; }
    CPlayersSettings& PlayersSettings() { return m_playersSettings; }
    CNetworkSettings& NetworkSettings() { return m_networkSettings; }
    short SideToMove() const { return m_nSideToMove; }
    short WhoBegins() const { return m_nWhoBegins; }
    bool IsClosing() const { return m_bClosing; }

    // The layout file named on the command line, played once the window is visible.
    QString m_strFileToOpen;
    // The board uses the 3D view; fixed at creation.
    bool m_bOpenGL = false;

    // The file dialog's filters as the platform dialog takes them.
    static QStringList LayoutFileFilters();

protected:
    bool AskLayoutFile(QString& path, bool save) override;
    void RepaintMainWindow() override;
    QWidget* PromptParent() override { return this; }
    QSize OnSizing(QSize proposed) override;
    void WaitForBoardView() override;

    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override; // Esc
    void accept() override; // Enter: the window never ends by it

private:
    QAction* AddItem(QAction* item, unsigned id, bool enabled = true);
    void CreateBoardWnd();
    void TrimBoard();
    QMenu* LoadGameMenu();
    void ContinueModal();
    void OnSaveLayout();
    void CloseGLWaitDialog();

    CLogListBox* m_pLog = nullptr;
    QPointer<QMenu> m_pGameMenu;
    QIcon m_hIcon;
    QRect m_rcBoardSlot; // dialog item 1000, which the board view takes over
    CEnginePlayerFactory m_factory;
    bool m_bEnded = false; // the dialog is ending: let the window close
    QPointer<CGLWaitDialog> m_pGLWait; // shown until the 3D view has made its scene
};
