/*
 * Links a board window's input, its game and its display. Mouse clicks and typed squares go to the
 * owner when it accepts them; PlayMove carries out a move, with its undo point, log line, marks,
 * flip animation and announcement in a fixed order. The window also works without an owner: clicks
 * then lead nowhere, nothing is logged and the move count is 0. Colours and animation settings are
 * loaded and stored per view, and assistive tools are told of changes only while accessibility is
 * active.
 */
#include "boardwnd/BoardWnd.h"

#include <algorithm>

#include <QAccessible>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QThread>

#include "boardwnd/BoardAccessibleFactory.h"
#include "platform/Profile.h"
#include "platform/WaitCursor.h"
#include "res/Resource.h"
#include "settings/AppearanceSection.h"

namespace {

// The animation's ranges, for stored and given values alike. One frame pair at least, or
// turning discs would never settle; at the fastest speed a frame has no delay.
constexpr int kMinAccuracy = 1;
constexpr int kMaxAccuracy = 20;
constexpr int kMinSpeed = 5;
constexpr int kMaxSpeed = 200;

} // namespace

CBoardWnd::CBoardWnd(QWidget* parent) : QWidget(parent)
{
    // Screen readers see every board window as its 64 squares.
    static const bool factoryInstalled = [] {
        // The static's initialiser runs once per process, so the factory is installed with the
        // first board window and not again for later ones.
        QAccessible::installFactory(&CreateBoardAccessible);
        return true;
    }();
    (void)factoryInstalled;
}

CBoardWnd::~CBoardWnd() = default;

void CBoardWnd::SetPosition(const CBoard& position)
{
    game.SetPosition(position, GetMoveCount());
    lastLocalAction = ACTION_POSITION;
    hintSquare = CCoordinates(0, 0);
    MarkLastHistoryMove();
    update();
    SquaresChanged();
    emit PositionSet();
}

void CBoardWnd::NewGame(bool resetBoard)
{
    animFrame = 0;
    lastMove = CCoordinates(0, 0);
    lastLocalAction = ACTION_NEW_GAME;
    undoArmed = false;
    humanPassed = true;
    markedMove = CCoordinates(0, 0);
    hintSquare = CCoordinates(0, 0);
    // Without an owner, or when the board is not reset, the start counts as normal. The opening
    // book is built for the same start as the game, and only when a computer plays.
    const bool inverse = resetBoard && owner && owner->IsInverseStart();
    if (resetBoard && owner && owner->HasComputerPlayer())
        book.Build(inverse);
    game.NewGame(resetBoard, inverse);
    update();
    SquaresChanged();
    emit GameSetUp();
}

void CBoardWnd::SetAnimation(int accuracy, int speed)
{
    accuracy = std::clamp(accuracy, kMinAccuracy, kMaxAccuracy);
    speed = std::clamp(speed, kMinSpeed, kMaxSpeed);
    // Frames come in pairs, and the delay in milliseconds falls as the speed rises: accuracy 5 and
    // speed 150 give 10 frames of at least 50 ms each, and speed 200 gives a delay of 0.
    animFrames = 2 * accuracy;
    animDelay = kMaxSpeed - speed;
}

void CBoardWnd::GetAnimation(int& accuracy, int& speed) const
{
    // Exact inverse of SetAnimation for values within the ranges; others come back clamped, so an
    // accuracy of 30 is read as 20.
    accuracy = animFrames / 2;
    speed = kMaxSpeed - animDelay;
}

void CBoardWnd::PlayFlipFrames()
{
    // Runs in the calling thread and sleeps there, so no events are handled until the last frame
    // is done. animFrame tells the drawing code which frame is due and returns to 0 afterwards, as
    // when nothing turns.
    for (animFrame = 1; animFrame <= animFrames; ++animFrame) {
        QElapsedTimer frame;
        frame.start();
        for (int x = 1; x <= 8; ++x)
            for (int y = 1; y <= 8; ++y) {
                const CCoordinates c(x, y);
                if (!board.IsTurning(c))
                    continue;
                // In the last frame the disc takes its final colour before it is drawn, so that
                // picture already shows the settled disc. CELL_WHITE_TURNING names the colour the
                // disc leaves: it ends black.
                if (animFrame == animFrames)
                    board.SetCell(c, board.GetCell(c) == CELL_WHITE_TURNING ? CELL_BLACK : CELL_WHITE);
                DrawTurningSquare(c);
            }
        // Drawing time counts towards the frame: with a delay of 50 ms and 20 ms spent drawing, 30
        // ms are slept. A frame that took longer gets no sleep.
        const qint64 elapsed = frame.elapsed();
        if (elapsed < animDelay)
            QThread::msleep(static_cast<unsigned long>(animDelay - elapsed));
    }
    animFrame = 0;
}

