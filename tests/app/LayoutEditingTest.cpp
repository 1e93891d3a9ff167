// Layout editing in the real main window, offscreen with the 2D board: the Project menu in
// place of Game, clicks that put and take discs, the side to begin, saving and loading, and
// the questions when editing ends.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>

#include <QAction>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "AppTestSupport.h"
#include "app/ExitLayoutDialog.h"
#include "app/MainDialog.h"
#include "app/ScoreStrip.h"
#include "model/LayoutFile.h"
#include "platform/Profile.h"
#include "render/GdiBoardWnd.h"
#include "render/LogListBox.h"
#include "res/Resource.h"

namespace {

// Maps a name to one-based column and row: "D4" gives 'D' - 'A' + 1 = 4 and '4' - '0' = 4. Nothing
// is checked, so the name has to be an upper-case letter followed by one digit; "d4" would give
// column 36.
CCoordinates Sq(const char* name)
{
    return CCoordinates(name[0] - 'A' + 1, name[1] - '0');
}

// The bytes a layout file should hold for this board and side, as a QByteArray that == can compare
// with a file read back. The length is passed explicitly because the data contains zero bytes, and
// the constructor copies, so the result outlives the local buffer.
QByteArray Layout(const CBoard& board, short side)
{
    const auto bytes = LayoutFile::Encode(board, side);
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), int(bytes.size()));
}

// A board without discs. SetInitial(-1) is needed for that: a default CBoard already holds the
// initial position, and the arguments 0 and 1 choose between the normal and the inverse one.
CBoard Empty()
{
    CBoard b;
    b.SetInitial(-1);
    return b;
}

// Records the rectangles the board was painted in.
struct PaintRecorder : QObject {
    // Installed on the board window, it sees the paint events before the window does and adds
    // their rectangles to the list in order of arrival.
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            rects << static_cast<QPaintEvent*>(e)->rect();
        // False passes the event on. With true the board would no longer be painted while it is
        // being recorded.
        return false;
    }
    QList<QRect> rects;
};

// A window that is not the one a step expects is closed, so that the test fails instead of
// waiting for it.
template<class T> T* Expect(QWidget* w, const char* what)
{
    // qobject_cast yields null both for a window of another class and for a null w, so the two
    // cases share the failure path below.
    if (auto* d = qobject_cast<T*>(w))
        return d;
    // ADD_FAILURE records the failure without leaving the function, so the unexpected dialog is
    // still rejected below and the command that opened it can return.
    ADD_FAILURE() << "expected " << what << ", got " << (w ? w->metaObject()->className() : "nothing");
    if (auto* d = qobject_cast<QDialog*>(w))
        d->reject();
    return nullptr;
}

// Answers the modal windows that open next, one step each, in order.
using ModalStep = std::function<void(QWidget*)>;
// Works by recursion: each call registers a handler for one window, and that handler registers the
// rest before it runs its own step. The skip argument names a window that must not be mistaken for
// the next one: the main window at first, then the dialog being answered.
void AnswerModals(std::deque<ModalStep> steps, QWidget* skip)
{
    // The end of the recursion. After the last step no handler is registered, so no window is
    // waited for that the test did not announce.
    if (steps.empty())
        return;
    OnNextModal(
        [steps](QWidget* w) mutable {
            // A null window means that none came. The steps still queued are dropped, and their
            // number in the message tells how far the sequence got.
            if (!w) {
                ADD_FAILURE() << "a dialog did not open; " << steps.size() << " step(s) left";
                return;
            }
            ModalStep step = steps.front();
            steps.pop_front();
            // The remaining steps are registered before this one runs, because the next window may
            // open before step(w) returns. As w is still open at this point, it is passed as the
            // one to skip.
            AnswerModals(steps, w);
            step(w);
        },
        skip);
}

// Presses the given button of the exit dialog. If texts is given, it first receives the title and
// then the four button texts, so it has to live until the dialog has been answered, which is the
// case for a local of the test that calls Exit.
ModalStep ExitDialogAnswer(int button, QStringList* texts = nullptr)
{
    return [button, texts](QWidget* w) {
        auto* d = Expect<CExitLayoutDialog>(w, "the Exit Layout Project dialog");
        if (!d)
            return;
        if (texts) {
            *texts << d->windowTitle();
            // The default button is marked in its text, so one list comparison covers order,
            // wording and default at once, as in "Save... (default)".
            for (QPushButton* b : {d->SaveButton(), d->DontSaveButton(), d->PlayThisButton(), d->CancelButton()})
                *texts << b->text() + (b->isDefault() ? " (default)" : "");
        }
        switch (button) {
        case CExitLayoutDialog::IDC_SAVE: d->SaveButton()->click(); break;
        case CExitLayoutDialog::IDC_DONT_SAVE: d->DontSaveButton()->click(); break;
        case CExitLayoutDialog::IDC_PLAY_THIS: d->PlayThisButton()->click(); break;
        // IDC_CANCEL and any value without a case of its own end here, so the dialog is closed
        // whatever number is passed.
        default: d->CancelButton()->click(); break;
        }
    };
}

