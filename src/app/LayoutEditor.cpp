/*
 * Runs the mode in which the user sets up a position and picks the side to begin. Create has to
 * run first, as it makes the actions and the menu the rest uses. The Edit Layout commands prepare
 * the board and whoBegins, then call EnterEditing, which stops play and swaps the menu;
 * ExitEditing swaps it back and may start a game from the board. The side to begin is kept in
 * whoBegins, and sideToMove is borrowed only around loading and saving.
 */
#include "app/LayoutEditor.h"

#include <QAction>
#include <QMenu>

#include "app/ExitLayoutDialog.h"
#include "app/GameAids.h"
#include "app/LayoutFileCommands.h"
#include "app/MainMenu.h"
#include "app/ViewSwitcher.h"
#include "boardwnd/BoardWnd.h"
#include "platform/File.h"
#include "players/GameController.h"
#include "res/Resource.h"
#include "res/StringTable.h"
#include "settings/PlayersSettings.h"

// Fields holds references, so writes reach the owner's variables, which must outlive this object;
// boardWnd refers to the pointer itself, so a board window replaced later is seen here.
CLayoutEditor::CLayoutEditor(QWidget& window, CMainMenu& menu, CGameController& game, CLayoutFileCommands& files,
                             CViewSwitcher& view, CGameAids& aids, Fields fields)
    : m_window(window), m_menu(menu), m_game(game), m_files(files), m_view(view), m_aids(aids), m_fields(fields)
{}

void CLayoutEditor::Create()
{
    CreateActions();
    CreateProjectMenu();
    WireUp();
}

void CLayoutEditor::CreateActions()
{
    m_actWhoBlack = m_menu.NewItem(IDS_MENU_WHO_BLACK);
    m_actWhoWhite = m_menu.NewItem(IDS_MENU_WHO_WHITE);
    // Choosing one toggles its own mark first; SetWhoBegins then sets both.
    m_actWhoBlack->setCheckable(true);
    m_actWhoWhite->setCheckable(true);
    m_actEraseAll = m_menu.NewItem(IDS_MENU_ERASE_ALL);
    m_actInitialPosition = m_menu.NewItem(IDS_MENU_INITIAL_POSITION);
    m_actLayoutSave = m_menu.NewItem(IDS_MENU_LAYOUT_SAVE);
    m_actExitEditing = m_menu.NewItem(IDS_MENU_EXIT_EDITING);
}

void CLayoutEditor::CreateProjectMenu()
{
    // Like Game, it belongs to the window and goes in and out of the bar.
    m_pProjectMenu = new QMenu(LoadString(IDS_MENU_PROJECT), &m_window);
    QMenu* const who = m_pProjectMenu->addMenu(LoadString(IDS_MENU_WHO_BEGINS));
    who->addAction(m_actWhoBlack);
    who->addAction(m_actWhoWhite);
    QMenu* const layout = m_pProjectMenu->addMenu(LoadString(IDS_MENU_LAYOUT));
    layout->addAction(m_actEraseAll);
    layout->addAction(m_actInitialPosition);
    layout->addSeparator();
    layout->addAction(m_actLayoutSave);
    m_pProjectMenu->addSeparator();
    m_pProjectMenu->addAction(m_actExitEditing);
}

void CLayoutEditor::WireUp()
{
    m_menu.OnChosen(m_menu.m_actEditLayoutNew, [this] { OnEditLayoutNew(); });
    m_menu.OnChosen(m_menu.m_actEditLayoutCurrent, [this] { OnEditLayoutCurrent(); });
    m_menu.OnChosen(m_menu.m_actEditLayoutSaved, [this] { OnEditLayoutSaved(); });
    // SetWhoBegins changes only the check marks, so the handler stores the side as well: 0 for
    // Black, 1 for White.
    m_menu.OnChosen(m_actWhoBlack, [this] {
        SetWhoBegins(true);
        m_fields.whoBegins = 0;
    });
    m_menu.OnChosen(m_actWhoWhite, [this] {
        SetWhoBegins(false);
        m_fields.whoBegins = 1;
    });
    m_menu.OnChosen(m_actEraseAll, [this] { OnEraseAll(); });
    m_menu.OnChosen(m_actInitialPosition, [this] { OnInitialPosition(); });
    m_menu.OnChosen(m_actLayoutSave, [this] { SaveProject(); });
    m_menu.OnChosen(m_actExitEditing, [this] { ExitEditing(); });
}

QAction* CLayoutEditor::ItemFor(unsigned id) const
{
    switch (id) {
    case ID_WHO_BEGINS_BLACK: return m_actWhoBlack;
    case ID_WHO_BEGINS_WHITE: return m_actWhoWhite;
    case ID_LAYOUT_ERASE_ALL: return m_actEraseAll;
    case ID_LAYOUT_INITIAL: return m_actInitialPosition;
    case ID_LAYOUT_SAVE: return m_actLayoutSave;
    case ID_EXIT_EDITING: return m_actExitEditing;
    default: return nullptr;
    }
}

