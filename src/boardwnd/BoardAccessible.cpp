/*
 * Presents the board window to assistive tools as a table whose cells are made on demand. Cell
 * requests by index, by row and column, by screen point or by focus end in one lookup, which
 * creates a square's interface at its first use and afterwards finds it by its registered id. When
 * squares change, the table compares what each shows with what it last recorded and sends name
 * changes for cells that exist.
 */
#include "boardwnd/BoardAccessible.h"

#include <QWidget>

#include "boardwnd/BoardAccessibleFactory.h"
#include "boardwnd/BoardWnd.h"
#include "boardwnd/SquareAccessible.h"
#include "res/Resource.h"
#include "res/StringTable.h"

CBoardAccessible::CBoardAccessible(CBoardWnd* board) : QAccessibleWidget(board, QAccessible::Table)
{
    told.fill(-1);
}

CBoardAccessible::~CBoardAccessible()
{
    // The squares' interfaces were registered by this table, so it also deletes them; id 0 marks a
    // square that was never asked for.
    for (const QAccessible::Id id : cells)
        if (id != 0)
            QAccessible::deleteAccessibleInterface(id);
}

QAccessibleInterface* CreateBoardAccessible(const QString& key, QObject* object)
{
    if (key == QLatin1String("CBoardWnd"))
        if (auto* board = qobject_cast<CBoardWnd*>(object))
            return new CBoardAccessible(board);
    return nullptr;
}

CBoardWnd* CBoardAccessible::Board() const
{
    return static_cast<CBoardWnd*>(widget());
}

void* CBoardAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // The cast must come before the conversion to void*: the table interface is the second base
    // class, and its address inside the object differs from that of the first.
    if (type == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString CBoardAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name) {
        const QString set = widget()->accessibleName();
        return set.isEmpty() ? LoadString(IDS_A11Y_BOARD) : set;
    }
    if (t == QAccessible::Description)
        return Board()->Announcement();
    return QAccessibleWidget::text(t);
}

QAccessibleInterface* CBoardAccessible::child(int index) const
{
    if (index < 0 || index >= 64)
        return nullptr;
    // The cache is filled from const methods, so it is mutable. The id is kept, not the pointer,
    // and is turned back into an interface at each call.
    if (cells[index] == 0) {
        auto* cell = new CSquareAccessible(Board(), SquareAt(index));
        cells[index] = QAccessible::registerAccessibleInterface(cell);
    }
    return QAccessible::accessibleInterface(cells[index]);
}

int CBoardAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    // These tests guard the static_cast below, which checks nothing itself: only a cell whose
    // parent is this table is taken for one of its squares.
    if (!child || child->role() != QAccessible::Cell || child->parent() != this)
        return -1;
    const CCoordinates square = static_cast<const CSquareAccessible*>(child)->Square();
    return IndexOf(square);
}

QAccessibleInterface* CBoardAccessible::childAt(int x, int y) const
{
    const QPoint local = widget()->mapFromGlobal(QPoint(x, y));
    CCoordinates square;
    if (!Board()->HitTest(local, square))
        return nullptr;
    return child(IndexOf(square));
}

QAccessibleInterface* CBoardAccessible::FocusedSquare() const
{
    const CCoordinates square = Board()->KeyboardFocusSquare();
    if (square.x < 1 || square.x > 8 || square.y < 1 || square.y > 8)
        return nullptr;
    return child(IndexOf(square));
}

QAccessibleInterface* CBoardAccessible::focusChild() const
{
    return widget()->hasFocus() ? FocusedSquare() : nullptr;
}

QAccessibleInterface* CBoardAccessible::cellAt(int row, int column) const
{
    if (row < 0 || row >= 8 || column < 0 || column >= 8)
        return nullptr;
    // Row 2, column 3 gives index 19, which SquareAt turns into x = 4, y = 3, the square D3.
    return child(row * 8 + column);
}

QString CBoardAccessible::columnDescription(int column) const
{
    return column >= 0 && column < 8 ? QString(QChar(u'A' + column)) : QString();
}

QString CBoardAccessible::rowDescription(int row) const
{
    return row >= 0 && row < 8 ? QString::number(row + 1) : QString();
}

void CBoardAccessible::modelChange(QAccessibleTableModelChangeEvent*)
{
    const CBoardWnd& board = *Board();
    for (int i = 0; i < 64; ++i) {
        const int now = CSquareAccessible::Content(board, SquareAt(i));
        if (now == told[i])
            continue;
        const bool first = told[i] == -1;
        // Recorded even when no cell exists yet, so a cell made later sends no event for a change
        // that came before it.
        told[i] = now;
        // The first look only records: nobody has heard a name yet.
        if (first || cells[i] == 0)
            continue;
        QAccessibleEvent event(child(i), QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}
