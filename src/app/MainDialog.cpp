#include "app/MainDialog.h"

#include <algorithm>
#include <cstdio>

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>
#include <QTimer>

#include "app/AboutDialog.h"
#include "app/ExitLayoutDialog.h"
#include "app/FileTypeRegistration.h"
#include "app/GLWaitDialog.h"
#include "app/GraphicModeDialog.h"
#include "app/MenuBar.h"
#include "app/ScoreStrip.h"
#include "app/SettingsDialog.h"
#include "app/WindowPlacement.h"
#include "model/LayoutFile.h"
#include "model/Transcript.h"
#include "platform/DialogResult.h"
#include "platform/DialogUnits.h"
#include "platform/File.h"
#include "platform/FileDialogs.h"
#include "platform/Profile.h"
#include "platform/Prompt.h"
#include "platform/SystemMenu.h"
#include "render/GLBoardWnd.h"
#include "render/GdiBoardWnd.h"
#include "render/LogListBox.h"
#include "res/Resource.h"
#include "res/StringTable.h"
#include "settings/AppearanceSection.h"

namespace {

// The height of a horizontal scroll bar, which the window keeps below the log.
int ScrollBarExtent(const QWidget* w)
{
    return w->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, w);
}

} // namespace

CMainDialog::CMainDialog(const CServices& services, QWidget* parent) : CResizableDialog(parent)
{
    SetServices(services);
    CServices::Attach(this, services);
    InitAppResources();
    setWindowTitle(LoadString(IDS_APP_NAME));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    m_hIcon = AppIcon();

    CreateActions();
    CreateExtraActions();
    AssignShortcuts();
    CreateMenus();
    PlaceControls();
    WireUp();
    // Watches our dialogs close, to take the keyboard back after them.
    qApp->installEventFilter(this);
}

CMainDialog::~CMainDialog()
{
    qApp->removeEventFilter(this);
    disconnect(m_idle);
    disconnect(m_awake);
    m_hint.Drop();
    // The players refer to the board window: they go first.
    DeletePlayers();
    SetBoardWnd(nullptr);
}

void CMainDialog::CreateActions()
{
    // Undo Move is grey until a human has moved.
    m_actSettings = NewItem(IDS_MENU_SETTINGS, ID_SETTINGS);
    m_actUndoMove = NewItem(IDS_MENU_UNDO_MOVE, ID_UNDO_MOVE, false);
    m_actAbout = NewItem(IDS_MENU_ABOUT, ID_ABOUT);

    m_actNewGame = NewItem(IDS_MENU_NEW_GAME, ID_NEW_GAME);
    m_actPlayLayout = NewItem(IDS_MENU_PLAY_LAYOUT, ID_PLAY_LAYOUT);
    m_actEditLayoutNew = NewItem(IDS_MENU_EDIT_LAYOUT_NEW, ID_EDIT_LAYOUT_NEW);
    m_actEditLayoutCurrent = NewItem(IDS_MENU_EDIT_LAYOUT_CURRENT, ID_EDIT_LAYOUT_CURRENT);
    m_actEditLayoutSaved = NewItem(IDS_MENU_EDIT_LAYOUT_SAVED, ID_EDIT_LAYOUT_SAVED);
    m_actSaveLayout = NewItem(IDS_MENU_SAVE_LAYOUT, ID_SAVE_LAYOUT);

    CreateEditingActions();
}

void CMainDialog::CreateEditingActions()
{
    m_actWhoBlack = NewItem(IDS_MENU_WHO_BLACK, ID_WHO_BEGINS_BLACK);
    m_actWhoWhite = NewItem(IDS_MENU_WHO_WHITE, ID_WHO_BEGINS_WHITE);
    // Choosing one toggles its own mark first; SetWhoBegins then sets both.
    m_actWhoBlack->setCheckable(true);
    m_actWhoWhite->setCheckable(true);
    m_actEraseAll = NewItem(IDS_MENU_ERASE_ALL, ID_LAYOUT_ERASE_ALL);
    m_actInitialPosition = NewItem(IDS_MENU_INITIAL_POSITION, ID_LAYOUT_INITIAL);
    m_actLayoutSave = NewItem(IDS_MENU_LAYOUT_SAVE, ID_LAYOUT_SAVE);
    m_actExitEditing = NewItem(IDS_MENU_EXIT_EDITING, ID_EXIT_EDITING);
}

void CMainDialog::CreateMenus()
{
    // The window's own bar; the Game drop-down joins it in front when the dialog is initialised.
    auto* bar = new CMenuBar(this);
    bar->setNativeMenuBar(false);
    bar->addAction(m_actSettings);
    bar->addAction(m_actUndoMove);
    bar->addAction(m_actAbout);
    SetMenuBar(bar);

    // The drop-down belongs to the window, not the bar: it outlives a removed bar and can be
    // taken out of it and put back.
    m_pGameMenu = new QMenu(LoadString(IDS_MENU_GAME), this);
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

    CreateProjectMenu();
}

