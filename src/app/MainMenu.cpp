#include "app/MainMenu.h"

#include <algorithm>

#include <QAction>
#include <QKeySequence>
#include <QFontMetrics>
#include <QMenu>
#include <QStyle>

#include "app/MenuBar.h"
#include "app/ResizableDialog.h"
#include "res/StringTable.h"

namespace {

// The key the program documents first, then the platform's own keys for the command.
void SetKeys(QAction* item, const QKeySequence& documented, QKeySequence::StandardKey standard)
{
    QList<QKeySequence> keys{documented};
    if (standard != QKeySequence::UnknownKey)
        for (const QKeySequence& k : QKeySequence::keyBindings(standard))
            if (!keys.contains(k))
                keys << k;
    item->setShortcuts(keys);
}

QString WithoutMnemonic(QString text)
{
    return text.remove(QLatin1Char('&'));
}

} // namespace

CMainMenu::CMainMenu(CResizableDialog& window) : m_window(window) {}

void CMainMenu::Create()
{
    CreateActions();
    CreateExtraActions();
    AssignShortcuts();
    CreateMenus();
}

void CMainMenu::CreateActions()
{
    // Undo Move is grey until a human has moved.
    m_actSettings = NewItem(IDS_MENU_SETTINGS);
    m_actUndoMove = NewItem(IDS_MENU_UNDO_MOVE, false);
    m_actAbout = NewItem(IDS_MENU_ABOUT);

    m_actNewGame = NewItem(IDS_MENU_NEW_GAME);
    m_actPlayLayout = NewItem(IDS_MENU_PLAY_LAYOUT);
    m_actEditLayoutNew = NewItem(IDS_MENU_EDIT_LAYOUT_NEW);
    m_actEditLayoutCurrent = NewItem(IDS_MENU_EDIT_LAYOUT_CURRENT);
    m_actEditLayoutSaved = NewItem(IDS_MENU_EDIT_LAYOUT_SAVED);
    m_actSaveLayout = NewItem(IDS_MENU_SAVE_LAYOUT);
}

void CMainMenu::CreateExtraActions()
{
    m_actCopyGame = NewItem(IDS_MENU_COPY_GAME);
    m_actPasteGame = NewItem(IDS_MENU_PASTE_GAME);
    m_actHint = NewItem(IDS_MENU_HINT, false); // until a human waits
    m_actMarkLastMove = NewItem(IDS_MENU_MARK_LAST_MOVE);
    m_actMarkLastMove->setCheckable(true);
    m_actMarkLastMove->setChecked(true);
    // Exit has a key and no item; the window carries it.
    m_actExit = new QAction(&m_window);
    m_window.addAction(m_actExit);

    // Paste Game starts a game from a position as Play Layout... does: it is there when that is.
    QObject::connect(m_actPlayLayout, &QAction::changed, &m_window,
                     [this] { m_actPasteGame->setEnabled(m_actPlayLayout->isEnabled()); });
}

void CMainMenu::AssignShortcuts()
{
    // On the items themselves, so that a key works exactly while its item is there and not grey.
    SetKeys(m_actNewGame, QKeySequence(Qt::CTRL | Qt::Key_N), QKeySequence::New); // also Stop Playing
    SetKeys(m_actPlayLayout, QKeySequence(Qt::CTRL | Qt::Key_O), QKeySequence::Open);
    SetKeys(m_actSaveLayout, QKeySequence(Qt::CTRL | Qt::Key_S), QKeySequence::Save);
    SetKeys(m_actUndoMove, QKeySequence(Qt::CTRL | Qt::Key_Z), QKeySequence::Undo);
    SetKeys(m_actSettings, QKeySequence(Qt::CTRL | Qt::Key_Comma), QKeySequence::Preferences);
    SetKeys(m_actAbout, QKeySequence(Qt::Key_F1), QKeySequence::HelpContents);
    SetKeys(m_actCopyGame, QKeySequence(Qt::CTRL | Qt::Key_C), QKeySequence::Copy);
    SetKeys(m_actPasteGame, QKeySequence(Qt::CTRL | Qt::Key_V), QKeySequence::Paste);
    SetKeys(m_actHint, QKeySequence(Qt::CTRL | Qt::Key_H), QKeySequence::UnknownKey);
    SetKeys(m_actExit, QKeySequence(Qt::CTRL | Qt::Key_Q), QKeySequence::Quit);
    // A drop-down shows its items' keys; the commands on the bar itself show theirs as tooltips.
    for (QAction* item : {m_actSettings, m_actUndoMove, m_actAbout})
        item->setToolTip(FormatString(IDS_TOOLTIP_SHORTCUT, WithoutMnemonic(item->text()),
                                      item->shortcut().toString(QKeySequence::NativeText)));
}

void CMainMenu::CreateMenus()
{
    // The window's own bar; the Game drop-down joins it in front when the dialog is initialised.
    auto* bar = new CMenuBar(&m_window);
    bar->setNativeMenuBar(false);
    bar->addAction(m_actSettings);
    bar->addAction(m_actUndoMove);
    bar->addAction(m_actAbout);
    m_window.SetMenuBar(bar);

    // The drop-down belongs to the window, not the bar: it outlives a removed bar and can be
    // taken out of it and put back.
    m_pGameMenu = new QMenu(LoadString(IDS_MENU_GAME), &m_window);
    m_pGameMenu->addAction(m_actNewGame);
    m_pGameMenu->addAction(m_actPlayLayout);
    m_pGameMenu->addSeparator();
    QMenu* const edit = m_pGameMenu->addMenu(LoadString(IDS_MENU_EDIT_LAYOUT));
    edit->addAction(m_actEditLayoutNew);
    edit->addAction(m_actEditLayoutCurrent);
    edit->addAction(m_actEditLayoutSaved);
    m_pGameMenu->addAction(m_actSaveLayout);
    // The additions go at the end, after a separator of their own.
    m_pGameMenu->addSeparator();
    m_pGameMenu->addAction(m_actCopyGame);
    m_pGameMenu->addAction(m_actPasteGame);
    m_pGameMenu->addAction(m_actHint);
    m_pGameMenu->addAction(m_actMarkLastMove);
}