// A file dialog answered with a path; an empty path cancels it.
ModalStep FileAnswer(const QString& path)
{
    return [path](QWidget* w) {
        auto* d = Expect<QFileDialog>(w, "a file dialog");
        if (!d)
            return;
        if (path.isEmpty()) {
            d->reject();
            return;
        }
        // fileNameEdit is the object name of the name field in Qt's own file dialog.
        auto* name = d->findChild<QLineEdit*>("fileNameEdit");
        // ASSERT_NE returns from this lambda alone, not from the test, and compiles here because
        // the lambda returns void.
        ASSERT_NE(name, nullptr);
        name->setText(path);
        // accept() is protected in QFileDialog, so it is called by name through the meta-object.
        // It makes the dialog take the typed path just as its own button does.
        QMetaObject::invokeMethod(d, "accept");
    };
}

// Each test gets a newly opened main window with an emptied profile. The window holds a pointer to
// prompt, so prompt is declared before dlg and outlives it.
struct LayoutEditingTest : ::testing::Test {
    LayoutEditingTest()
    {
        Profile::RemoveAll();
        // With a mode stored, Create() does not ask for one, and 0 selects the 2D board, on which
        // the cast in BoardWnd() relies.
        Profile::WriteProfileInt("Appearance", "GLMode", 0);
        Profile::WriteProfileInt("Appearance", "SpeedGDI", 200);
        dlg = std::make_unique<CMainDialog>(CServices{.prompt = &prompt});
        EXPECT_TRUE(dlg->Create());
        dlg->OnInitDialog();
        // White is played by a human as well, so a game started here waits for White's click and a
        // test can act in White's turn.
        dlg->PlayersSettings().m_nWhiteKind = KIND_HUMAN;
        dlg->show();
        QApplication::processEvents();
    }
    ~LayoutEditingTest() override
    {
        // The window goes first, so that whatever it might still store is removed by the cleanup
        // after it.
        dlg.reset();
        Profile::RemoveAll();
    }

    CGdiBoardWnd* BoardWnd() { return static_cast<CGdiBoardWnd*>(dlg->BoardWnd()); }
    CBoard& Board() { return dlg->BoardWnd()->Board(); }
    void Click(const char* square, Qt::MouseButton button = Qt::LeftButton)
    {
        const CCoordinates c = Sq(square);
        // The centre is worked out from the board's present rectangle, so the click lands in the
        // right square whatever size the font gave the window.
        QTest::mouseClick(BoardWnd(), button, {}, BoardWnd()->SquareRect(BoardWnd()->BoardRect(), c.x, c.y).center());
    }
    QStringList Lines() { return LogLines(*dlg); }
    QString FirstEntry() { return dlg->MenuBar()->actions().value(0)->text(); }
    bool Checked(unsigned id)
    {
        QAction* a = dlg->FindMenuItem(id);
        // An item that is not in the menu counts as unchecked. EXPECT_FALSE(Checked(id)) alone
        // therefore does not prove that the item exists.
        return a && a->isChecked();
    }
    // Leaves editing with this button of the exit dialog (and whatever follows it).
    void Exit(std::deque<ModalStep> steps)
    {
        // The answers have to be in place before the command: OnCommand returns only after the
        // exit dialog, and a game started from it, has ended.
        AnswerModals(std::move(steps), dlg.get());
        dlg->OnCommand(ID_EXIT_EDITING);
    }
    void When(std::function<bool()> cond, std::function<void()> f) { WhenInGame(*dlg, std::move(cond), std::move(f)); }
    // The leading :: picks the helper outside the class. Without it the name would find this
    // member, which does not take those arguments.
    std::function<bool()> HumanWaits(short side) { return ::HumanWaits(*dlg, side); }

    QTemporaryDir dir;
    CScriptedPrompt prompt;
    CModalWatchdog watchdog;
    std::unique_ptr<CMainDialog> dlg;
};