void CMainDialog::CreateProjectMenu()
{
    // Like Game, it belongs to the window and goes in and out of the bar.
    m_pProjectMenu = new QMenu(LoadString(IDS_MENU_PROJECT), this);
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

void CMainDialog::PlaceControls()
{
    // The template: 197 x 241 dialog units below the menu, the board slot at (7, 7) 183 x 183,
    // the log at (7, 200) 183 x 34.
    const CDialogUnits du(font());
    const int top = MenuHeight();
    resize(du.X(197), top + du.Y(241));
    m_pLog = new CLogListBox(this);
    m_pLog->setGeometry(du.Rect(7, 200, 183, 34).translated(0, top));
    SetDlgItem(IDC_LOG, m_pLog);
    m_rcBoardSlot = du.Rect(7, 7, 183, 183).translated(0, top);
}

void CMainDialog::WireUp()
{
    OnChosen(m_actNewGame, &CMainDialog::OnNewGameOrStop);
    OnChosen(m_actPlayLayout, &CMainDialog::OnPlayLayout);
    OnChosen(m_actSaveLayout, &CMainDialog::OnSaveLayout);
    OnChosen(m_actUndoMove, &CMainDialog::OnUndoMove);
    OnChosen(m_actSettings, &CMainDialog::OnSettings);

    SetGameLog(m_pLog);
    SetGameMenu(this);
    SetPlayerFactory(&m_factory);
    WireUpEditing();
}

void CMainDialog::WireUpEditing()
{
    OnChosen(m_actEditLayoutNew, &CMainDialog::OnEditLayoutNew);
    OnChosen(m_actEditLayoutCurrent, &CMainDialog::OnEditLayoutCurrent);
    OnChosen(m_actEditLayoutSaved, &CMainDialog::OnEditLayoutSaved);
    OnChosen(m_actWhoBlack, &CMainDialog::OnWhoBeginsBlack);
    OnChosen(m_actWhoWhite, &CMainDialog::OnWhoBeginsWhite);
    OnChosen(m_actEraseAll, &CMainDialog::OnEraseAll);
    OnChosen(m_actInitialPosition, &CMainDialog::OnInitialPosition);
    OnChosen(m_actLayoutSave, &CMainDialog::OnLayoutSave);
    OnChosen(m_actExitEditing, &CMainDialog::OnExitEditing);
    OnChosen(m_actAbout, &CMainDialog::OnAbout);
}

QAction* CMainDialog::NewItem(unsigned textId, unsigned commandId, bool enabled)
{
    auto* item = new QAction(LoadString(textId), this);
    item->setData(commandId); // the id the controller addresses it by; it may change
    item->setEnabled(enabled);
    m_items << item;
    return item;
}

void CMainDialog::OnChosen(QAction* item, Command command)
{
    m_commands.insert(item, command);
    // The command runs after the menu has closed, so that a game started from it runs outside
    // the menu's own event handling.
    connect(
        item, &QAction::triggered, this, [this, item] { RunItem(item); }, Qt::QueuedConnection);
}

void CMainDialog::RunItem(QAction* item)
{
    // Greyed while the command waited, or its drop-down grey (a shortcut reaches it then): it
    // does nothing.
    if (!item->isEnabled() || !IsReachable(item))
        return;
    if (const Command command = m_commands.value(item))
        (this->*command)();
}

bool CMainDialog::Create()
{
    if (!CResizableDialog::OnCreate())
        return false;
    const int mode = Profile::GetProfileInt(AppearanceSection(), QStringLiteral("GLMode"), -1);
    if (mode != -1) {
        m_bOpenGL = mode == 1;
        return true;
    }
    CGraphicModeDialog question(this);
    // Its owner is not on screen yet: it would open at the corner, not in the middle.
    question.adjustSize();
    CentreOnScreen(&question);
    if (question.exec() != QDialog::Accepted)
        return false;
    m_bOpenGL = question.m_nGraphicMode == 0;
    return true;
}

void CMainDialog::OnInitDialog()
{
    const QString aboutItem = LoadString(IDS_ABOUTBOX);
    if (!aboutItem.isEmpty())
        SystemMenu::AppendItem(this, IDM_ABOUTBOX, aboutItem);

    // The Game drop-down goes in front of the bar's own entries.
    QMenuBar* const bar = MenuBar();
    bar->insertMenu(bar->actions().value(0), m_pGameMenu);
    DrawMenuBar();

    setWindowIcon(m_hIcon);

    CreateBoardWnd();
    m_pBoardWnd->setParent(this);
    m_pBoardWnd->setGeometry(m_rcBoardSlot);
    SetDlgItem(IDC_BOARD, m_pBoardWnd);
    SetBoardWnd(m_pBoardWnd);
    m_pBoardWnd->PreSubclassWindow();
    m_pBoardWnd->show();

    m_playersSettings.Exchange(true);
    m_networkSettings.Exchange(true);
    m_pBoardWnd->ExchangeAppearance(true);
    // Otherwise the defaults (and the first-start question) would come without a word why.
    if (const auto read = Profile::ReadResult(); !read)
        LogLine(FormatString(IDS_SETTINGS_NOT_READ, read.Error().m_strFileName, read.Error().m_strReason));

    m_pBoardWnd->InitView();
    // A view that keeps to whole cells narrows the window; what is left is the smallest size.
    TrimBoard();
    m_nMinWidth = width();
    m_nMinHeight = height();
    ApplyMinTrackSize();
    // Lets the window manager offer the same whole steps while the user drags.
    setBaseSize(m_nMinWidth, m_nMinHeight);
    setSizeIncrement(8, 8);

    AddAnchor(IDC_BOARD, ANCHOR_SIZE_X | ANCHOR_SIZE_Y);
    AddAnchor(IDC_LOG, ANCHOR_SIZE_X | ANCHOR_MOVE_Y);
    SetUpExtras();
}

// ---- The board view: the one place that decides which renderer is made. ----
void CMainDialog::CreateBoardWnd()
{
    if (!m_bOpenGL) {
        m_pBoardWnd = new CGdiBoardWnd(this);
        return;
    }
    m_pGLWait = new CGLWaitDialog(m_hIcon, this);
    m_pGLWait->ShowNow();
    auto* gl = new CGLBoardWnd(this);
    // The context comes with the window's first showing; the box stays until the scene is
    // recorded, which is before the window is first drawn: gone by then, it costs no repaint of
    // the part of the window it covered.
    connect(gl, &CGLBoardWnd::SceneReady, this, &CMainDialog::CloseGLWaitDialog);
    m_pBoardWnd = gl;
}

void CMainDialog::CloseGLWaitDialog()
{
    if (m_pGLWait) {
        // Hidden, not closed: closing asks the box, which refuses the user's attempts to end it.
        m_pGLWait->hide();
        m_pGLWait->deleteLater();
    }
}

void CMainDialog::WaitForBoardView()
{
    if (!m_bOpenGL || !m_pBoardWnd)
        return;
    m_bClosing = true;
    // The first two menu-bar entries (Game or Project, Settings) are grey while the board turns;
    // they come back as they were.
    QList<QAction*> entries;
    if (QMenuBar* const bar = MenuBar())
        entries = bar->actions().mid(0, 2);
    QList<bool> wasEnabled;
    for (QAction* a : entries) {
        wasEnabled << a->isEnabled();
        a->setEnabled(false);
    }
    DrawMenuBar();
    m_pBoardWnd->TiltView(true);
    for (int i = 0; i < entries.size(); ++i)
        entries[i]->setEnabled(wasEnabled[i]);
    DrawMenuBar();
    m_bClosing = false;
}

void CMainDialog::SettingsDialogEnded(bool accepted, bool oldOpenGL)
{
    if (accepted && m_bOpenGL != oldOpenGL) {
        if (Services().prompt->MessageBox(this, LoadString(IDS_RESTART_FOR_MODE), QMessageBox::Yes | QMessageBox::No,
                                          QMessageBox::Question) == QMessageBox::Yes) {
            Close(false);
            return;
        }
        m_bOpenGL = oldOpenGL;
    }
    if (m_pBoardWnd) {
        if (m_bOpenGL)
            m_pBoardWnd->RebuildLists();
        m_pBoardWnd->update();
    }
}

int CMainDialog::DoModal()
{
    if (!Create())
        return -1;
    OnInitDialog();
    return exec();
}

void CMainDialog::TrimBoard()
{
    const int rem = m_pBoardWnd->FitWindow();
    if (rem == 0)
        return;
    QSize w = size();
    QRect l = m_pLog->geometry();
    w.rwidth() -= rem;
    l.setWidth(l.width() - rem);
    const int d = w.height() - (l.y() + l.height()) - ScrollBarExtent(this);
    if (d != 0)
        w.rheight() -= d;
    // The template size is only the minimum the user can drag to; it must not keep the trim
    // from shrinking the window. The caller sets the minimum to the trimmed size.
    setMinimumSize(0, 0);
    resize(w);
    m_pLog->setGeometry(l);
}

QSize CMainDialog::OnSizing(QSize proposed)
{
    if (m_nMinWidth == 0)
        return proposed;
    // Width and height grow together in whole steps of 8, one pixel per column of the board.
    int extra = proposed.height() - m_nMinHeight;
    const int rem = extra % 8;
    if (rem < 4)
        extra -= rem;
    else
        extra += 8 - rem;
    if (extra < 0)
        extra = 0;
    // Never beyond the screen: a size the window manager imposes (a tiling layout, a geometry
    // larger than the screen) is rounded down to the steps that fit.
    if (const int fit = StepsThatFit(); fit >= 0)
        extra = std::min(extra, 8 * fit);
    return QSize(m_nMinWidth + extra, m_nMinHeight + extra);
}

QSize CMainDialog::LayoutSize(QSize client) const
{
    // A size that is not in whole steps (one the window manager holds: maximised, full screen,
    // or refusing our own) lays the board out in the most whole cells that fit, so that the
    // board stays square and the strip and the log stay in the window.
    if (m_nMinWidth == 0 || client.width() < m_nMinWidth || client.height() < m_nMinHeight)
        return client;
    const int extra = std::min(client.width() - m_nMinWidth, client.height() - m_nMinHeight) / 8 * 8;
    return QSize(m_nMinWidth + extra, m_nMinHeight + extra);
}

int CMainDialog::StepsThatFit() const
{
    const QRect free = FreeAreaOf(this);
    if (free.isEmpty())
        return -1;
    const QSize room = free.size() - FrameExtraOf(this);
    return std::max(0, std::min(room.width() - m_nMinWidth, room.height() - m_nMinHeight) / 8);
}

void CMainDialog::OnNewGameOrStop()
{
    if (m_actNewGame->data().toUInt() == ID_STOP_PLAYING)
        StopPlaying();
    else
        PlayGame(StartNew);
}

void CMainDialog::OnUndoMove()
{
    // A slot of this class: a pointer to the controller's own member would be called on the
    // controller part of the object, which the undefined-behaviour checks refuse.
    UndoMove();
}

void CMainDialog::OnPlayLayout()
{
    PlayGame(StartFromFile);
}

void CMainDialog::OnSaveLayout()
{
    QString path;
    if (AskLayoutFile(path, true))
        SaveLayout(path);
}

// ---- Layout editing ----

void CMainDialog::OnEditLayoutNew()
{
    m_nWhoBegins = 0;
    m_pBoardWnd->Board().SetInitial(-1);
    RepaintMainWindow();
    EnterEditing();
}

void CMainDialog::OnEditLayoutCurrent()
{
    m_nWhoBegins = IsGameRunning() ? m_nSideToMove : short(0);
    m_pBoardWnd->Board().ClearMarks(false);
    RepaintMainWindow();
    EnterEditing();
}

void CMainDialog::OnEditLayoutSaved()
{
    QString path;
    if (!AskLayoutFile(path, false))
        return;
    // The side read is the one to begin; the game's own side to move stays.
    const short remembered = m_nSideToMove;
    const auto loaded = LoadLayout(path);
    if (loaded)
        m_nWhoBegins = m_nSideToMove;
    m_nSideToMove = remembered;
    if (!loaded) {
        if (loaded.Error().m_cause == CFileError::notRegularFile)
            TellLayoutRefused(loaded.Error());
        return;
    }
    RepaintMainWindow();
    EnterEditing();
}

void CMainDialog::EnterEditing()
{
    WaitForBoardView();
    StopPlaying();
    // The position of a stopped game may have been replaced already: it ends as interrupted,
    // not by a disc count of the new position.
    RaiseNested(Interrupted);
    m_bEditing = true;
    PutFirstInMenuBar(m_pProjectMenu);
    // Any side other than Black shows White.
    SetWhoBegins(m_nWhoBegins == 0);
}

void CMainDialog::ExitEditing()
{
    int result = CExitLayoutDialog::IDC_CANCEL;
    for (;;) {
        CExitLayoutDialog dialog(this);
        result = dialog.exec();
        if (result != CExitLayoutDialog::IDC_SAVE && result != CExitLayoutDialog::IDC_DONT_SAVE &&
            result != CExitLayoutDialog::IDC_PLAY_THIS)
            return; // Cancel: editing goes on
        // A save that failed or was cancelled asks again.
        if (result != CExitLayoutDialog::IDC_SAVE || SaveProject())
            break;
    }
    m_bEditing = false;
    ResetGameMenu();
    PutFirstInMenuBar(m_pGameMenu);
    if (result == CExitLayoutDialog::IDC_PLAY_THIS)
        PlayGame(StartFromBoard);
}

void CMainDialog::SetWhoBegins(bool black)
{
    m_actWhoBlack->setChecked(black);
    m_actWhoWhite->setChecked(!black);
}

bool CMainDialog::SaveProject()
{
    const short remembered = m_nSideToMove;
    m_nSideToMove = m_nWhoBegins;
    QString path;
    const bool ok = AskLayoutFile(path, true) && SaveLayout(path);
    m_nSideToMove = remembered;
    return ok;
}

void CMainDialog::OnWhoBeginsBlack()
{
    SetWhoBegins(true);
    m_nWhoBegins = 0;
}

void CMainDialog::OnWhoBeginsWhite()
{
    SetWhoBegins(false);
    m_nWhoBegins = 1;
}

void CMainDialog::OnEraseAll()
{
    m_pBoardWnd->Board().SetInitial(-1);
    m_pBoardWnd->update();
}

void CMainDialog::OnInitialPosition()
{
    m_pBoardWnd->Board().SetInitial(m_playersSettings.m_bInverse ? 1 : 0);
    m_pBoardWnd->update();
}

void CMainDialog::OnLayoutSave()
{
    SaveProject();
}

void CMainDialog::OnExitEditing()
{
    ExitEditing();
}

void CMainDialog::PutFirstInMenuBar(QMenu* menu)
{
    QMenuBar* const bar = MenuBar();
    if (!bar)
        return;
    if (QAction* const first = bar->actions().value(0); first && first->menu())
        bar->removeAction(first);
    bar->insertMenu(bar->actions().value(0), menu);
    DrawMenuBar();
}

void CMainDialog::ResetGameMenu()
{
    // As the menu comes from its template: New Game (not Stop Playing) and everything enabled.
    m_actNewGame->setData(ID_NEW_GAME);
    m_actNewGame->setText(LoadString(IDS_MENU_NEW_GAME));
    for (QAction* const item : {m_actNewGame, m_actPlayLayout, m_actEditLayoutNew, m_actEditLayoutCurrent,
                                m_actEditLayoutSaved, m_actSaveLayout})
        item->setEnabled(true);
}

// ---- About ----

void CMainDialog::OnAbout()
{
    CAboutDialog about(this);
    about.exec();
}

bool CMainDialog::OnSysCommand(unsigned id)
{
    if ((id & 0xFFF0) != IDM_ABOUTBOX)
        return false;
    // After the window system's own handling of the choice, like a menu command.
    QMetaObject::invokeMethod(this, &CMainDialog::OnAbout, Qt::QueuedConnection);
    return true;
}

bool CMainDialog::nativeEvent(const QByteArray& eventType, void* message, qintptr* result)
{
    if (const unsigned id = SystemMenu::CommandOf(eventType, message); id != 0 && OnSysCommand(id)) {
        *result = 0;
        return true;
    }
    return CResizableDialog::nativeEvent(eventType, message, result);
}

// ---- Settings ----

void CMainDialog::OnSettings()
{
    const bool oldOpenGL = m_bOpenGL;
    int result = IDCANCEL;
    {
        CSettingsDialog dialog(this);
        dialog.m_pOpenGL = &m_bOpenGL;
        dialog.m_bGameRunning = IsGameRunning();
        dialog.m_pPlayersSettings = &m_playersSettings;
        dialog.m_pNetworkSettings = &m_networkSettings;
        dialog.m_pBoardWnd = m_pBoardWnd;
        result = dialog.DoModal();
    }
    SettingsDialogEnded(result == IDOK, oldOpenGL);
}

void CMainDialog::OnCommand(unsigned id)
{
    if (QAction* const item = FindMenuItem(id))
        RunItem(item);
}

QAction* CMainDialog::ItemWithId(unsigned id) const
{
    for (QAction* const item : m_items)
        if (item->data().toUInt() == id)
            return item;
    return nullptr;
}

bool CMainDialog::IsReachable(const QAction* item) const
{
    // On the bar or the window itself, or in a drop-down (or its submenu) that is not grey.
    return IsHeld(item, true, true);
}

bool CMainDialog::IsInMenuBar(const QAction* item) const
{
    // On the bar itself, or in a drop-down (or its submenu) that is.
    return IsHeld(item, false, false);
}

bool CMainDialog::IsHeld(const QAction* item, bool onWindow, bool enabledMenus) const
{
    const QMenuBar* const bar = MenuBar();
    for (QObject* const holder : item->associatedObjects()) {
        if ((bar && holder == bar) || (onWindow && holder == this))
            return true;
        if (const auto* menu = qobject_cast<const QMenu*>(holder); menu &&
                                                                   (!enabledMenus || menu->menuAction()->isEnabled()) &&
                                                                   IsHeld(menu->menuAction(), onWindow, enabledMenus))
            return true;
    }
    return false;
}

QAction* CMainDialog::FindMenuItem(unsigned id) const
{
    QAction* const item = ItemWithId(id);
    return item && IsInMenuBar(item) ? item : nullptr;
}

void CMainDialog::ModifyMenuItem(unsigned id, unsigned newId, const QString& text)
{
    if (QAction* const item = ItemWithId(id)) {
        item->setData(newId);
        item->setText(text);
    }
}

void CMainDialog::EnableMenuItem(unsigned id, bool enable)
{
    if (QAction* const item = ItemWithId(id))
        item->setEnabled(enable);
}

void CMainDialog::DrawMenuBar()
{
    if (QMenuBar* const bar = MenuBar())
        bar->update();
}

QStringList CMainDialog::LayoutFileFilters()
{
    // Description and pattern pairs separated by bars, ended by an empty pair.
    const QStringList parts =
        (LoadString(IDS_LAYOUT_FILTER) + LoadString(IDS_ALL_FILES_FILTER)).split(QLatin1Char('|'));
    QStringList filters;
    for (int i = 0; i + 1 < parts.size() && !parts[i].isEmpty(); i += 2) {
        const QString& text = parts[i];
        QString pattern = parts[i + 1];
        pattern.replace(QLatin1Char(';'), QLatin1Char(' '));
        // "*.*" means every file in the table's syntax; here it would hide the names without
        // a dot.
        if (pattern == QLatin1String("*.*"))
            pattern = QStringLiteral("*");
        // The dialog reads the patterns from the text's last parentheses and, with the details
        // hidden, shows only what comes before them: the table's text as it is.
        filters << text + QStringLiteral(" (") + pattern + QLatin1Char(')');
    }
    return filters;
}

bool CMainDialog::AskLayoutFile(QString& path, bool save)
{
    CFileRequest request;
    request.save = save;
    request.nameFilters = LayoutFileFilters();
    request.defaultSuffix = LoadString(IDS_LAYOUT_EXT).mid(1);
    // Only a save offers a name: in an open dialog a name that is no file keeps Open grey.
    if (save)
        request.proposedName = LoadString(IDS_LAYOUT_UNTITLED);
    return Services().files->AskFileName(this, request, path);
}

bool CMainDialog::SaveLayout(const QString& path)
{
    // The file is written beside its target and replaces it only when complete, so a failed
    // save leaves what was there; in a folder the user may not write in, an existing file is
    // written in place and counts as saved only when all of it arrived.
    CFile file;
    const short side = m_nSideToMove == NoSide ? short(0) : m_nSideToMove;
    const auto bytes = LayoutFile::Encode(m_pBoardWnd->Board(), side);
    auto saved = file.Open(path, CFile::modeCreateWrite);
    if (saved)
        saved = file.Write(bytes.data(), qint64(bytes.size()));
    if (saved)
        saved = file.Close();
    if (saved)
        return true;
    file.Abort();
    Services().prompt->MessageBox(this, LoadString(IDS_SAVE_LAYOUT_FAILED), QMessageBox::Ok, QMessageBox::Critical);
    return false;
}

void CMainDialog::RepaintMainWindow()
{
    update();
    if (m_pBoardWnd)
        m_pBoardWnd->update();
}

void CMainDialog::showEvent(QShowEvent* event)
{
    CResizableDialog::showEvent(event);
    // Showing has made the 3D view's context (or failed to): the wait is over either way.
    QTimer::singleShot(0, this, [this] {
        CloseGLWaitDialog();
        ContinueModal();
    });
}

void CMainDialog::ContinueModal()
{
    if (m_strFileToOpen.isEmpty() || !isVisible())
        return;
    const QString path = m_strFileToOpen;
    const auto loaded = LoadLayout(path);
    m_strFileToOpen.clear(); // tried once, whatever came of it
    if (loaded) {
        m_nWhoBegins = m_nSideToMove;
        QCoreApplication::postEvent(this, new QEvent(WM_PLAY_STARTUP_FILE));
        return;
    }
    TellStartupFileRefused(loaded.Error());
}

void CMainDialog::TellStartupFileRefused(const CFileError& error)
{
    // The window stays idle; one line in the log (and on the terminal, if there is one) says why.
    const QString name = CFile::DisplayName(error.m_strFileName);
    const QString line = error.m_cause == CFileError::badFormat
                             ? FormatString(IDS_STARTUP_FILE_NOT_LAYOUT, name)
                             : FormatString(IDS_LAYOUT_REFUSED, name, error.m_strReason);
    LogLine(line);
    std::fprintf(stderr, "tessaro: %s\n", qPrintable(line));
}

bool CMainDialog::event(QEvent* event)
{
    if (event->type() == WM_PLAY_STARTUP_FILE) {
        PlayGame(StartFromBoard);
        return true;
    }
    return CResizableDialog::event(event);
}

void CMainDialog::closeEvent(QCloseEvent* event)
{
    if (m_bEnded) {
        CResizableDialog::closeEvent(event);
        return;
    }
    event->ignore();
    Close(true);
}

void CMainDialog::reject()
{
    Close(true);
}

void CMainDialog::accept() {}

void CMainDialog::Close(bool ask)
{
    if (m_bClosing)
        return;
    if (ask && Services().prompt->MessageBox(this, LoadString(IDS_EXIT_PROGRAM), QMessageBox::Yes | QMessageBox::No,
                                             QMessageBox::Question) != QMessageBox::Yes)
        return;
    m_bClosing = true;
    m_hint.Drop();
    StopPlaying();
    // From here the window has no menu; a game that unwinds leaves it alone.
    if (QMenuBar* const bar = MenuBar()) {
        bar->hide();
        SetMenuBar(nullptr);
    }
    if (m_bOpenGL && ask && m_pBoardWnd)
        m_pBoardWnd->TiltView(false); // the board turns away; this animation processes messages
    m_playersSettings.Exchange(false);
    m_networkSettings.Exchange(false);
    if (m_pBoardWnd)
        m_pBoardWnd->ExchangeAppearance(false);
    SaveWindowSettings();
    Profile::WriteProfileInt(AppearanceSection(), QStringLiteral("GLMode"), m_bOpenGL ? 1 : 0);
    // Said once, here: otherwise the first-start question would come back at every start
    // without a word why.
    if (const auto stored = Profile::Flush(); !stored)
        Services().prompt->MessageBox(
            this, FormatString(IDS_SETTINGS_NOT_STORED, stored.Error().m_strFileName, stored.Error().m_strReason),
            QMessageBox::Ok, QMessageBox::Warning);
    m_bEnded = true;
    QDialog::done(IDOK);
}

// ---- Keyboard play, shortcuts, the score strip, hints, transcripts, the kept size. ----

namespace {

// The hint's level when no computer plays the other side: the program's default for White.
constexpr int kDefaultHintLevel = 4;
// Room for the title bar and borders a window manager adds around the window.
constexpr int kDecorationAllowance = 48;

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

void CMainDialog::CreateExtraActions()
{
    auto make = [this](unsigned textId) { return new QAction(LoadString(textId), this); };
    m_actCopyGame = make(IDS_MENU_COPY_GAME);
    m_actPasteGame = make(IDS_MENU_PASTE_GAME);
    m_actHint = make(IDS_MENU_HINT);
    m_actHint->setEnabled(false); // until a human waits
    m_actMarkLastMove = make(IDS_MENU_MARK_LAST_MOVE);
    m_actMarkLastMove->setCheckable(true);
    m_actMarkLastMove->setChecked(true);
    // Exit has a key and no item; the window carries it.
    m_actExit = new QAction(this);
    addAction(m_actExit);

    OnChosen(m_actCopyGame, &CMainDialog::OnCopyGame);
    OnChosen(m_actPasteGame, &CMainDialog::OnPasteGame);
    OnChosen(m_actHint, &CMainDialog::OnHint);
    OnChosen(m_actMarkLastMove, &CMainDialog::OnMarkLastMove);
    OnChosen(m_actExit, &CMainDialog::OnExit);

    // Paste Game starts a game from a position as Play Layout... does: it is there when that is.
    connect(m_actPlayLayout, &QAction::changed, this,
            [this] { m_actPasteGame->setEnabled(m_actPlayLayout->isEnabled()); });
}

void CMainDialog::AssignShortcuts()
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

void CMainDialog::SetUpExtras()
{
    m_windowSettings.Exchange(true);
    m_actMarkLastMove->setChecked(m_windowSettings.m_bShowLastMove != 0);
    m_pBoardWnd->SetShowLastMove(m_actMarkLastMove->isChecked());

    PlaceScoreStrip();
    AddAnchor(IDC_SCORE_STRIP, ANCHOR_SIZE_X | ANCHOR_MOVE_Y);

    // The board takes the keys whenever no menu or dialog is open.
    if (auto* bar = qobject_cast<CMenuBar*>(MenuBar()))
        bar->SetFocusTarget(m_pBoardWnd);
    GiveBoardFocus();

    RestoreWindowSize();
    CentreOnScreen(this);

    // Before the loop sleeps, and as it starts a round: so that whatever a round of events
    // handles sees the strip and the hint command as the game stands.
    if (QAbstractEventDispatcher* const dispatcher = QAbstractEventDispatcher::instance()) {
        m_idle = connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, &CMainDialog::OnIdle);
        m_awake = connect(dispatcher, &QAbstractEventDispatcher::awake, this, &CMainDialog::OnIdle);
    }
    OnIdle();
}

void CMainDialog::PlaceScoreStrip()
{
    // In the gap between the board and the log, as wide as the log; it moves with the log.
    m_pScoreStrip = new CScoreStrip(this);
    const QRect board = m_pBoardWnd->geometry(), log = m_pLog->geometry();
    const int top = board.y() + board.height();
    const int height = std::max(1, log.y() - top);
    m_pScoreStrip->FitFontTo(height);
    m_pScoreStrip->setGeometry(log.x(), top, log.width(), height);
    SetDlgItem(IDC_SCORE_STRIP, m_pScoreStrip);
    m_pScoreStrip->show();
}

void CMainDialog::RestoreWindowSize()
{
    int steps = m_windowSettings.m_nSizeSteps;
    if (const QScreen* const screen = this->screen()) {
        // A size kept from a larger screen shrinks to what this one holds.
        const QRect free = screen->availableGeometry();
        const int fit = std::min(free.width() - m_nMinWidth, free.height() - kDecorationAllowance - m_nMinHeight) / 8;
        steps = std::min(steps, std::max(0, fit));
    }
    if (steps > 0)
        resize(m_nMinWidth + 8 * steps, m_nMinHeight + 8 * steps);
}

void CMainDialog::SaveWindowSettings()
{
    // In whole steps: a window manager that ignored them leaves a part step, which is dropped.
    // Maximised or full screen, the size is the one the window goes back to.
    const bool held = windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen);
    const QSize kept = held && NormalSize().isValid() ? NormalSize() : size();
    const int extra = std::min(kept.width() - m_nMinWidth, kept.height() - m_nMinHeight);
    m_windowSettings.m_nSizeSteps = m_nMinWidth > 0 ? std::max(0, extra) / 8 : 0;
    m_windowSettings.m_bShowLastMove = m_actMarkLastMove->isChecked() ? 1 : 0;
    m_windowSettings.Exchange(false);
}

