#pragma once

#include <QAccessible>
#include <QPointer>

#include "model/Coordinates.h"

class CBoardWnd;

// One square of the board as a reader sees it: a table cell named by square and content, whose
// default action is the click on it.
class CSquareAccessible : public QAccessibleInterface,
                          public QAccessibleTableCellInterface,
                          public QAccessibleActionInterface {
public:
    CSquareAccessible(CBoardWnd* board, CCoordinates square);

    CCoordinates Square() const { return square; }

    // A square's content as a reader hears it; a turning disc is named by the colour it turns
    // to, the one the game holds it for.
    enum EContent : int { kEmpty, kBlack, kWhite, kLegalMove };
    static int Content(const CBoardWnd& board, CCoordinates square);
    // A square's name as a reader hears it: "D3, black", "C4, empty, legal move".
    static QString Name(const CBoardWnd& board, CCoordinates square);

    // QAccessibleInterface
    bool isValid() const override { return !board.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    // QAccessibleTableCellInterface
    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return square.x - 1; }
    int rowIndex() const override { return square.y - 1; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

    // QAccessibleActionInterface
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<CBoardWnd> board;
    CCoordinates square;
};
