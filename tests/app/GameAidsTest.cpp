// The score strip, the kept window size, the hint and the transcripts in the real main window.
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>

#include "PlayFixture.h"
#include "model/Transcript.h"
#include "support/BoardPictures.h"

namespace {

using GameAidsTest = PlayFixture;

// The start position as text: 64 squares row by row from a1, a space, and the side to move. X is
// Black, O is White and a dash is an empty square, so index 27 is d4 with a White disc.
const char* const kStart = "---------------------------OX------XO--------------------------- X";

// Turns a layout text into a board to compare with. A text that does not parse is recorded as a
// failure, and the board is still returned.
CBoard Parsed(const char* text)
{
    CTranscript::Game game;
    EXPECT_TRUE(CTranscript::Parse(text, game).Ok()) << text;
    return game.board;
}

TEST_F(GameAidsTest, ScoreStripShowsTheCountTheTurnAndTheResult)
{
    Open();
    EXPECT_EQ(Strip(), QString::fromUtf8("Black 2 \u00b7 White 2")) << "no game: the count alone";

    // White, to move, has none and passes; Black's move then wipes White out.
    const QString position = QString("XOO-----") + QString(48, '-') + "X------- O";
    // Filled inside the callback while the game waits, and checked after PlayTranscript has
    // returned.
    QStringList seen;
    // Sides are numbered 0 for Black and 1 for White. The callback is armed first because
    // PlayTranscript plays the game before it returns.
    When(HumanWaits(0), [&] {
        seen << Strip();
        Keys("d1");
    });
    ASSERT_TRUE(dlg->PlayTranscript(position));
    EXPECT_EQ(seen, QStringList{QString::fromUtf8("Black 2 \u00b7 White 2   Black to move")});
    EXPECT_TRUE(Lines().contains("White: no move available - pass."));
    // Black on d1 closes the row from a1 and turns b1 and c1. With a8 that makes five Black discs
    // and no White one.
    EXPECT_EQ(Strip(), QString::fromUtf8("Black 5 \u00b7 White 0   Black won"));

    // Nobody can move and the count is even.
    ASSERT_TRUE(dlg->PlayTranscript(QString("X------O") + QString(48, '-') + "O------X X"));
    // The four discs stand in the corners with empty squares between them, so neither side can
    // outflank anything. The game is over without a turn, and no callback is needed to end it.
    EXPECT_EQ(TopLine(), "The game ended in a draw.");
    EXPECT_EQ(Strip(), QString::fromUtf8("Black 2 \u00b7 White 2   Draw"));
}

TEST_F(GameAidsTest, WindowSizeIsKeptAcrossARestartInWholeSteps)
{
    Open();
    const QSize smallest(dlg->MinWidth(), dlg->MinHeight());
    EXPECT_EQ(dlg->size(), smallest) << "the first start keeps the template's size";
    // Asks for 25 and 26 pixels more than the smallest size. Steps are 8 pixels, so both come down
    // to three whole steps, 24 pixels.
    dlg->resize(smallest + QSize(3 * 8 + 1, 3 * 8 + 2));
    // The correction to whole steps may come with a later event, hence the retrying comparison.
    QTRY_COMPARE(dlg->size(), smallest + QSize(24, 24));
    // The last-move mark turned off from its item is kept with the size.
    dlg->MarkLastMoveItem()->trigger();
    QCoreApplication::sendPostedEvents();
    EXPECT_FALSE(dlg->BoardWnd()->ShowsLastMove());
    prompt.answers = {QMessageBox::Yes};
    Shortcut(Qt::Key_Q);
    ASSERT_FALSE(dlg->isVisible());
    // The profile keeps the number of steps beyond the smallest size, 3 here, and not a size in
    // pixels.
    EXPECT_EQ(Profile::GetProfileInt("Appearance", "WindowSteps", -1), 3);
    EXPECT_EQ(Profile::GetProfileInt("Appearance", "ShowLastMove", -1), 0);

    // Stands for a new start of the program: another dialog is made from the profile the last one
    // left. The new object is built before the assignment destroys the old one.
    auto reopened = [&] {
        dlg = std::make_unique<CMainDialog>(CServices{.prompt = &prompt});
        EXPECT_TRUE(dlg->Create());
        dlg->OnInitDialog();
        // The size is already settled before show(), and comparing it again afterwards catches a
        // window that jumps as it opens.
        const QSize before = dlg->size(); // as it will open
        dlg->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dlg.get()));
        EXPECT_EQ(dlg->size(), before);
        return before;
    };
    EXPECT_EQ(reopened(), smallest + QSize(24, 24));
    EXPECT_EQ(QSize(dlg->MinWidth(), dlg->MinHeight()), smallest) << "the smallest size stays the template's";
    EXPECT_FALSE(dlg->MarkLastMoveItem()->isChecked());
    EXPECT_FALSE(dlg->BoardWnd()->ShowsLastMove());
    // The board and the log have followed.
    EXPECT_EQ(dlg->BoardWnd()->width(), dlg->BoardWnd()->height());
    // QRect::bottom() is the last row inside the rectangle, so 1 is added to get the edge. Below
    // it the height of a scroll bar stays free.
    EXPECT_EQ(dlg->LogList()->geometry().bottom() + 1,
              dlg->height() - dlg->style()->pixelMetric(QStyle::PM_ScrollBarExtent));

    // A size kept from a larger screen shrinks to this one.
    Profile::WriteProfileInt("Appearance", "WindowSteps", 5000);
    // 5000 steps of 8 pixels would add 40000 pixels. The dialog must cut that down to what the
    // screen has free and still end on a whole step, which the remainder below checks.
    const QSize big = reopened();
    const QRect free = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_LE(big.height(), free.height());
    EXPECT_LE(big.width(), free.width());
    EXPECT_EQ((big.width() - smallest.width()) % 8, 0);
}