TEST_F(LayoutEditingTest, ProjectMenuTakesTheGameMenusPlaceAndGivesItBack)
{
    // Project commands do nothing outside editing.
    Board().SetInitial(0);
    dlg->OnCommand(ID_LAYOUT_ERASE_ALL);
    // The board still has its initial discs, so the erase command was ignored.
    EXPECT_FALSE(Board() == Empty());

    dlg->OnCommand(ID_EDIT_LAYOUT_NEW);
    ASSERT_TRUE(dlg->IsEditing());
    EXPECT_TRUE(Board() == Empty());
    const QList<QAction*> bar = dlg->MenuBar()->actions();
    ASSERT_EQ(bar.size(), 4);
    EXPECT_EQ(bar[0]->text(), "&Project");
    EXPECT_EQ(bar[0]->menu(), dlg->ProjectMenu());
    EXPECT_EQ(bar[1]->text(), "&Settings");
    EXPECT_EQ(bar[3]->text(), "&About...");

    // Who Begins, Layout, a separator, Exit Editing...
    const QList<QAction*> project = dlg->ProjectMenu()->actions();
    ASSERT_EQ(project.size(), 4);
    EXPECT_EQ(project[0]->text(), "Who Begins");
    EXPECT_EQ(project[1]->text(), "Layout");
    EXPECT_TRUE(project[2]->isSeparator());
    ASSERT_NE(project[1]->menu(), nullptr);
    EXPECT_TRUE(project[1]->menu()->actions().value(2)->isSeparator());
    struct {
        unsigned id;
        const char* text;
    } items[] = {
        {ID_WHO_BEGINS_BLACK, "Black"},           {ID_WHO_BEGINS_WHITE, "White"}, {ID_LAYOUT_ERASE_ALL, "&Erase All"},
        {ID_LAYOUT_INITIAL, "&Initial Position"}, {ID_LAYOUT_SAVE, "&Save..."},   {ID_EXIT_EDITING, "E&xit Editing..."},
    };
    for (const auto& i : items) {
        QAction* a = dlg->FindMenuItem(i.id);
        ASSERT_NE(a, nullptr) << i.id;
        EXPECT_EQ(a->text(), i.text);
        EXPECT_TRUE(a->isEnabled()) << i.id;
    }
    EXPECT_TRUE(Checked(ID_WHO_BEGINS_BLACK));
    EXPECT_FALSE(Checked(ID_WHO_BEGINS_WHITE));
    // FindMenuItem looks through what hangs in the bar at the moment, so the Game ids yield null
    // while Project has that place.
    for (unsigned id : {ID_NEW_GAME, ID_PLAY_LAYOUT, ID_EDIT_LAYOUT_NEW, ID_EDIT_LAYOUT_SAVED, ID_SAVE_LAYOUT})
        EXPECT_EQ(dlg->FindMenuItem(id), nullptr) << id << " is a Game item";

    // Through the menu, as the user would: White, then Black again.
    dlg->FindMenuItem(ID_WHO_BEGINS_WHITE)->trigger();
    // A triggered item does not run its command at once but from the event loop, hence the wait
    // instead of a direct check.
    EXPECT_TRUE(QTest::qWaitFor([&] { return dlg->WhoBegins() == 1; }, 2000));
    EXPECT_TRUE(Checked(ID_WHO_BEGINS_WHITE));
    EXPECT_FALSE(Checked(ID_WHO_BEGINS_BLACK));
    dlg->FindMenuItem(ID_WHO_BEGINS_BLACK)->trigger();
    EXPECT_TRUE(QTest::qWaitFor([&] { return dlg->WhoBegins() == 0; }, 2000));
    EXPECT_TRUE(Checked(ID_WHO_BEGINS_BLACK));
    EXPECT_FALSE(Checked(ID_WHO_BEGINS_WHITE));
    // Choosing the checked one again keeps its mark.
    dlg->FindMenuItem(ID_WHO_BEGINS_BLACK)->trigger();
    // Here no value changes that could be waited for, so the queued command is simply given its
    // turn before the mark is looked at.
    QApplication::processEvents();
    EXPECT_TRUE(Checked(ID_WHO_BEGINS_BLACK));

    QStringList dialog;
    Exit({ExitDialogAnswer(CExitLayoutDialog::IDC_DONT_SAVE, &dialog)});
    EXPECT_EQ(dialog, QStringList({"Exit Layout Project", "Save... (default)", "Don't Save", "&Play This", "Cancel"}));
    EXPECT_FALSE(dlg->IsEditing());
    EXPECT_EQ(FirstEntry(), "&Game");
    // Still four entries: Game has replaced Project and was not added beside it.
    EXPECT_EQ(dlg->MenuBar()->actions().size(), 4);
    ASSERT_NE(dlg->FindMenuItem(ID_NEW_GAME), nullptr);
    EXPECT_EQ(dlg->FindMenuItem(ID_NEW_GAME)->text(), "&New Game");
    for (unsigned id : {ID_NEW_GAME, ID_PLAY_LAYOUT, ID_EDIT_LAYOUT_NEW, ID_EDIT_LAYOUT_CURRENT, ID_EDIT_LAYOUT_SAVED,
                        ID_SAVE_LAYOUT})
        EXPECT_TRUE(dlg->FindMenuItem(id) && dlg->FindMenuItem(id)->isEnabled()) << id;
    EXPECT_EQ(dlg->FindMenuItem(ID_EXIT_EDITING), nullptr);
    EXPECT_FALSE(dlg->IsInGame()) << "leaving does not start a game";
    EXPECT_TRUE(Board() == Empty()) << "the edited position stays on the board";
}

