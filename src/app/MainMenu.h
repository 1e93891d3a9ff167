#pragma once

#include <functional>

#include <QHash>
#include <QString>

#include "res/Resource.h"

class QAction;
class QMenu;
class CResizableDialog;

// The main window's commands and its menu bar. Every command is one QAction, made here once and
// kept by pointer; the game menu operations of the controller name the items by the command ids
// of res/Resource.h, which ItemFor maps to those pointers. The Project drop-down is the layout
// editor's.
class CMainMenu {
public:
    using Command = std::function<void()>;

    explicit CMainMenu(CResizableDialog& window);

    // The window's own bar with Settings, Undo Move and About, and the Game drop-down beside it.
    void Create();
    // The Game drop-down goes in front of the bar's own entries.
    void InstallGameMenu();
    // The drop-down at position 0 of the menu bar: Game, or Project while editing.
    void PutFirst(QMenu* menu);
    // The Game drop-down as it is when no game runs.
    void ResetGameMenu();
    void Draw();
    // The width the bar needs to show all its items on its line, with the drop-down in front
    // as it is or with one titled otherFront there instead (the Project drop-down).
    int NeededBarWidth(const QString& otherFront) const;

    // A new item with its text; its command comes with OnChosen.
    QAction* NewItem(unsigned textId, bool enabled = true);
    // Runs command when the item is chosen, once the menu has closed.
    void OnChosen(QAction* item, Command command);
    // Runs the item's command now, unless it is grey or out of reach.
    void Run(QAction* item);
    bool IsInMenuBar(const QAction* item) const;

    // The item that carries this command id now, null for an id that none of ours carries.
    QAction* ItemFor(unsigned id) const;
    // The item takes the new id and the text. Only the first Game item changes its command
    // (New Game and Stop Playing); any other keeps its id.
    void ModifyItem(unsigned id, unsigned newId, const QString& text);
    bool IsStopPlaying() const { return m_nNewGameId == ID_STOP_PLAYING; }

    QMenu* GameMenu() const { return m_pGameMenu; }

    // The menu bar's own entries.
    QAction* m_actSettings = nullptr;
    QAction* m_actUndoMove = nullptr;
    QAction* m_actAbout = nullptr;
    // The Game drop-down, with its Edit Layout submenu and the later additions.
    QAction* m_actNewGame = nullptr; // also Stop Playing: the controller changes its id and text
    QAction* m_actPlayLayout = nullptr;
    QAction* m_actEditLayoutNew = nullptr;
    QAction* m_actEditLayoutCurrent = nullptr;
    QAction* m_actEditLayoutSaved = nullptr;
    QAction* m_actSaveLayout = nullptr;
    QAction* m_actCopyGame = nullptr;
    QAction* m_actPasteGame = nullptr;
    QAction* m_actHint = nullptr;
    QAction* m_actMarkLastMove = nullptr;
    QAction* m_actExit = nullptr; // a key only, through the exit question

private:
    void CreateActions();
    void CreateExtraActions();
    void AssignShortcuts();
    void CreateMenus();
    bool IsReachable(const QAction* item) const;
    bool IsHeld(const QAction* item, bool onWindow, bool enabledMenus) const;

    CResizableDialog& m_window;
    QMenu* m_pGameMenu = nullptr;
    unsigned m_nNewGameId = ID_NEW_GAME;
    QHash<QAction*, Command> m_commands;
};
