#include "app/MainDialog.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include "app/AboutDialog.h"
#include "app/AppResources.h"
#include "app/MenuBar.h"
#include "app/SettingsDialog.h"
#include "platform/DialogResult.h"
#include "platform/DialogUnits.h"
#include "platform/Profile.h"
#include "platform/Prompt.h"
#include "platform/SystemMenu.h"
#include "render/LogListBox.h"
#include "res/Resource.h"
#include "res/StringTable.h"
#include "settings/AppearanceSection.h"

CMainDialog::CMainDialog(const CServices& services, QWidget* parent)
    : CResizableDialog(parent),
      m_menu(*this),
      m_aids(*this, m_menu, *this, {m_bClosing, m_bEditing, m_nSideToMove, m_nMoveCount, m_playersSettings}),
      m_view(*this, m_menu, m_bOpenGL, m_bClosing, m_aids),
      m_files(*this, *this, m_pBoardWnd, m_nSideToMove, m_nWhoBegins),
      m_editor(*this, m_menu, *this, m_files, m_view, m_aids,
               {m_nWhoBegins, m_nSideToMove, m_bEditing, m_playersSettings, m_pBoardWnd}),
      m_transcripts(*this, *this, {m_nSideToMove, m_nWhoBegins, m_bEditing, m_bClosing, m_pBoardWnd}),
      m_sizer(*this)
{
    SetServices(services);
    CServices::Attach(this, services);
    InitAppResources();
    SetUpFrame();
    m_menu.Create();   // the bar, the Game drop-down and their keys
    m_editor.Create(); // the Project drop-down
    PlaceControls();   // the log and the board's slot, as the template has them
    WireCommands();    // each command to the part that does it
    WireController();  // the game's log, menu and players
    // Watches our dialogs close, to take the keyboard back after them.
    qApp->installEventFilter(this);
}

CMainDialog::~CMainDialog()
{
    qApp->removeEventFilter(this);
    m_aids.DropHint();
    // The players refer to the board window: they go first.
    DeletePlayers();
    SetBoardWnd(nullptr);
}

