// Keyboard play and the standard shortcuts in the real main window with the 2D board.
#include <QMenu>
#include <QRegularExpression>
#include <QMenuBar>
#include <QTimer>

#include "PlayFixture.h"

namespace {

using KeyboardPlayTest = PlayFixture;

// Walks the cursor to the square with the arrow keys; the first arrow only shows it.
void CursorTo(PlayFixture& t, CCoordinates target)
{
    CGdiBoardWnd* const board = t.Board();
    if (!board->IsCursorShown())
        t.Key(Qt::Key_Down);
    while (board->GetCursor().x < target.x)
        t.Key(Qt::Key_Right);
    while (board->GetCursor().x > target.x)
        t.Key(Qt::Key_Left);
    while (board->GetCursor().y < target.y)
        t.Key(Qt::Key_Down);
    while (board->GetCursor().y > target.y)
        t.Key(Qt::Key_Up);
}

TEST_F(KeyboardPlayTest, AWholeGameWithTheCursorKeys)
{
    Open(KIND_COMPUTER, 0);
    struct {
        int moves = 0;
        bool focusOnBoard = true, undoAfterFirst = false, passedAfterFirst = true;
    } seen;
    QTimer player;
    QObject::connect(&player, &QTimer::timeout, [&] {
        if (!HumanWaits(0)())
            return;
        seen.focusOnBoard = seen.focusOnBoard && Focus() == Board();
        const QString square = FirstMarked();
        CursorTo(*this, CCoordinates(square[0].unicode() - 'A' + 1, square[1].unicode() - '0'));
        Key(Qt::Key_Return);
        if (++seen.moves == 1) {
            // As after a click: the undo point is there and the human has not passed.
            const QAction* undo = dlg->FindMenuItem(ID_UNDO_MOVE);
            seen.undoAfterFirst = undo && undo->isEnabled();
            seen.passedAfterFirst = Board()->GetHumanPassed();
        }
    });
    player.start(1);
    QTimer guard; // a game the keys never reach is stopped, not waited for
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&] {
        ADD_FAILURE() << "the game did not end";
        dlg->StopPlaying();
    });
    guard.start(120000);
    Shortcut(Qt::Key_N); // the whole game runs in here
    player.stop();

    EXPECT_TRUE(seen.focusOnBoard);
    EXPECT_GT(seen.moves, 5);
    EXPECT_TRUE(seen.undoAfterFirst);
    EXPECT_FALSE(seen.passedAfterFirst);
    EXPECT_EQ(Lines().filter(QRegularExpression("^\\d+\\. Black at ")).size(), seen.moves)
        << "every keyboard move is a move of the game";
    EXPECT_TRUE(TopLine().startsWith("The end of the game.") || TopLine() == "The game ended in a draw.")
        << TopLine().toStdString();
}

TEST_F(KeyboardPlayTest, ShortcutsSitOnTheirItemsAndShow)
{
    Open();
    struct {
        QAction* item;
        QKeySequence key;
    } cases[] = {
        {dlg->FindMenuItem(ID_NEW_GAME), QKeySequence("Ctrl+N")},
        {dlg->FindMenuItem(ID_PLAY_LAYOUT), QKeySequence("Ctrl+O")},
        {dlg->FindMenuItem(ID_SAVE_LAYOUT), QKeySequence("Ctrl+S")},
        {dlg->FindMenuItem(ID_UNDO_MOVE), QKeySequence("Ctrl+Z")},
        {dlg->FindMenuItem(ID_SETTINGS), QKeySequence("Ctrl+,")},
        {dlg->FindMenuItem(ID_ABOUT), QKeySequence("F1")},
        {dlg->CopyGameItem(), QKeySequence("Ctrl+C")},
        {dlg->PasteGameItem(), QKeySequence("Ctrl+V")},
        {dlg->HintItem(), QKeySequence("Ctrl+H")},
        {dlg->ExitItem(), QKeySequence("Ctrl+Q")},
    };
    for (const auto& c : cases) {
        ASSERT_NE(c.item, nullptr);
        EXPECT_EQ(c.item->shortcut(), c.key) << c.key.toString().toStdString();
    }
    // The platform's own keys come along, where it has them.
    for (const QKeySequence& k : QKeySequence::keyBindings(QKeySequence::Paste))
        EXPECT_TRUE(dlg->PasteGameItem()->shortcuts().contains(k)) << k.toString().toStdString();

    // The commands on the bar itself name their keys in their tooltips.
    EXPECT_EQ(dlg->FindMenuItem(ID_SETTINGS)->toolTip(), "Settings (Ctrl+,)");
    EXPECT_EQ(dlg->FindMenuItem(ID_UNDO_MOVE)->toolTip(), "Undo Move (Ctrl+Z)");
    EXPECT_EQ(dlg->FindMenuItem(ID_ABOUT)->toolTip(), "About... (F1)");
}