TEST_F(LayoutEditingTest, LeftClickTogglesBlackAndRightClickWhite)
{
    dlg->OnCommand(ID_EDIT_LAYOUT_NEW);
    ASSERT_TRUE(dlg->IsEditing());
    // A mark for a possible move is planted on C3, so that the last click of the table meets a
    // square that is neither empty nor occupied.
    Board().SetCell(Sq("C3"), CELL_AVAILABLE);
    QApplication::processEvents(); // the whole board repainted for editing
    PaintRecorder painted;
    BoardWnd()->installEventFilter(&painted);
    // The steps build on each other. The same button again clears its own colour, and the other
    // button replaces it, so A1 goes from Black to White to Black without becoming empty in
    // between.
    struct {
        const char* square;
        Qt::MouseButton button;
        int after;
    } clicks[] = {
        {"D4", Qt::LeftButton, CELL_BLACK},  {"D4", Qt::LeftButton, CELL_EMPTY}, // twice: empty again
        {"D4", Qt::RightButton, CELL_WHITE}, {"D4", Qt::RightButton, CELL_EMPTY},
        {"A1", Qt::LeftButton, CELL_BLACK},  {"A1", Qt::RightButton, CELL_WHITE}, // Black turns White
        {"A1", Qt::LeftButton, CELL_BLACK},                                       // and back
        {"H8", Qt::RightButton, CELL_WHITE}, {"C3", Qt::LeftButton, CELL_BLACK},  // a mark is replaced
    };
    for (const auto& c : clicks) {
        // Cleared before each click, so the comparison below sees the painting of that one click.
        painted.rects.clear();
        Click(c.square, c.button);
        EXPECT_EQ(Board().GetCell(Sq(c.square)), c.after) << c.square;
        // Painted before the click returned, that square alone.
        const CCoordinates s = Sq(c.square);
        // Comparing with a list of one rectangle also fails when the square is painted twice or
        // when a larger area is repainted.
        EXPECT_EQ(painted.rects, QList<QRect>{BoardWnd()->SquareRect(BoardWnd()->BoardRect(), s.x, s.y)}) << c.square;
    }
    BoardWnd()->removeEventFilter(&painted);
    short black = 0, white = 0;
    Board().CountDiscs(black, white);
    // What the clicks leave behind: D4 was cleared twice, A1 and C3 are Black and H8 is White,
    // which makes 2 and 1.
    EXPECT_EQ(black, 2);
    EXPECT_EQ(white, 1);
}

TEST_F(LayoutEditingTest, TypedSquaresAndSpaceGoEmptyBlackWhiteEmpty)
{
    dlg->OnCommand(ID_EDIT_LAYOUT_NEW);
    ASSERT_TRUE(dlg->IsEditing());
    Board().SetCell(Sq("C3"), CELL_AVAILABLE);
    BoardWnd()->setFocus();
    // Each step: the keys, the square they reach, what it holds afterwards.
    struct {
        const char* keys;
        const char* square;
        int after;
    } steps[] = {
        {"d4", "D4", CELL_BLACK}, {"d4", "D4", CELL_WHITE}, {"D4", "D4", CELL_EMPTY}, // round and back
        {"c3", "C3", CELL_BLACK},                                                     // a mark is replaced
        {" ", "D4", CELL_EMPTY},                                                      // shows the cursor only
        {" ", "D4", CELL_BLACK},  {" ", "D4", CELL_WHITE},  {" ", "D4", CELL_EMPTY},
    };
    for (const auto& s : steps) {
        QTest::keyClicks(BoardWnd(), s.keys);
        EXPECT_EQ(Board().GetCell(Sq(s.square)), s.after) << "after \"" << s.keys << "\" at " << s.square;
    }
    // Enter goes the same way as Space.
    QTest::keyClick(BoardWnd(), Qt::Key_Return);
    // Two presses take D4 from empty to Black and then to White.
    QTest::keyClick(BoardWnd(), Qt::Key_Return);
    EXPECT_EQ(Board().GetCell(Sq("D4")), CELL_WHITE);
}