void CBoardWnd::SetColors(const COLORREF in[10])
{
    for (int i = 0; i < 10; ++i)
        colors[i] = in[i];
}

void CBoardWnd::RedrawSquare(CCoordinates) {}

bool CBoardWnd::PlayMove(CCoordinates square, int colour)
{
    CWaitCursor wait;
    // A refused move changes neither board, marks nor undo point; it only clears the last local
    // action, so that an earlier move is not taken for this one.
    if (!game.IsPlayable(square)) {
        lastLocalAction = ACTION_NONE;
        return false;
    }
    // The undo point must be saved while the board still shows the position before the move.
    // Disarming it makes later moves keep that point until it is armed again.
    if (undoArmed) {
        if (owner)
            owner->SaveUndoPoint();
        undoArmed = false;
        EnableUndo(true);
    }
    if (recordLocalMoves) {
        lastLocalAction = ACTION_MOVE;
        lastMove = square;
    }
    // Logged before the move is played, while the owner still names the player who makes it. The
    // count does not include this move yet, hence the + 1: the first move is logged as number 1.
    if (owner)
        owner->Log(IDS_MOVE_LINE, GetMoveCount() + 1, owner->CurrentPlayerName(), square.Letter(), int(square.y));
    // The hint is spent, and the last-move mark leaves its old square, drawn while that
    // square still shows the position before the move; the new disc's square is drawn with
    // the mark just below.
    MoveMark(hintSquare, CCoordinates(0, 0));
    const CCoordinates oldMark = markedMove;
    markedMove = square;
    if (oldMark.x != 0 && !(oldMark == square))
        RedrawMark(oldMark);
    const CMoveChange change = game.Play(square, colour);
    RedrawSquare(change.placed);
    // The views find the turning discs on the board itself, walking it in change.turned's order.
    AnimateFlips();
    SquaresChanged();
    Announce(FormatString(IDS_A11Y_MOVE, LoadString(colour == CELL_WHITE ? IDS_WHITE : IDS_BLACK),
                          QString(QChar(square.Letter())) + QString::number(square.y), int(change.turned.size())));
    emit MovePlayed(square);
    return true;
}

// Reading the action also clears it, so a second call gets ACTION_NONE. The square is written only
// for a move; otherwise the caller's variable stays as it was.
int CBoardWnd::TakeLastLocalAction(CCoordinates* square)
{
    if (lastLocalAction == ACTION_MOVE && square)
        *square = lastMove;
    const int action = lastLocalAction;
    lastLocalAction = ACTION_NONE;
    return action;
}

void CBoardWnd::EnableUndo(bool enable)
{
    if (owner)
        owner->EnableUndo(enable);
}

void CBoardWnd::Log(unsigned id)
{
    if (owner)
        owner->Log(id);
}

short CBoardWnd::GetMoveCount() const
{
    return owner ? owner->GetMoveCount() : 0;
}

bool CBoardWnd::FindBookMove(CCoordinates* out)
{
    // Any side to move other than 0 is White. Without an owner the search is made for Black.
    const int colour = owner && owner->GetSideToMove() != 0 ? CELL_WHITE : CELL_BLACK;
    return book.FindMove(history, board, colour, out);
}

void CBoardWnd::GetColors(COLORREF out[10]) const
{
    for (int i = 0; i < 10; ++i)
        out[i] = colors[i];
}