// The keys of the commands on the bar itself open their dialogs, as their tooltips promise.
TEST_F(KeyboardPlayTest, BarCommandKeysOpenTheirDialogs)
{
    dlg->setWindowModality(Qt::ApplicationModal); // as the program runs it
    Open();
    struct {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        const char* dialog;
    } cases[] = {
        {Qt::Key_F1, Qt::NoModifier, "CAboutDialog"},
        {Qt::Key_Comma, Qt::ControlModifier, "CSettingsDialog"},
    };
    for (const auto& c : cases) {
        QString opened;
        OnNextModal(
            [&](QWidget* w) {
                opened = w ? w->metaObject()->className() : "";
                if (auto* d = qobject_cast<QDialog*>(w))
                    d->reject();
            },
            nullptr, 3000);
        Key(c.key, c.mods);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !opened.isNull(); }, 5000)) << c.dialog;
        EXPECT_EQ(opened, c.dialog);
        // Closed, the dialog gives the keyboard back to the board.
        EXPECT_TRUE(QTest::qWaitFor([&] { return Focus() == Board(); }, 2000)) << c.dialog;
    }
}

TEST_F(KeyboardPlayTest, ShortcutsWorkExactlyWhileTheirCommandsAre)
{
    Open();
    SetClipboard("f5");
    struct {
        bool layoutAsked = false, pasted = false, undone = false;
    } seen;
    QTimer watch; // a file dialog would mean Play Layout... ran
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            seen.layoutAsked = true;
            w->close();
        }
    });
    watch.start(5);
    When(HumanWaits(0), [&] {
        // One game at a time: Play Layout... and Paste Game are grey during a game.
        Shortcut(Qt::Key_O);
        Shortcut(Qt::Key_V);
        seen.pasted = Lines().contains("1. Black at F5.");
        Keys("d3");
        When(HumanWaits(1), [&] {
            Shortcut(Qt::Key_Z);
            When(HumanWaits(0), [&] {
                seen.undone = Lines().contains("Black has withdrawn the move.");
                Shortcut(Qt::Key_N); // Stop Playing now
            });
        });
    });
    Shortcut(Qt::Key_N);
    watch.stop();
    EXPECT_FALSE(seen.layoutAsked);
    EXPECT_FALSE(seen.pasted);
    EXPECT_TRUE(seen.undone);
    EXPECT_EQ(TopLine(), "The game has been interrupted.");

    // Without the Game drop-down in the bar (as while a layout is edited) its keys do nothing.
    dlg->MenuBar()->removeAction(dlg->GameMenu()->menuAction());
    bool started = false;
    Later(
        [&] {
            started = dlg->IsInGame();
            dlg->StopPlaying();
        },
        100);
    Shortcut(Qt::Key_N);
    QTest::qWait(200);
    EXPECT_FALSE(started);

    // Ctrl+Q goes through the exit question.
    prompt.answers = {QMessageBox::No};
    Shortcut(Qt::Key_Q);
    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_EQ(prompt.asked[0].text, "Exit program?");
    EXPECT_TRUE(dlg->isVisible());
}

} // namespace