void CMainMenu::InstallGameMenu()
{
    QMenuBar* const bar = m_window.MenuBar();
    bar->insertMenu(bar->actions().value(0), m_pGameMenu);
    Draw();
}

void CMainMenu::PutFirst(QMenu* menu)
{
    QMenuBar* const bar = m_window.MenuBar();
    if (!bar)
        return;
    if (QAction* const first = bar->actions().value(0); first && first->menu())
        bar->removeAction(first);
    bar->insertMenu(bar->actions().value(0), menu);
    Draw();
}

void CMainMenu::ResetGameMenu()
{
    // As the menu comes from its template: New Game (not Stop Playing) and everything enabled.
    m_nNewGameId = ID_NEW_GAME;
    m_actNewGame->setText(LoadString(IDS_MENU_NEW_GAME));
    for (QAction* const item : {m_actNewGame, m_actPlayLayout, m_actEditLayoutNew, m_actEditLayoutCurrent,
                                m_actEditLayoutSaved, m_actSaveLayout})
        item->setEnabled(true);
}

void CMainMenu::Draw()
{
    if (QMenuBar* const bar = m_window.MenuBar())
        bar->update();
}

int CMainMenu::NeededBarWidth(const QString& otherFront) const
{
    const QMenuBar* const bar = m_window.MenuBar();
    if (!bar)
        return 0;
    // The bar places its items side by side whatever its width; those past its end it hides.
    int right = 0;
    for (QAction* const item : bar->actions())
        if (item->isVisible())
            right = std::max(right, bar->actionGeometry(item).right() + 1);
    const int frame = bar->style()->pixelMetric(QStyle::PM_MenuBarPanelWidth, nullptr, bar) +
                      bar->style()->pixelMetric(QStyle::PM_MenuBarHMargin, nullptr, bar);
    int wider = 0;
    if (const QAction* const front = bar->actions().value(0); front && front->menu()) {
        const QFontMetrics fm(bar->font());
        wider = std::max(0, fm.size(Qt::TextShowMnemonic, otherFront).width() -
                                fm.size(Qt::TextShowMnemonic, front->text()).width());
    }
    return right + frame + wider;
}

QAction* CMainMenu::NewItem(unsigned textId, bool enabled)
{
    auto* item = new QAction(LoadString(textId), &m_window);
    item->setEnabled(enabled);
    return item;
}

void CMainMenu::OnChosen(QAction* item, Command command)
{
    m_commands.insert(item, std::move(command));
    // The command runs after the menu has closed, so that a game started from it runs outside
    // the menu's own event handling.
    QObject::connect(
        item, &QAction::triggered, &m_window, [this, item] { Run(item); }, Qt::QueuedConnection);
}

void CMainMenu::Run(QAction* item)
{
    // Greyed while the command waited, or its drop-down grey (a shortcut reaches it then): it
    // does nothing.
    if (!item->isEnabled() || !IsReachable(item))
        return;
    // A copy: the command may run a whole game, during which the table must stay usable.
    if (const Command command = m_commands.value(item))
        command();
}

QAction* CMainMenu::ItemFor(unsigned id) const
{
    switch (id) {
    case ID_SETTINGS: return m_actSettings;
    case ID_UNDO_MOVE: return m_actUndoMove;
    case ID_ABOUT: return m_actAbout;
    case ID_NEW_GAME:
    case ID_STOP_PLAYING: return id == m_nNewGameId ? m_actNewGame : nullptr;
    case ID_PLAY_LAYOUT: return m_actPlayLayout;
    case ID_EDIT_LAYOUT_NEW: return m_actEditLayoutNew;
    case ID_EDIT_LAYOUT_CURRENT: return m_actEditLayoutCurrent;
    case ID_EDIT_LAYOUT_SAVED: return m_actEditLayoutSaved;
    case ID_SAVE_LAYOUT: return m_actSaveLayout;
    default: return nullptr;
    }
}

void CMainMenu::ModifyItem(unsigned id, unsigned newId, const QString& text)
{
    QAction* const item = ItemFor(id);
    if (!item)
        return;
    if (item == m_actNewGame)
        m_nNewGameId = newId;
    item->setText(text);
}

bool CMainMenu::IsReachable(const QAction* item) const
{
    // On the bar or the window itself, or in a drop-down (or its submenu) that is not grey.
    return IsHeld(item, true, true);
}

bool CMainMenu::IsInMenuBar(const QAction* item) const
{
    // On the bar itself, or in a drop-down (or its submenu) that is.
    return IsHeld(item, false, false);
}

bool CMainMenu::IsHeld(const QAction* item, bool onWindow, bool enabledMenus) const
{
    const QMenuBar* const bar = m_window.MenuBar();
    for (QObject* const holder : item->associatedObjects()) {
        if ((bar && holder == bar) || (onWindow && holder == &m_window))
            return true;
        if (const auto* menu = qobject_cast<const QMenu*>(holder); menu &&
                                                                   (!enabledMenus || menu->menuAction()->isEnabled()) &&
                                                                   IsHeld(menu->menuAction(), onWindow, enabledMenus))
            return true;
    }
    return false;
}