TEST_F(LayoutEditingTest, ScoreStripShowsOnlyTheCountsWhileEditing)
{
    // Pending events are handled first, so that a refresh of the strip still in the queue is not
    // missed.
    const auto strip = [this] {
        QApplication::processEvents();
        return dlg->ScoreStrip()->text().toStdString();
    };
    dlg->OnCommand(ID_EDIT_LAYOUT_NEW);
    ASSERT_TRUE(dlg->IsEditing());
    EXPECT_EQ(strip(), std::string("Black 0 \u00b7 White 0")) << "an empty board is no draw";
    Click("A1");
    EXPECT_EQ(strip(), std::string("Black 1 \u00b7 White 0")) << "one disc wins nothing";
    // With White chosen, saving has a side to write, and a side to move showing up in the strip
    // would be noticed below.
    dlg->OnCommand(ID_WHO_BEGINS_WHITE);
    std::string duringSave;
    AnswerModals({[&](QWidget* w) {
                     // Read while the file dialog is open, in the middle of the save. The side to
                     // move is put back after a project save, so a check afterwards would not see
                     // a side shown in the meantime.
                     duringSave = strip();
                     if (auto* d = Expect<QFileDialog>(w, "the save dialog"))
                         d->reject();
                 }},
                 dlg.get());
    dlg->OnCommand(ID_LAYOUT_SAVE);
    EXPECT_EQ(duringSave, std::string("Black 1 \u00b7 White 0")) << "no side to move while editing";

    // Out of editing, the position is judged again.
    Exit({ExitDialogAnswer(CExitLayoutDialog::IDC_DONT_SAVE)});
    ASSERT_FALSE(dlg->IsEditing());
    // A single black disc leaves neither side a move, so outside editing the position counts as
    // finished and won by Black.
    EXPECT_EQ(strip(), std::string("Black 1 \u00b7 White 0   Black won"));
}

TEST_F(LayoutEditingTest, OpenDialogsStartWithAnEmptyNameAndSaveDialogsWithUntitled)
{
    // The editing case has to stay last: the loop enters editing when a case asks for it but does
    // not leave it, and the first three commands belong to the Game menu.
    struct {
        const char* what;
        bool editing;
        unsigned command;
        QFileDialog::AcceptMode mode;
        const char* name;
    } cases[] = {
        {"Play Layout...", false, ID_PLAY_LAYOUT, QFileDialog::AcceptOpen, ""},
        {"Edit Layout, Saved...", false, ID_EDIT_LAYOUT_SAVED, QFileDialog::AcceptOpen, ""},
        {"Save Layout...", false, ID_SAVE_LAYOUT, QFileDialog::AcceptSave, "Untitled"},
        {"Project, Save...", true, ID_LAYOUT_SAVE, QFileDialog::AcceptSave, "Untitled"},
    };
    for (const auto& c : cases) {
        if (c.editing && !dlg->IsEditing())
            dlg->OnCommand(ID_EDIT_LAYOUT_NEW);
        ASSERT_EQ(dlg->IsEditing(), c.editing) << c.what;
        // Declared inside the loop, so every case starts from fresh values; seen tells a dialog
        // that never came from one that matches the defaults.
        struct {
            bool seen = false;
            QFileDialog::AcceptMode mode = QFileDialog::AcceptOpen;
            QString name;
            QStringList selected;
        } got;
        AnswerModals({[&](QWidget* w) {
                         auto* d = Expect<QFileDialog>(w, c.what);
                         if (!d)
                             return;
                         got.seen = true;
                         got.mode = d->acceptMode();
                         if (auto* name = d->findChild<QLineEdit*>("fileNameEdit"))
                             got.name = name->text();
                         // Read before reject(), while the dialog still shows what it was opened
                         // with.
                         got.selected = d->selectedFiles();
                         d->reject();
                     }},
                     dlg.get());
        dlg->OnCommand(c.command);
        ASSERT_TRUE(got.seen) << c.what;
        EXPECT_EQ(got.mode, c.mode) << c.what;
        EXPECT_EQ(got.name.toStdString(), c.name) << c.what;
        if (c.mode == QFileDialog::AcceptOpen) {
            EXPECT_TRUE(got.selected.isEmpty()) << c.what << ": nothing chosen in advance";
        }
        EXPECT_FALSE(dlg->IsInGame()) << c.what << ": a cancelled dialog starts nothing";
    }
}

