// The dialogs as a screen reader and a keyboard-only user meet them, offscreen: every control
// named through Qt's accessibility interfaces, grey tabs and menu items reported as such, the
// order Tab takes through each dialog, the usual keys, and a focus that can be seen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>

#include "AppTestSupport.h"
#include "app/AboutDialog.h"
#include "app/AppStyle.h"
#include "app/AppearancePage.h"
#include "app/ColorSwatch.h"
#include "app/ColorsPage.h"
#include "app/ExitLayoutDialog.h"
#include "app/GraphicModeDialog.h"
#include "app/MainDialog.h"
#include "app/NetworkPage.h"
#include "app/PlayersPage.h"
#include "app/ScoreStrip.h"
#include "app/SettingsDialog.h"
#include "model/Board.h"
#include "platform/ColorDialog.h"
#include "platform/Profile.h"
#include "render/LogListBox.h"
#include "res/Resource.h"
#include "res/StringTable.h"
#include "settings/NetworkSettings.h"
#include "settings/PlayersSettings.h"

namespace {

// Null for an object that has no interface. Qt keeps the interface in its own cache and owns it,
// so callers never delete it.
QAccessibleInterface* Acc(QObject* o)
{
    return QAccessible::queryAccessibleInterface(o);
}

// Undoes the sRGB curve of each channel, then weights the three into a relative luminance: 0 for
// black, 1 for white.
double Luminance(QColor c)
{
    auto lin = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * lin(c.redF()) + 0.7152 * lin(c.greenF()) + 0.0722 * lin(c.blueF());
}

// The strongest contrast against background along the first pixels of the middle row, where
// the swatch's frame and focus rectangle lie.
double EdgeContrast(const QImage& image, QColor background, int pixels)
{
    // The loop reads image pixels 0 to pixels - 1, so pixels must not exceed the width of the
    // image.
    const double lb = Luminance(background);
    double best = 1.0;
    for (int x = 0; x < pixels; ++x) {
        const double l = Luminance(image.pixelColor(x, image.height() / 2));
        // The lighter luminance goes on top whichever side it is, so the ratio is at least 1:
        // equal colours give 1, white on black gives 1.05 / 0.05 = 21.
        best = std::max(best, (std::max(l, lb) + 0.05) / (std::min(l, lb) + 0.05));
    }
    return best;
}

// A missing interface gives a marker text rather than a crash, so a comparison with the expected
// name fails and shows why.
QString Name(QObject* o)
{
    QAccessibleInterface* a = Acc(o);
    return a ? a->text(QAccessible::Name) : QStringLiteral("<no interface>");
}

// The labels that assistive tools are told label this control.
QStringList LabelledBy(QWidget* w)
{
    QStringList out;
    // The argument restricts the relations to labels. A control without one gives an empty list,
    // which is what the tests expect for an empty label.
    for (const auto& [label, relation] : Acc(w)->relations(QAccessible::Label))
        out << label->text(QAccessible::Name);
    return out;
}

// The focus after each Tab (or Shift+Tab), steps times, starting from first.
QList<QWidget*> Walk(QWidget* first, int steps, bool back = false)
{
    // The starting widget is recorded too, so the list has steps + 1 entries.
    first->setFocus(Qt::TabFocusReason);
    QList<QWidget*> seen{QApplication::focusWidget()};
    for (int i = 0; i < steps; ++i) {
        // Each key goes to whichever widget has the focus by then, not to first, so the walk
        // follows the real chain. Qt reports Shift+Tab as Key_Backtab with the Shift modifier, and
        // both are needed here.
        QTest::keyClick(QApplication::focusWidget(), back ? Qt::Key_Backtab : Qt::Key_Tab,
                        back ? Qt::ShiftModifier : Qt::NoModifier);
        seen << QApplication::focusWidget();
    }
    return seen;
}

// The order Tab takes, all the way round to the first again, and Shift+Tab back; and each
// control looks different while it has the focus (the style's focus frame or rectangle).
void ExpectTabOrder(const QList<QWidget*>& order, const char* what)
{
    // For an order a, b, c the forward walk must read a, b, c, a, which shows that nothing else
    // takes the focus on the way and that the chain closes. Reversed, the same list is a, c, b, a,
    // the walk with Shift+Tab from the same start.
    QList<QWidget*> round = order;
    round << order.first();
    EXPECT_EQ(Walk(order.first(), int(order.size())), round) << what << ": Tab";
    QList<QWidget*> back(round.rbegin(), round.rend());
    EXPECT_EQ(Walk(order.first(), int(order.size()), true), back) << what << ": Shift+Tab";

    for (QWidget* w : order) {
        w->setFocus(Qt::TabFocusReason);
        // The keyboard moved the focus (styles draw the focus only then).
        QTest::keyClick(w, Qt::Key_Tab);
        // Going one stop on and back again makes w receive its focus from a real key press before
        // it is grabbed.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        // A failed ASSERT here leaves this helper but not the test that called it, so the checks
        // after the call still run.
        ASSERT_EQ(QApplication::focusWidget(), w) << what;
        const QImage focused = w->grab().toImage();
        QTest::keyClick(w, Qt::Key_Tab);
        // The second picture must be taken without the focus, so the order needs at least two
        // stops; with a single one Tab would come back to w.
        ASSERT_NE(QApplication::focusWidget(), w) << what;
        EXPECT_NE(w->grab().toImage(), focused)
            << what << ": no focus shown on " << w->metaObject()->className() << " '" << Name(w).toStdString() << "'";
    }
}

// Gives each test a real main window on an emptied profile, with message boxes and the colour
// chooser scripted. A test first sets the player and network records of main, then calls
// OpenSettings and works on the dialog through the accessors below.
struct DialogAccessTest : ::testing::Test {
    // The program's style, which the focus is drawn with.
    static void SetUpTestSuite()
    {
        // The style belongs to the application and outlives this suite, so it is installed only if
        // none of its kind is in place yet.
        if (!qobject_cast<CAppStyle*>(QApplication::style()))
            CAppStyle::Install();
    }

