#pragma once

#include <QEvent>
#include <QIcon>
#include <QString>

#include "app/GameAids.h"
#include "app/LayoutEditor.h"
#include "app/LayoutFileCommands.h"
#include "app/MainMenu.h"
#include "app/ResizableDialog.h"
#include "app/TranscriptCommands.h"
#include "app/ViewSwitcher.h"
#include "app/WindowSizer.h"
#include "net/NetGameController.h"
#include "players/EnginePlayerFactory.h"
#include "players/GameMenu.h"
#include "settings/WindowSettings.h"

class QAction;
class QMenu;
class CLogListBox;
class CScoreStrip;

// The whole visible program: the board above the game log, the menu bar, and the game
// controller it carries. Run modally by the application; the board view is fixed when the
// window is made and lives as long as the window. Its jobs beside the game are parts of their
// own (the menus, layout editing, the layout files, the transcripts, the aids, the choice of
// view, the size); the operations the game and the tests name stay here, as short forwards
// where a part does the work.
class CMainDialog : public CResizableDialog, public CNetGameController, public CGameMenu {
    Q_OBJECT
public:
    // Posted once the start-up file has been read: play it.
    static constexpr QEvent::Type WM_PLAY_STARTUP_FILE = QEvent::Type(QEvent::User + 1);

    // services: the message boxes, file dialogs and the rest of the desktop, for this window
    // and everything in it.
    explicit CMainDialog(const CServices& services, QWidget* parent = nullptr);
    ~CMainDialog() override;

    // The window is being made: records the minimum size and fixes the renderer (the stored
    // "GLMode", or the graphic mode question). False when the question was cancelled.
    bool Create();
    // Builds the board view, loads the settings, sets up the menus, fits the board.
    void OnInitDialog();
    // Create, OnInitDialog and the modal run; -1 when the window was refused.
    int DoModal();

    // Runs the command of the menu item with this id at once (choosing the item in the menu
    // runs it once the menu has closed). An item that is grey or not in the menu does nothing.
    void OnCommand(unsigned id);
    // The orderly exit: asks first when ask is set, stops a game, stores every setting and
    // ends the dialog.
    void Close(bool ask);
    bool SaveLayout(const QString& path) { return m_files.SaveLayout(path); }
    // What follows the settings dialog (the dialog calls it as it ends): the restart question
    // when the renderer flag changed on OK, then the 3D view records its lists again (the
    // colours may have changed) and the board is repainted.
    void SettingsDialogEnded(bool accepted, bool oldOpenGL);

    // CGameMenu: the items by the command id they carry now.
    void ModifyMenuItem(unsigned id, unsigned newId, const QString& text) override;
    void EnableMenuItem(unsigned id, bool enable) override;
    void DrawMenuBar() override { m_menu.Draw(); }

    // The item that carries this command id, null when the menu bar shows none.
    QAction* FindMenuItem(unsigned id) const;
    QMenu* GameMenu() const { return m_menu.GameMenu(); }
    CLogListBox* LogList() const { return m_pLog; }
    CBoardWnd* BoardWnd() const { return m_pBoardWnd; }
    CPlayersSettings& PlayersSettings() { return m_playersSettings; }
    CNetworkSettings& NetworkSettings() { return m_networkSettings; }
    short SideToMove() const { return m_nSideToMove; }
    short WhoBegins() const { return m_nWhoBegins; }
    bool IsClosing() const { return m_bClosing; }

    // Beside the menus' first commands: the game as text on the clipboard and back, a hint, the
    // last-move mark, and the exit key; with the score strip under the board.
    QAction* CopyGameItem() const { return m_menu.m_actCopyGame; }
    QAction* PasteGameItem() const { return m_menu.m_actPasteGame; }
    QAction* HintItem() const { return m_menu.m_actHint; }
    QAction* MarkLastMoveItem() const { return m_menu.m_actMarkLastMove; }
    QAction* ExitItem() const { return m_menu.m_actExit; }
    CScoreStrip* ScoreStrip() const { return m_aids.ScoreStrip(); }
    QString GameTranscript() const { return m_transcripts.GameTranscript(); }
    bool PlayTranscript(const QString& text) { return m_transcripts.PlayTranscript(text); }
    // A hint is asked for and not yet shown.
    bool IsHintRunning() const { return m_aids.IsHintRunning(); }

    // The layout file named on the command line, played once the window is visible.
    QString m_strFileToOpen;
    // The board uses the 3D view; fixed at creation.
    bool m_bOpenGL = false;

    static QStringList LayoutFileFilters() { return CLayoutFileCommands::LayoutFileFilters(); }

    // Layout editing (see CLayoutEditor).
    void EnterEditing() { m_editor.EnterEditing(); }
    void ExitEditing() { m_editor.ExitEditing(); }
    void SetWhoBegins(bool black) { m_editor.SetWhoBegins(black); }
    bool SaveProject() { return m_editor.SaveProject(); }
    QMenu* ProjectMenu() const { return m_editor.ProjectMenu(); }

    // A command from the window's own (system) menu; true when it was ours.
    bool OnSysCommand(unsigned id);

protected:
    bool AskLayoutFile(QString& path, bool save) override { return m_files.AskLayoutFile(path, save); }
    void ToggleSquare(CCoordinates square, int colour) override;
    void RepaintMainWindow() override;
    QWidget* PromptParent() override { return this; }
    QSize LayoutSize(QSize client) const override { return m_sizer.LayoutSize(client); }
    void WaitForBoardView() override { m_view.WaitForBoardView(m_pBoardWnd); }
    void OnGameStarting(int start) override;
    void OnGameEnded() override { m_aids.OnGameEnded(); }
    void OnTurnChanged() override { m_aids.Refresh(); }

    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override; // Esc
    void accept() override; // Enter: the window never ends by it
    bool nativeEvent(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    // Construction, in this order.
    void SetUpFrame();
    void PlaceControls();
    void WireCommands();
    void WireController();

    // Initialisation, in this order.
    void AddAboutToSystemMenu();
    void WidenForMenuBar();
    void PlaceBoardWnd();
    void LoadSettings();
    void KeepKeysOnBoard();

    // The commands that stay with the window and the game.
    void OnNewGameOrStop();
    void OnAbout();
    void OnSettings();

    QAction* ItemFor(unsigned id) const;
    void ContinueModal();
    void GiveBoardFocus();
    void TakeKeyboardBack();

    CLogListBox* m_pLog = nullptr;
    QIcon m_hIcon;
    QRect m_rcBoardSlot; // dialog item 1000, which the board view takes over
    CEnginePlayerFactory m_factory;
    bool m_bEnded = false; // the dialog is ending: let the window close
    CWindowSettings m_windowSettings;

    // The parts, each given what it needs; made in this order.
    CMainMenu m_menu;
    CGameAids m_aids;
    CViewSwitcher m_view;
    CLayoutFileCommands m_files;
    CLayoutEditor m_editor;
    CTranscriptCommands m_transcripts;
    CWindowSizer m_sizer;
};
