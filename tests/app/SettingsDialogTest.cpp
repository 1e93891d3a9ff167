// The settings dialog, driven offscreen as a user drives it: tabs, pages, the checks on OK,
// what OK writes back and what Cancel leaves alone, and what the main window does after it.
#include <gtest/gtest.h>

#include <memory>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>

#include "AppTestSupport.h"
#include "app/AppearancePage.h"
#include "app/ColorSwatch.h"
#include "app/ColorsPage.h"
#include "app/MainDialog.h"
#include "app/NetworkPage.h"
#include "app/PlayersPage.h"
#include "app/SettingsDialog.h"
#include "platform/ColorDialog.h"
#include "platform/DialogUnits.h"
#include "platform/Profile.h"
#include "platform/SpinButtonCtrl.h"
#include "render/GdiBoardWnd.h"
#include "res/Resource.h"
#include "res/StringTable.h"
#include "settings/NetworkSettings.h"
#include "settings/PlayersSettings.h"

namespace {

using Page = CPlayersPage;

// A colour table unlike either view's defaults.
void OwnColours(COLORREF out[10])
{
    // The ten entries run from (10, 200, 0) at index 0 to (190, 65, 63) at index 9. Each channel
    // stays within 0 to 255 and no two entries are equal, so a comparison can tell which entry a
    // colour came from.
    for (int i = 0; i < 10; ++i)
        out[i] = MakeColorRef(10 + 20 * i, 200 - 15 * i, 7 * i);
}

// The chooser answers with a colour, or cancels, and remembers what it was asked.
struct ChooserSeen {
    // Counts over the life of the struct: a second AnswerChooser with the same struct adds to the
    // count and does not start again at zero.
    int calls = 0;
    QColor initial;
    unsigned flags = 0;
    // Starts at a pointer that is neither null nor a real widget. A later check for nullptr then
    // proves the chooser was asked with no owner, not merely that nothing was recorded. It must
    // not be dereferenced.
    QWidget* owner = reinterpret_cast<QWidget*>(1);
};

// The answer is captured by value but seen by pointer, so the struct must live as long as the
// chooser can still be asked. An invalid QColor stands for Cancel.
void AnswerChooser(CScriptedColorChooser& chooser, ChooserSeen* seen, const QColor& answer)
{
    chooser.answer = [seen, answer](CColorDialog& d) {
        ++seen->calls;
        seen->initial = d.InitialColor();
        seen->flags = d.Flags();
        seen->owner = d.Owner();
        if (!answer.isValid())
            return int(IDCANCEL);
        // The colour is put into the dialog before IDOK is returned, since the caller learns only
        // the result code from the return value and has to read the colour from the dialog.
        d.SetColor(answer);
        return int(IDOK);
    };
}

// Each test gets a main window of its own over an empty profile, with scripted answers in place of
// message boxes and colour dialogs. Open then puts a settings dialog on that window's records and
// board, and the helpers reach its controls through dlg.
struct SettingsDialogTest : ::testing::Test {
    SettingsDialogTest()
    {
        Profile::RemoveAll();
        // Written before the main window exists, so that it starts with OpenGL off. BoardPixelAtA1
        // casts the board to CGdiBoardWnd without a check and depends on this.
        Profile::WriteProfileInt("Appearance", "GLMode", 0);
        // The window gets plain pointers to prompt and colors, so both fixture members have to
        // outlive it.
        main = std::make_unique<CMainDialog>(CServices{.prompt = &prompt, .colors = &colors});
        EXPECT_TRUE(main->Create());
        main->OnInitDialog();
        main->show();
        QApplication::processEvents();
    }
    ~SettingsDialogTest() override
    {
        // The dialog goes first, because it holds raw pointers to the main window's records, flag
        // and board. The profile is emptied last, so settings written while the window was alive
        // do not reach the next test.
        owned.reset();
        main.reset();
        Profile::RemoveAll();
    }

    // As the main window builds it, shown without a loop of its own.
    CSettingsDialog& Open(bool gameRunning = false)
    {
        // On a repeated Open the new dialog is built before the old one is destroyed by the
        // assignment. Control pointers fetched from the earlier dialog dangle from here on and
        // must be fetched again.
        owned = std::make_unique<CSettingsDialog>(main.get());
        dlg = owned.get();
        // All five members are filled in before OnInitDialog, so the pages can start from the
        // current records and board. The command in the main window has to pass the same objects,
        // which the menu test checks.
        dlg->m_pOpenGL = &main->m_bOpenGL;
        dlg->m_bGameRunning = gameRunning;
        dlg->m_pPlayersSettings = &main->PlayersSettings();
        dlg->m_pNetworkSettings = &main->NetworkSettings();
        dlg->m_pBoardWnd = main->BoardWnd();
        dlg->OnInitDialog();
        dlg->show();
        dlg->activateWindow();
        // Active once the window system says so, which takes a turn of the event loop.
        EXPECT_TRUE(QTest::qWaitFor([this] { return dlg->isActiveWindow(); }, 5000));
        return *dlg;
    }

    // Finds a control by its id and checks its class. A wrong id or class is recorded as a failure
    // but null is still returned, so a caller that dereferences the result at once will crash
    // after the message.
    template<class W> static W* Item(CChildDialog* page, unsigned id)
    {
        auto* w = qobject_cast<W*>(page->GetDlgItem(id));
        EXPECT_NE(w, nullptr) << "item " << id;
        return w;
    }
    QComboBox* Kind(unsigned id) { return Item<QComboBox>(dlg->m_pPlayersPage.get(), id); }
    QLineEdit* PlayersEdit(unsigned id) { return Item<QLineEdit>(dlg->m_pPlayersPage.get(), id); }
    QLineEdit* NetworkEdit(unsigned id) { return Item<QLineEdit>(dlg->m_pNetworkPage.get(), id); }
    template<class W> W* Appearance(unsigned id) { return Item<W>(dlg->m_pAppearancePage.get(), id); }
    QComboBox* ColourEntry() { return Item<QComboBox>(dlg->m_pColorsPage.get(), CColorsPage::IDC_COLOR_ENTRY); }

    // With the keyboard on the closed list, as a user picks an item.
    static void Choose(QComboBox* combo, int index)
    {
        // The difference gives both direction and count: from 2 to 0 it is -2, so Up is pressed
        // twice. Every press is a selection of its own, so items in between are selected on the
        // way and their change handlers run. If the index is already current, no key is sent and
        // no handler runs.
        const int steps = index - combo->currentIndex();
        for (int i = 0; i < std::abs(steps); ++i)
            QTest::keyClick(combo, steps < 0 ? Qt::Key_Up : Qt::Key_Down);
    }
    // The point is in the widget's own coordinates, so the widget's position within its page does
    // not matter.
    static void ClickCentre(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }
    void ClickTab(int index) { QTest::mouseClick(&dlg->m_tab, Qt::LeftButton, {}, dlg->m_tab.tabRect(index).center()); }
    int Tab() const { return dlg->m_tab.currentIndex(); }
    // Which page shows, by tab.
    QList<bool> PagesShown() const
    {
        // isVisible is true only if the parents are shown too, so this list is meaningful only
        // after the dialog itself has been shown.
        QList<bool> shown;
        for (int i = 0; i < 4; ++i)
            shown << dlg->m_tab.Page(i)->isVisible();
        return shown;
    }
    static QList<bool> Only(int tab)
    {
        // The expected value for PagesShown: Only(2) is {false, false, true, false}. Comparing
        // whole lists catches two pages showing at once as well as the wrong one.
        QList<bool> shown{false, false, false, false};
        shown[tab] = true;
        return shown;
    }