TEST_F(GameAidsTest, HintIsTheCommandLineToolsBestMoveAtTheComputersLevel)
{
    QTemporaryDir dir;
    // The level must be the one handed to the command line tool further down, or the two could
    // rightly choose different moves.
    Open(KIND_COMPUTER, 3);
    // Results are gathered here inside the callbacks and checked once the game has ended and the
    // starting call has returned.
    struct {
        QString hint, cli, linesBefore, linesAfter;
        bool greyBefore = false, enabledWhileWaiting = false;
    } seen;
    seen.greyBefore = !dlg->HintItem()->isEnabled();
    int turns = 0;
    // A named function object, because it arms itself again for the next turn. The callbacks refer
    // to it by reference, so it has to live until the game is over.
    std::function<void()> turn = [&] {
        // A few moves in.
        if (++turns < 4) {
            // Plays the first marked square for Black three times. At the fourth turn the count is
            // no longer below 4, and the hint is asked for instead.
            Keys(FirstMarked().toLower().toUtf8().constData());
            When(HumanWaits(0), turn);
            return;
        }
        seen.enabledWhileWaiting = dlg->HintItem()->isEnabled();
        seen.linesBefore = Lines().join('\n');
        Shortcut(Qt::Key_H);
        // Columns count from 1, so x = 0 means that no hint is shown. The search runs on after the
        // key press, which is why its result is waited for.
        When([&] { return dlg->BoardWnd()->GetHint().x != 0; },
             [&] {
                 const CCoordinates h = dlg->BoardWnd()->GetHint();
                 seen.hint = QString(QChar(h.Letter())) + QChar('0' + h.y);
                 seen.linesAfter = Lines().join('\n');
                 const QString path = dir.filePath("hint.lts");
                 // The layout is saved while the game still stands at the position of the hint. If
                 // the save or the tool fails, cli stays empty and the comparison with the hint,
                 // which must not be empty, fails.
                 if (dlg->SaveLayout(path)) {
                     QProcess cli;
                     cli.start(TESSARO_CLI, {"bestmove", "--level", "3", path});
                     cli.waitForFinished(30000);
                     const QString out = QString::fromUtf8(cli.readAllStandardOutput());
                     seen.cli = QRegularExpression("^bestmove (\\S+)").match(out).captured(1);
                 }
                 // Ends the game so that the key press that started it returns to the test.
                 dlg->StopPlaying();
             });
    };
    When(HumanWaits(0), turn);
    Shortcut(Qt::Key_N);

    EXPECT_TRUE(seen.greyBefore);
    EXPECT_TRUE(seen.enabledWhileWaiting);
    ASSERT_FALSE(seen.hint.isEmpty());
    EXPECT_EQ(seen.hint, seen.cli);
    EXPECT_EQ(seen.linesAfter, seen.linesBefore) << "a hint is not logged";
    EXPECT_EQ(dlg->BoardWnd()->GetHint(), CCoordinates(0, 0)) << "gone with the game";
    EXPECT_FALSE(dlg->HintItem()->isEnabled());
}