    DialogAccessTest()
    {
        // The profile is emptied and this one value set before the window is constructed, so
        // nothing left by an earlier test can reach it.
        Profile::RemoveAll();
        Profile::WriteProfileInt("Appearance", "GLMode", 0);
        main = std::make_unique<CMainDialog>(CServices{.prompt = &prompt, .colors = &colors});
        EXPECT_TRUE(main->Create());
        // The set-up steps are called by hand in this order, as no modal loop runs here;
        // processEvents then delivers the events that show() has queued before a test looks at the
        // window.
        main->OnInitDialog();
        main->show();
        QApplication::processEvents();
    }
    ~DialogAccessTest() override
    {
        // The settings dialog was built on main and holds pointers into its records, so it goes
        // first. The profile is emptied last, which also removes whatever a closing window may
        // have stored.
        settings.reset();
        main.reset();
        Profile::RemoveAll();
    }

    // Shown and active, without a loop of its own.
    static void Activate(QWidget* w)
    {
        w->show();
        w->activateWindow();
        // Activation comes through the event loop, and QApplication::focusWidget() depends on the
        // active window, so the key tests need this wait. A timeout is reported but does not stop
        // the test.
        EXPECT_TRUE(QTest::qWaitFor([w] { return w->isActiveWindow(); }, 5000));
    }

    // A second call replaces the dialog, so pointers to its pages, controls or tabs taken before
    // must be fetched again.
    CSettingsDialog& OpenSettings(bool gameRunning = false)
    {
        settings = std::make_unique<CSettingsDialog>(main.get());
        // These point at the records of main itself, not at copies, which is how the tests can see
        // what OK wrote and what Cancel left alone. They are set before OnInitDialog, so that the
        // pages find them when they are filled.
        settings->m_pOpenGL = &main->m_bOpenGL;
        settings->m_bGameRunning = gameRunning;
        settings->m_pPlayersSettings = &main->PlayersSettings();
        settings->m_pNetworkSettings = &main->NetworkSettings();
        settings->m_pBoardWnd = main->BoardWnd();
        settings->OnInitDialog();
        Activate(settings.get());
        return *settings;
    }
    // An unknown id and a control of another class both give null and a recorded failure. The test
    // goes on, so a caller that cannot bear null has to check.
    template<class W> W* Item(CChildDialog* page, unsigned id)
    {
        auto* w = qobject_cast<W*>(page->GetDlgItem(id));
        EXPECT_NE(w, nullptr) << "item " << id;
        return w;
    }
    // The four page accessors go through settings and may be used only after OpenSettings; the
    // dialog keeps the ownership.
    CPlayersPage* Players() { return settings->m_pPlayersPage.get(); }
    CNetworkPage* Network() { return settings->m_pNetworkPage.get(); }
    CAppearancePage* Appearance() { return settings->m_pAppearancePage.get(); }
    CColorsPage* Colours() { return settings->m_pColorsPage.get(); }
    // Tab interfaces are the children of the tab bar's interface, in tab order, so the index is
    // that of the tab.
    QAccessibleInterface* TabAcc(int index) { return Acc(&settings->m_tab)->child(index); }