void CMainDialog::OnIdle()
{
    if (!m_pBoardWnd)
        return;
    // A hint for a position that is gone (a move, an undo, the end of the game) is dropped.
    if (m_hint.IsRunning()) {
        if (HintStillWanted())
            m_hint.Collect();
        else
            m_hint.Drop();
    }
    m_actHint->setEnabled(HintAvailable());
    // No game runs while a layout is edited (the project save lends it a side to move): the
    // counts alone, no turn and no verdict.
    if (m_pScoreStrip) {
        if (m_bEditing)
            m_pScoreStrip->ShowCounts(m_pBoardWnd->Board());
        else
            m_pScoreStrip->Show(m_pBoardWnd->Board(), IsGameRunning() ? m_nSideToMove + 1 : 0);
    }
}

bool CMainDialog::HintAvailable()
{
    return !m_bClosing && !m_bEditing && IsGameRunning() && AcceptsClick();
}

bool CMainDialog::HintStillWanted()
{
    return HintAvailable() && m_hint.SearchedColour() == m_nSideToMove + 1 &&
           CTranscript::SameDiscs(m_hint.SearchedBoard(), m_pBoardWnd->Board());
}

int CMainDialog::HintLevel() const
{
    // As the opposing computer would play, or at the default level against a human.
    const bool opponentIsBlack = m_nSideToMove == 1;
    const int kind = opponentIsBlack ? m_playersSettings.m_nBlackKind : m_playersSettings.m_nWhiteKind;
    if (kind != KIND_COMPUTER)
        return kDefaultHintLevel;
    return opponentIsBlack ? m_playersSettings.m_nBlackLevel : m_playersSettings.m_nWhiteLevel;
}