TEST_F(LayoutEditingTest, EnteringDuringAGameEndsItAsInterrupted)
{
    CBoard afterD3;
    afterD3.SetInitial(0);
    afterD3.PlaceDisc(Sq("D3"), CELL_BLACK);
    // Black's D3 captures the white disc on D4. The expected board gets that flip by hand.
    afterD3.SetCell(Sq("D4"), CELL_BLACK);
    // Current takes over the side to move, 0 or 1, together with the discs. New starts from an
    // empty board with Black to begin, even though White was to move.
    struct {
        const char* what;
        unsigned command;
        bool whiteToMove;
        CBoard board;
        short whoBegins;
    } cases[] = {
        {"Current, Black to move", ID_EDIT_LAYOUT_CURRENT, false, CBoard(), 0},
        {"Current, White to move", ID_EDIT_LAYOUT_CURRENT, true, afterD3, 1},
        {"New, with White to move", ID_EDIT_LAYOUT_NEW, true, Empty(), 0},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        bool ran = false;
        // The steps are nested because each may be registered only when the one before has
        // happened: Black's click leads to White's turn, and there the command is given.
        When(HumanWaits(0), [&] {
            if (!c.whiteToMove) {
                dlg->OnCommand(c.command);
                ran = true;
                return;
            }
            Click("D3");
            When(HumanWaits(1), [&] {
                dlg->OnCommand(c.command);
                ran = true;
            });
        });
        // The whole game runs inside this call. It returns once the edit command has ended the
        // game, so everything below looks at the state after the unwinding.
        dlg->OnCommand(ID_NEW_GAME);
        ASSERT_TRUE(ran);
        EXPECT_FALSE(dlg->IsInGame());
        EXPECT_TRUE(dlg->IsEditing());
        // The newest line of the log is at index 0.
        EXPECT_EQ(Lines().value(0), "The game has been interrupted.") << "not a result of the edited board";
        EXPECT_TRUE(Board() == c.board) << "the marks are gone, the discs stay";
        EXPECT_EQ(dlg->WhoBegins(), c.whoBegins);
        EXPECT_EQ(Checked(ID_WHO_BEGINS_WHITE), c.whoBegins == 1);
        EXPECT_EQ(FirstEntry(), "&Project") << "the unwinding game leaves the Project menu alone";
        EXPECT_FALSE(dlg->FindMenuItem(ID_UNDO_MOVE)->isEnabled());
        // Editing has to end before the next round, which needs New Game from the Game menu.
        Exit({ExitDialogAnswer(CExitLayoutDialog::IDC_DONT_SAVE)});
        ASSERT_FALSE(dlg->IsEditing());
        // The text with its ampersand shows a restored menu. An item renamed by Stop Playing and
        // back would read "New Game" without it.
        EXPECT_EQ(dlg->FindMenuItem(ID_NEW_GAME)->text(), "&New Game");
    }
}

TEST_F(LayoutEditingTest, WhiteChosenSavedAndEditedAgainShowsWhite)
{
    const QString path = dir.filePath("white.lts");
    dlg->OnCommand(ID_EDIT_LAYOUT_NEW);
    Click("A1");
    Click("H8", Qt::RightButton);
    dlg->OnCommand(ID_WHO_BEGINS_WHITE);
    AnswerModals({FileAnswer(path)}, dlg.get());
    dlg->OnCommand(ID_LAYOUT_SAVE);
    EXPECT_EQ(dlg->SideToMove(), NoSide) << "the project save puts the side back";
    // The length 5 is given because the literal ends in a zero byte that would otherwise be lost.
    // The 01 after the magic is the side, White.
    QByteArray expected("Tes\x01\x00", 5);
    expected += QByteArray(64, '\0');
    expected[5 + 0] = 1;  // A1
    // Squares are stored column by column, at 5 + (column - 1) * 8 + (row - 1). For H8 that is 5 +
    // 7 * 8 + 7 = 5 + 63.
    expected[5 + 63] = 2; // H8
    EXPECT_EQ(ReadAll(path), expected);
    EXPECT_TRUE(dlg->IsEditing()) << "saving does not end editing";
    Exit({ExitDialogAnswer(CExitLayoutDialog::IDC_DONT_SAVE)});

    // Something else on the board and Black to begin, then the file again.
    dlg->OnCommand(ID_EDIT_LAYOUT_NEW);
    EXPECT_TRUE(Checked(ID_WHO_BEGINS_BLACK));
    Exit({ExitDialogAnswer(CExitLayoutDialog::IDC_DONT_SAVE)});
    FileDialogSeen seen;
    AnswerFileDialog(path, &seen, dlg.get());
    dlg->OnCommand(ID_EDIT_LAYOUT_SAVED);
    EXPECT_EQ(seen.mode, QFileDialog::AcceptOpen);
    ASSERT_TRUE(dlg->IsEditing());
    EXPECT_TRUE(Checked(ID_WHO_BEGINS_WHITE));
    EXPECT_FALSE(Checked(ID_WHO_BEGINS_BLACK));
    EXPECT_EQ(dlg->WhoBegins(), 1);
    EXPECT_EQ(dlg->SideToMove(), NoSide) << "loading for editing leaves the game's side alone";
    // The loaded board, encoded again with White to begin, has to give the same bytes as the file
    // it came from.
    EXPECT_EQ(Layout(Board(), 1), expected);
}