    // The prompt and the chooser are declared before main, which gets their addresses, and so they
    // are destroyed after it.
    CScriptedPrompt prompt;
    // The default answer fails the test and cancels. A test that expects the chooser puts its own
    // function into colors.answer.
    CScriptedColorChooser colors{[](CColorDialog&) {
        ADD_FAILURE() << "a colour dialog nobody answers";
        return int(IDCANCEL);
    }};
    std::unique_ptr<CMainDialog> main;
    std::unique_ptr<CSettingsDialog> settings;
};

TEST_F(DialogAccessTest, EverySettingsControlIsNamedByItsLabel)
{
    // Two computer players and the client role bring up both level fields and the address field,
    // which other choices hide.
    main->PlayersSettings().m_nBlackKind = KIND_COMPUTER;
    main->PlayersSettings().m_nWhiteKind = KIND_COMPUTER;
    main->NetworkSettings().m_nRole = ROLE_CLIENT;
    OpenSettings();
    const QString level = LoadString(IDS_PLAYERS_LEVEL_LABEL);
    // The name and the label differ for the player combo boxes: the name is the entry shown,
    // "Computer", while "Black:" is reported through the label relation. For a line edit or slider
    // both are the label's text.
    struct {
        QWidget* control;
        QAccessible::Role role;
        QString name; // as a reader speaks it
        QString label;
    } cases[] = {
        {Item<QComboBox>(Players(), CPlayersPage::IDC_BLACK_KIND), QAccessible::ComboBox, "Computer", "Black:"},
        {Item<QComboBox>(Players(), CPlayersPage::IDC_WHITE_KIND), QAccessible::ComboBox, "Computer", "White:"},
        {Item<QLineEdit>(Players(), CPlayersPage::IDC_BLACK_LEVEL), QAccessible::EditableText, level, level},
        {Item<QLineEdit>(Players(), CPlayersPage::IDC_WHITE_LEVEL), QAccessible::EditableText, level, level},
        {Item<QCheckBox>(Players(), CPlayersPage::IDC_INVERSE), QAccessible::CheckBox, "Inverse initial position", ""},
        {Item<QLineEdit>(Network(), CNetworkPage::IDC_PORT), QAccessible::EditableText, "Port:", "Port:"},
        {Item<QLineEdit>(Network(), CNetworkPage::IDC_ADDRESS), QAccessible::EditableText, "Name:", "Name:"},
        {Item<QRadioButton>(Network(), CNetworkPage::IDC_SERVER), QAccessible::RadioButton, "Server", ""},
        {Item<QRadioButton>(Network(), CNetworkPage::IDC_CLIENT), QAccessible::RadioButton, "Client", ""},
        {Item<QCheckBox>(Appearance(), CAppearancePage::IDC_SHOW_MOVES), QAccessible::CheckBox, "Show available moves",
         ""},
        {Item<QSlider>(Appearance(), CAppearancePage::IDC_ACCURACY), QAccessible::Slider, "Precision:", "Precision:"},
        {Item<QSlider>(Appearance(), CAppearancePage::IDC_SPEED), QAccessible::Slider, "Speed:", "Speed:"},
        {Item<QCheckBox>(Appearance(), CAppearancePage::IDC_OPENGL), QAccessible::CheckBox, "OpenGL Mode", ""},
        // Without a label of its own: Qt names a combo box by the entry shown.
        {Item<QComboBox>(Colours(), CColorsPage::IDC_COLOR_ENTRY), QAccessible::ComboBox, "Board background", ""},
        {Colours()->swatch, QAccessible::Button, "Board background", ""},
        {Item<QPushButton>(Colours(), CColorsPage::IDC_DEFAULTS), QAccessible::Button, "Defaults", ""},
        {settings->OkButton(), QAccessible::Button, "OK", ""},
        {settings->CancelButton(), QAccessible::Button, "Cancel", ""},
        {&settings->m_tab, QAccessible::PageTabList, "Players", ""},
    };
    // Players is the page in front during this loop, so the controls of the other three pages must
    // be named and enabled even before their page is turned to.
    for (const auto& c : cases) {
        ASSERT_NE(c.control, nullptr);
        QAccessibleInterface* a = Acc(c.control);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->role(), c.role) << c.name.toStdString();
        EXPECT_EQ(a->text(QAccessible::Name), c.name);
        // An empty label in the table means that no label relation may be reported, not a label
        // with an empty text.
        EXPECT_EQ(LabelledBy(c.control), c.label.isEmpty() ? QStringList() : QStringList{c.label})
            << c.name.toStdString();
        EXPECT_FALSE(a->state().disabled) << c.name.toStdString();
    }

