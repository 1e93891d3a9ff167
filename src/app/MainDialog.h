#pragma once

#include <vector>

#include <QEvent>
#include <QHash>
#include <QIcon>
#include <QList>
#include <QPointer>
#include <QString>

#include "app/ResizableDialog.h"
#include "net/NetGameController.h"
#include "players/EnginePlayerFactory.h"
#include "players/GameMenu.h"
#include "players/HintSearch.h"
#include "settings/WindowSettings.h"

class QAction;
class QMenu;
class CGLWaitDialog;
class CLogListBox;
class CScoreStrip;

// The whole visible program: the board above the game log, the menu bar, and the game
// controller it carries. Run modally by the application; the board view is fixed when the
// window is made and lives as long as the window.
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
    bool SaveLayout(const QString& path);
    // What follows the settings dialog (the dialog calls it as it ends): the restart question
    // when the renderer flag changed on OK, then the 3D view records its lists again (the
    // colours may have changed) and the board is repainted.
    void SettingsDialogEnded(bool accepted, bool oldOpenGL);

    // CGameMenu: the items by the command id they carry now.
    void ModifyMenuItem(unsigned id, unsigned newId, const QString& text) override;
    void EnableMenuItem(unsigned id, bool enable) override;
    void DrawMenuBar() override;

    // The item that carries this command id, null when the menu bar shows none.
    QAction* FindMenuItem(unsigned id) const;
    QMenu* GameMenu() const { return m_pGameMenu; }
    CLogListBox* LogList() const { return m_pLog; }
    CBoardWnd* BoardWnd() const { return m_pBoardWnd; }
    CPlayersSettings& PlayersSettings() { return m_playersSettings; }
    CNetworkSettings& NetworkSettings() { return m_networkSettings; }
    short SideToMove() const { return m_nSideToMove; }
    short WhoBegins() const { return m_nWhoBegins; }
    bool IsClosing() const { return m_bClosing; }

    // Beside the menus' first commands: the game as text on the clipboard and back, a hint, the
    // last-move mark, and the exit key; with the score strip under the board.
    QAction* CopyGameItem() const { return m_actCopyGame; }
    QAction* PasteGameItem() const { return m_actPasteGame; }
    QAction* HintItem() const { return m_actHint; }
    QAction* MarkLastMoveItem() const { return m_actMarkLastMove; }
    QAction* ExitItem() const { return m_actExit; }
    CScoreStrip* ScoreStrip() const { return m_pScoreStrip; }
    // The game as Copy Game puts it on the clipboard.
    QString GameTranscript() const;
    // Plays a game from a transcript as Paste Game does with the clipboard's text, returning
    // when it is over; false (after a message box) when the text is no game, and nothing
    // changes then.
    bool PlayTranscript(const QString& text);
    // A hint is asked for and not yet shown.
    bool IsHintRunning() const { return m_hint.IsRunning(); }

    // The layout file named on the command line, played once the window is visible.
    QString m_strFileToOpen;
    // The board uses the 3D view; fixed at creation.
    bool m_bOpenGL = false;

    // The file dialog's filters as the platform dialog takes them.
    static QStringList LayoutFileFilters();

    // Layout editing: the Project drop-down takes the Game drop-down's place in the menu bar,
    // clicks put and take discs, and leaving offers to save, discard or play the position.
    void EnterEditing();
    void ExitEditing();
    // Check mark at Black (true) or White under Who Begins.
    void SetWhoBegins(bool black);
    // Saves the edited position with the side chosen to begin; false when the save failed or
    // its file dialog was cancelled.
    bool SaveProject();
    QMenu* ProjectMenu() const { return m_pProjectMenu; }

    // A command from the window's own (system) menu; true when it was ours.
    bool OnSysCommand(unsigned id);

protected:
    bool AskLayoutFile(QString& path, bool save) override;
    void RepaintMainWindow() override;
    QWidget* PromptParent() override { return this; }
    QSize OnSizing(QSize proposed) override;
    QSize LayoutSize(QSize client) const override;
    void WaitForBoardView() override;
    void OnGameStarting(int start) override;
    void OnGameEnded() override;

    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override; // Esc
    void accept() override; // Enter: the window never ends by it
    bool nativeEvent(const QByteArray& eventType, void* message, qintptr* result) override;