void CLayoutEditor::OnEditLayoutNew()
{
    m_fields.whoBegins = 0;
    m_fields.boardWnd->Board().SetInitial(-1);
    m_game.InvalidateMainWindow();
    EnterEditing();
}

void CLayoutEditor::OnEditLayoutCurrent()
{
    // Read before EnterEditing stops the game; with no game running, Black (0) begins.
    m_fields.whoBegins = m_game.IsGameRunning() ? m_fields.sideToMove : short(0);
    m_fields.boardWnd->Board().ClearMarks(false);
    m_game.InvalidateMainWindow();
    EnterEditing();
}

void CLayoutEditor::OnEditLayoutSaved()
{
    QString path;
    if (!m_files.AskLayoutFile(path, false))
        return;
    // The side read is the one to begin; the game's own side to move stays.
    const short remembered = m_fields.sideToMove;
    // LoadLayout leaves the side it read in sideToMove. If that field was 1 and the file says 0,
    // whoBegins becomes 0 and sideToMove goes back to 1; after a failure whoBegins is left alone.
    const auto loaded = m_game.LoadLayout(path);
    if (loaded)
        m_fields.whoBegins = m_fields.sideToMove;
    m_fields.sideToMove = remembered;
    if (!loaded) {
        if (loaded.Error().m_cause == CFileError::notRegularFile)
            m_game.TellLayoutRefused(loaded.Error());
        return;
    }
    m_game.InvalidateMainWindow();
    EnterEditing();
}

// Callers set whoBegins first, since the check marks are taken from it. The aids are refreshed
// last, when the editing flag already holds.
void CLayoutEditor::EnterEditing()
{
    m_view.WaitForBoardView(m_fields.boardWnd);
    m_game.StopPlaying();
    // The position of a stopped game may have been replaced already: it ends as interrupted,
    // not by a disc count of the new position.
    m_game.RaiseNested(Interrupted);
    m_fields.editing = true;
    m_menu.PutFirst(m_pProjectMenu);
    // Any side other than Black shows White.
    SetWhoBegins(m_fields.whoBegins == 0);
    m_aids.Refresh();
}

void CLayoutEditor::ExitEditing()
{
    int result = CExitLayoutDialog::IDC_CANCEL;
    // Save leaves the loop only when SaveProject succeeds. The other two choices leave at once,
    // and neither writes a file.
    for (;;) {
        CExitLayoutDialog dialog(&m_window);
        result = dialog.exec();
        if (result != CExitLayoutDialog::IDC_SAVE && result != CExitLayoutDialog::IDC_DONT_SAVE &&
            result != CExitLayoutDialog::IDC_PLAY_THIS)
            return; // Cancel: editing goes on
        // A save that failed or was cancelled asks again.
        if (result != CExitLayoutDialog::IDC_SAVE || SaveProject())
            break;
    }
    // The flag and the Game menu are restored before PlayGame, so a new game starts outside
    // editing.
    m_fields.editing = false;
    m_menu.ResetGameMenu();
    m_menu.PutFirst(m_menu.GameMenu());
    m_aids.Refresh();
    if (result == CExitLayoutDialog::IDC_PLAY_THIS)
        m_game.PlayGame(StartFromBoard);
}

void CLayoutEditor::SetWhoBegins(bool black)
{
    m_actWhoBlack->setChecked(black);
    m_actWhoWhite->setChecked(!black);
}

bool CLayoutEditor::SaveProject()
{
    // SaveLayout writes the side it finds in sideToMove, so whoBegins is put there for the call:
    // with whoBegins 1 and sideToMove 0 the file gets 1, and sideToMove is 0 again afterwards,
    // also on failure. A cancelled file dialog skips the write.
    const short remembered = m_fields.sideToMove;
    m_fields.sideToMove = m_fields.whoBegins;
    QString path;
    const bool ok = m_files.AskLayoutFile(path, true) && m_files.SaveLayout(path);
    m_fields.sideToMove = remembered;
    return ok;
}

void CLayoutEditor::OnEraseAll()
{
    m_fields.boardWnd->Board().SetInitial(-1);
    m_fields.boardWnd->update();
    m_aids.Refresh();
}

void CLayoutEditor::OnInitialPosition()
{
    // The inverse setting selects starting position 1, otherwise it is 0; the side chosen to begin
    // is kept.
    m_fields.boardWnd->Board().SetInitial(m_fields.players.m_bInverse ? 1 : 0);
    m_fields.boardWnd->update();
    m_aids.Refresh();
}
