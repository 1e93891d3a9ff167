#pragma once

#include <array>
#include <cstdint>

#include <QAccessibleWidget>
#include <QString>

#include "model/Coordinates.h"

class CBoardWnd;
class CSquareAccessible;

// What a screen reader sees of the board window, 2D and 3D alike: a table of 8 rows and 8
// columns whose 64 cells are the squares, in reading order A1..H1, A2..H2, ...; the focused
// cell is the view's keyboard square. Its description is the last thing that happened (a move,
// a pass, the result), which the board window tells on the focused object, where readers listen.
class CBoardAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit CBoardAccessible(CBoardWnd* board);
    ~CBoardAccessible() override;

    static int IndexOf(CCoordinates square) { return (square.y - 1) * 8 + (square.x - 1); }
    static CCoordinates SquareAt(int index) { return CCoordinates(index % 8 + 1, index / 8 + 1); }

    CBoardWnd* Board() const;

    // QAccessibleInterface
    void* interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::Role role() const override { return QAccessible::Table; }
    QString text(QAccessible::Text t) const override;
    int childCount() const override { return 64; }
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

    // QAccessibleTableInterface: no caption, no selection, the squares only.
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override;
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QString columnDescription(int column) const override;
    QString rowDescription(int row) const override;
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return 8; }
    int rowCount() const override { return 8; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    // The board window's squares changed: tells the bridge of every square whose name
    // changed since it was told last.
    void modelChange(QAccessibleTableModelChangeEvent* event) override;

private:
    QAccessibleInterface* FocusedSquare() const;

    mutable std::array<QAccessible::Id, 64> cells{};
    // What each square showed when the bridge was told last; -1 before it was told anything.
    std::array<int, 64> told;
};