private slots:
    // Menu commands. The first Game item is New Game, or Stop Playing while a game runs: its
    // slot does what the id it carries says.
    void OnNewGameOrStop();
    void OnUndoMove();
    void OnPlayLayout();
    void OnSaveLayout();
    void OnEditLayoutNew();
    void OnEditLayoutCurrent();
    void OnEditLayoutSaved();
    void OnWhoBeginsBlack();
    void OnWhoBeginsWhite();
    void OnEraseAll();
    void OnInitialPosition();
    void OnLayoutSave();
    void OnExitEditing();
    void OnAbout();
    void OnSettings();
    void OnCopyGame();
    void OnPasteGame();
    void OnHint();
    void OnMarkLastMove();
    void OnExit();

private:
    using Command = void (CMainDialog::*)();

    // Construction, in this order.
    void CreateActions();
    void CreateMenus();
    void PlaceControls();
    void WireUp();
    void CreateEditingActions();
    void CreateProjectMenu();
    void WireUpEditing();

    // The drop-down at position 0 of the menu bar: Game, or Project while editing.
    void PutFirstInMenuBar(QMenu* menu);
    // The Game drop-down as it is when no game runs.
    void ResetGameMenu();

    QAction* NewItem(unsigned textId, unsigned commandId, bool enabled = true);
    void OnChosen(QAction* item, Command command);
    void RunItem(QAction* item);
    QAction* ItemWithId(unsigned id) const;
    bool IsInMenuBar(const QAction* item) const;
    bool IsReachable(const QAction* item) const;
    bool IsHeld(const QAction* item, bool onWindow, bool enabledMenus) const;

    // The later additions, kept apart from the window's first set-up.
    void CreateExtraActions();
    void AssignShortcuts();
    void SetUpExtras();
    void PlaceScoreStrip();
    void RestoreWindowSize();
    // The most whole steps beyond the smallest size that the screen's free area holds, frame
    // included; -1 when there is no screen to ask.
    int StepsThatFit() const;
    void SaveWindowSettings();
    // As the event loop runs: the hint command and result, the score strip.
    void OnIdle();
    bool HintAvailable();
    bool HintStillWanted();
    int HintLevel() const;
    void GiveBoardFocus();
    void TakeKeyboardBack();

    void CreateBoardWnd();
    void TrimBoard();
    void ContinueModal();
    void TellStartupFileRefused(const CFileError& error);
    void CloseGLWaitDialog();

    // The menu bar's own entries.
    QAction* m_actSettings = nullptr;
    QAction* m_actUndoMove = nullptr;
    QAction* m_actAbout = nullptr;
    // The Game drop-down, with its Edit Layout submenu.
    QMenu* m_pGameMenu = nullptr;
    QAction* m_actNewGame = nullptr; // also Stop Playing: the controller changes its id and text
    QAction* m_actPlayLayout = nullptr;
    QAction* m_actEditLayoutNew = nullptr;
    QAction* m_actEditLayoutCurrent = nullptr;
    QAction* m_actEditLayoutSaved = nullptr;
    QAction* m_actSaveLayout = nullptr;
    // The Project drop-down, in the menu bar while a layout is edited.
    QMenu* m_pProjectMenu = nullptr;
    QAction* m_actWhoBlack = nullptr;
    QAction* m_actWhoWhite = nullptr;
    QAction* m_actEraseAll = nullptr;
    QAction* m_actInitialPosition = nullptr;
    QAction* m_actLayoutSave = nullptr;
    QAction* m_actExitEditing = nullptr;
    // Every item that has a command id, and what the connected ones run.
    QList<QAction*> m_items;
    QHash<QAction*, Command> m_commands;

    CLogListBox* m_pLog = nullptr;
    QIcon m_hIcon;
    QRect m_rcBoardSlot; // dialog item 1000, which the board view takes over
    CEnginePlayerFactory m_factory;
    bool m_bEnded = false;             // the dialog is ending: let the window close
    QPointer<CGLWaitDialog> m_pGLWait; // shown until the 3D view has made its scene

    QAction* m_actCopyGame = nullptr;
    QAction* m_actPasteGame = nullptr;
    QAction* m_actHint = nullptr;
    QAction* m_actMarkLastMove = nullptr;
    QAction* m_actExit = nullptr; // a key only, through the exit question
    CScoreStrip* m_pScoreStrip = nullptr;
    CWindowSettings m_windowSettings;
    CHintSearch m_hint;
    // A pasted move list, for the history of the game it starts.
    std::vector<CCoordinates> m_pastedMoves;
    std::vector<int> m_pastedMovers;
    short m_nFirstSide = 0; // who moved first in the last game
    QMetaObject::Connection m_idle;
    QMetaObject::Connection m_awake;
};