void CMainDialog::OnHint()
{
    if (!HintAvailable())
        return;
    m_hint.Start(m_pBoardWnd->Board(), m_nSideToMove + 1, m_nMoveCount, HintLevel(), [this](CCoordinates move) {
        if (m_pBoardWnd)
            m_pBoardWnd->SetHint(move);
    });
}

void CMainDialog::OnMarkLastMove()
{
    m_pBoardWnd->SetShowLastMove(m_actMarkLastMove->isChecked());
}

void CMainDialog::OnExit()
{
    Close(true);
}

void CMainDialog::GiveBoardFocus()
{
    if (m_pBoardWnd)
        m_pBoardWnd->setFocus(Qt::OtherFocusReason);
}

bool CMainDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Hide && watched != this && watched->isWidgetType()) {
        const auto* const w = static_cast<const QWidget*>(watched);
        if (w->isWindow() && w->isModal())
            QTimer::singleShot(0, this, &CMainDialog::TakeKeyboardBack);
    }
    return CResizableDialog::eventFilter(watched, event);
}

void CMainDialog::TakeKeyboardBack()
{
    // Without a window manager nobody makes this window active again when a dialog over it
    // closes, and every key would go nowhere. Another window of ours keeps the keyboard.
    // The window is modal itself when the program runs it.
    QWidget* const modal = QApplication::activeModalWidget();
    if (!isVisible() || (modal && modal != this) || QApplication::activePopupWidget())
        return;
    QWidget* const active = QApplication::activeWindow();
    if (active && active != this)
        return;
    // Also when Qt still counts this window active: the display server may not.
    activateWindow();
    GiveBoardFocus();
}

