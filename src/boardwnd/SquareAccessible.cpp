#include "boardwnd/SquareAccessible.h"

#include <QWidget>

#include "boardwnd/BoardAccessible.h"
#include "boardwnd/BoardWnd.h"

CSquareAccessible::CSquareAccessible(CBoardWnd* board, CCoordinates square) : board(board), square(square) {}

QWindow* CSquareAccessible::window() const
{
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
        return CBoardAccessible::SquareName(*board, square);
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
    if (board && actionName == pressAction())
        board->ClickSquare(square);
}