void CBoardWnd::ExchangeAppearance(bool load)
{
    const QString section = AppearanceSection();
    const QString suffix = AppearanceSuffix();
    if (load) {
        QByteArray raw;
        // Anything but exactly ten little-endian values is not ours: fall back to the defaults.
        if (Profile::GetProfileBinary(section, "Colors" + suffix, raw) && raw.size() == 40) {
            // Read as unsigned bytes, so that values above 127 are not sign-extended when shifted.
            // The lowest byte comes first: 1, 2, 3, 0 becomes 0x00030201.
            const auto* b = reinterpret_cast<const unsigned char*>(raw.constData());
            COLORREF defaults[10];
            GetDefaultColors(defaults);
            for (int i = 0; i < 10; ++i) {
                colors[i] = COLORREF(b[4 * i]) | COLORREF(b[4 * i + 1]) << 8 | COLORREF(b[4 * i + 2]) << 16 |
                            COLORREF(b[4 * i + 3]) << 24;
                // "No colour" would be drawn as white: that entry takes the default.
                if (colors[i] == kNoColor)
                    colors[i] = defaults[i];
            }
        } else {
            GetDefaultColors(colors);
        }
        // Stored without the suffix, unlike the colours and the animation, so views that share a
        // section share this choice. A stored value other than 1 turns it off.
        showMoves = Profile::GetProfileInt(section, "ShowMoves", 1) == 1;
        SetAnimation(Profile::GetProfileInt(section, "Accuracy" + suffix, 5),
                     Profile::GetProfileInt(section, "Speed" + suffix, 150));
        return;
    }
    int accuracy = 0, speed = 0;
    GetAnimation(accuracy, speed);
    QByteArray raw(40, '\0');
    // Written byte by byte, lowest first, so the stored form does not depend on the machine's byte
    // order and matches what loading expects.
    for (int i = 0; i < 10; ++i)
        for (int k = 0; k < 4; ++k)
            raw[4 * i + k] = char((colors[i] >> (8 * k)) & 0xFF);
    Profile::WriteProfileBinary(section, "Colors" + suffix, raw);
    Profile::WriteProfileInt(section, "ShowMoves", showMoves ? 1 : 0);
    Profile::WriteProfileInt(section, "Accuracy" + suffix, accuracy);
    Profile::WriteProfileInt(section, "Speed" + suffix, speed);
}

void CBoardWnd::OnLButtonUp(QPoint point)
{
    CCoordinates square;
    if (owner && owner->AcceptsClick() && HitTest(point, square))
        owner->SquareClicked(square);
}

void CBoardWnd::ClickSquare(CCoordinates square)
{
    // The square comes from the caller and not from HitTest, so its range is checked here before
    // the owner sees it.
    if (square.x < 1 || square.x > 8 || square.y < 1 || square.y > 8)
        return;
    if (owner && owner->AcceptsClick())
        owner->SquareClicked(square);
}

QRect CBoardWnd::SquareRectOnWidget(CCoordinates square)
{
    // Whole-pixel cells: a width of 403 gives 50 per square, and the 3 pixels left over at the
    // right belong to no square.
    const int w = width() / 8, h = height() / 8;
    return QRect((square.x - 1) * w, (square.y - 1) * h, w, h);
}

void CBoardWnd::Announce(const QString& text)
{
    // Kept even when no reader is active, so that one started later still finds the last event in
    // the board's description.
    announcement = text;
    if (!QAccessible::isActive())
        return;
    QAccessibleInterface* const iface = QAccessible::queryAccessibleInterface(this);
    if (!iface)
        return;
    QAccessibleEvent onBoard(iface, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&onBoard);
    // A reader speaks the changes of the object it is on: the focused square.
    if (QAccessibleInterface* const square = iface->focusChild()) {
        QAccessibleEvent onSquare(square, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&onSquare);
    }
}

void CBoardWnd::KeyboardFocusMoved()
{
    // Without the keyboard focus nothing is sent, as a focus event would draw the reader away from
    // the control in use. The FocusIn event calls this again once the focus arrives.
    if (!QAccessible::isActive() || !hasFocus())
        return;
    QAccessibleInterface* const iface = QAccessible::queryAccessibleInterface(this);
    if (QAccessibleInterface* const square = iface ? iface->focusChild() : nullptr) {
        QAccessibleEvent event(square, QAccessible::Focus);
        QAccessible::updateAccessibility(&event);
    }
}

void CBoardWnd::SquaresChanged()
{
    if (!QAccessible::isActive())
        return;
    // As an item view tells its table of changed data: the table finds the squares whose
    // names changed and tells the bridge of those.
    QAccessibleInterface* const iface = QAccessible::queryAccessibleInterface(this);
    if (QAccessibleTableInterface* const table = iface ? iface->tableInterface() : nullptr) {
        // The range names the whole board, rows and columns 0 to 7; narrowing it down to the
        // squares that changed is left to the table.
        QAccessibleTableModelChangeEvent event(this, QAccessibleTableModelChangeEvent::DataChanged);
        event.setFirstRow(0);
        event.setLastRow(7);
        event.setFirstColumn(0);
        event.setLastColumn(7);
        table->modelChange(&event);
    }
}

bool CBoardWnd::event(QEvent* event)
{
    // The base class handles the event first, so a paint is finished, and a focus change has taken
    // effect, before assistive tools are told.
    const bool handled = QWidget::event(event);
    // Whatever changed the squares (layout editing, the marks of the legal moves) shows
    // itself in a paint; the names follow it there. Once the focus is here, the reader goes to
    // the keyboard square.
    if (event->type() == QEvent::Paint)
        SquaresChanged();
    else if (event->type() == QEvent::FocusIn)
        KeyboardFocusMoved();
    return handled;
}