void CMainDialog::OnGameStarting(int start)
{
    m_nFirstSide = m_nSideToMove;
    if (start == StartFromBoard && !m_pastedMoves.empty() && m_pastedMoves.size() == m_pastedMovers.size()) {
        // The pasted moves are this game's history, so that the next copy gives them back and
        // an undo finds its place. The book stays out: its lines may be built for another start.
        CMoveHistory& history = m_pBoardWnd->History();
        history.Reset(0, false);
        for (std::size_t i = 0; i < m_pastedMoves.size(); ++i)
            history.Add(m_pastedMovers[i], m_pastedMoves[i]);
        m_pBoardWnd->MarkLastHistoryMove();
    }
    m_pastedMoves.clear();
    m_pastedMovers.clear();
    // Also when the 3D board was flat already and did not turn (it takes the focus as it turns).
    GiveBoardFocus();
    OnIdle();
}

void CMainDialog::OnGameEnded()
{
    m_hint.Drop();
    if (m_pBoardWnd)
        m_pBoardWnd->SetHint(CCoordinates(0, 0));
    OnIdle();
}

QString CMainDialog::GameTranscript() const
{
    const CBoard& board = m_pBoardWnd->Board();
    const std::vector<MoveRecord>& records = m_pBoardWnd->History().Moves();
    // The moves, when they lead from the normal start to the board as it stands.
    std::vector<CCoordinates> moves;
    moves.reserve(records.size());
    for (const MoveRecord& r : records)
        moves.push_back(r.square);
    CBoard replayed;
    int next = CELL_BLACK;
    if (!moves.empty() && CTranscript::Replay(moves, replayed, next) && CTranscript::SameDiscs(replayed, board))
        return QString::fromStdString(CTranscript::FormatMoves(moves));

    int colour = CELL_BLACK;
    if (IsGameRunning())
        colour = m_nSideToMove == 1 ? CELL_WHITE : CELL_BLACK;
    else if (!records.empty())
        colour = CTranscript::SideToMove(board, records.back().isBlack ? CELL_WHITE : CELL_BLACK);
    else
        colour = CTranscript::SideToMove(board, m_nFirstSide == 1 ? CELL_WHITE : CELL_BLACK);
    return QString::fromStdString(CTranscript::FormatPosition(board, colour));
}