TEST_F(LayoutEditingTest, EditingASavedFile)
{
    // A file that does not load: no message, no editing, the board as it was.
    const QString foreign = dir.filePath("foreign.lts");
    QByteArray bytes = Layout(Empty(), 0);
    // The third byte of the magic "Tes" is spoiled, and the rest stays a valid layout.
    bytes[2] = 'x';
    ASSERT_TRUE(WriteAll(foreign, bytes));
    Board().SetInitial(0);
    AnswerFileDialog(foreign, nullptr, dlg.get());
    dlg->OnCommand(ID_EDIT_LAYOUT_SAVED);
    EXPECT_FALSE(dlg->IsEditing());
    EXPECT_TRUE(prompt.asked.empty());
    CBoard start;
    // A default CBoard is the same position as SetInitial(0), so this shows the board untouched.
    EXPECT_TRUE(Board() == start);
    // Cancelled: nothing either.
    AnswerFileDialog(QString(), nullptr, dlg.get());
    dlg->OnCommand(ID_EDIT_LAYOUT_SAVED);
    EXPECT_FALSE(dlg->IsEditing());

    // A side that is neither 0 nor 1 shows White; stray square values read as empty.
    const QString odd = dir.filePath("odd.lts");
    CBoard position;
    position.SetInitial(0);
    // 7 is written as the side on purpose. WhoBegins() hands it back unchanged, and the menu shows
    // White for it.
    bytes = Layout(position, 7);
    bytes[5 + 0] = 9;              // A1
    // Offset 9 is column 2, row 2, since 1 * 8 + 1 = 9. Both changed squares are empty in the
    // initial position, so the loaded board equals position if the stray values are dropped.
    bytes[5 + 9] = CELL_AVAILABLE; // B2
    ASSERT_TRUE(WriteAll(odd, bytes));
    AnswerFileDialog(odd, nullptr, dlg.get());
    dlg->OnCommand(ID_EDIT_LAYOUT_SAVED);
    ASSERT_TRUE(dlg->IsEditing());
    EXPECT_EQ(dlg->WhoBegins(), 7);
    EXPECT_TRUE(Checked(ID_WHO_BEGINS_WHITE));
    EXPECT_TRUE(Board() == position);

    // Played, it starts a new game instead: the initial position, Black to move.
    struct {
        short side = -5, moves = -5;
        bool initial = false;
    } in;
    // Registered before Exit because Play This runs the game inside that call. The -5 values would
    // still be there if Black's turn never came.
    When(HumanWaits(0), [&] {
        in.side = dlg->SideToMove();
        in.moves = dlg->GetMoveCount();
        CBoard start;
        // In a human's turn the board also carries the marks of the possible moves, so the board
        // to compare with needs them too.
        start.MarkAvailableMoves(CELL_BLACK);
        in.initial = Board() == start;
        dlg->OnCommand(ID_STOP_PLAYING);
    });
    Board().SetCell(Sq("A1"), CELL_BLACK); // so that the new game visibly replaces the board
    Exit({ExitDialogAnswer(CExitLayoutDialog::IDC_PLAY_THIS)});
    EXPECT_EQ(in.side, 0);
    EXPECT_EQ(in.moves, 0);
    EXPECT_TRUE(in.initial);
}

TEST_F(LayoutEditingTest, ExitDialogAsksAgainAfterAFailedOrCancelledSave)
{
    dlg->OnCommand(ID_EDIT_LAYOUT_NEW);
    Click("B2");
    // Save with the file dialog cancelled, Save into a folder that does not exist, Cancel.
    Exit({ExitDialogAnswer(CExitLayoutDialog::IDC_SAVE), FileAnswer(QString()),
          ExitDialogAnswer(CExitLayoutDialog::IDC_SAVE), FileAnswer(dir.filePath("missing/x.lts")),
          ExitDialogAnswer(CExitLayoutDialog::IDC_CANCEL)});
    EXPECT_TRUE(dlg->IsEditing());
    EXPECT_EQ(FirstEntry(), "&Project");
    // One message for two failed rounds: cancelling the file dialog is not an error and is not
    // reported.
    EXPECT_EQ(prompt.Texts(), QStringList{"Failed to save the layout."});

    // A failed save, then Don't Save: editing ends without a file.
    Exit({ExitDialogAnswer(CExitLayoutDialog::IDC_SAVE), FileAnswer(dir.filePath("missing/y.lts")),
          ExitDialogAnswer(CExitLayoutDialog::IDC_DONT_SAVE)});
    EXPECT_FALSE(dlg->IsEditing());
    // The prompt keeps what it was asked since the start of the test, so this is the message from
    // the first part and one more.
    EXPECT_EQ(prompt.asked.size(), 2u);

    // Save that works leaves editing at once, with the file written and no game.
    dlg->OnCommand(ID_EDIT_LAYOUT_CURRENT);
    const QString path = dir.filePath("kept.lts");
    Exit({ExitDialogAnswer(CExitLayoutDialog::IDC_SAVE), FileAnswer(path)});
    EXPECT_FALSE(dlg->IsEditing());
    EXPECT_FALSE(dlg->IsInGame());
    // The disc on B2 was put there before the two failed saves. It stayed on the board when
    // editing ended, and Current picked it up again.
    CBoard b2 = Empty();
    b2.SetCell(Sq("B2"), CELL_BLACK);
    EXPECT_EQ(ReadAll(path), Layout(b2, 0));
}