TEST_F(GameAidsTest, AHintStillRunningIsDroppedByAMoveOrTheEnd)
{
    Open(KIND_COMPUTER, 0);
    struct {
        // Every flag starts with the value that fails its check, so a callback that does not run
        // cannot pass unnoticed.
        bool runningAfterAsk = false, runningAfterMove = true, shownAfterMove = true, runningAtEnd = true;
    } seen;
    When(HumanWaits(0), [&] {
        // Asked for and overtaken by a move before the event loop runs again.
        Shortcut(Qt::Key_H);
        seen.runningAfterAsk = dlg->IsHintRunning();
        Keys("d3");
        // Waits for Black's next turn, after the computer has replied. By then a hint left over
        // from the earlier position would have had time to show.
        When(HumanWaits(0), [&] {
            seen.runningAfterMove = dlg->IsHintRunning();
            seen.shownAfterMove = dlg->BoardWnd()->GetHint().x != 0;
            // The second hint is cut off by the end of the game instead of by a move.
            Shortcut(Qt::Key_H);
            dlg->StopPlaying();
        });
    });
    Shortcut(Qt::Key_N);
    seen.runningAtEnd = dlg->IsHintRunning();
    EXPECT_TRUE(seen.runningAfterAsk);
    EXPECT_FALSE(seen.runningAfterMove);
    EXPECT_FALSE(seen.shownAfterMove);
    EXPECT_FALSE(seen.runningAtEnd);
    EXPECT_EQ(dlg->BoardWnd()->GetHint(), CCoordinates(0, 0));
}

TEST_F(GameAidsTest, CopyAndPasteRoundTripAGameFromTheStart)
{
    Open();
    const char* const moves[] = {"f5", "d6", "c3", "d3", "c4"};
    struct {
        QString copied, copiedAgain, copiedAfterUndo;
        CBoard board, pastedBoard;
        short pastedSide = -1;
        CCoordinates pastedMark;
        bool undoneAfterPaste = false;
    } seen;
    std::size_t next = 0;
    std::function<void()> turn = [&] {
        // Plays the list one move at a turn. After the first move next is 1, odd, so White is
        // waited for; after the second it is 2 and Black is due.
        if (next < std::size(moves)) {
            Keys(moves[next++]);
            When(HumanWaits(next % 2 ? 1 : 0), turn);
            return;
        }
        Shortcut(Qt::Key_C);
        seen.copied = Clipboard();
        seen.board = Discs();
        // Pressed during a game the same key ends it, and the outer key press that began the game
        // returns.
        Shortcut(Qt::Key_N);
    };
    When(HumanWaits(0), turn);
    Shortcut(Qt::Key_N);
    EXPECT_EQ(seen.copied, "f5d6c3d3c4");
    Shortcut(Qt::Key_C);
    EXPECT_EQ(Clipboard(), "f5d6c3d3c4") << "the game is still there once it has stopped";

    // Five moves have been played, so White is to move when the pasted game comes to a stand.
    When(HumanWaits(1), [&] {
        seen.pastedBoard = Discs();
        seen.pastedSide = dlg->SideToMove();
        seen.pastedMark = dlg->BoardWnd()->GetMarkedMove();
        Shortcut(Qt::Key_C);
        seen.copiedAgain = Clipboard();
        // The pasted moves are the game's own history: White moves, and Black's move after it
        // is undone back to the pasted moves and White's.
        Keys(FirstMarked().toLower().toUtf8().constData());
        // One move by each side follows the pasted five. The undo takes back Black's, and White's
        // stays.
        When(HumanWaits(0), [&] {
            Keys(FirstMarked().toLower().toUtf8().constData());
            When(HumanWaits(1), [&] {
                Shortcut(Qt::Key_Z);
                seen.undoneAfterPaste = TopLine() == "Black has withdrawn the move.";
                Shortcut(Qt::Key_C);
                seen.copiedAfterUndo = Clipboard();
                Shortcut(Qt::Key_N);
            });
        });
    });
    Shortcut(Qt::Key_V);
    EXPECT_TRUE(seen.pastedBoard == seen.board);
    EXPECT_EQ(seen.pastedSide, 1);
    EXPECT_EQ(seen.pastedMark, CCoordinates(3, 4)) << "C4 was the last move";
    EXPECT_EQ(seen.copiedAgain, "f5d6c3d3c4");
    EXPECT_TRUE(seen.undoneAfterPaste);
    // Two characters a move: the five pasted moves make 10, and White's move after them makes 12.
    // Black's withdrawn move must not be among them.
    EXPECT_EQ(seen.copiedAfterUndo.size(), 12) << seen.copiedAfterUndo.toStdString();
    EXPECT_TRUE(seen.copiedAfterUndo.startsWith("f5d6c3d3c4"));
}