void CMainDialog::SetUpFrame()
{
    setWindowTitle(LoadString(IDS_APP_NAME));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    m_hIcon = AppIcon();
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

void CMainDialog::WireCommands()
{
    // The commands whose slots call the controller are this class's own: a pointer to the
    // controller's member would be called on the controller part of the object, which the
    // undefined-behaviour checks refuse.
    m_menu.OnChosen(m_menu.m_actNewGame, [this] { OnNewGameOrStop(); });
    m_menu.OnChosen(m_menu.m_actPlayLayout, [this] { m_files.OnPlayLayout(); });
    m_menu.OnChosen(m_menu.m_actSaveLayout, [this] { m_files.OnSaveLayout(); });
    m_menu.OnChosen(m_menu.m_actUndoMove, [this] { UndoMove(); });
    m_menu.OnChosen(m_menu.m_actSettings, [this] { OnSettings(); });
    m_menu.OnChosen(m_menu.m_actAbout, [this] { OnAbout(); });
    m_menu.OnChosen(m_menu.m_actCopyGame, [this] { m_transcripts.OnCopyGame(); });
    m_menu.OnChosen(m_menu.m_actPasteGame, [this] { m_transcripts.OnPasteGame(); });
    m_menu.OnChosen(m_menu.m_actHint, [this] { m_aids.OnHint(); });
    m_menu.OnChosen(m_menu.m_actMarkLastMove, [this] { m_aids.OnMarkLastMove(); });
    m_menu.OnChosen(m_menu.m_actExit, [this] { Close(true); });
}

void CMainDialog::WireController()
{
    SetGameLog(m_pLog);
    SetGameMenu(this);
    SetPlayerFactory(&m_factory);
}

bool CMainDialog::Create()
{
    if (!CResizableDialog::OnCreate())
        return false;
    return m_view.ChooseRenderer();
}

void CMainDialog::OnInitDialog()
{
    AddAboutToSystemMenu();
    m_menu.InstallGameMenu();
    WidenForMenuBar();
    setWindowIcon(m_hIcon);
    PlaceBoardWnd();
    LoadSettings();
    m_pBoardWnd->InitView();
    m_sizer.FixSmallestSize(*m_pBoardWnd, *m_pLog);
    AddAnchor(IDC_BOARD, ANCHOR_SIZE_X | ANCHOR_SIZE_Y);
    AddAnchor(IDC_LOG, ANCHOR_SIZE_X | ANCHOR_MOVE_Y);

    m_windowSettings.Exchange(true);
    m_aids.Attach(m_pBoardWnd, m_pLog, m_windowSettings);
    KeepKeysOnBoard();
    m_sizer.RestoreSize(m_windowSettings);
    m_aids.Refresh();
}

void CMainDialog::WidenForMenuBar()
{
    // The bar does not wrap: where its items are wider than the template (a long translation,
    // a large font), the window grows by whole steps, the board's slot and the log with it, so
    // that every item shows, the Game drop-down in front or the Project one.
    const int grow = CWindowSizer::WholeSteps(m_menu.NeededBarWidth(ProjectMenu()->title()) - width());
    if (grow == 0)
        return;
    resize(width() + grow, height() + grow);
    m_rcBoardSlot.adjust(0, 0, grow, grow);
    m_pLog->setGeometry(m_pLog->geometry().adjusted(0, grow, grow, grow));
}

void CMainDialog::AddAboutToSystemMenu()
{
    const QString aboutItem = LoadString(IDS_ABOUTBOX);
    if (!aboutItem.isEmpty())
        SystemMenu::AppendItem(this, IDM_ABOUTBOX, aboutItem);
}

void CMainDialog::PlaceBoardWnd()
{
    m_pBoardWnd = m_view.CreateBoardWnd(m_hIcon);
    m_pBoardWnd->setParent(this);
    m_pBoardWnd->setGeometry(m_rcBoardSlot);
    SetDlgItem(IDC_BOARD, m_pBoardWnd);
    SetBoardWnd(m_pBoardWnd);
    m_pBoardWnd->PreSubclassWindow();
    m_pBoardWnd->show();
}

void CMainDialog::LoadSettings()
{
    m_playersSettings.Exchange(true);
    m_networkSettings.Exchange(true);
    m_pBoardWnd->ExchangeAppearance(true);
    // Otherwise the defaults (and the first-start question) would come without a word why.
    if (const auto read = Profile::ReadResult(); !read)
        LogLine(FormatString(IDS_SETTINGS_NOT_READ, read.Error().m_strFileName, read.Error().m_strReason));
}

void CMainDialog::KeepKeysOnBoard()
{
    // The board takes the keys whenever no menu or dialog is open.
    if (auto* bar = qobject_cast<CMenuBar*>(MenuBar()))
        bar->SetFocusTarget(m_pBoardWnd);
    GiveBoardFocus();
}

int CMainDialog::DoModal()
{
    if (!Create())
        return -1;
    OnInitDialog();
    return exec();
}

// ---- The commands of the window and the game ----

void CMainDialog::OnNewGameOrStop()
{
    if (m_menu.IsStopPlaying())
        StopPlaying();
    else
        PlayGame(StartNew);
}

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

// ---- The menu by command id, as the controller and the tests name the items ----

void CMainDialog::OnCommand(unsigned id)
{
    if (QAction* const item = FindMenuItem(id))
        m_menu.Run(item);
}

QAction* CMainDialog::ItemFor(unsigned id) const
{
    if (QAction* const item = m_menu.ItemFor(id))
        return item;
    return m_editor.ItemFor(id);
}

QAction* CMainDialog::FindMenuItem(unsigned id) const
{
    QAction* const item = ItemFor(id);
    return item && m_menu.IsInMenuBar(item) ? item : nullptr;
}

void CMainDialog::ModifyMenuItem(unsigned id, unsigned newId, const QString& text)
{
    if (m_menu.ItemFor(id))
        m_menu.ModifyItem(id, newId, text);
    else if (QAction* const item = m_editor.ItemFor(id))
        item->setText(text);
}

void CMainDialog::EnableMenuItem(unsigned id, bool enable)
{
    if (QAction* const item = ItemFor(id))
        item->setEnabled(enable);
}

// ---- What the game asks of the window ----

void CMainDialog::RepaintMainWindow()
{
    update();
    if (m_pBoardWnd)
        m_pBoardWnd->update();
    m_aids.Refresh();
}

void CMainDialog::ToggleSquare(CCoordinates square, int colour)
{
    CNetGameController::ToggleSquare(square, colour);
    m_aids.Refresh();
}

void CMainDialog::OnGameStarting(int start)
{
    m_transcripts.OnGameStarting(start);
    // Also when the 3D board was flat already and did not turn (it takes the focus as it turns).
    GiveBoardFocus();
    m_aids.Refresh();
}

// ---- Showing, the start-up file, the keyboard, and the exit ----

void CMainDialog::showEvent(QShowEvent* event)
{
    CResizableDialog::showEvent(event);
    // Showing has made the 3D view's context (or failed to): the wait is over either way.
    QTimer::singleShot(0, this, [this] {
        m_view.CloseGLWaitDialog();
        ContinueModal();
    });
}

void CMainDialog::ContinueModal()
{
    if (m_strFileToOpen.isEmpty() || !isVisible())
        return;
    const QString path = m_strFileToOpen;
    m_strFileToOpen.clear(); // tried once, whatever comes of it
    if (m_files.ReadStartupFile(path))
        QCoreApplication::postEvent(this, new QEvent(WM_PLAY_STARTUP_FILE));
}

bool CMainDialog::event(QEvent* event)
{
    if (event->type() == WM_PLAY_STARTUP_FILE) {
        PlayGame(StartFromBoard);
        return true;
    }
    return CResizableDialog::event(event);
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
    m_aids.DropHint();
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
    m_sizer.Save(m_windowSettings);
    m_aids.Save(m_windowSettings);
    m_windowSettings.Exchange(false);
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