    // Renders the board afresh and reads the middle of square (1, 1). The tests compare it with
    // the board background colour, which works as long as no piece or dot is drawn on that square.
    QColor BoardPixelAtA1()
    {
        auto* board = static_cast<CGdiBoardWnd*>(main->BoardWnd());
        const QPoint p = board->SquareRect(board->BoardRect(), 1, 1).center();
        return board->grab().toImage().pixelColor(p);
    }

    // Declared before main, so it is destroyed after it; the same holds for colors.
    CScriptedPrompt prompt;
    // Until a test calls AnswerChooser, any colour dialog is a failure. It still returns Cancel,
    // so the test goes on and does not hang.
    CScriptedColorChooser colors{[](CColorDialog&) {
        ADD_FAILURE() << "a colour dialog nobody answers";
        return int(IDCANCEL);
    }};
    std::unique_ptr<CMainDialog> main;
    // Declared after main, because members are destroyed in reverse order and the dialog must not
    // outlive the window it points into.
    std::unique_ptr<CSettingsDialog> owned;
    // Does not own. It usually equals owned.get(), but the menu test points it at the command's
    // own dialog, and then it is valid only until that dialog closes.
    CSettingsDialog* dlg = nullptr; // the one the helpers look at
};

// Which tabs are open depends on two things: a running game greys Players and Network, and without
// a network player Network is grey as well. The dialog starts on the first tab that is not grey.
TEST_F(SettingsDialogTest, TabsFollowTheGameAndTheNetworkPlayers)
{
    struct {
        const char* name;
        bool gameRunning;
        int black, white;
        // In the last row White is a network player, yet Network is grey: the running game
        // outweighs the player kinds. With 0 and 1 both grey, the starting tab becomes 2.
        QList<bool> enabled;
        int tab;
    } cases[] = {
        {"no network player", false, KIND_HUMAN, KIND_COMPUTER, {true, false, true, true}, 0},
        {"White over the network", false, KIND_HUMAN, KIND_NETWORK, {true, true, true, true}, 0},
        {"Black over the network", false, KIND_NETWORK, KIND_COMPUTER, {true, true, true, true}, 0},
        {"during a game", true, KIND_HUMAN, KIND_NETWORK, {false, false, true, true}, 2},
    };
    for (const auto& c : cases) {
        // The kinds are set before Open, because the dialog takes them from the record when it is
        // initialised.
        main->PlayersSettings().m_nBlackKind = c.black;
        main->PlayersSettings().m_nWhiteKind = c.white;
        Open(c.gameRunning);
        QList<bool> enabled;
        for (int i = 0; i < 4; ++i)
            enabled << dlg->m_tab.IsTabEnabled(i);
        EXPECT_EQ(enabled, c.enabled) << c.name;
        EXPECT_EQ(Tab(), c.tab) << c.name;
        EXPECT_EQ(PagesShown(), Only(c.tab)) << c.name;
        QStringList captions;
        for (int i = 0; i < 4; ++i)
            captions << dlg->m_tab.tabText(i);
        EXPECT_EQ(captions, QStringList({"Players", "Network", "Appearance", "Colors"}));
        EXPECT_EQ(dlg->windowTitle(), "Settings");
    }
    // One network player is no conflict, so none of the four openings may raise a message.
    EXPECT_TRUE(prompt.asked.empty());
}

// Tries each way to reach a grey tab: click, SelectTab, arrow keys, Ctrl+Tab and a direct
// setCurrentIndex. The arrows stop at the ends, while Ctrl+Tab wraps round.
TEST_F(SettingsDialogTest, GreyTabsCannotBeChosenWithTheMouseOrTheKeyboard)
{
    Open(true); // Players and Network grey, Appearance shown
    for (const int grey : {0, 1}) {
        ClickTab(grey);
        EXPECT_EQ(Tab(), 2) << "clicked tab " << grey;
    }
    // A refused selection is reported through the return value, so callers can tell that the page
    // did not change.
    EXPECT_FALSE(dlg->m_tab.SelectTab(0));
    dlg->m_tab.setFocus();
    QTest::keyClick(&dlg->m_tab, Qt::Key_Left);
    EXPECT_EQ(Tab(), 2) << "Left has only grey tabs before it";
    // With 0 and 1 grey the path is 2 to 3 by Right, then from 3 past the end and over 0 and 1 to
    // 2 by Ctrl+Tab, then back over them to 3 by Ctrl+Shift+Tab.
    QTest::keyClick(&dlg->m_tab, Qt::Key_Right);
    EXPECT_EQ(Tab(), 3);
    QTest::keyClick(&dlg->m_tab, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(Tab(), 2) << "Ctrl+Tab comes round past the grey tabs";
    QTest::keyClick(&dlg->m_tab, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Tab(), 3);
    EXPECT_EQ(PagesShown(), Only(3));

    // Outside a game only Network is grey: the keys pass over it.
    Open(false);
    // Open has made a new dialog with a new tab control, so the keyboard focus has to be set
    // again.
    dlg->m_tab.setFocus();
    // Here only 1 is grey, so Right goes from 0 straight to 2 and Left from 2 straight back to 0.
    QTest::keyClick(&dlg->m_tab, Qt::Key_Right);
    EXPECT_EQ(Tab(), 2);
    QTest::keyClick(&dlg->m_tab, Qt::Key_Left);
    EXPECT_EQ(Tab(), 0);
    QTest::keyClick(&dlg->m_tab, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(Tab(), 2);
    ClickTab(1);
    EXPECT_EQ(Tab(), 2);
    ClickTab(3);
    EXPECT_EQ(Tab(), 3);
    EXPECT_EQ(PagesShown(), Only(3));
    // Even a selection made behind the control's back does not stay on a grey tab.
    dlg->m_tab.setCurrentIndex(1);
    // The control returns to the tab that was selected before, not to the first one that is
    // enabled, and the page shown stays in step with it.
    EXPECT_EQ(Tab(), 3);
    EXPECT_EQ(PagesShown(), Only(3));
}

// Reads the captions from rendered pixels, since the colours are a matter of painting. The plain
// caption is measured first and serves as the yardstick for the grey and the blue one.
TEST_F(SettingsDialogTest, GreyCaptionsAndTheHotTabInBlue)
{
    Open(false); // Players selected, Network grey
    CSettingsTabCtrl& tab = dlg->m_tab;
    // Gives the darkest pixel of a caption, as the sum of its three channels, and the number of
    // clearly blue pixels. The control is painted anew on each call, so the result always shows
    // its present state.
    const auto captionPixels = [&](int index) {
        const QImage image = tab.grab().toImage();
        // Three pixels are cut off each side, so that the tab's frame is not taken for part of the
        // caption.
        const QRect r = tab.tabRect(index).adjusted(3, 3, -3, -3);
        // 765 is white, the highest possible sum, so the first darker pixel replaces it.
        int darkest = 255 * 3, blue = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) {
                const QColor c = image.pixelColor(x, y);
                darkest = std::min(darkest, c.red() + c.green() + c.blue());
                // Blue must be strong while red and green are weak. Pure blue (0, 0, 255) counts;
                // a mid grey such as (160, 160, 160) does not, although its blue is above 150.
                if (c.blue() > 150 && c.red() < 100 && c.green() < 100)
                    ++blue;
            }
        return std::pair{darkest, blue};
    };
    // The mouse's moves reach the control as a window system sends them (the application turns
    // them into hover events). The offscreen platform's own cursor is left alone: with no order
    // of its windows it would report the moves to the main window behind the dialog.
    const auto moveMouse = [&](QPoint p) {
        QMouseEvent move(QEvent::MouseMove, p, tab.mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&tab, &move);
    };
    const QPoint away(tab.width() / 2, tab.height() - 5); // over the page
    // Both captions are measured with the mouse off the tabs, so neither of them is hot yet.
    moveMouse(away);
    const auto [greyDarkest, greyBlue] = captionPixels(1);
    const auto [plainDarkest, plainBlue] = captionPixels(3);
    // The margin of 150 is over three channels, about 50 for each, so small differences in
    // smoothing between the two captions do not decide the result.
    EXPECT_GT(greyDarkest, plainDarkest + 150) << "the grey caption has no dark strokes";
    EXPECT_EQ(plainBlue, 0);
    // The grey is the tab bar's own disabled state, the one styles draw from.
    const QTabBar& bar = tab;
    // Asked through the QTabBar base, so the answer is the one a style sees and not the control's
    // own IsTabEnabled.
    EXPECT_FALSE(bar.isTabEnabled(1));
    EXPECT_TRUE(bar.isTabEnabled(3));

    // The mouse comes to rest on Colors: its caption turns blue.
    const QPoint colours = tab.tabRect(3).center();
    moveMouse(colours);
    // The hot tab and its repaint are given up to two seconds of event loop; the wait ends as soon
    // as the condition holds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return tab.HotTab() == 3; }, 2000));
    EXPECT_GT(captionPixels(3).second, 5);
    EXPECT_EQ(captionPixels(0).second, 0) << "the selected tab is never hot";

    // It leaves the tabs: the caption goes back, also when the mouse leaves the control at once
    // (onto the page that lies over it, or out of the window).
    moveMouse(away);
    EXPECT_TRUE(QTest::qWaitFor([&] { return tab.HotTab() == -1; }, 2000));
    EXPECT_EQ(captionPixels(3).second, 0);
    moveMouse(colours);
    // An ASSERT, because the leave event below proves nothing unless the tab was hot just before
    // it.
    ASSERT_EQ(tab.HotTab(), 3);
    // The position (-1, -1) lies outside the control. No move over another part of the control
    // comes before it, so the leave event alone has to clear the hot tab.
    QHoverEvent leave(QEvent::HoverLeave, QPointF(-1, -1), QPointF(-1, -1), QPointF(colours));
    QApplication::sendEvent(&tab, &leave);
    EXPECT_TRUE(QTest::qWaitFor([&] { return tab.HotTab() == -1; }, 2000));
    EXPECT_EQ(captionPixels(3).second, 0);

    // Over the grey tab nothing turns blue.
    const QPoint network = tab.tabRect(1).center();
    moveMouse(network);
    // That something does not happen cannot be waited for with a condition. The event loop gets a
    // fixed 50 ms in which a wrong hot tab could appear.
    QTest::qWait(50);
    EXPECT_EQ(tab.HotTab(), -1);
    EXPECT_EQ(captionPixels(1).second, 0);
}

// The tab follows the choice in the list while the dialog is open, before OK has stored anything,
// and in both directions.
TEST_F(SettingsDialogTest, ChoosingNetworkEnablesItsTabAtOnce)
{
    Open(false);
    ASSERT_FALSE(dlg->m_tab.IsTabEnabled(1));
    Choose(Kind(Page::IDC_WHITE_KIND), KIND_NETWORK);
    EXPECT_TRUE(dlg->m_tab.IsTabEnabled(1));
    ClickTab(1);
    EXPECT_EQ(Tab(), 1);
    // Back to Players, so that its list is on show again when the next key presses reach it.
    ClickTab(0);
    Choose(Kind(Page::IDC_WHITE_KIND), KIND_HUMAN);
    EXPECT_FALSE(dlg->m_tab.IsTabEnabled(1));
    EXPECT_TRUE(prompt.asked.empty());
}

// Whichever side causes the clash, White keeps Network and Black becomes Human. The message comes
// once, and the record stays untouched until OK.
TEST_F(SettingsDialogTest, TwoNetworkPlayersPutBlackBackToHuman)
{
    const QString text = "You cannot set two net players at the same time.";
    struct {
        const char* name;
        int black, white;
        unsigned changed; // 0: only opened
        // Used only when changed is not 0. In the third row the clash is already in the record, so
        // opening the dialog is what raises the message.
        int choose;
    } cases[] = {
        {"White chosen while Black is Network", KIND_NETWORK, KIND_HUMAN, Page::IDC_WHITE_KIND, KIND_NETWORK},
        {"Black chosen while White is Network", KIND_COMPUTER, KIND_NETWORK, Page::IDC_BLACK_KIND, KIND_NETWORK},
        {"both stored as Network", KIND_NETWORK, KIND_NETWORK, 0, 0},
    };
    for (const auto& c : cases) {
        // Each case expects exactly one message, so those of the case before have to go first.
        prompt.asked.clear();
        main->PlayersSettings().m_nBlackKind = c.black;
        main->PlayersSettings().m_nWhiteKind = c.white;
        Open(false);
        if (c.changed)
            Choose(Kind(c.changed), c.choose);
        ASSERT_EQ(prompt.asked.size(), 1u) << c.name;
        EXPECT_EQ(prompt.asked[0].text, text) << c.name;
        EXPECT_EQ(prompt.asked[0].icon, QMessageBox::Information) << c.name;
        // The list index is compared with the kind itself, so the items must stand in the order of
        // the KIND_ values. In the second case Black ends on Human and not on Computer, which it
        // was before the change.
        EXPECT_EQ(Kind(Page::IDC_BLACK_KIND)->currentIndex(), KIND_HUMAN) << c.name;
        EXPECT_EQ(Kind(Page::IDC_WHITE_KIND)->currentIndex(), KIND_NETWORK) << c.name;
        EXPECT_TRUE(dlg->m_tab.IsTabEnabled(1)) << c.name;
        EXPECT_EQ(main->PlayersSettings().m_nBlackKind, c.black) << c.name << ": the record waits for OK";
    }
    // OK stores the resolved pair.
    ClickCentre(dlg->OkButton());
    // The dialog still open is that of the third case, whose record held Network twice; OK
    // replaces the pair with Human and Network.
    EXPECT_EQ(main->PlayersSettings().m_nBlackKind, KIND_HUMAN);
    EXPECT_EQ(main->PlayersSettings().m_nWhiteKind, KIND_NETWORK);

    // During a game the pages are not looked at.
    prompt.asked.clear();
    // White is still Network from the OK above, so the record holds the same clash once more, this
    // time with a game running.
    main->PlayersSettings().m_nBlackKind = KIND_NETWORK;
    Open(true);
    EXPECT_TRUE(prompt.asked.empty());
}

// OK checks all values before it writes any page. The first bad one brings its own page forward,
// with the field focused and its text selected, ready to be typed over.
TEST_F(SettingsDialogTest, BadValuesOnOkAreReportedOnTheirPageAndStoreNothing)
{
    const QString range09 = "Please enter an integer between 0 and 9.";
    const QString rangePort = "Please enter an integer between 1 and 65535.";
    const QString integer = "Please enter an integer.";
    struct {
        bool port; // else Black's level
        const char* text;
        // Text that is no whole number gets the plain message; a number outside the limits gets
        // the one naming them. "-1" is a number and so out of range, "9x" is not one.
        // "99999999999" does not fit in 32 bits but must still count as too large, not as
        // unreadable.
        QString message;
    } cases[] = {
        {false, "12", range09}, {false, "-1", range09},     {false, "9x", integer},
        {false, "", integer},   {true, "abc", integer},     {true, "", integer},
        {true, "0", rangePort}, {true, "65536", rangePort}, {true, "99999999999", rangePort},
    };
    for (const auto& c : cases) {
        prompt.asked.clear();
        // Black is the computer so that its level is in use, and White is Network so that the
        // port's page can be reached. Values on a hidden level or a grey page are not checked.
        main->PlayersSettings().m_nBlackKind = KIND_COMPUTER;
        main->PlayersSettings().m_nBlackLevel = 5;
        main->PlayersSettings().m_nWhiteKind = KIND_NETWORK;
        main->NetworkSettings().m_nPort = 4000;
        Open(false);
        // GetAnimation hands back two values through references; only the accuracy is needed here.
        const int accuracyBefore = [&] {
            int a = 0, s = 0;
            main->BoardWnd()->GetAnimation(a, s);
            return a;
        }();
        QLineEdit* edit = c.port ? NetworkEdit(CNetworkPage::IDC_PORT) : PlayersEdit(CPlayersPage::IDC_BLACK_LEVEL);
        edit->setText(QString::fromUtf8(c.text)); // pasted: the edit takes only digits when typed
        // The slider is moved to a value that surely differs from the board's: 1 if that is 20,
        // otherwise 20. If OK wrote Appearance before finding the bad value, the last check of the
        // loop would see it.
        Appearance<QSlider>(CAppearancePage::IDC_ACCURACY)->setValue(accuracyBefore == 20 ? 1 : 20);
        ClickTab(3); // OK pressed while another page shows
        ClickCentre(dlg->OkButton());

        const int tab = c.port ? 1 : 0;
        // Compares the whole list, so a second message for the same OK would fail too.
        ASSERT_EQ(prompt.Texts(), QStringList{c.message}) << c.text;
        EXPECT_TRUE(dlg->isVisible()) << c.text << ": the dialog stays open";
        EXPECT_EQ(Tab(), tab) << c.text;
        EXPECT_EQ(PagesShown(), Only(tab)) << c.text;
        // Works only because Open waited for the dialog to become active: without an active window
        // the application has no focus widget.
        EXPECT_EQ(QApplication::focusWidget(), edit) << c.text;
        // All the text is selected. For the empty cases both sides are empty, so there it is the
        // focus check that counts.
        EXPECT_EQ(edit->selectedText(), edit->text()) << c.text;
        EXPECT_EQ(main->PlayersSettings().m_nBlackLevel, 5) << c.text;
        EXPECT_EQ(main->NetworkSettings().m_nPort, 4000) << c.text;
        int accuracy = 0, speed = 0;
        main->BoardWnd()->GetAnimation(accuracy, speed);
        EXPECT_EQ(accuracy, accuracyBefore) << c.text << ": no page is written back";
    }
}

// The level can be changed by the arrow buttons and by the arrow keys in the edit, and both stop
// at the ends of 0 to 9.
TEST_F(SettingsDialogTest, DigitsOnlyEditsAndLevelArrowsHeldToZeroToNine)
{
    main->PlayersSettings().m_nBlackKind = KIND_COMPUTER;
    // One below the top, so the three clicks on Up further down have one step to make and two to
    // swallow: 8, 9, 9, 9.
    main->PlayersSettings().m_nBlackLevel = 8;
    Open(false);
    QLineEdit* level = PlayersEdit(Page::IDC_BLACK_LEVEL);
    EXPECT_EQ(level->text(), "8");
    EXPECT_EQ(level->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);

    QLineEdit* port = NetworkEdit(CNetworkPage::IDC_PORT);
    port->clear();
    // The letter, the minus sign and the blank are dropped one by one as they are typed, and the
    // digits around them stay: 4, 0, 0, 1.
    QTest::keyClicks(port, "4a0-0 1");
    EXPECT_EQ(port->text(), "4001");

    CSpinButtonCtrl* spin = dlg->m_pPlayersPage->m_blackSpin;
    // Both start outside the range, so a GetRange that left them alone would be noticed.
    int lower = -1, upper = -1;
    spin->GetRange(lower, upper);
    EXPECT_EQ(std::pair(lower, upper), std::pair(0, 9));
    // QRect's right() is the last column inside the rectangle, so one more is the first column
    // after the edit: the two touch without a gap.
    EXPECT_EQ(spin->geometry().left(), level->geometry().right() + 1) << "on the edit's right end";
    // Two points well inside the upper and the lower half, near the top and bottom edges.
    const QPoint up(spin->width() / 2, 2), down(spin->width() / 2, spin->height() - 3);
    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(spin, Qt::LeftButton, {}, up);
    EXPECT_EQ(level->text(), "9");
    level->setFocus();
    // The key goes to the edit, not to the arrows, and still steps the level down from 9 to 8.
    QTest::keyClick(level, Qt::Key_Down);
    EXPECT_EQ(level->text(), "8");
    level->setText("0");
    QTest::mouseClick(spin, Qt::LeftButton, {}, down);
    EXPECT_EQ(level->text(), "0");
}

// Level, label and arrows appear together, and only for a side played by the computer. The stored
// level survives while it is hidden.
TEST_F(SettingsDialogTest, LevelsShowForTheComputerAndKeepTheirStoredValue)
{
    // Black was played by the computer at 7 before; now a human plays it.
    main->PlayersSettings().m_nBlackKind = KIND_HUMAN;
    main->PlayersSettings().m_nBlackLevel = 7;
    Open(false);
    CPlayersPage* page = dlg->m_pPlayersPage.get();
    // Returns whether the level edit is shown, after checking that its label and its arrows agree
    // with it. isHidden tells each control's own state, whichever page is in front.
    const auto levelShown = [&](unsigned edit, unsigned label, unsigned spin) {
        const bool shown = !page->GetDlgItem(edit)->isHidden();
        EXPECT_EQ(!page->GetDlgItem(label)->isHidden(), shown);
        EXPECT_EQ(!page->GetDlgItem(spin)->isHidden(), shown);
        return shown;
    };
    EXPECT_FALSE(levelShown(Page::IDC_BLACK_LEVEL, Page::IDC_BLACK_LEVEL_LABEL, Page::IDC_BLACK_SPIN));
    EXPECT_TRUE(levelShown(Page::IDC_WHITE_LEVEL, Page::IDC_WHITE_LEVEL_LABEL, Page::IDC_WHITE_SPIN));
    // White's level is not set in this test: 4 is what the main window has with an empty profile.
    EXPECT_EQ(PlayersEdit(Page::IDC_WHITE_LEVEL)->text(), "4");

    Choose(Kind(Page::IDC_BLACK_KIND), KIND_COMPUTER);
    EXPECT_TRUE(levelShown(Page::IDC_BLACK_LEVEL, Page::IDC_BLACK_LEVEL_LABEL, Page::IDC_BLACK_SPIN));
    EXPECT_EQ(PlayersEdit(Page::IDC_BLACK_LEVEL)->text(), "7") << "the stored level, not 0";
    Choose(Kind(Page::IDC_WHITE_KIND), KIND_HUMAN);
    EXPECT_FALSE(levelShown(Page::IDC_WHITE_LEVEL, Page::IDC_WHITE_LEVEL_LABEL, Page::IDC_WHITE_SPIN));

    // A bad value left in a level that is hidden again holds nothing up and is not stored.
    PlayersEdit(Page::IDC_WHITE_LEVEL)->setText("12");
    ClickCentre(Item<QCheckBox>(page, Page::IDC_INVERSE));
    ClickCentre(dlg->OkButton());
    // The 12 left in White's level would be refused if it were shown. Hidden, it is neither
    // checked nor written, so White's level is still 4 below.
    EXPECT_TRUE(prompt.asked.empty()) << prompt.Texts().join(" / ").toStdString();
    EXPECT_FALSE(dlg->isVisible());
    const CPlayersSettings& p = main->PlayersSettings();
    EXPECT_EQ(p.m_nBlackKind, KIND_COMPUTER);
    EXPECT_EQ(p.m_nBlackLevel, 7);
    EXPECT_EQ(p.m_nWhiteKind, KIND_HUMAN);
    EXPECT_EQ(p.m_nWhiteLevel, 4);
    EXPECT_EQ(p.m_bInverse, 1);
}

// The role decides whether the address is shown. Switching it never checks the port, and hiding
// the address does not lose its text.
TEST_F(SettingsDialogTest, ClientAsksForTheServersNameAndServerDoesNot)
{
    main->PlayersSettings().m_nWhiteKind = KIND_NETWORK;
    main->NetworkSettings().m_nPort = 4567;
    main->NetworkSettings().m_strAddress = "example.org";
    Open(false);
    ClickTab(1);
    CNetworkPage* page = dlg->m_pNetworkPage.get();
    auto* name = NetworkEdit(CNetworkPage::IDC_ADDRESS);
    auto* label = Item<QLabel>(page, CNetworkPage::IDC_ADDRESS_LABEL);
    EXPECT_EQ(label->text(), "Name:");
    EXPECT_FALSE(name->isVisible()) << "a server needs no name";
    EXPECT_FALSE(label->isVisible());
    EXPECT_EQ(NetworkEdit(CNetworkPage::IDC_PORT)->text(), "4567");

    ClickCentre(Item<QRadioButton>(page, CNetworkPage::IDC_CLIENT));
    EXPECT_TRUE(name->isVisible());
    EXPECT_TRUE(label->isVisible());
    EXPECT_EQ(name->text(), "example.org");
    ClickCentre(Item<QRadioButton>(page, CNetworkPage::IDC_SERVER));
    EXPECT_FALSE(name->isVisible());

    // A port not yet right is only reported on OK, not on a click.
    NetworkEdit(CNetworkPage::IDC_PORT)->setText("");
    // The port is empty at this moment. The click must only switch the fields, or the user would
    // be stopped before having a chance to fill it in.
    ClickCentre(Item<QRadioButton>(page, CNetworkPage::IDC_CLIENT));
    EXPECT_TRUE(name->isVisible());
    EXPECT_TRUE(prompt.asked.empty());

    // The highest port allowed, so this also checks that the upper limit itself is accepted.
    NetworkEdit(CNetworkPage::IDC_PORT)->setText("65535");
    name->setText("10.0.0.2");
    ClickCentre(dlg->OkButton());
    EXPECT_FALSE(dlg->isVisible());
    const CNetworkSettings& n = main->NetworkSettings();
    EXPECT_EQ(n.m_nRole, ROLE_CLIENT);
    EXPECT_EQ(n.m_nPort, 65535);
    EXPECT_EQ(n.m_strAddress, "10.0.0.2");

    // The role is kept for the next opening.
    Open(false);
    // The second dialog is a new object, so the role can only have come from the main window's
    // record.
    EXPECT_TRUE(Item<QRadioButton>(dlg->m_pNetworkPage.get(), CNetworkPage::IDC_CLIENT)->isChecked());
}

// A value the user has no way to reach must not keep the dialog from closing. OK skips pages
// behind grey tabs, both in checking and in writing, and still applies the others.
TEST_F(SettingsDialogTest, AStoredBadValueOnAGreyPageDoesNotHoldTheDialogOpen)
{
    // Edited by hand in the settings file: no network player, so its page cannot be reached.
    main->NetworkSettings().m_nPort = 0;
    Open(false);
    // A change on a page that can be reached, to prove that OK really wrote something and did not
    // just close.
    Appearance<QSlider>(CAppearancePage::IDC_SPEED)->setValue(60);
    ClickCentre(dlg->OkButton());
    EXPECT_TRUE(prompt.asked.empty());
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_EQ(main->NetworkSettings().m_nPort, 0) << "left for the network player to refuse";
    int accuracy = 0, speed = 0;
    main->BoardWnd()->GetAnimation(accuracy, speed);
    EXPECT_EQ(speed, 60);

    // During a game the Players page cannot be reached either.
    main->PlayersSettings().m_nBlackKind = KIND_COMPUTER;
    // 12 is outside 0 to 9 and would be refused if the Players page were checked; with a game
    // running it stays as it is.
    main->PlayersSettings().m_nBlackLevel = 12;
    Open(true);
    ClickCentre(dlg->OkButton());
    EXPECT_TRUE(prompt.asked.empty());
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_EQ(main->PlayersSettings().m_nBlackLevel, 12);

    // Where the page can be reached, the value is reported there.
    main->PlayersSettings().m_nWhiteKind = KIND_NETWORK;
    // A valid level again, which leaves the port of 0 from the start of the test as the only bad
    // value. With White on the network its page is now open.
    main->PlayersSettings().m_nBlackLevel = 3;
    Open(false);
    ClickCentre(dlg->OkButton());
    EXPECT_EQ(prompt.Texts(), QStringList{"Please enter an integer between 1 and 65535."});
    EXPECT_EQ(Tab(), 1);
}

// These two pages start from the board's present state, so the test gives the board unusual values
// before it opens the dialog.
TEST_F(SettingsDialogTest, AppearanceAndColoursStartFromTheBoard)
{
    COLORREF own[10];
    OwnColours(own);
    main->BoardWnd()->SetColors(own);
    // Both lie inside their slider's range, 13 in 1 to 20 and 77 in 5 to 200, so neither slider
    // has to clamp what it is given.
    main->BoardWnd()->SetAnimation(13, 77);
    main->BoardWnd()->SetShowMoves(false);
    Open(false);

    EXPECT_FALSE(Appearance<QCheckBox>(CAppearancePage::IDC_SHOW_MOVES)->isChecked());
    EXPECT_FALSE(Appearance<QCheckBox>(CAppearancePage::IDC_OPENGL)->isChecked());
    auto* accuracy = Appearance<QSlider>(CAppearancePage::IDC_ACCURACY);
    auto* speed = Appearance<QSlider>(CAppearancePage::IDC_SPEED);
    EXPECT_EQ(std::tuple(accuracy->minimum(), accuracy->maximum(), accuracy->value()), std::tuple(1, 20, 13));
    EXPECT_EQ(std::tuple(speed->minimum(), speed->maximum(), speed->value()), std::tuple(5, 200, 77));
    EXPECT_EQ(accuracy->tickPosition(), QSlider::TicksAbove);
    EXPECT_EQ(speed->tickPosition(), QSlider::NoTicks);

    QComboBox* entry = ColourEntry();
    ASSERT_EQ(entry->count(), 10);
    EXPECT_EQ(entry->itemText(0), "Shadow (3D - GDI)");
    EXPECT_EQ(entry->itemText(9), "Window background (Open GL)");
    EXPECT_EQ(entry->currentText(), "Board background");
    CColorSwatch* swatch = dlg->m_pColorsPage->swatch;
    EXPECT_EQ(swatch->GetSwatchColor(), own[COLOR_BOARD]);
    // The list index doubles as the index into the colour table, so the order of the entries must
    // match the COLOR_ constants.
    Choose(entry, COLOR_MOVE_DOT);
    EXPECT_EQ(swatch->GetSwatchColor(), own[COLOR_MOVE_DOT]);

    // The swatch shows the colour inside its edge.
    ClickTab(3);
    // Read in the middle, away from the edge, where only the fill can be.
    const QImage shown = swatch->grab().toImage();
    EXPECT_EQ(shown.pixelColor(swatch->width() / 2, swatch->height() / 2), ColorRefToQColor(own[COLOR_MOVE_DOT]));
}

// A chosen colour goes first into the page's own copy of the table and onto the swatch. The
// board's table changes only with OK.
TEST_F(SettingsDialogTest, ColourChooserOpensOnTheEntryAndItsCancelChangesNothing)
{
    COLORREF own[10];
    OwnColours(own);
    main->BoardWnd()->SetColors(own);
    Open(false);
    ClickTab(3);
    CColorSwatch* swatch = dlg->m_pColorsPage->swatch;
    ChooserSeen seen;
    // The invalid colour makes the chooser cancel, while seen still records what it was asked.
    AnswerChooser(colors, &seen, QColor());
    ClickCentre(swatch);
    EXPECT_EQ(seen.calls, 1);
    EXPECT_EQ(seen.initial, ColorRefToQColor(own[COLOR_BOARD]));
    EXPECT_TRUE(seen.flags & CColorDialog::CC_FULLOPEN);
    EXPECT_EQ(seen.owner, nullptr);
    // Both the page's table and the swatch are checked, since either could change without the
    // other.
    EXPECT_EQ(dlg->m_pColorsPage->pageColors[COLOR_BOARD], own[COLOR_BOARD]);
    EXPECT_EQ(swatch->GetSwatchColor(), own[COLOR_BOARD]);

    AnswerChooser(colors, &seen, QColor(1, 2, 3));
    ClickCentre(swatch);
    EXPECT_EQ(dlg->m_pColorsPage->pageColors[COLOR_BOARD], MakeColorRef(1, 2, 3));
    EXPECT_EQ(swatch->GetSwatchColor(), MakeColorRef(1, 2, 3));
    COLORREF now[10];
    main->BoardWnd()->GetColors(now);
    EXPECT_EQ(now[COLOR_BOARD], own[COLOR_BOARD]) << "the board waits for OK";
}

// Changes something on every page, presses Defaults as well, then cancels. Records, board
// settings, colour table and drawn pixels must all be as before.
TEST_F(SettingsDialogTest, CancelAfterChangesAndDefaultsLeavesEverythingAsItWas)
{
    COLORREF own[10];
    OwnColours(own);
    main->BoardWnd()->SetColors(own);
    main->BoardWnd()->SetAnimation(6, 120);
    // Makes the Network tab available, so that its page can be changed by clicks too.
    main->PlayersSettings().m_nWhiteKind = KIND_NETWORK;
    const QColor pixelBefore = BoardPixelAtA1();
    // Makes sure the pixel really shows the board colour. Otherwise the comparison at the end
    // could hold without proving anything about the colours.
    ASSERT_EQ(pixelBefore, ColorRefToQColor(own[COLOR_BOARD]));

    Open(false);
    Choose(Kind(Page::IDC_BLACK_KIND), KIND_COMPUTER);
    PlayersEdit(Page::IDC_BLACK_LEVEL)->setText("9");
    ClickTab(1);
    NetworkEdit(CNetworkPage::IDC_PORT)->setText("5000");
    ClickCentre(Item<QRadioButton>(dlg->m_pNetworkPage.get(), CNetworkPage::IDC_CLIENT));
    ClickTab(2);
    Appearance<QSlider>(CAppearancePage::IDC_ACCURACY)->setValue(19);
    ClickCentre(Appearance<QCheckBox>(CAppearancePage::IDC_SHOW_MOVES));
    ClickCentre(Appearance<QCheckBox>(CAppearancePage::IDC_OPENGL));
    ClickTab(3);
    ClickCentre(Item<QPushButton>(dlg->m_pColorsPage.get(), CColorsPage::IDC_DEFAULTS));
    COLORREF defaults[10];
    main->BoardWnd()->GetDefaultColors(defaults);
    // Defaults shows on the swatch at once, so there is something for Cancel to throw away.
    EXPECT_EQ(dlg->m_pColorsPage->swatch->GetSwatchColor(), defaults[COLOR_BOARD]);

    ClickCentre(dlg->CancelButton());
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_EQ(dlg->result(), QDialog::Rejected);
    // Open does not go through the main window's command, so the step that follows the dialog
    // there is called by hand.
    main->SettingsDialogEnded(false, false);

    const CPlayersSettings& p = main->PlayersSettings();
    EXPECT_EQ(std::tuple(p.m_nBlackKind, p.m_nBlackLevel, p.m_nWhiteKind), std::tuple(KIND_HUMAN, 0, KIND_NETWORK));
    const CNetworkSettings& n = main->NetworkSettings();
    EXPECT_EQ(std::tuple(n.m_nPort, n.m_nRole), std::tuple(4000, int(ROLE_SERVER)));
    int accuracy = 0, speed = 0;
    main->BoardWnd()->GetAnimation(accuracy, speed);
    EXPECT_EQ(std::pair(accuracy, speed), std::pair(6, 120));
    EXPECT_TRUE(main->BoardWnd()->ShowsMoves());
    EXPECT_FALSE(main->m_bOpenGL);
    COLORREF now[10];
    main->BoardWnd()->GetColors(now);
    // All ten entries, because Defaults had replaced the page's whole table and not just the one
    // shown.
    EXPECT_TRUE(std::equal(now, now + 10, own));
    EXPECT_EQ(BoardPixelAtA1(), pixelBefore);
    EXPECT_TRUE(prompt.asked.empty());
}

// Through the main window's command, as a user opens it: OK writes every page back.
TEST_F(SettingsDialogTest, OkFromTheMenuWritesEveryPageAndTheBoardShowsItAtOnce)
{
    COLORREF own[10];
    OwnColours(own);
    main->BoardWnd()->SetColors(own);
    ASSERT_TRUE(main->FindMenuItem(ID_SETTINGS)->isEnabled());
    ChooserSeen seen;
    // Prepared before the dialog opens, since the click on the swatch happens inside the modal
    // loop.
    AnswerChooser(colors, &seen, QColor(200, 30, 40));
    bool opened = false;
    // Has to be registered before the command, which does not return until its dialog has closed.
    // An ASSERT inside leaves only this function and not the test, which is why opened is checked
    // afterwards.
    OnNextModal([&](QWidget* w) {
        auto* d = qobject_cast<CSettingsDialog*>(w);
        ASSERT_NE(d, nullptr);
        opened = true;
        // From here the helpers work on this dialog. It is gone once the command returns, so dlg
        // is not used again after that.
        dlg = d; // the command's own dialog
        EXPECT_EQ(d->m_pPlayersSettings, &main->PlayersSettings());
        EXPECT_EQ(d->m_pBoardWnd, main->BoardWnd());
        EXPECT_EQ(d->m_pOpenGL, &main->m_bOpenGL);
        EXPECT_EQ(d->m_pNetworkSettings, &main->NetworkSettings());
        Choose(Kind(Page::IDC_BLACK_KIND), KIND_COMPUTER);
        PlayersEdit(Page::IDC_BLACK_LEVEL)->setText("6");
        Choose(Kind(Page::IDC_WHITE_KIND), KIND_NETWORK);
        ClickCentre(Item<QCheckBox>(d->m_pPlayersPage.get(), Page::IDC_INVERSE));
        ClickTab(1);
        NetworkEdit(CNetworkPage::IDC_PORT)->setText("4111");
        ClickTab(2);
        Appearance<QSlider>(CAppearancePage::IDC_ACCURACY)->setValue(3);
        Appearance<QSlider>(CAppearancePage::IDC_SPEED)->setValue(190);
        ClickCentre(Appearance<QCheckBox>(CAppearancePage::IDC_SHOW_MOVES));
        ClickTab(3);
        ClickCentre(d->m_pColorsPage->swatch);                   // Board background
        // The key is sent to the page and not to the OK button, so it has to find its way up to
        // the dialog.
        QTest::keyClick(d->m_pColorsPage.get(), Qt::Key_Return); // Enter is OK, from any page
    });
    main->OnCommand(ID_SETTINGS);

    ASSERT_TRUE(opened);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the dialog has closed";
    const CPlayersSettings& p = main->PlayersSettings();
    EXPECT_EQ(std::tuple(p.m_nBlackKind, p.m_nBlackLevel, p.m_nWhiteKind, p.m_bInverse),
              std::tuple(KIND_COMPUTER, 6, KIND_NETWORK, 1));
    EXPECT_EQ(main->NetworkSettings().m_nPort, 4111);
    int accuracy = 0, speed = 0;
    main->BoardWnd()->GetAnimation(accuracy, speed);
    EXPECT_EQ(std::pair(accuracy, speed), std::pair(3, 190));
    // The number of frames has followed the new accuracy: 3 gives 6 here.
    EXPECT_EQ(main->BoardWnd()->AnimFrames(), 6);
    EXPECT_FALSE(main->BoardWnd()->ShowsMoves());
    COLORREF now[10];
    main->BoardWnd()->GetColors(now);
    EXPECT_EQ(now[COLOR_BOARD], MakeColorRef(200, 30, 40));
    // Only the entry that was chosen changes; its neighbours keep the test's own colours.
    EXPECT_EQ(now[COLOR_LINES], own[COLOR_LINES]);
    EXPECT_EQ(BoardPixelAtA1(), QColor(200, 30, 40));
    EXPECT_TRUE(prompt.asked.empty()) << "no restart question without a renderer change";
    // The default of -1 comes back only if the key is absent, so OK has changed the record in
    // memory and not the profile.
    EXPECT_EQ(Profile::GetProfileInt("Players", "Black", -1), -1) << "stored only at the exit";
}

// Defaults followed by OK must reach the board as a whole table, equal to the one the view itself
// reports.
TEST_F(SettingsDialogTest, DefaultsThenOkGiveTheViewsDefaultTable)
{
    COLORREF own[10];
    OwnColours(own);
    main->BoardWnd()->SetColors(own);
    Open(false);
    ClickTab(3);
    ClickCentre(Item<QPushButton>(dlg->m_pColorsPage.get(), CColorsPage::IDC_DEFAULTS));
    ClickCentre(dlg->OkButton());
    COLORREF now[10], defaults[10];
    main->BoardWnd()->GetColors(now);
    main->BoardWnd()->GetDefaultColors(defaults);
    EXPECT_TRUE(std::equal(now, now + 10, defaults));
    const QPalette system = QApplication::palette();
    // These two entries come from the system palette and not from fixed numbers, so the expected
    // values are read from the palette as well.
    EXPECT_EQ(now[COLOR_SHADOW], QColorToColorRef(system.color(QPalette::Active, QPalette::Shadow)));
    EXPECT_EQ(now[COLOR_ILLUMINATION], QColorToColorRef(system.color(QPalette::Active, QPalette::Light)));
}

// A changed OpenGL box leads to a question after OK. No keeps the renderer and the window; Yes
// closes the window and stores the new mode.
TEST_F(SettingsDialogTest, RendererChangeAsksToRestart)
{
    // Declined: the renderer stays, the other changes stay applied.
    prompt.answers = {QMessageBox::No};
    OnNextModal([&](QWidget* w) {
        auto* d = qobject_cast<CSettingsDialog*>(w);
        ASSERT_NE(d, nullptr);
        // The dialog is reached through d throughout, because dlg is never set in this test and
        // the helpers would follow a null pointer.
        d->m_tab.SelectTab(2);
        auto* gl = qobject_cast<QCheckBox*>(d->m_pAppearancePage->GetDlgItem(CAppearancePage::IDC_OPENGL));
        ASSERT_NE(gl, nullptr);
        ClickCentre(gl);
        qobject_cast<QSlider*>(d->m_pAppearancePage->GetDlgItem(CAppearancePage::IDC_SPEED))->setValue(33);
        ClickCentre(d->OkButton());
    });
    main->OnCommand(ID_SETTINGS);
    ASSERT_EQ(prompt.Texts(), QStringList{"To change the mode, the program must be restarted. Continue?"});
    EXPECT_EQ(prompt.Kinds()[0], CScriptedPrompt::Kind(QMessageBox::Yes | QMessageBox::No, QMessageBox::Question));
    // The box was ticked and OK pressed, yet the flag is off again: the answer decides, not the
    // box.
    EXPECT_FALSE(main->m_bOpenGL);
    EXPECT_FALSE(main->IsClosing());
    int accuracy = 0, speed = 0;
    main->BoardWnd()->GetAnimation(accuracy, speed);
    EXPECT_EQ(speed, 33);

    // Accepted: the program ends at once, without the exit question, the new view stored.
    prompt.asked.clear();
    // The script is filled again, since the second round needs an answer of its own.
    prompt.answers = {QMessageBox::Yes};
    OnNextModal([&](QWidget* w) {
        auto* d = qobject_cast<CSettingsDialog*>(w);
        ASSERT_NE(d, nullptr);
        d->m_tab.SelectTab(2);
        // After the refusal the box starts unticked again, so one click turns OpenGL on just as in
        // the first round.
        ClickCentre(qobject_cast<QCheckBox*>(d->m_pAppearancePage->GetDlgItem(CAppearancePage::IDC_OPENGL)));
        ClickCentre(d->OkButton());
    });
    main->OnCommand(ID_SETTINGS);
    // Just the restart question; a second entry would be the question asked on leaving.
    EXPECT_EQ(prompt.asked.size(), 1u);
    EXPECT_TRUE(main->IsClosing());
    EXPECT_FALSE(main->isVisible());
    EXPECT_EQ(Profile::GetProfileInt("Appearance", "GLMode", -1), 1);
    // The 33 was set in the first round and is stored under the GDI view's name, the view in use
    // until now, although GLMode already names the other one.
    EXPECT_EQ(Profile::GetProfileInt("Appearance", "SpeedGDI", -1), 33);
}

// Opens the settings from inside a running game, looks at the tabs, cancels and ends the game.
// What was seen is kept in locals and checked after the command has returned.
TEST_F(SettingsDialogTest, DuringAGameTheCommandOpensOnAppearance)
{
    // With two human players no opponent moves, so the game stays at the point where it accepts a
    // click.
    main->PlayersSettings().m_nWhiteKind = KIND_HUMAN;
    int tab = -1;
    bool playersGrey = false, running = false;
    // Set up before the game is started, so that it can act while the new game command is still at
    // work.
    PollUntil([&] { return main->IsGameRunning() && main->AcceptsClick(); },
              [&](bool ready) {
                  // Checks that the condition was really met, and not that the poll merely gave
                  // up.
                  EXPECT_TRUE(ready);
                  OnNextModal([&](QWidget* w) {
                      if (auto* d = qobject_cast<CSettingsDialog*>(w)) {
                          tab = d->m_tab.currentIndex();
                          playersGrey = !d->m_tab.IsTabEnabled(0) && !d->m_tab.IsTabEnabled(1);
                          ClickCentre(d->CancelButton());
                      }
                  });
                  main->OnCommand(ID_SETTINGS);
                  // Read after the dialog has closed and before StopPlaying, the only moment that
                  // shows the game has outlived the dialog.
                  running = main->IsGameRunning();
                  // Ends the game, so that the new game command can finish and the checks below
                  // are reached.
                  main->StopPlaying();
              });
    main->OnCommand(ID_NEW_GAME);
    EXPECT_EQ(tab, 2);
    EXPECT_TRUE(playersGrey);
    EXPECT_TRUE(running) << "the game waits while the dialog is open";
}

// The template in dialog units at two fonts: everything scales with the font and the pages
// lie inside the display area, clear of the tabs.
TEST_F(SettingsDialogTest, LaidOutInDialogUnitsAtAnyFontSize)
{
    // The font belongs to the whole application, so it is put back at the end. The checks in this
    // test are all EXPECT: an ASSERT would leave early and hand a changed font to the tests that
    // follow.
    const QFont original = QApplication::font();
    for (const int points : {8, 11, 20}) {
        QFont font = original;
        font.setPointSize(points);
        QApplication::setFont(font);
        // Built after the font is set, so that it is laid out with it. No records or board are
        // given, as only the layout matters.
        CSettingsDialog d;
        d.OnInitDialog();
        d.show();
        QApplication::processEvents();
        // Taken from the dialog's own font, so expected and actual sizes rest on the same units at
        // each point size.
        const CDialogUnits du(d.font());
        EXPECT_EQ(d.size(), QSize(du.X(278), du.Y(138))) << points;
        EXPECT_EQ(d.OkButton()->geometry(), du.Rect(221, 7, 50, 14)) << points;
        EXPECT_EQ(d.CancelButton()->geometry(), du.Rect(221, 24, 50, 14)) << points;
        EXPECT_EQ(d.m_tab.geometry(), du.Rect(7, 7, 203, 124)) << points;

        // DisplayRect is in the tab control's coordinates; moving it by the control's position
        // gives dialog coordinates, the ones the pages' geometry is compared in. The bottom of the
        // tabs below is converted for the same reason.
        const QRect display = d.m_tab.DisplayRect().translated(d.m_tab.pos());
        const int tabsBottom = d.m_tab.mapToParent(d.m_tab.tabRect(0).bottomLeft()).y();
        for (int i = 0; i < 4; ++i) {
            QWidget* page = d.m_tab.Page(i);
            EXPECT_EQ(page->size(), QSize(du.X(195), du.Y(106))) << points << " page " << i;
            EXPECT_GT(page->geometry().top(), tabsBottom) << points << " page " << i;
            EXPECT_TRUE(display.contains(page->geometry())) << points << " page " << i;
            // Direct children only, because a widget's geometry is relative to its parent. A
            // control nested deeper would be compared in the wrong coordinates.
            for (QWidget* control : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                EXPECT_TRUE(page->rect().contains(control->geometry())) << points << " page " << i;
        }
        EXPECT_EQ(d.m_pPlayersPage->GetDlgItem(Page::IDC_BLACK_KIND)->geometry(), du.Rect(43, 32, 75, 12)) << points;
        EXPECT_EQ(d.m_pNetworkPage->GetDlgItem(CNetworkPage::IDC_ADDRESS)->geometry(), du.Rect(63, 35, 119, 14))
            << points;
        // The last tab ends to the right of the third, so the tabs have not wrapped into a second
        // row.
        EXPECT_GT(d.m_tab.tabRect(3).right(), d.m_tab.tabRect(2).right()) << points;
        EXPECT_LT(d.m_tab.tabRect(3).right(), d.m_tab.width()) << points << ": all four tabs fit";
    }
    QApplication::setFont(original);
}

} // namespace