    // The swatch follows the entry chosen, and tells its colour.
    auto* entries = Item<QComboBox>(Colours(), CColorsPage::IDC_COLOR_ENTRY);
    // The page is brought to the front first, since a widget on a hidden page cannot take the
    // keyboard focus.
    settings->m_tab.SelectTab(CSettingsDialog::TAB_COLORS);
    entries->setFocus();
    QTest::keyClick(entries, Qt::Key_Down);
    // Down moves the combo box from its first entry, "Board background", to "Frame", and the
    // swatch must take over the new name without any further step.
    EXPECT_EQ(Name(Colours()->swatch), "Frame");
    EXPECT_EQ(Acc(Colours()->swatch)->text(QAccessible::Value),
              ColorRefToQColor(Colours()->pageColors[COLOR_FRAME]).name());

    // Nothing focusable on any page goes without a name.
    for (CChildDialog* page : {static_cast<CChildDialog*>(Players()), static_cast<CChildDialog*>(Network()),
                               static_cast<CChildDialog*>(Appearance()), static_cast<CChildDialog*>(Colours())})
        for (QWidget* w : page->findChildren<QWidget*>()) {
            // & binds tighter than &&, so this reads as a focus policy that includes Tab, on
            // something other than an item view. Views are left out because the search also
            // descends into combo boxes, whose drop-down list is no stop of the page.
            if (w->focusPolicy() & Qt::TabFocus && !qobject_cast<QAbstractItemView*>(w)) {
                EXPECT_FALSE(Name(w).isEmpty()) << w->metaObject()->className();
            }
        }
}

TEST_F(DialogAccessTest, GreyTabsAreReportedNotEnabledAndCannotBePressed)
{
    // The third case differs from the second by the running game alone: it greys Players and
    // Network although White is a network player, so the dialog opens at tab 2, the first one left
    // enabled.
    struct {
        const char* name;
        bool gameRunning;
        int white;
        QList<bool> disabled;
        int selected;
    } cases[] = {
        {"no network player", false, KIND_COMPUTER, {false, true, false, false}, 0},
        {"White over the network", false, KIND_NETWORK, {false, false, false, false}, 0},
        {"during a game", true, KIND_NETWORK, {true, true, false, false}, 2},
    };
    const QStringList captions{"Players", "Network", "Appearance", "Colors"};
    for (const auto& c : cases) {
        main->PlayersSettings().m_nBlackKind = KIND_HUMAN;
        main->PlayersSettings().m_nWhiteKind = c.white;
        OpenSettings(c.gameRunning);
        QAccessibleInterface* tabs = Acc(&settings->m_tab);
        ASSERT_EQ(tabs->childCount(), 4) << c.name;
        for (int i = 0; i < 4; ++i) {
            QAccessibleInterface* tab = tabs->child(i);
            ASSERT_NE(tab, nullptr);
            EXPECT_EQ(tab->role(), QAccessible::PageTab);
            EXPECT_EQ(tab->text(QAccessible::Name), captions[i]);
            EXPECT_EQ(tab->parent(), tabs);
            EXPECT_EQ(tabs->indexOfChild(tab), i);
            EXPECT_EQ(bool(tab->state().disabled), c.disabled[i]) << c.name << ", tab " << i;
            // Earlier rounds have pressed tabs, but only ones below i, and c.selected is the first
            // enabled tab. It is therefore checked before another tab was chosen, and the tabs
            // after it are checked before their own press.
            EXPECT_EQ(bool(tab->state().selected), i == c.selected) << c.name << ", tab " << i;
            // Accessible rectangles are in screen coordinates, while tabRect() is relative to the
            // bar, hence the mapping.
            EXPECT_EQ(tab->rect(), QRect(settings->m_tab.mapToGlobal(settings->m_tab.tabRect(i).topLeft()),
                                         settings->m_tab.tabRect(i).size()));
            // A grey tab's press does nothing; an enabled one's selects it, as a click.
            auto* action = tab->actionInterface();
            ASSERT_NE(action, nullptr);
            if (c.disabled[i]) {
                // A grey tab offers no action, and the press is still sent directly, as a tool
                // might do without asking for the names first.
                EXPECT_TRUE(action->actionNames().isEmpty());
                action->doAction(QAccessibleActionInterface::pressAction());
                EXPECT_NE(settings->m_tab.currentIndex(), i) << c.name;
            } else {
                action->doAction(QAccessibleActionInterface::pressAction());
                EXPECT_EQ(settings->m_tab.currentIndex(), i) << c.name;
            }
            // The way back from a screen point: the centre of the tab's rectangle must lead to the
            // very same interface object.
            EXPECT_EQ(tabs->childAt(tab->rect().center().x(), tab->rect().center().y()), tab);
        }
    }

    // The state follows the players chosen at once.
    main->PlayersSettings().m_nWhiteKind = KIND_COMPUTER;
    // Black is still human from the loop, so with White back at the computer there is no network
    // player and tab 1 starts out grey.
    OpenSettings();
    EXPECT_TRUE(TabAcc(1)->state().disabled);
    auto* white = Item<QComboBox>(Players(), CPlayersPage::IDC_WHITE_KIND);
    white->setFocus();
    QTest::keyClick(white, Qt::Key_Down); // Network
    // OK has not been pressed: the combo box alone, going from item 1 to item 2, enables the tab.
    EXPECT_FALSE(TabAcc(1)->state().disabled);
    settings->m_tab.setFocus();
    // The widget with the focus is the bar, but a reader has to be told the tab, so the bar passes
    // the focus on to its current one.
    EXPECT_EQ(Acc(&settings->m_tab)->focusChild(), TabAcc(0));
    EXPECT_TRUE(TabAcc(0)->state().focused);
}

