#include "app/MainDialog.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QTimer>

#include "app/FileTypeRegistration.h"
#include "app/GLWaitDialog.h"
#include "app/GraphicModeDialog.h"
#include "model/LayoutFile.h"
#include "platform/DialogUnits.h"
#include "platform/File.h"
#include "platform/Profile.h"
#include "platform/Prompt.h"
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

CMainDialog::CMainDialog(QWidget* parent) : CResizableDialog(parent)
{
    InitAppResources();
    setWindowTitle(LoadString(IDS_APP_NAME));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    m_hIcon = AppIcon();

    CreateActions();
    CreateMenus();
    PlaceControls();
    WireUp();
}

CMainDialog::~CMainDialog()
{
    // The players refer to the board window: they go first.
    DeletePlayers();
    SetBoardWnd(nullptr);
}

void CMainDialog::CreateActions()
{
    // Undo Move is grey until a human has moved. Settings and About belong to dialogs of their
    // own, and layout editing to a window mode of its own; their entries stay grey until those
    // exist.
    m_actSettings = NewItem(IDS_MENU_SETTINGS, ID_SETTINGS, false);
    m_actUndoMove = NewItem(IDS_MENU_UNDO_MOVE, ID_UNDO_MOVE, false);
    m_actAbout = NewItem(IDS_MENU_ABOUT, ID_ABOUT, false);

    m_actNewGame = NewItem(IDS_MENU_NEW_GAME, ID_NEW_GAME);
    m_actPlayLayout = NewItem(IDS_MENU_PLAY_LAYOUT, ID_PLAY_LAYOUT);
    m_actEditLayoutNew = NewItem(IDS_MENU_EDIT_LAYOUT_NEW, ID_EDIT_LAYOUT_NEW, false);
    m_actEditLayoutCurrent = NewItem(IDS_MENU_EDIT_LAYOUT_CURRENT, ID_EDIT_LAYOUT_CURRENT, false);
    m_actEditLayoutSaved = NewItem(IDS_MENU_EDIT_LAYOUT_SAVED, ID_EDIT_LAYOUT_SAVED, false);
    m_actSaveLayout = NewItem(IDS_MENU_SAVE_LAYOUT, ID_SAVE_LAYOUT);
}

void CMainDialog::CreateMenus()
{
    // The window's own bar; the Game drop-down joins it in front when the dialog is initialised.
    auto* bar = new QMenuBar(this);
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
    OnChosen(m_actUndoMove, &CMainDialog::UndoMove);

    SetGameLog(m_pLog);
    SetGameMenu(this);
    SetPlayerFactory(&m_factory);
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
    connect(item, &QAction::triggered, this, [this, item] { RunItem(item); }, Qt::QueuedConnection);
}

void CMainDialog::RunItem(QAction* item)
{
    // Greyed while the command waited: it does nothing.
    if (!item->isEnabled())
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
    if (question.exec() != QDialog::Accepted)
        return false;
    m_bOpenGL = question.m_nGraphicMode == 0;
    return true;
}

void CMainDialog::OnInitDialog()
{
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
        if (AfxMessageBox(LoadString(IDS_RESTART_FOR_MODE), MB_YESNO | MB_ICONQUESTION, this) == IDYES) {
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
    return QSize(m_nMinWidth + extra, m_nMinHeight + extra);
}

void CMainDialog::OnNewGameOrStop()
{
    if (m_actNewGame->data().toUInt() == ID_STOP_PLAYING)
        StopPlaying();
    else
        PlayGame(StartNew);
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

bool CMainDialog::IsInMenuBar(const QAction* item) const
{
    const QMenuBar* const bar = MenuBar();
    if (!bar)
        return false;
    // On the bar itself, or in a drop-down (or its submenu) that is.
    const QList<QObject*> holders = item->associatedObjects();
    for (QObject* const holder : holders) {
        if (holder == bar)
            return true;
        if (const auto* menu = qobject_cast<const QMenu*>(holder); menu && IsInMenuBar(menu->menuAction()))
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
        // The dialog reads the patterns from the text's last parentheses.
        if (text.endsWith(QLatin1Char('(') + pattern + QLatin1Char(')')))
            filters << text;
        else
            filters << text + QStringLiteral(" (") + pattern + QLatin1Char(')');
    }
    return filters;
}

bool CMainDialog::AskLayoutFile(QString& path, bool save)
{
    QFileDialog dialog(this);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(LoadString(IDS_LAYOUT_EXT).mid(1));
    dialog.setNameFilters(LayoutFileFilters());
    dialog.selectFile(LoadString(IDS_LAYOUT_UNTITLED));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    path = QFileInfo(dialog.selectedFiles().constFirst()).absoluteFilePath();
    return true;
}

bool CMainDialog::SaveLayout(const QString& path)
{
    // The file is written beside its target and replaces it only when complete, so a failed
    // save leaves what was there.
    CFile file;
    try {
        CFileException error(CFileException::none);
        if (!file.Open(path, CFile::modeCreateWrite, &error))
            throw error;
        const short side = m_nSideToMove == NoSide ? short(0) : m_nSideToMove;
        const auto bytes = LayoutFile::Encode(m_pBoardWnd->Board(), side);
        file.Write(bytes.data(), qint64(bytes.size()));
        file.Close();
        return true;
    } catch (const CFileException&) {
        file.Abort();
        AfxMessageBox(LoadString(IDS_SAVE_LAYOUT_FAILED), MB_OK | MB_ICONHAND, this);
        return false;
    }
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
    const bool ok = LoadLayout(path);
    m_strFileToOpen.clear(); // tried once, whatever came of it
    if (ok) {
        m_nWhoBegins = m_nSideToMove;
        QCoreApplication::postEvent(this, new QEvent(WM_PLAY_STARTUP_FILE));
    }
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
    if (ask && AfxMessageBox(LoadString(IDS_EXIT_PROGRAM), MB_YESNO | MB_ICONQUESTION, this) != IDYES)
        return;
    m_bClosing = true;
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
    Profile::WriteProfileInt(AppearanceSection(), QStringLiteral("GLMode"), m_bOpenGL ? 1 : 0);
    Profile::Flush();
    m_bEnded = true;
    QDialog::done(IDOK);
}
