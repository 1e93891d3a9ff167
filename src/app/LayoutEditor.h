#pragma once

class CBoardWnd;
class CGameAids;
class CGameController;
class CLayoutFileCommands;
class CMainMenu;
class CPlayersSettings;
class CViewSwitcher;
class QAction;
class QMenu;
class QWidget;

// Layout editing: the Project drop-down that takes the Game drop-down's place in the menu bar,
// its commands, entering the mode (from a new, the current or a saved position) and leaving it
// with the offer to save, discard or play the position. Clicks on the board put and take discs
// through the controller while the mode lasts.
class CLayoutEditor {
public:
    // The controller's fields editing reads and sets.
    struct Fields {
        short& whoBegins;
        short& sideToMove;
        bool& editing;
        const CPlayersSettings& players;
        CBoardWnd* const& boardWnd;
    };

    CLayoutEditor(QWidget& window, CMainMenu& menu, CGameController& game, CLayoutFileCommands& files,
                  CViewSwitcher& view, CGameAids& aids, Fields fields);

    // The Project drop-down and its commands; the Edit Layout commands of the Game drop-down.
    void Create();

    void EnterEditing();
    void ExitEditing();
    // Check mark at Black (true) or White under Who Begins.
    void SetWhoBegins(bool black);
    // Saves the edited position with the side chosen to begin; false when the save failed or
    // its file dialog was cancelled.
    bool SaveProject();

    // The item of the Project drop-down that carries this command id, null for another id.
    QAction* ItemFor(unsigned id) const;
    QMenu* ProjectMenu() const { return m_pProjectMenu; }

private:
    void CreateActions();
    void CreateProjectMenu();
    void WireUp();

    void OnEditLayoutNew();
    void OnEditLayoutCurrent();
    void OnEditLayoutSaved();
    void OnEraseAll();
    void OnInitialPosition();

    QWidget& m_window;
    CMainMenu& m_menu;
    CGameController& m_game;
    CLayoutFileCommands& m_files;
    CViewSwitcher& m_view;
    CGameAids& m_aids;
    Fields m_fields;

    QMenu* m_pProjectMenu = nullptr;
    QAction* m_actWhoBlack = nullptr;
    QAction* m_actWhoWhite = nullptr;
    QAction* m_actEraseAll = nullptr;
    QAction* m_actInitialPosition = nullptr;
    QAction* m_actLayoutSave = nullptr;
    QAction* m_actExitEditing = nullptr;
};