void CBoardWnd::OnRButtonUp(QPoint point)
{
    CCoordinates square;
    if (owner && owner->IsEditing() && HitTest(point, square))
        owner->SquareRightClicked(square);
}

// mark is a reference to the member itself, either the hint or the last-move mark, and x = 0
// stands for no mark. The new value is stored before anything is redrawn, so the old square is
// drawn without the mark.
void CBoardWnd::MoveMark(CCoordinates& mark, CCoordinates square)
{
    if (mark == square)
        return;
    const CCoordinates old = mark;
    mark = square;
    if (old.x != 0)
        RedrawMark(old);
    if (square.x != 0)
        RedrawMark(square);
}

void CBoardWnd::MarkLastHistoryMove()
{
    const auto& moves = history.Moves();
    // An empty history, as before the first move, removes the mark.
    MoveMark(markedMove, moves.empty() ? CCoordinates(0, 0) : moves.back().square);
}

void CBoardWnd::SetShowLastMove(bool show)
{
    if (show == showLastMove)
        return;
    showLastMove = show;
    if (markedMove.x != 0)
        RedrawMark(markedMove);
}

bool CBoardWnd::LastMoveMarkAt(CCoordinates& square) const
{
    const CCoordinates m = markedMove;
    // The range is checked before GetCell is asked, which also rules out the (0, 0) that stands
    // for no mark. The output square is left untouched whenever the answer is false.
    if (!showLastMove || m.x < 1 || m.x > 8 || m.y < 1 || m.y > 8)
        return false;
    if (owner && owner->IsEditing())
        return false;
    // The mark needs a disc under it, so a marked square that has become empty shows none. Turning
    // discs count as well, which keeps the mark during an animation.
    const int v = board.GetCell(m);
    if (v != CELL_BLACK && v != CELL_WHITE && v != CELL_BLACK_TURNING && v != CELL_WHITE_TURNING)
        return false;
    square = m;
    return true;
}

void CBoardWnd::SetHint(CCoordinates square)
{
    const bool onBoard = square.x >= 1 && square.x <= 8 && square.y >= 1 && square.y <= 8;
    // A square off the board clears the hint, so callers can pass (0, 0) to remove it.
    MoveMark(hintSquare, onBoard ? square : CCoordinates(0, 0));
}

void CBoardWnd::KeyboardSquare(CCoordinates square)
{
    if (!owner || !owner->AcceptsClick())
        return;
    // A layout is edited with one key: empty, Black, White and empty again. A Black or White
    // disc takes the right click's path, which makes Black White and White nothing.
    if (owner->IsEditing() && square.x >= 1 && square.x <= 8 && square.y >= 1 && square.y <= 8) {
        const int cell = board.GetCell(square);
        if (cell == CELL_BLACK || cell == CELL_WHITE) {
            owner->SquareRightClicked(square);
            return;
        }
    }
    owner->SquareClicked(square);
}

bool CBoardWnd::TypeKey(const QString& text)
{
    // Takes a square in two keys: "d" stores column 4, then "3" completes D3. Another letter from
    // a to h replaces the column. A further key, even one without text such as Shift alone,
    // forgets it and is reported as unused.
    const char16_t c = text.size() == 1 ? text[0].toLower().unicode() : u'\0';
    if (c >= u'a' && c <= u'h') {
        typedColumn = c - u'a' + 1;
        return true;
    }
    if (c >= u'1' && c <= u'8' && typedColumn != 0) {
        const CCoordinates square(typedColumn, c - u'0');
        // Cleared before the square is acted on, so the next digit needs a new letter.
        typedColumn = 0;
        typedSquare = square;
        KeyboardFocusMoved();
        KeyboardSquare(square);
        return true;
    }
    typedColumn = 0;
    return false;
}

void CBoardWnd::keyPressEvent(QKeyEvent* event)
{
    // Letters with Ctrl or Alt are commands and mnemonics, not squares.
    const auto commandKeys = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    // With a command key held, TypeKey is not called at all, so a column typed before it stays
    // pending. Shift is let through, as letters are compared in lower case.
    if (!(event->modifiers() & commandKeys) && TypeKey(event->text())) {
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void CBoardWnd::mouseReleaseEvent(QMouseEvent* event)
{
    // The position arrives in fractions of a pixel and is rounded to the whole pixel that HitTest
    // works with.
    const QPoint p = event->position().toPoint();
    if (event->button() == Qt::LeftButton)
        OnLButtonUp(p);
    else if (event->button() == Qt::RightButton)
        OnRButtonUp(p);
    QWidget::mouseReleaseEvent(event);
}