TEST_F(LayoutEditingTest, PlayThisPlaysTheEditedPositionWithTheSideChosen)
{
    // White begins on the initial position.
    dlg->OnCommand(ID_EDIT_LAYOUT_NEW);
    dlg->OnCommand(ID_LAYOUT_INITIAL);
    dlg->OnCommand(ID_WHO_BEGINS_WHITE);
    QString first;
    // The game waits for White, so this step has to stop it, or Exit would not return.
    When(HumanWaits(1), [&] {
        first = Lines().value(0);
        dlg->OnCommand(ID_STOP_PLAYING);
    });
    Exit({ExitDialogAnswer(CExitLayoutDialog::IDC_PLAY_THIS)});
    EXPECT_EQ(first, "White is thinking...");
    EXPECT_EQ(Lines().value(0), "The game has been interrupted.");

    // Only Black discs: Black cannot move and passes, and the game is over after that turn.
    dlg->OnCommand(ID_EDIT_LAYOUT_NEW);
    Click("D4");
    Click("E5");
    Exit({ExitDialogAnswer(CExitLayoutDialog::IDC_PLAY_THIS)});
    EXPECT_FALSE(dlg->IsInGame());
    // Newest line first, so the game reads from the bottom up. White has no disc and no move
    // either, which is why a single pass ends the game.
    EXPECT_EQ(Lines(),
              QStringList({"The end of the game. Black won ( Black: 2, White: 0).", "Black: no move available - pass.",
                           "Black is thinking...", "The game has started."}));
    EXPECT_EQ(prompt.Texts(), QStringList{"You have no move available. You have to pass."});
}

TEST_F(LayoutEditingTest, EraseAllAndInitialPosition)
{
    for (int inverse : {0, 1}) {
        dlg->PlayersSettings().m_bInverse = inverse;
        dlg->OnCommand(ID_EDIT_LAYOUT_NEW);
        Click("A1");
        dlg->OnCommand(ID_LAYOUT_INITIAL);
        CBoard start;
        // The inverse setting goes straight into SetInitial, so both starting arrangements are
        // covered in the two rounds.
        start.SetInitial(short(inverse));
        EXPECT_TRUE(Board() == start) << inverse;
        dlg->OnCommand(ID_LAYOUT_ERASE_ALL);
        EXPECT_TRUE(Board() == Empty()) << inverse;
        // New is a Game command, so editing has to be left before the second round.
        Exit({ExitDialogAnswer(CExitLayoutDialog::IDC_DONT_SAVE)});
    }
}

TEST_F(LayoutEditingTest, AllFilesShowsNamesWithoutADot)
{
    for (const char* name : {"a.lts", "notes.txt", "nodot"})
        ASSERT_TRUE(WriteAll(dir.filePath(name), "x"));
    struct {
        QStringList layouts, all, shown;
    } seen;
    OnNextModal(
        [&](QWidget* w) {
            auto* d = qobject_cast<QFileDialog*>(w);
            ASSERT_NE(d, nullptr);
            d->setDirectory(dir.path());
            auto* list = d->findChild<QListView*>("listView");
            ASSERT_NE(list, nullptr);
            // The root index is asked for at every call, since it changes when the dialog goes to
            // another folder. A call made too early just gives a short list, which is why the
            // callers poll.
            auto names = [list] {
                QStringList out;
                QAbstractItemModel* m = list->model();
                for (int i = 0; i < m->rowCount(list->rootIndex()); ++i)
                    out << m->index(i, 0, list->rootIndex()).data().toString();
                // Sorted, so that the comparison does not depend on the order in which the dialog
                // lists the files.
                out.sort();
                return out;
            };
            FileDialogSeen offered;
            RecordFileDialog(d, &offered);
            seen.shown = offered.shownFilters;
            // The folder is read in the background: wait for its names under each filter.
            PollUntil([&, names] { return (seen.layouts = names()).contains("a.lts"); },
                      [&, d, names](bool) {
                          // The second filter, "All Files (*.*)", is chosen once a.lts has
                          // appeared under the first one.
                          d->selectNameFilter(d->nameFilters().value(1));
                          // Three names are the whole folder. The condition also stores the list,
                          // so the names outlive the dialog, and reject() follows even when the
                          // time runs out, so the command below returns.
                          PollUntil([&, names] { return (seen.all = names()).size() == 3; }, [d](bool) { d->reject(); },
                                    5000);
                      },
                      5000);
        },
        dlg.get());
    dlg->OnCommand(ID_EDIT_LAYOUT_SAVED);
    EXPECT_EQ(seen.shown, QStringList({"Tessaro Layout Files(*.lts)", "All Files (*.*)"}));
    EXPECT_EQ(seen.layouts, QStringList{"a.lts"});
    EXPECT_EQ(seen.all, QStringList({"a.lts", "nodot", "notes.txt"}));
    EXPECT_FALSE(dlg->IsEditing());
}

} // namespace