TEST_F(DialogAccessTest, GreyMenuItemsAreReportedNotEnabled)
{
    // Every command of the bar and its menus says what the menu shows; at the start nothing
    // can be undone.
    QList<QAccessibleInterface*> todo{Acc(main->MenuBar())};
    int items = 0;
    bool sawUndo = false;
    // Walks the tree breadth first: each interface taken from the front adds its children at the
    // back, until none is left.
    while (!todo.isEmpty()) {
        QAccessibleInterface* a = todo.takeFirst();
        for (int i = 0; i < a->childCount(); ++i)
            todo << a->child(i);
        // The bar and other widgets met on the way have no QAction as their object; they add their
        // children to the walk but are not counted as items.
        auto* action = qobject_cast<QAction*>(a->object());
        if (!action || action->isSeparator())
            continue;
        ++items;
        EXPECT_EQ(bool(a->state().disabled), !action->isEnabled()) << action->text().toStdString();
        if (action->text() == LoadString(IDS_MENU_UNDO_MOVE)) {
            sawUndo = true;
            EXPECT_TRUE(a->state().disabled);
            // The whole name is compared, so a mnemonic's ampersand or a shortcut text left in it
            // would fail.
            EXPECT_EQ(a->text(QAccessible::Name), "Undo Move");
        }
    }
    // Without a minimum count the test would also pass if the walk found no items at all. The same
    // holds for sawUndo and the undo check.
    EXPECT_GT(items, 10);
    EXPECT_TRUE(sawUndo);
}

TEST_F(DialogAccessTest, ScoreStripAndLogAreReadable)
{
    CBoard board;
    board.SetInitial(0);
    main->ScoreStrip()->Show(board, CELL_BLACK);
    QAccessibleInterface* strip = Acc(main->ScoreStrip());
    EXPECT_EQ(strip->role(), QAccessible::StaticText);
    EXPECT_EQ(strip->text(QAccessible::Name), CScoreStrip::TextFor(board, CELL_BLACK));
    // The comparison above would hold if both texts were empty, so that is ruled out separately.
    EXPECT_FALSE(strip->text(QAccessible::Name).isEmpty());

    main->LogList()->AddLine(QStringLiteral("1. Black at D3."));
    main->LogList()->AddLine(QStringLiteral("White is thinking..."));
    QAccessibleInterface* log = Acc(main->LogList());
    EXPECT_EQ(log->role(), QAccessible::List);
    QStringList lines;
    // Children with another role are skipped, so that just the log's lines are compared. The one
    // added last must come first.
    for (int i = 0; i < log->childCount(); ++i)
        if (log->child(i)->role() == QAccessible::ListItem)
            lines << log->child(i)->text(QAccessible::Name);
    EXPECT_EQ(lines, QStringList({"White is thinking...", "1. Black at D3."}));
}

