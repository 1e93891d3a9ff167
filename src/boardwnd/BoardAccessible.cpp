#include "boardwnd/BoardAccessible.h"

#include <QWidget>

#include "boardwnd/BoardWnd.h"
#include "boardwnd/SquareAccessible.h"
#include "res/Resource.h"
#include "res/StringTable.h"

namespace {

// A square's content as a reader hears it; a turning disc is named by the colour it turns to,
// the one the game holds it for.
enum Content : int { kEmpty, kBlack, kWhite, kLegalMove };

} // namespace

CBoardAccessible::CBoardAccessible(CBoardWnd* board) : QAccessibleWidget(board, QAccessible::Table)
{
    told.fill(-1);
}

CBoardAccessible::~CBoardAccessible()
{
    for (const QAccessible::Id id : cells)
        if (id != 0)
            QAccessible::deleteAccessibleInterface(id);
}

QAccessibleInterface* CBoardAccessible::Factory(const QString& key, QObject* object)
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

int CBoardAccessible::Content(const CBoardWnd& board, CCoordinates square)
{
    switch (board.Board().GetCell(square)) {
    case CELL_BLACK:
    case CELL_WHITE_TURNING: return kBlack;
    case CELL_WHITE:
    case CELL_BLACK_TURNING: return kWhite;
    case CELL_AVAILABLE: return board.ShowsMoves() ? kLegalMove : kEmpty;
    default: return kEmpty;
    }
}

QString CBoardAccessible::SquareName(const CBoardWnd& board, CCoordinates square)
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

void* CBoardAccessible::interface_cast(QAccessible::InterfaceType type)
{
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
        return announcement;
    return QAccessibleWidget::text(t);
}

QAccessibleInterface* CBoardAccessible::child(int index) const
{
    if (index < 0 || index >= 64)
        return nullptr;
    if (cells[index] == 0) {
        auto* cell = new CSquareAccessible(Board(), SquareAt(index));
        cells[index] = QAccessible::registerAccessibleInterface(cell);
    }
    return QAccessible::accessibleInterface(cells[index]);
}

int CBoardAccessible::indexOfChild(const QAccessibleInterface* child) const
{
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

void CBoardAccessible::SquaresChanged()
{
    const CBoardWnd& board = *Board();
    for (int i = 0; i < 64; ++i) {
        const int now = Content(board, SquareAt(i));
        if (now == told[i])
            continue;
        const bool first = told[i] == -1;
        told[i] = now;
        // The first look only records: nobody has heard a name yet.
        if (first || cells[i] == 0)
            continue;
        QAccessibleEvent event(child(i), QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

void CBoardAccessible::FocusMoved()
{
    if (!widget()->hasFocus())
        return;
    if (QAccessibleInterface* square = FocusedSquare()) {
        QAccessibleEvent event(square, QAccessible::Focus);
        QAccessible::updateAccessibility(&event);
    }
}

void CBoardAccessible::Announce(const QString& text)
{
    announcement = text;
    QAccessibleEvent event(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
    // A reader speaks the changes of the object it is on: the focused square.
    if (QAccessibleInterface* square = focusChild()) {
        QAccessibleEvent onSquare(square, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&onSquare);
    }
}
