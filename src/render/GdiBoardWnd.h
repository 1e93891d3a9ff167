#pragma once

#include <QBrush>
#include <QFont>
#include <QPen>
#include <QRect>

#include "boardwnd/BoardWnd.h"

class QPainter;

// The flat board view: a raised frame with the column letters and row digits, a sunken well,
// the grid, discs as ellipses and a flip animation in which a disc narrows and widens again.
// Every pixel is placed by integer rules so that the board stays crisp at every size.
class CGdiBoardWnd : public CBoardWnd {
    Q_OBJECT
public:
    explicit CGdiBoardWnd(QWidget* parent = nullptr);
    ~CGdiBoardWnd() override;

    void GetDefaultColors(COLORREF out[10]) const override;
    void SetColors(const COLORREF in[10]) override;
    void RedrawSquare(CCoordinates square) override;
    bool HitTest(QPoint point, CCoordinates& square) override;
    void AnimateFlips() override;
    void PreSubclassWindow() override;
    void InitView() override { RebuildTools(); }
    // Narrows this window to whole cells and makes it square; returns the pixels taken from
    // the width so that the main window can shrink by as much.
    int FitWindow() override;

    void RebuildTools();

    // Geometry in client coordinates; right and bottom exclusive.
    QRect BoardRect() const;
    QRect SquareRect(const QRect& board, int x, int y) const;

    // The keyboard cursor: the arrow keys move it and show it, Space or Enter plays its
    // square; a mouse click hides it again.
    CCoordinates GetCursor() const { return cursor; }
    bool IsCursorShown() const { return cursorShown; }
    CCoordinates KeyboardFocusSquare() const override { return cursor; }
    QRect SquareRectOnWidget(CCoordinates square) override { return SquareRect(BoardRect(), square.x, square.y); }

    int SquareSize() const { return squareSize; }
    int FrameWidth() const { return frameWidth; }
    int FontHeight() const { return fontHeight; }
    int Margin() const { return margin; }

protected:
    QString AppearanceSuffix() const override { return QStringLiteral("GDI"); }
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void DrawTurningSquare(CCoordinates square) override;
    void RedrawMark(CCoordinates square) override { RedrawSquare(square); }
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void DrawFlippingDisc(QPainter& p, QRect r, const QBrush& from, const QBrush& to) const;
    void DrawMarks(QPainter& p, const QRect& board) const;
    void MoveCursor(int dx, int dy);
    void HideCursor();

    int squareSize = 40;
    int frameWidth = 0;
    int fontHeight = 0;
    int margin = 5;
    int discInset = 2;
    QBrush whiteBrush;
    QBrush blackBrush;
    QBrush dotBrush;
    QBrush boardBrush;
    QBrush frameBrush;
    QPen linePen{Qt::NoPen};
    QFont descFont;
    CCoordinates cursor{4, 4};
    bool cursorShown = false;
};