TEST_F(DialogAccessTest, TabRunsThroughTheSettingsAsTheyRead)
{
    // As many controls as possible are shown at the start; the steps below then take some away and
    // walk the shorter order again.
    main->PlayersSettings().m_nBlackKind = KIND_COMPUTER;
    main->PlayersSettings().m_nWhiteKind = KIND_COMPUTER;
    main->NetworkSettings().m_nRole = ROLE_CLIENT;
    OpenSettings();
    QWidget* tab = &settings->m_tab;
    QWidget* ok = settings->OkButton();
    QWidget* cancel = settings->CancelButton();
    auto P = [this](unsigned id) { return Players()->GetDlgItem(id); };
    ExpectTabOrder({tab, P(CPlayersPage::IDC_BLACK_KIND), P(CPlayersPage::IDC_BLACK_LEVEL),
                    P(CPlayersPage::IDC_WHITE_KIND), P(CPlayersPage::IDC_WHITE_LEVEL), P(CPlayersPage::IDC_INVERSE), ok,
                    cancel},
                   "Players");

    // A hidden level is passed over.
    auto* black = Item<QComboBox>(Players(), CPlayersPage::IDC_BLACK_KIND);
    black->setFocus();
    // Up goes from item 1 to item 0 and hides Black's level, so the next order is the same list
    // without IDC_BLACK_LEVEL.
    QTest::keyClick(black, Qt::Key_Up); // Human
    ExpectTabOrder({tab, black, P(CPlayersPage::IDC_WHITE_KIND), P(CPlayersPage::IDC_WHITE_LEVEL),
                    P(CPlayersPage::IDC_INVERSE), ok, cancel},
                   "Players, Black human");

    // The Network tab is open with a network player; the keyboard turns the pages.
    auto* white = Item<QComboBox>(Players(), CPlayersPage::IDC_WHITE_KIND);
    white->setFocus();
    QTest::keyClick(white, Qt::Key_Down); // Network
    tab->setFocus();
    // Right can reach Network only because White has just become a network player; otherwise that
    // tab would be grey.
    QTest::keyClick(tab, Qt::Key_Right);
    ASSERT_EQ(settings->m_tab.currentIndex(), CSettingsDialog::TAB_NETWORK);
    auto N = [this](unsigned id) { return Network()->GetDlgItem(id); };
    // The radio buttons are one stop, at the role chosen; the arrows move between them.
    ExpectTabOrder(
        {tab, N(CNetworkPage::IDC_PORT), N(CNetworkPage::IDC_ADDRESS), N(CNetworkPage::IDC_CLIENT), ok, cancel},
        "Network");
    // The role chosen was client, so that button is the group's stop. Left moves the focus and the
    // check mark together to Server, which then becomes the stop in the next order.
    auto* client = qobject_cast<QRadioButton*>(N(CNetworkPage::IDC_CLIENT));
    client->setFocus(Qt::TabFocusReason);
    QTest::keyClick(client, Qt::Key_Left);
    EXPECT_EQ(QApplication::focusWidget(), N(CNetworkPage::IDC_SERVER));
    EXPECT_TRUE(qobject_cast<QRadioButton*>(N(CNetworkPage::IDC_SERVER))->isChecked());
    EXPECT_FALSE(N(CNetworkPage::IDC_ADDRESS)->isVisible()) << "a server needs no name";
    ExpectTabOrder({tab, N(CNetworkPage::IDC_PORT), N(CNetworkPage::IDC_SERVER), ok, cancel}, "Network, Server");

    // The page keys are sent to the tab bar here, then to OK and to Cancel, to show that they work
    // from different places in the dialog.
    QTest::keyClick(tab, Qt::Key_PageDown, Qt::ControlModifier);
    ASSERT_EQ(settings->m_tab.currentIndex(), CSettingsDialog::TAB_APPEARANCE);
    auto A = [this](unsigned id) { return Appearance()->GetDlgItem(id); };
    ExpectTabOrder({tab, A(CAppearancePage::IDC_SHOW_MOVES), A(CAppearancePage::IDC_ACCURACY),
                    A(CAppearancePage::IDC_SPEED), A(CAppearancePage::IDC_OPENGL), ok, cancel},
                   "Appearance");

    QTest::keyClick(ok, Qt::Key_PageDown, Qt::ControlModifier);
    ASSERT_EQ(settings->m_tab.currentIndex(), CSettingsDialog::TAB_COLORS);
    auto C = [this](unsigned id) { return Colours()->GetDlgItem(id); };
    ExpectTabOrder(
        {tab, C(CColorsPage::IDC_COLOR_ENTRY), C(CColorsPage::IDC_SWATCH), C(CColorsPage::IDC_DEFAULTS), ok, cancel},
        "Colors");

    // Ctrl+PgDown comes round to Players; Ctrl+PgUp goes back, past nothing grey now.
    QTest::keyClick(cancel, Qt::Key_PageDown, Qt::ControlModifier);
    // From the last tab, 3, the step wraps to 0, and Ctrl+PgUp from 0 wraps back to 3.
    EXPECT_EQ(settings->m_tab.currentIndex(), CSettingsDialog::TAB_PLAYERS);
    QTest::keyClick(cancel, Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_EQ(settings->m_tab.currentIndex(), CSettingsDialog::TAB_COLORS);
}

TEST_F(DialogAccessTest, CtrlPageKeysPassOverGreyTabs)
{
    OpenSettings(true); // Players and Network grey, Appearance shown
    QWidget* ok = settings->OkButton();
    ok->setFocus();
    QTest::keyClick(ok, Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(settings->m_tab.currentIndex(), CSettingsDialog::TAB_COLORS);
    // With 0 and 1 grey the step from 3 wraps and lands on 2.
    QTest::keyClick(ok, Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(settings->m_tab.currentIndex(), CSettingsDialog::TAB_APPEARANCE);
    // Backwards from 2 the keys skip 1 and 0 and wrap to 3; one more step gives 2 again.
    QTest::keyClick(ok, Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_EQ(settings->m_tab.currentIndex(), CSettingsDialog::TAB_COLORS);
    QTest::keyClick(ok, Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_EQ(settings->m_tab.currentIndex(), CSettingsDialog::TAB_APPEARANCE);
}

TEST_F(DialogAccessTest, SwatchShowsItsFocusAndOpensTheChooserWithSpaceOrEnterAndEnterElsewhereIsOk)
{
    OpenSettings();
    settings->m_tab.SelectTab(CSettingsDialog::TAB_COLORS);
    int asked = 0;
    // Replaces the failing default: each opening is counted and answered with OK and a colour that
    // can be recognised afterwards.
    colors.answer = [&asked](CColorDialog& d) {
        ++asked;
        d.SetColor(QColor(1, 2, 3));
        return int(IDOK);
    };
    CColorSwatch* swatch = Colours()->swatch;
    auto* entries = Item<QComboBox>(Colours(), CColorsPage::IDC_COLOR_ENTRY);
    entries->setFocus(Qt::TabFocusReason);
    const QColor face = swatch->palette().color(QPalette::Button);
    // Measured while the combo box has the focus. This shows that the frame stays below 3.0, so
    // the same limit reached further down must come from the focus rectangle.
    EXPECT_LT(EdgeContrast(swatch->grab().toImage(), face, 5), 3.0) << "the frame alone";
    QTest::keyClick(entries, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), swatch);
    // The focus rectangle stands out from the button face it is drawn on.
    EXPECT_GE(EdgeContrast(swatch->grab().toImage(), face, 5), 3.0);
    QTest::keyClick(swatch, Qt::Key_Space);
    EXPECT_EQ(asked, 1);
    QTest::keyClick(swatch, Qt::Key_Return);
    EXPECT_EQ(asked, 2);
    // The combo box was never moved from its first entry, so the colour chosen lands in
    // COLOR_BOARD.
    EXPECT_EQ(Colours()->pageColors[COLOR_BOARD], MakeColorRef(1, 2, 3));
    EXPECT_TRUE(settings->isVisible()) << "Enter on the swatch is its own, not OK's";
    // The accessible press does what Space does.
    Acc(swatch)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(asked, 3);

    // Enter in a field is OK: the records are written.
    settings->m_tab.SelectTab(CSettingsDialog::TAB_PLAYERS);
    auto* inverse = Item<QCheckBox>(Players(), CPlayersPage::IDC_INVERSE);
    inverse->setFocus(Qt::TabFocusReason);
    QTest::keyClick(inverse, Qt::Key_Space);
    QTest::keyClick(inverse, Qt::Key_Return);
    // The dialog runs without exec(), so the outcome is read from result(), which accept() sets.
    EXPECT_EQ(settings->result(), QDialog::Accepted);
    // Space ticked the box and Enter accepted the dialog, and the record in main has followed.
    EXPECT_EQ(main->PlayersSettings().m_bInverse, 1);
}

TEST_F(DialogAccessTest, EscIsCancelAndChangesNothing)
{
    OpenSettings();
    auto* inverse = Item<QCheckBox>(Players(), CPlayersPage::IDC_INVERSE);
    inverse->setFocus(Qt::TabFocusReason);
    QTest::keyClick(inverse, Qt::Key_Space);
    QTest::keyClick(inverse, Qt::Key_Escape);
    EXPECT_FALSE(settings->isVisible());
    EXPECT_EQ(settings->result(), QDialog::Rejected);
    // The box was ticked before Esc, so a record still at 0 shows that a page's changes stay in
    // the page until OK.
    EXPECT_EQ(main->PlayersSettings().m_bInverse, 0);
}

TEST_F(DialogAccessTest, TheSmallDialogsByKeyboard)
{
    {
        CExitLayoutDialog d(main.get());
        Activate(&d);
        ExpectTabOrder({d.SaveButton(), d.DontSaveButton(), d.PlayThisButton(), d.CancelButton()}, "exit layout");
        for (QPushButton* b : {d.SaveButton(), d.DontSaveButton(), d.PlayThisButton(), d.CancelButton()})
            EXPECT_EQ(Acc(b)->role(), QAccessible::Button);
        d.DontSaveButton()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(d.DontSaveButton(), Qt::Key_Escape);
        // The focus was on another button, yet Esc reports Cancel. This dialog's results are the
        // ids of its buttons, not Accepted and Rejected.
        EXPECT_EQ(d.result(), CExitLayoutDialog::IDC_CANCEL);
        // Closing only hides the dialog, so the same object is shown again for the next key.
        Activate(&d);
        d.SaveButton()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(d.SaveButton(), Qt::Key_Return);
        EXPECT_EQ(d.result(), CExitLayoutDialog::IDC_SAVE);
        // Enter takes the button that has the focus, as Space does.
        Activate(&d);
        d.PlayThisButton()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(d.PlayThisButton(), Qt::Key_Return);
        EXPECT_EQ(d.result(), CExitLayoutDialog::IDC_PLAY_THIS);
    }
    {
        CAboutDialog d(main.get());
        Activate(&d);
        ExpectTabOrder({&d.WebLink(), &d.MailLink(), d.OkButton()}, "about");
        for (CHyperLink* link : {&d.WebLink(), &d.MailLink()}) {
            QAccessibleInterface* a = Acc(link);
            EXPECT_EQ(a->role(), QAccessible::Link);
            EXPECT_EQ(a->text(QAccessible::Name), link->text());
            // The name is the text shown and the description is the target, so a reader can also
            // tell where the link leads.
            EXPECT_EQ(a->text(QAccessible::Description), link->GetTarget());
            EXPECT_TRUE(a->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
        }
        EXPECT_EQ(Name(&d.WebLink()), LoadString(IDS_ABOUT_WEB));
        d.WebLink().setFocus(Qt::TabFocusReason);
        QTest::keyClick(&d.WebLink(), Qt::Key_Escape);
        EXPECT_FALSE(d.isVisible());
        Activate(&d);
        d.MailLink().setFocus(Qt::TabFocusReason);
        QTest::keyClick(&d.MailLink(), Qt::Key_Return);
        // Enter on a link accepts the dialog, whereas Esc above merely closed it.
        EXPECT_FALSE(d.isVisible());
        EXPECT_EQ(d.result(), QDialog::Accepted);
    }
    {
        // Asked before the main window exists.
        main.reset();
        CGraphicModeDialog d;
        // Starts at 1 with the GDI button checked, so the 0 expected at the end can come only from
        // the choice made by keyboard.
        d.m_nGraphicMode = 1;
        d.GdiButton()->setChecked(true);
        Activate(&d);
        auto* box = d.findChild<QDialogButtonBox*>();
        ASSERT_NE(box, nullptr);
        QWidget* ok = box->button(QDialogButtonBox::Ok);
        QWidget* cancel = box->button(QDialogButtonBox::Cancel);
        // A button box orders OK and Cancel by the platform's habit, so the expected order is
        // taken from their positions, once the dialog has been shown and laid out.
        const bool okFirst = ok->x() < cancel->x();
        // The two radio buttons count as one stop, at the checked one, so OpenGLButton is not in
        // the list.
        ExpectTabOrder({d.GdiButton(), okFirst ? ok : cancel, okFirst ? cancel : ok}, "graphic mode");
        EXPECT_EQ(Name(d.OpenGLButton()), LoadString(IDS_GRAPHIC_MODE_OPENGL).remove('&'));
        // The arrows choose, Enter confirms.
        d.GdiButton()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(d.GdiButton(), Qt::Key_Up);
        ASSERT_TRUE(d.OpenGLButton()->isChecked());
        // Up has moved the focus to the other radio button, so Enter goes to whichever widget has
        // it now.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(d.result(), QDialog::Accepted);
        EXPECT_EQ(d.m_nGraphicMode, 0);
    }
}

} // namespace