bool CMainDialog::PlayTranscript(const QString& text)
{
    if (IsInGame() || IsGameRunning() || m_bEditing || m_bClosing || !m_pBoardWnd)
        return false;
    CTranscript::Game game;
    const CTranscript::Result r = CTranscript::Parse(text.toStdString(), game);
    if (!r.Ok()) {
        QString message;
        switch (r.error) {
        case CTranscript::Empty: message = LoadString(IDS_PASTE_EMPTY); break;
        case CTranscript::IllegalMove:
            message = FormatString(IDS_PASTE_ILLEGAL_MOVE, r.moveNumber, r.square.Letter(), int(r.square.y));
            break;
        case CTranscript::TooFewDiscs: message = LoadString(IDS_PASTE_TOO_FEW_DISCS); break;
        default: message = LoadString(IDS_PASTE_UNRECOGNISED); break;
        }
        Services().prompt->MessageBox(this, message, QMessageBox::Ok, QMessageBox::Warning);
        return false;
    }
    // Square by square: the board keeps the view it repaints through.
    CBoard& board = m_pBoardWnd->Board();
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y)
            board.SetCell(CCoordinates(x, y), game.board.GetCell(CCoordinates(x, y)));
    m_nWhoBegins = game.colour == CELL_WHITE ? 1 : 0;
    m_pastedMoves = game.moves;
    m_pastedMovers = game.movers;
    PlayGame(StartFromBoard);
    m_pastedMoves.clear();
    m_pastedMovers.clear();
    return true;
}

void CMainDialog::OnCopyGame()
{
    QGuiApplication::clipboard()->setText(GameTranscript());
}

void CMainDialog::OnPasteGame()
{
    PlayTranscript(QGuiApplication::clipboard()->text());
}