TEST_F(GameAidsTest, CopyAndPasteRoundTripALayout)
{
    Open();
    // White to move, with moves to make.
    const char* const layout = "--OO-X----OOOO--OXXXOOX--XOOOO--XXOOOO----OOOO----O-O----------- O";
    struct {
        QString copied;
        bool sameBoard = false;
        short side = -1;
    } seen;
    When(HumanWaits(1), [&] {
        Shortcut(Qt::Key_C);
        seen.copied = Clipboard();
        Shortcut(Qt::Key_N);
    });
    // Pasted in lower case but expected back in capitals, so the reading accepts both and the copy
    // has one fixed form.
    SetClipboard(QString(layout).toLower());
    Shortcut(Qt::Key_V);
    EXPECT_EQ(seen.copied, layout) << "not a game from the start: the position and the side";

    // The clipboard now holds the text the program itself copied, so this second paste closes the
    // round trip.
    When(HumanWaits(1), [&] {
        seen.sameBoard = Discs() == Parsed(layout);
        seen.side = dlg->SideToMove();
        Shortcut(Qt::Key_N);
    });
    Shortcut(Qt::Key_V);
    EXPECT_TRUE(seen.sameBoard);
    EXPECT_EQ(seen.side, 1);

    // An inverse start is no normal start either.
    dlg->PlayersSettings().m_bInverse = 1;
    QString inverse;
    When(HumanWaits(0), [&] {
        Keys(FirstMarked().toLower().toUtf8().constData());
        When(HumanWaits(1), [&] {
            Shortcut(Qt::Key_C);
            inverse = Clipboard();
            Shortcut(Qt::Key_N);
        });
    });
    Shortcut(Qt::Key_N);
    // 64 squares, a space and the side letter make 66. Copied as a list of moves, the single move
    // played would have been two characters.
    EXPECT_EQ(inverse.size(), 66) << inverse.toStdString();
    EXPECT_TRUE(inverse.endsWith(" O"));
}

TEST_F(GameAidsTest, MalformedTranscriptsSaySoAndChangeNothing)
{
    Open();
    // The first 64 characters are the squares, so the space and the side are cut off.
    const QString noSide = QString(kStart).left(64);
    // The message is compared by its beginning. D6 fails as a first move because Black's own disc
    // on d5 is next to it and nothing is outflanked; the second C3 fails because the square is
    // taken; the last row has two discs, fewer than the four needed.
    struct {
        QString text;
        QString message;
    } cases[] = {
        {"", "The clipboard holds no game to paste."},
        {" \n, ", "The clipboard holds no game to paste."},
        {"hello", "The clipboard holds neither a game"},
        {"f5d6c", "The clipboard holds neither a game"},
        {noSide, "The clipboard holds neither a game"},
        {noSide + " Z", "The clipboard holds neither a game"},
        {"d6", "Move 1, D6, is not a legal move there."},
        {"f5 d6 c3 c3", "Move 4, C3, is not a legal move there."},
        {QString(62, '-') + "XO X", "A position to play needs at least four discs."},
    };
    // Something on the board and in the log that a change would show.
    dlg->BoardWnd()->Board().SetCell(Sq("A1"), CELL_WHITE);
    dlg->LogList()->AddLine(QStringLiteral("a line of an earlier game"));
    const CBoard before = Discs();
    const QStringList linesBefore = Lines();
    for (const auto& c : cases) {
        // Emptied for each case, so that the count of one below belongs to this text alone.
        prompt.asked.clear();
        SetClipboard(c.text);
        bool started = false;
        // Should a paste start a game after all, the key press would stay inside it. This callback
        // notes the game and stops it, so the test fails instead of hanging.
        Later(
            [&] {
                started = dlg->IsInGame();
                dlg->StopPlaying();
            },
            50);
        Shortcut(Qt::Key_V);
        // Longer than the 50 of the callback, which writes to started by reference and must have
        // run before the variable goes away.
        QTest::qWait(80);
        EXPECT_FALSE(started) << c.text.toStdString();
        ASSERT_EQ(prompt.asked.size(), 1u) << c.text.toStdString();
        EXPECT_TRUE(prompt.asked[0].text.startsWith(c.message)) << prompt.asked[0].text.toStdString();
        EXPECT_EQ(prompt.Kinds()[0], CScriptedPrompt::Kind(QMessageBox::Ok, QMessageBox::Warning));
        EXPECT_TRUE(Discs() == before) << c.text.toStdString();
        EXPECT_EQ(Lines(), linesBefore) << c.text.toStdString();
    }
}

// While a layout is edited the Game menu is out of the bar: none of its keys may start a game,
// paste over the edited position or copy it.
TEST_F(GameAidsTest, GameKeysRestWhileALayoutIsEdited)
{
    Open();
    dlg->OnCommand(ID_EDIT_LAYOUT_NEW);
    ASSERT_TRUE(dlg->IsEditing());
    const CBoard edited = Discs();
    // A text that could be played, so a paste that got through would have something to start. It
    // also differs from the new layout, so a copy that got through would show.
    SetClipboard(kStart);
    for (const Qt::Key key : {Qt::Key_V, Qt::Key_N, Qt::Key_H, Qt::Key_C}) {
        Shortcut(key);
        // Lets anything a key has queued take effect before the state is checked.
        QApplication::processEvents();
        EXPECT_TRUE(dlg->IsEditing()) << key;
        EXPECT_FALSE(dlg->IsGameRunning()) << key;
        EXPECT_TRUE(Discs() == edited) << key;
        EXPECT_EQ(Clipboard(), kStart) << key;
    }
}

} // namespace
