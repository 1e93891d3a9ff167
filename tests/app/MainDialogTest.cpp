/*
 * Opens the real main window with scripted answers and checks what the user would see: menus, log
 * lines, prompts, stored settings, layout files and window sizes. The fixture builds the dialog
 * but leaves opening it to the test, which may first prepare the profile or a start-up file. A
 * game runs entirely inside the command that starts it, so the steps and answers for it are
 * registered beforehand. Those steps copy what they see into locals and then end the game, and the
 * checks follow when the command has returned. The profile store is shared between tests and is
 * therefore emptied before and after each one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>

#include "AppTestSupport.h"
#include "support/ChildProcess.h"
#include "app/GraphicModeDialog.h"
#include "app/MainDialog.h"
#include "model/LayoutFile.h"
#include "platform/DialogUnits.h"
#include "platform/ProcessSetup.h"
#include "platform/Profile.h"
#include "render/GdiBoardWnd.h"
#include "render/LogListBox.h"
#include "res/Resource.h"

namespace {

// The letter gives x and the digit y, both counted from 1, so "A2" is (1, 2) and "H8" is (8, 8).
// Lower-case letters are not converted.
CCoordinates Sq(const char* name)
{
    return CCoordinates(name[0] - 'A' + 1, name[1] - '0');
}

// Expected file contents made with the program's own encoder. A mistake in the encoder would show
// on both sides of such a comparison, so the format itself is checked against bytes written out by
// hand in the test of the sixty-nine bytes.
QByteArray Layout(const CBoard& board, short side)
{
    const auto bytes = LayoutFile::Encode(board, side);
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), int(bytes.size()));
}

struct MainDialogTest : ::testing::Test {
    MainDialogTest()
    {
        Profile::RemoveAll();
        // A stored mode keeps Create() from asking its question, and 0 makes the board the 2D one
        // that Board() casts to. A test that wants the question removes the profile again.
        Profile::WriteProfileInt("Appearance", "GLMode", 0);
        Profile::WriteProfileInt("Appearance", "SpeedGDI", 200); // flips without delay
        // The dialog gets a pointer to prompt. As prompt is declared before dlg, it exists by now
        // and is destroyed later.
        dlg = std::make_unique<CMainDialog>(CServices{.prompt = &prompt});
    }
    ~MainDialogTest() override
    {
        // Destroyed before the profile is emptied, so that nothing the window might write then is
        // left for the next test.
        dlg.reset();
        Profile::RemoveAll();
    }

    void Open(bool twoHumans = true)
    {
        // A failed ASSERT leaves Open() alone; the test that called it carries on.
        ASSERT_TRUE(dlg->Create());
        dlg->OnInitDialog();
        // With twoHumans false the players stay as OnInitDialog() left them, and the test sets
        // both itself.
        if (twoHumans)
            dlg->PlayersSettings().m_nWhiteKind = KIND_HUMAN;
        dlg->show();
        QApplication::processEvents();
    }

    CGdiBoardWnd* Board() { return static_cast<CGdiBoardWnd*>(dlg->BoardWnd()); }
    void Click(const char* square)
    {
        const CCoordinates c = Sq(square);
        // Taken from the board's current geometry, so clicks stay correct after the board has been
        // trimmed or resized.
        const QPoint p = Board()->SquareRect(Board()->BoardRect(), c.x, c.y).center();
        QTest::mouseClick(Board(), Qt::LeftButton, {}, p);
    }
    // Item 0 is the newest log line. An empty log gives an empty string instead of a null item
    // being used.
    QString TopLine() { return dlg->LogList()->count() ? dlg->LogList()->item(0)->text() : QString(); }
    QStringList Lines() { return LogLines(*dlg); }
    void When(std::function<bool()> cond, std::function<void()> f) { WhenInGame(*dlg, std::move(cond), std::move(f)); }
    std::function<bool()> HumanWaits(short side) { return ::HumanWaits(*dlg, side); }
    bool Enabled(unsigned id)
    {
        QAction* a = dlg->FindMenuItem(id);
        // False for a missing item as well as for a grey one. Tests that need to tell these apart
        // look at FindMenuItem() themselves.
        return a && a->isEnabled();
    }

    QTemporaryDir dir;
    CScriptedPrompt prompt;
    std::unique_ptr<CMainDialog> dlg;
};

TEST_F(MainDialogTest, MenusCarryTheirTextsAndIds)
{
    Open();
    const QList<QAction*> bar = dlg->MenuBar()->actions();
    // The size is asserted before the entries are used by index.
    ASSERT_EQ(bar.size(), 4);
    EXPECT_EQ(bar[0]->text(), "&Game");
    EXPECT_EQ(bar[0]->menu(), dlg->GameMenu());
    EXPECT_EQ(bar[1]->text(), "&Settings");
    EXPECT_EQ(bar[2]->text(), "&Undo Move");
    EXPECT_EQ(bar[3]->text(), "&About...");

    struct {
        unsigned id;
        const char* text;
        bool enabled;
    } items[] = {
        {ID_NEW_GAME, "&New Game", true},
        {ID_PLAY_LAYOUT, "Play &Layout...", true},
        {ID_EDIT_LAYOUT_NEW, "&New", true},
        {ID_EDIT_LAYOUT_CURRENT, "&Current", true},
        {ID_EDIT_LAYOUT_SAVED, "&Saved...", true},
        {ID_SAVE_LAYOUT, "&Save Layout...", true},
        {ID_SETTINGS, "&Settings", true},
        {ID_UNDO_MOVE, "&Undo Move", false},
        {ID_ABOUT, "&About...", true},
    };
    // Found by id, so items in the submenu are covered in the same way as those directly in a
    // menu.
    for (const auto& i : items) {
        QAction* a = dlg->FindMenuItem(i.id);
        ASSERT_NE(a, nullptr) << i.id;
        EXPECT_EQ(a->text(), i.text) << i.id;
        EXPECT_EQ(a->isEnabled(), i.enabled) << i.id;
    }
    // New Game, Play Layout..., a separator, the Edit Layout submenu, Save Layout..., then the
    // additions after a separator of their own.
    const QList<QAction*> game = dlg->GameMenu()->actions();
    ASSERT_EQ(game.size(), 10);
    EXPECT_TRUE(game[2]->isSeparator());
    ASSERT_NE(game[3]->menu(), nullptr);
    EXPECT_EQ(game[3]->text(), "&Edit Layout");
    EXPECT_TRUE(game[5]->isSeparator());
    EXPECT_EQ(game[6], dlg->CopyGameItem());
    EXPECT_EQ(game[6]->text(), "&Copy Game");
    EXPECT_EQ(game[7], dlg->PasteGameItem());
    EXPECT_EQ(game[7]->text(), "&Paste Game");
    EXPECT_EQ(game[8], dlg->HintItem());
    EXPECT_EQ(game[8]->text(), "&Hint");
    EXPECT_FALSE(game[8]->isEnabled()) << "no human waits";
    EXPECT_EQ(game[9], dlg->MarkLastMoveItem());
    EXPECT_EQ(game[9]->text(), "&Mark Last Move");
    EXPECT_TRUE(game[9]->isCheckable());
    EXPECT_TRUE(game[9]->isChecked());
}

TEST_F(MainDialogTest, MenuFollowsTheGame)
{
    Open();
    // Each flag starts as the opposite of what is expected below, so a step that never ran makes
    // the test fail.
    struct {
        bool stop = false, newGame = true, layout = true, undoBefore = true, undoAfter = false;
        QString stopText, top;
    } seen;
    When(HumanWaits(0), [&] {
        seen.stop = dlg->FindMenuItem(ID_STOP_PLAYING) != nullptr;
        seen.stopText = seen.stop ? dlg->FindMenuItem(ID_STOP_PLAYING)->text() : QString();
        seen.newGame = dlg->FindMenuItem(ID_NEW_GAME) != nullptr;
        seen.layout = Enabled(ID_PLAY_LAYOUT);
        seen.undoBefore = Enabled(ID_UNDO_MOVE);
        Click("D3");
        // Registered from inside Black's step, after the click, since White's turn cannot come
        // before it.
        When(HumanWaits(1), [&] {
            seen.undoAfter = Enabled(ID_UNDO_MOVE);
            seen.top = TopLine();
            // Through the menu item, as the user would.
            dlg->FindMenuItem(ID_STOP_PLAYING)->trigger();
        });
    });
    // The menu item's command runs from the event loop; the whole game runs inside it.
    dlg->FindMenuItem(ID_NEW_GAME)->trigger();
    // Both conditions are needed. Before the queued command has run no game is on either, so
    // IsInGame() alone would end the wait at once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !seen.top.isEmpty() && !dlg->IsInGame(); }, 10000));

    EXPECT_TRUE(seen.stop);
    EXPECT_EQ(seen.stopText, "Stop Playing");
    EXPECT_FALSE(seen.newGame);
    EXPECT_FALSE(seen.layout);
    EXPECT_FALSE(seen.undoBefore);
    EXPECT_TRUE(seen.undoAfter);
    EXPECT_EQ(seen.top, "White is thinking...");

    EXPECT_EQ(TopLine(), "The game has been interrupted.");
    ASSERT_NE(dlg->FindMenuItem(ID_NEW_GAME), nullptr);
    // Without the ampersand: the item was renamed to Stop Playing and back, and its text after a
    // game differs from the "&New Game" it starts with.
    EXPECT_EQ(dlg->FindMenuItem(ID_NEW_GAME)->text(), "New Game");
    EXPECT_EQ(dlg->FindMenuItem(ID_STOP_PLAYING), nullptr);
    EXPECT_TRUE(Enabled(ID_PLAY_LAYOUT));
    EXPECT_FALSE(Enabled(ID_UNDO_MOVE));
}

TEST_F(MainDialogTest, UndoMoveFromTheMenuTakesBackTheHumansMove)
{
    Open();
    struct {
        QAction* first = nullptr;
        QAction* stop = nullptr;
        bool undoAfterMove = false, undoAfterUndo = true, initial = false;
    } seen;
    // Black waiting is not enough by itself, as that is also how the game began. The log line
    // proves that the undo has happened.
    const auto withdrawn = [this] { return HumanWaits(0)() && Lines().contains("Black has withdrawn the move."); };
    When(HumanWaits(0), [&] {
        Click("D3");
        When(HumanWaits(1), [&] {
            // Stop Playing is the New Game item itself, renamed in place.
            seen.first = dlg->GameMenu()->actions().value(0);
            seen.stop = dlg->FindMenuItem(ID_STOP_PLAYING);
            seen.undoAfterMove = Enabled(ID_UNDO_MOVE);
            dlg->FindMenuItem(ID_UNDO_MOVE)->trigger();
            When(withdrawn, [&] {
                seen.undoAfterUndo = Enabled(ID_UNDO_MOVE);
                // Marks are removed from a copy. The board in the window keeps its own, which the
                // running game still shows.
                CBoard onBoard = dlg->BoardWnd()->Board();
                onBoard.ClearMarks(false);
                CBoard start;
                start.SetInitial(0);
                seen.initial = onBoard == start;
                dlg->OnCommand(ID_STOP_PLAYING);
            });
        });
    });
    dlg->OnCommand(ID_NEW_GAME);

    ASSERT_NE(seen.stop, nullptr);
    // Comparing pointers shows that one and the same action changes its text and id, and that no
    // second one is put in its place.
    EXPECT_EQ(seen.stop, seen.first);
    EXPECT_TRUE(seen.undoAfterMove);
    EXPECT_FALSE(seen.undoAfterUndo) << "one level only";
    EXPECT_TRUE(seen.initial) << "D3 and the flipped D4 are back as they were";
    EXPECT_EQ(TopLine(), "The game has been interrupted.");
}

TEST_F(MainDialogTest, ChosenCommandsWaitForTheMenuToCloseAndGreyOnesDoNothing)
{
    Open();
    const QString path = dir.filePath("chosen.lts");
    QAction* const save = dlg->FindMenuItem(ID_SAVE_LAYOUT);
    ASSERT_NE(save, nullptr);

    // The answer is registered before trigger(), although the dialog opens later from the event
    // loop.
    AnswerFileDialog(path, nullptr, dlg.get());
    save->trigger();
    EXPECT_FALSE(QFile::exists(path)) << "ran inside the menu's own handling";
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(path); }, 10000));

    // Any file dialog that opens from here on is counted and turned away.
    int dialogs = 0;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        // The timer also fires inside the dialog's own event loop. That is how a dialog opened by
        // a blocking OnCommand() gets turned away and the call can return.
        if (auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget()); d && d->isVisible()) {
            ++dialogs;
            d->reject();
        }
    });
    watch.start(10);

    // Chosen while it could run, grey by the time its turn comes.
    save->trigger();
    // The command is already queued when its item turns grey, so this checks that the state is
    // looked at again when the command's turn comes.
    dlg->EnableMenuItem(ID_SAVE_LAYOUT, false);
    // 300 ms leave the watch, which fires every 10 ms, plenty of chances to see a dialog that
    // should not be there.
    QTest::qWait(300);
    EXPECT_EQ(dialogs, 0);
    // Asked for by id while grey.
    dlg->OnCommand(ID_SAVE_LAYOUT);
    QTest::qWait(300);
    EXPECT_EQ(dialogs, 0);

    // Enabled again, it runs (so the watch would have seen it).
    dlg->EnableMenuItem(ID_SAVE_LAYOUT, true);
    dlg->OnCommand(ID_SAVE_LAYOUT);
    // No wait is needed: OnCommand() returns after the dialog has been closed, and by then the
    // watch has counted it.
    EXPECT_EQ(dialogs, 1);
}

TEST_F(MainDialogTest, GameItemsExistWhileTheirDropDownIsInTheBar)
{
    // Create() and OnInitDialog() are called one by one here instead of through Open(), because
    // the state between them is what is checked.
    ASSERT_TRUE(dlg->Create());
    EXPECT_NE(dlg->FindMenuItem(ID_SETTINGS), nullptr);
    EXPECT_EQ(dlg->FindMenuItem(ID_NEW_GAME), nullptr) << "Game joins the bar when the dialog is initialised";
    EXPECT_EQ(dlg->FindMenuItem(ID_EDIT_LAYOUT_SAVED), nullptr);
    dlg->OnInitDialog();
    EXPECT_NE(dlg->FindMenuItem(ID_NEW_GAME), nullptr);
    EXPECT_NE(dlg->FindMenuItem(ID_EDIT_LAYOUT_SAVED), nullptr) << "in the submenu";
    dlg->show();
    dlg->Close(false);
    // Closing takes the menu bar away, so even an item that was there from Create() on is no
    // longer found.
    EXPECT_EQ(dlg->FindMenuItem(ID_SETTINGS), nullptr) << "the window has no menu any more";
    EXPECT_EQ(dlg->FindMenuItem(ID_NEW_GAME), nullptr);
}

TEST_F(MainDialogTest, ComputerAgainstComputerPlaysToTheResult)
{
    Open(false);
    dlg->PlayersSettings().m_nBlackKind = KIND_COMPUTER;
    dlg->PlayersSettings().m_nBlackLevel = 1;
    dlg->PlayersSettings().m_nWhiteKind = KIND_COMPUTER;
    dlg->PlayersSettings().m_nWhiteLevel = 1;
    // With two computer players no click is awaited, so the call plays the whole game and returns
    // with the result in the log.
    dlg->OnCommand(ID_NEW_GAME);

    const QStringList lines = Lines();
    ASSERT_GE(lines.size(), 4);
    EXPECT_EQ(lines.last(), "The game has started.");
    // The log is read from its oldest end: last() is the start, size - 2 the line after it and
    // size - 3 the first move. At least four lines are asserted above, so these indices exist and
    // the result line is a separate one.
    EXPECT_EQ(lines[lines.size() - 2], "Black is thinking...");
    EXPECT_TRUE(lines[lines.size() - 3].startsWith("1. Black at ")) << lines[lines.size() - 3].toStdString();
    // The outcome is left open, as the test does not depend on who wins.
    EXPECT_TRUE(lines.first().startsWith("The end of the game.") || lines.first() == "The game ended in a draw.")
        << lines.first().toStdString();
    EXPECT_FALSE(dlg->IsGameRunning());
}

TEST_F(MainDialogTest, EscAsksBeforeClosingAndEnterDoesNothing)
{
    Open();
    prompt.answers = {QMessageBox::No};
    QTest::keyClick(dlg.get(), Qt::Key_Escape);
    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_EQ(prompt.asked[0].text, "Exit program?");
    EXPECT_EQ(prompt.Kinds()[0], CScriptedPrompt::Kind(QMessageBox::Yes | QMessageBox::No, QMessageBox::Question));
    EXPECT_TRUE(dlg->isVisible());
    // -7 is the default handed in and comes back when the key is missing. The fixture stores
    // nothing under Players, so a value there would come from the refused exit.
    EXPECT_EQ(Profile::GetProfileInt("Players", "White", -7), -7) << "nothing stored after No";

    QTest::keyClick(dlg.get(), Qt::Key_Return);
    QTest::keyClick(dlg.get(), Qt::Key_Enter);
    EXPECT_EQ(prompt.asked.size(), 1u);
    EXPECT_TRUE(dlg->isVisible());
}

TEST_F(MainDialogTest, OrderlyExitStoresEverySetting)
{
    Open();
    // Values are changed in the players, the network and the board, so that each group has to
    // reach the profile by its own way.
    dlg->PlayersSettings().m_nBlackLevel = 7;
    dlg->NetworkSettings().m_nPort = 4321;
    dlg->BoardWnd()->SetAnimation(3, 90);
    dlg->BoardWnd()->SetShowMoves(false);
    prompt.answers = {QMessageBox::Yes};
    // Goes through the window's close event, as the title bar button would, and so leads to the
    // same question as Esc.
    dlg->close();

    EXPECT_EQ(prompt.asked.size(), 1u);
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_EQ(dlg->result(), int(IDOK));
    EXPECT_EQ(dlg->MenuBar(), nullptr);
    EXPECT_EQ(Profile::GetProfileInt("Players", "White", -1), KIND_HUMAN);
    EXPECT_EQ(Profile::GetProfileInt("Players", "BlackLevel", -1), 7);
    EXPECT_EQ(Profile::GetProfileInt("Network", "Port", -1), 4321);
    EXPECT_EQ(Profile::GetProfileString("Network", "Address"), "loopback");
    EXPECT_EQ(Profile::GetProfileInt("Appearance", "AccuracyGDI", -1), 3);
    EXPECT_EQ(Profile::GetProfileInt("Appearance", "SpeedGDI", -1), 90);
    EXPECT_EQ(Profile::GetProfileInt("Appearance", "ShowMoves", -1), 0);
    EXPECT_EQ(Profile::GetProfileInt("Appearance", "GLMode", -1), 0);
    QByteArray colours;
    ASSERT_TRUE(Profile::GetProfileBinary("Appearance", "ColorsGDI", colours));
    // The colours are stored as one binary value of 40 bytes; just its size is checked.
    EXPECT_EQ(colours.size(), 40);
    EXPECT_TRUE(QFile::exists(Profile::StorePath()));

    // A second request once closing has begun is ignored.
    dlg->Close(true);
    // Still one question. The dialog closed above did not ask again.
    EXPECT_EQ(prompt.asked.size(), 1u);
}

TEST_F(MainDialogTest, ClosingDuringAGameInterruptsItAndStillStores)
{
    Open();
    prompt.answers = {QMessageBox::Yes};
    // The window is closed from inside the running game. The game still has to unwind before the
    // New Game command returns, and the checks come after that.
    When(HumanWaits(0), [&] { dlg->close(); });
    dlg->OnCommand(ID_NEW_GAME);

    EXPECT_EQ(TopLine(), "The game has been interrupted.");
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_FALSE(dlg->IsGameRunning());
    EXPECT_EQ(Profile::GetProfileInt("Appearance", "GLMode", -1), 0);
    EXPECT_EQ(Profile::GetProfileInt("Players", "White", -1), KIND_HUMAN);
}

TEST_F(MainDialogTest, SavedLayoutIsSixtyNineBytesInColumnOrder)
{
    Open();
    CBoard& board = dlg->BoardWnd()->Board();
    board.SetInitial(-1);
    board.SetCell(Sq("A2"), CELL_BLACK);
    board.SetCell(Sq("B1"), CELL_WHITE);
    board.SetCell(Sq("H8"), CELL_WHITE);
    // A mark for a possible move lives in the same cells as the discs, but the file must not
    // contain it.
    board.SetCell(Sq("C3"), CELL_AVAILABLE);
    const QString path = dir.filePath("a.lts");
    ASSERT_TRUE(dlg->SaveLayout(path));

    // The explicit length keeps the two zero bytes after the magic, which are the side: 00 00 is
    // Black.
    QByteArray expected("Tes\0\0", 5);
    expected += QByteArray(64, '\0');
    // The offset is 5 + (column - 1) * 8 + (row - 1). A2 gives 0 * 8 + 1 = 1 and B1 gives 1 * 8 +
    // 0 = 8; stored by rows, the two would be the other way round.
    expected[5 + 1] = 1;                // A2: column A, row 2
    expected[5 + 8] = 2;                // B1
    expected[5 + 63] = 2;               // H8
    EXPECT_EQ(ReadAll(path), expected); // the mark on C3 went out as empty
    EXPECT_TRUE(prompt.asked.empty());

    // An empty board with Black to begin: the magic, 00 00 and 64 zero bytes.
    board.SetInitial(-1);
    ASSERT_TRUE(dlg->SaveLayout(path));
    EXPECT_EQ(ReadAll(path), QByteArray("Tes\0\0", 5) + QByteArray(64, '\0'));
}

TEST_F(MainDialogTest, SaveLayoutDuringAGameStoresTheSideToMove)
{
    Open();
    const QString path = dir.filePath("mid.lts");
    FileDialogSeen seen;
    When(HumanWaits(0), [&] {
        Click("D3"); // Black moves; White's turn now
        When(HumanWaits(1), [&] {
            // Registered directly before the save command, which then blocks inside the game until
            // the dialog has been answered. Stop Playing follows so that New Game can return.
            AnswerFileDialog(path, &seen, dlg.get());
            dlg->OnCommand(ID_SAVE_LAYOUT);
            dlg->OnCommand(ID_STOP_PLAYING);
        });
    });
    dlg->OnCommand(ID_NEW_GAME);

    EXPECT_TRUE(seen.seen);
    EXPECT_EQ(seen.mode, QFileDialog::AcceptSave);
    EXPECT_EQ(seen.shownFilters, QStringList({"Tessaro Layout Files(*.lts)", "All Files (*.*)"}));
    EXPECT_EQ(seen.suffix, "lts");
    ASSERT_EQ(seen.preselected.size(), 1);
    // Compared without folder and suffix, so the name passes with or without ".lts".
    EXPECT_EQ(QFileInfo(seen.preselected[0]).completeBaseName(), "Untitled");

    const QByteArray bytes = ReadAll(path);
    ASSERT_EQ(bytes.size(), 69);
    // The side is 1, White, because Black's D3 had already been played when the layout was saved.
    EXPECT_EQ(bytes.mid(0, 5), QByteArray("Tes\1\0", 5));
    CBoard expected;
    expected.SetInitial(0);
    expected.PlaceDisc(Sq("D3"), CELL_BLACK);
    // The disc D3 captures. The expected board is put together by hand and so needs the flip as a
    // step of its own.
    expected.SetCell(Sq("D4"), CELL_BLACK);
    EXPECT_EQ(bytes, Layout(expected, 1));
}

// Under a file size limit (ulimit -f) the program's own start-up set-up turns the signal that
// would end it into a write error: Save Layout says so and the old file stays.
TEST_F(MainDialogTest, AFailedSaveKeepsTheOldFileAndSaysSo)
{
    Open();
    const QString path = dir.filePath("keep.lts");
    const QByteArray old = "an older layout that must survive";
    ASSERT_TRUE(WriteAll(path, old));

    // Runs in a child process, because the file size limit would otherwise hold for the tests that
    // follow. Results go through child.Check, and the lambda uses the window and the prompt as
    // they were before the child began.
    auto body = [&](CChildChecks& child) {
        child.RemoveOnExit(dir.path().toStdString());
        // Has to come before the first write over the limit. By default SIGXFSZ ends the process;
        // when it is ignored, the write fails with an error that the save can report.
        ProcessSetup::IgnoreFileSizeSignal();
        // 16 bytes are less than the 69 of a layout, so the save is certain to hit the limit.
        child.Check(LimitFileSize(16), "setting the file size limit");
        bool played = false;
        // Saved during a game, which goes on afterwards.
        When(HumanWaits(0), [&] {
            Click("D3");
            When(HumanWaits(1), [&] {
                child.Check(!dlg->SaveLayout(path), "the save reported success");
                // White's answer is a legal move, C3 capturing D4 towards E5. The game reaching
                // Black's turn again shows that the failed save did not disturb it.
                Click("C3");
                When(HumanWaits(0), [&] {
                    played = true;
                    dlg->OnCommand(ID_STOP_PLAYING);
                });
            });
        });
        dlg->OnCommand(ID_NEW_GAME);
        child.Check(played, "the game did not go on after the failed save");
        child.Check(ReadAll(path) == old, "the old file changed");
        child.Check(prompt.Texts() == QStringList{"Failed to save the layout."}, "no failure message");
        child.Check(prompt.asked.size() == 1 && prompt.asked[0].icon == QMessageBox::Critical, "not the stop icon");
        // The folder holds the old file and nothing else, so a partly written file does not stay
        // behind.
        child.Check(QDir(dir.path()).entryList(QDir::Files) == QStringList{"keep.lts"}, "a temporary file was left");
    };
    EXPECT_IN_CHILD(body);

    // A folder that does not exist fails the same way.
    EXPECT_FALSE(dlg->SaveLayout(dir.filePath("missing/x.lts")));
    // One message, not two: the one from the child process was recorded there and did not reach
    // this prompt.
    EXPECT_EQ(prompt.Texts(), QStringList{"Failed to save the layout."});
}

// The same limit at the exit: the settings cannot be stored, the user is told once, the old
// settings file stays as it was and the program ends normally.
TEST_F(MainDialogTest, SettingsThatCannotBeStoredAtTheExitAreToldAndTheOldFileStays)
{
    // Writes the fixture's settings out, so that there is an old file which can survive or be
    // damaged.
    ASSERT_TRUE(Profile::Flush());
    const QByteArray old = ReadAll(Profile::StorePath());
    // The old file is longer than the 16 bytes allowed below. Had it been cut down to the limit,
    // the comparison would show it.
    ASSERT_GT(old.size(), 16);
    Open();
    dlg->PlayersSettings().m_nBlackLevel = 7;

    auto body = [&](CChildChecks& child) {
        child.RemoveOnExit(dir.path().toStdString());
        ProcessSetup::IgnoreFileSizeSignal();
        child.Check(LimitFileSize(16), "setting the file size limit");
        prompt.answers = {QMessageBox::Yes};
        dlg->Close(true);
        const QStringList texts = prompt.Texts();
        child.Check(texts.size() == 2 && texts[0] == "Exit program?", "not the exit question, then one message");
        // The size is tested again because texts[1] may be used only if there are two texts. The
        // message begins with the path, and its end, the reason, is left open.
        child.Check(texts.size() == 2 &&
                        texts[1].startsWith("The settings could not be saved in " + Profile::StorePath() + ": "),
                    "the message: " + texts.value(1).toStdString());
        child.Check(dlg->result() == int(IDOK), "the dialog did not end");
        child.Check(ReadAll(Profile::StorePath()) == old, "the old settings file changed");
        child.Check(QDir(QFileInfo(Profile::StorePath()).path()).entryList(QDir::Files) == QStringList{"Tessaro.conf"},
                    "a temporary file was left");
    };
    EXPECT_IN_CHILD(body);
}

// A pipe picked in the file dialog is refused without being opened (nobody writes to it: the
// window would hang in open()), with a message; Play Layout then starts a new game as for any
// file that does not load, Edit Layout Saved does nothing more.
TEST_F(MainDialogTest, APipeChosenAsALayoutIsRefusedWithAMessage)
{
    Open();
    const QString path = dir.filePath("pipe.lts");
    // Creates a named pipe that no process writes to. Opening it for reading in the usual blocking
    // way would wait for a writer, and the test would hang.
    ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    const QString message = "The layout file " + path + " was not opened: not a regular file.";

    bool newGame = false;
    AnswerFileDialog(path, nullptr, dlg.get());
    // Play Layout goes on to a new game after the refusal, so a step that stops it has to be ready
    // before the command.
    When(HumanWaits(0), [&] {
        newGame = dlg->GetMoveCount() == 0;
        dlg->OnCommand(ID_STOP_PLAYING);
    });
    dlg->OnCommand(ID_PLAY_LAYOUT);
    EXPECT_TRUE(newGame);
    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_EQ(prompt.asked[0].text, message);
    EXPECT_EQ(prompt.asked[0].icon, QMessageBox::Critical);

    AnswerFileDialog(path, nullptr, dlg.get());
    dlg->OnCommand(ID_EDIT_LAYOUT_SAVED);
    EXPECT_FALSE(dlg->IsEditing());
    // The second text comes from Edit Layout Saved. The prompt keeps both, in order.
    EXPECT_EQ(prompt.Texts(), QStringList({message, message}));
}

TEST_F(MainDialogTest, PlayLayoutWithAForeignFileStartsANewGame)
{
    Open();
    const QString path = dir.filePath("foreign.lts");
    // The file says White to begin. The new game must start with Black, so the side alone would
    // give away a layout that had been accepted in spite of its first byte.
    QByteArray bytes = Layout(CBoard(), 1);
    bytes[0] = 'X';
    ASSERT_TRUE(WriteAll(path, bytes));
    // The board is emptied first, so the initial position found later was put there by the new
    // game.
    dlg->BoardWnd()->Board().SetInitial(-1);

    FileDialogSeen seen;
    struct {
        short side = -5, moves = -5;
        bool initial = false;
    } in;
    AnswerFileDialog(path, &seen, dlg.get());
    When(HumanWaits(0), [&] {
        in.side = dlg->SideToMove();
        in.moves = dlg->GetMoveCount();
        CBoard start;
        start.SetInitial(0);
        // The window shows the possible moves in a human's turn, so the expected board needs the
        // same marks to compare equal.
        start.MarkAvailableMoves(CELL_BLACK);
        in.initial = dlg->BoardWnd()->Board() == start;
        dlg->OnCommand(ID_STOP_PLAYING);
    });
    dlg->OnCommand(ID_PLAY_LAYOUT);

    EXPECT_TRUE(seen.seen);
    EXPECT_EQ(seen.mode, QFileDialog::AcceptOpen);
    EXPECT_EQ(in.side, 0);
    EXPECT_EQ(in.moves, 0);
    EXPECT_TRUE(in.initial);
    EXPECT_TRUE(prompt.asked.empty());
    EXPECT_EQ(Lines().last(), "The game has started.");
}

TEST_F(MainDialogTest, CancellingPlayLayoutStartsNothing)
{
    Open();
    // A null path stands for pressing Cancel.
    AnswerFileDialog(QString(), nullptr, dlg.get());
    dlg->OnCommand(ID_PLAY_LAYOUT);
    EXPECT_FALSE(dlg->IsGameRunning());
    EXPECT_EQ(dlg->LogList()->count(), 0);
    EXPECT_TRUE(Enabled(ID_NEW_GAME));
    EXPECT_TRUE(Enabled(ID_PLAY_LAYOUT));
}

TEST_F(MainDialogTest, CommandLineFileIsPlayedOnceTheWindowShows)
{
    CBoard position;
    position.SetInitial(0);
    position.PlaceDisc(Sq("D3"), CELL_BLACK);
    position.SetCell(Sq("D4"), CELL_BLACK);
    const QString path = dir.filePath("start.lts");
    ASSERT_TRUE(WriteAll(path, Layout(position, 1)));
    // Set before Open(), since the file is picked up when the window shows.
    dlg->m_strFileToOpen = path;

    struct {
        bool running = false;
        short side = -5, moves = -5;
        QString top;
        bool sameBoard = false;
    } in;
    // Also registered before Open(), whose processEvents() may already start the game.
    When(HumanWaits(1), [&] {
        in.running = dlg->IsGameRunning();
        in.side = dlg->SideToMove();
        in.moves = dlg->GetMoveCount();
        in.top = TopLine();
        CBoard onBoard = dlg->BoardWnd()->Board();
        onBoard.ClearMarks(false);
        in.sameBoard = onBoard == position;
        dlg->OnCommand(ID_STOP_PLAYING);
    });
    Open();
    // First running has to become true and then the game has to end. At the outset no game is on,
    // and the second condition alone would be met too early.
    EXPECT_TRUE(QTest::qWaitFor([&] { return in.running && !dlg->IsInGame(); }, 10000));

    EXPECT_TRUE(in.running);
    EXPECT_EQ(in.side, 1);
    // A game begun from a layout with White to move counts one move at once, where a new game has
    // 0.
    EXPECT_EQ(in.moves, 1);
    EXPECT_EQ(in.top, "White is thinking...");
    EXPECT_TRUE(in.sameBoard);
    EXPECT_TRUE(dlg->m_strFileToOpen.isEmpty());
    EXPECT_EQ(dlg->WhoBegins(), 1);
}

// A start-up file that is refused leaves the window idle, is tried once, and says why in one
// log line; a pipe or a folder is refused without being opened (a pipe nobody writes to would
// hang the window in open()).
struct RefusedStartupFile {
    const char* name;
    const char* line; // %1 is the file's path
};
// GoogleTest finds this function through the namespace of its argument and then prints the file's
// name for a failing case instead of the raw bytes of the struct.
void PrintTo(const RefusedStartupFile& c, std::ostream* os)
{
    *os << c.name;
}

// Adds the parameter to the fixture, as TEST_P needs both the dialog and GetParam().
class MainDialogStartupFileTest : public MainDialogTest, public ::testing::WithParamInterface<RefusedStartupFile> {};

TEST_P(MainDialogStartupFileTest, IsRefusedOnceWithOneLogLine)
{
    const QString path = dir.filePath(GetParam().name);
    const QString name = GetParam().name;
    // missing.lts has no branch on purpose: nothing is created for it, and the path leads nowhere.
    if (name == "junk.lts") {
        ASSERT_TRUE(WriteAll(path, "Tex not a layout"));
    } else if (name == "pipe.lts") {
        ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (name == "folder.lts") {
        ASSERT_TRUE(QDir(dir.path()).mkdir(name));
    }
    dlg->m_strFileToOpen = path;
    Open();
    ASSERT_TRUE(QTest::qWaitFor([&] { return dlg->LogList()->count() > 0; }, 5000));
    // The log line is there already. The short extra wait gives a game or a second line time to
    // appear.
    QTest::qWait(50);
    EXPECT_FALSE(dlg->IsInGame());
    EXPECT_FALSE(dlg->IsGameRunning());
    EXPECT_TRUE(dlg->m_strFileToOpen.isEmpty()) << "tried once";
    EXPECT_TRUE(prompt.asked.empty());
    // The whole log is compared, so a further line would fail as well. arg(path) puts the path in
    // place of %1.
    EXPECT_EQ(Lines(), QStringList{QString::fromUtf8(GetParam().line).arg(path)});

    // Hiding and showing the window again does not retry it.
    dlg->hide();
    dlg->show();
    QTest::qWait(50);
    EXPECT_FALSE(dlg->IsInGame());
    EXPECT_EQ(dlg->LogList()->count(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MainDialogStartupFileTest,
    ::testing::Values(RefusedStartupFile{"junk.lts", "The file %1 is not a layout file and was not played."},
                      RefusedStartupFile{"missing.lts",
                                         "The layout file %1 was not opened: No such file or directory."},
                      RefusedStartupFile{"pipe.lts", "The layout file %1 was not opened: not a regular file."},
                      RefusedStartupFile{"folder.lts", "The layout file %1 was not opened: Is a directory."}),
    [](const auto& info) { return QString(info.param.name).section('.', 0, 0).toStdString(); });

TEST_F(MainDialogTest, BoardIsTrimmedToWholeCellsAndTheWindowToTheLog)
{
    Open();
    CGdiBoardWnd* board = Board();
    const QRect b = board->geometry();
    EXPECT_EQ(b.width(), b.height());
    // The width is made up of two frames, 3 more pixels and eight squares. A remainder of 0 means
    // that no pixel is left over beside the squares.
    EXPECT_EQ((b.width() - 2 * board->FrameWidth() - 3) % 8, 0);
    EXPECT_EQ(board->SquareSize(), (b.width() - 2 * board->FrameWidth() - 3) / 8);
    const QRect log = dlg->LogList()->geometry();
    EXPECT_EQ(dlg->height(), log.y() + log.height() + dlg->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    // The size after trimming is also the smallest one allowed, so the user can make the window
    // larger but not smaller.
    EXPECT_EQ(dlg->MinWidth(), dlg->width());
    EXPECT_EQ(dlg->MinHeight(), dlg->height());
    EXPECT_EQ(dlg->minimumSize(), dlg->size());
    EXPECT_TRUE(dlg->GripperVisible());
    // QRect::bottomRight() is the last pixel inside the rectangle, hence the - 1 in both
    // directions.
    EXPECT_EQ(dlg->GripperRect().bottomRight(), QPoint(dlg->width() - 1, dlg->height() - 1));
}

TEST_F(MainDialogTest, TrimmingNarrowsTheWindowAndTheLogByWhatTheBoardLost)
{
    // The template's pixel sizes follow the font; across these sizes the board loses between
    // 0 and 7 pixels to whole cells, and the window and the log must lose as many.
    const QFont saved = QApplication::font();
    int trimmed = 0;
    for (int px : {9, 11, 12, 13, 15, 17}) {
        QFont f = saved;
        f.setPixelSize(px);
        // Set before the dialog is constructed, because its font and with it the dialog units are
        // taken from the application's.
        QApplication::setFont(f);
        CMainDialog d(CServices{.prompt = &prompt});
        const CDialogUnits du(d.font());
        ASSERT_TRUE(d.Create());
        d.OnInitDialog();
        // 183 units is the board's width in the template, so rem is what trimming took away. The
        // window, 197 units wide, and the log have to be narrower by the same number.
        const int rem = du.X(183) - d.BoardWnd()->width();
        ASSERT_GE(rem, 0) << px;
        ASSERT_LT(rem, 8) << px;
        // Counts the sizes that did need a trim. Without one of them the checks with rem would
        // compare untrimmed widths and prove nothing.
        trimmed += rem != 0;
        EXPECT_EQ(d.width(), du.X(197) - rem) << px;
        EXPECT_EQ(d.LogList()->width(), du.X(183) - rem) << px;
        // The height is tied to the log's lower edge only when something was trimmed.
        if (rem != 0) {
            const QRect log = d.LogList()->geometry();
            EXPECT_EQ(d.height(), log.y() + log.height() + d.style()->pixelMetric(QStyle::PM_ScrollBarExtent)) << px;
        }
        EXPECT_EQ(d.minimumSize(), d.size()) << px;
    }
    QApplication::setFont(saved);
    EXPECT_GT(trimmed, 0) << "no font size needed a trim";
}

TEST_F(MainDialogTest, ResizingGoesInEqualStepsOfEight)
{
    Open();
    const QSize min = dlg->size();
    const QRect board0 = Board()->geometry(), log0 = dlg->LogList()->geometry();
    const int square0 = Board()->SquareSize();
    // Growth in height is rounded to the nearest multiple of 8: 19 is 2 * 8 + 3 and gives 16, 20
    // is 2 * 8 + 4 and gives 24, and 3 gives 0. Width follows height, so 40 more pixels in width
    // alone are taken back. All sizes are measured from the minimum, so no case depends on the one
    // before.
    struct {
        QSize proposed;
        int extra;
    } cases[] = {
        {min + QSize(16, 16), 16}, {min + QSize(0, 19), 16}, // 3 past a step snaps back
        {min + QSize(0, 20), 24},                            // 4 past rounds up
        {min + QSize(40, 0), 0},                             // only the height counts
        {min + QSize(5, 3), 0},    {min + QSize(8, 8), 8},
    };
    for (const auto& c : cases) {
        dlg->resize(c.proposed);
        // The proposed size may hold for a moment before the window corrects it, so the final one
        // is waited for.
        EXPECT_TRUE(QTest::qWaitFor([&] { return dlg->size() == min + QSize(c.extra, c.extra); }, 2000));
        QApplication::processEvents();
        // The board stretches both ways and stays square in whole cells; the log keeps its
        // height and its distance to the bottom edge and stretches in width.
        EXPECT_EQ(Board()->geometry(), board0.adjusted(0, 0, c.extra, c.extra)) << c.extra;
        // Eight more pixels are one more for each of the eight squares in a row; 24 make every
        // square 3 larger.
        EXPECT_EQ(Board()->SquareSize(), square0 + c.extra / 8) << c.extra;
        EXPECT_EQ(dlg->LogList()->geometry(), log0.translated(0, c.extra).adjusted(0, 0, c.extra, 0)) << c.extra;
    }
}

TEST_F(MainDialogTest, StoredModeDecidesWithoutAQuestion)
{
    struct {
        int stored;
        bool openGL;
    } cases[] = {{0, false}, {5, false}, {-3, false}, {1, true}};
    // Of the stored values tried here, just 1 gives OpenGL. The others, even those outside the
    // range, give the 2D board without a question.
    for (const auto& c : cases) {
        Profile::WriteProfileInt("Appearance", "GLMode", c.stored);
        CMainDialog d(CServices{.prompt = &prompt});
        bool asked = false;
        OnNextModal(
            [&](QWidget* w) {
                // A null window is the expected answer here: the 200 ms passed and no dialog came.
                if (w) {
                    asked = true;
                    static_cast<QDialog*>(w)->reject();
                }
            },
            nullptr, 200);
        EXPECT_TRUE(d.Create()) << c.stored;
        EXPECT_EQ(d.m_bOpenGL, c.openGL) << c.stored;
        // Longer than the 200 ms above, so the handler has finished before asked, which it holds
        // by reference, goes out of scope.
        QTest::qWait(250);
        EXPECT_FALSE(asked) << c.stored;
    }
}

TEST_F(MainDialogTest, FirstStartAsksForTheGraphicMode)
{
    // Removes the mode the fixture stored; with it Create() would not ask.
    Profile::RemoveAll();
    struct {
        bool gdiChecked = false, openGlChecked = true;
        QString title, group;
    } seen;
    // Cancel: the window is refused.
    OnNextModal([&](QWidget* w) {
        auto* q = qobject_cast<CGraphicModeDialog*>(w);
        ASSERT_NE(q, nullptr);
        seen.gdiChecked = q->GdiButton()->isChecked();
        seen.openGlChecked = q->OpenGLButton()->isChecked();
        seen.title = q->windowTitle();
        q->reject();
    });
    // The question opens inside Create(), so its handler is registered above. Rejecting it makes
    // Create() return false.
    EXPECT_FALSE(dlg->Create());
    EXPECT_TRUE(seen.gdiChecked);
    EXPECT_FALSE(seen.openGlChecked);
    EXPECT_EQ(seen.title, "Tessaro");
    // -1 is the default handed in, so no mode has been stored.
    EXPECT_EQ(Profile::GetProfileInt("Appearance", "GLMode", -1), -1) << "the choice is stored only at exit";

    // OK with OpenGL chosen.
    CMainDialog second(CServices{.prompt = &prompt});
    OnNextModal([&](QWidget* w) {
        auto* q = qobject_cast<CGraphicModeDialog*>(w);
        ASSERT_NE(q, nullptr);
        q->OpenGLButton()->setChecked(true);
        q->accept();
    });
    // Accepting the question lets Create() go on, and the button that was checked becomes the mode
    // of this window.
    EXPECT_TRUE(second.Create());
    EXPECT_TRUE(second.m_bOpenGL);
}

} // namespace
