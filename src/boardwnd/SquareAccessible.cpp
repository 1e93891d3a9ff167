/*
 * Presents one square of the board to a screen reader as a table cell, holding no state but the
 * square and a guarded pointer to the board window. Every answer is worked out from the window at
 * the moment of asking, so nothing here has to be refreshed after a move. The pointer turns null
 * when the window is destroyed, and the members then give empty or null answers. Presses go back
 * to the window as clicks.
 */
#include "boardwnd/SquareAccessible.h"

#include <QWidget>

#include "boardwnd/BoardWnd.h"
#include "res/Resource.h"
#include "res/StringTable.h"

CSquareAccessible::CSquareAccessible(CBoardWnd* board, CCoordinates square) : board(board), square(square) {}

int CSquareAccessible::Content(const CBoardWnd& board, CCoordinates square)
{
    switch (board.Board().GetCell(square)) {
    case CELL_BLACK:
    case CELL_WHITE_TURNING: return kBlack;
    case CELL_WHITE:
    case CELL_BLACK_TURNING: return kWhite;
    // A marked square is told as a legal move only while the window shows such moves; otherwise a
    // reader would hear more than the screen shows.
    case CELL_AVAILABLE: return board.ShowsMoves() ? kLegalMove : kEmpty;
    default: return kEmpty;
    }
}

QString CSquareAccessible::Name(const CBoardWnd& board, CCoordinates square)
{
    // The square's name is written as everywhere in the program, in every language.
    const QString name = QString(QChar(square.Letter())) + QString::number(square.y);
    unsigned content = IDS_A11Y_EMPTY;
    switch (Content(board, square)) {
    case kBlack: content = IDS_A11Y_BLACK; break;
    case kWhite: content = IDS_A11Y_WHITE; break;
    case kLegalMove: content = IDS_A11Y_LEGAL_MOVE; break;
    default: break;
    }
    return FormatString(IDS_A11Y_SQUARE, name, LoadString(content));
}

QWindow* CSquareAccessible::window() const
{
    // The native handle is taken from the top-level widget, as a child widget often has none; it
    // is null until that window has been created.
    const QWidget* top = board ? board->window() : nullptr;
    return top ? top->windowHandle() : nullptr;
}

QAccessibleInterface* CSquareAccessible::parent() const
{
    return board ? QAccessible::queryAccessibleInterface(board.data()) : nullptr;
}

QString CSquareAccessible::text(QAccessible::Text t) const
{
    if (!board)
        return {};
    if (t == QAccessible::Name)
        return Name(*board, square);
    // The focused square carries what happened last, which a reader speaks when it changes.
    if (t == QAccessible::Description && board->hasFocus() && board->KeyboardFocusSquare() == square)
        if (QAccessibleInterface* table = parent())
            return table->text(QAccessible::Description);
    return {};
}

QRect CSquareAccessible::rect() const
{
    if (!board)
        return {};
    const QRect local = board->SquareRectOnWidget(square);
    // Readers expect screen coordinates, so only the corner is mapped; the size stays as it is.
    return QRect(board->mapToGlobal(local.topLeft()), local.size());
}

QAccessible::State CSquareAccessible::state() const
{
    QAccessible::State s;
    if (!board) {
        s.invalid = true;
        return s;
    }
    s.focusable = true;
    s.focused = board->hasFocus() && board->KeyboardFocusSquare() == square;
    s.disabled = !board->isEnabled();
    s.invisible = !board->isVisible();
    return s;
}

void* CSquareAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // Each base has its own address inside the object, so the cast must come before the conversion
    // to void*.
    if (type == QAccessible::TableCellInterface)
        return static_cast<QAccessibleTableCellInterface*>(this);
    if (type == QAccessible::ActionInterface)
        return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
}

QStringList CSquareAccessible::actionNames() const
{
    return {pressAction()};
}

void CSquareAccessible::doAction(const QString& actionName)
{
    // Any other action name is ignored.
    if (board && actionName == pressAction())
        board->ClickSquare(square);
}
