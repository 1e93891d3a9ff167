#include "render/GdiBoardWnd.h"

#include <algorithm>

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <QResizeEvent>

#include "render/ColorRef.h"
#include "render/MarkOutline.h"

namespace {

// Rectangles here are given by left, top, right and bottom with right and bottom exclusive,
// and drawn pixel by pixel so that no rounding of the paint engine moves a line.
struct LTRB {
    int l, t, r, b;
    int Width() const { return r - l; }
    int Height() const { return b - t; }
    LTRB Shrunk(int dx, int dy) const { return {l + dx, t + dy, r - dx, b - dy}; }
};

LTRB FromQRect(const QRect& q)
{
    return {q.x(), q.y(), q.x() + q.width(), q.y() + q.height()};
}

QRect ToQRect(const LTRB& r)
{
    return QRect(r.l, r.t, r.Width(), r.Height());
}

void Fill(QPainter& p, int l, int t, int r, int b, const QColor& c)
{
    if (r > l && b > t)
        p.fillRect(QRect(l, t, r - l, b - t), c);
}

// Top and left in one colour, bottom and right in the other; the bottom-right lines run the
// whole length, so the two far corners take the second colour.
void Draw3dRect(QPainter& p, const LTRB& r, const QColor& topLeft, const QColor& bottomRight)
{
    Fill(p, r.l, r.t, r.r - 1, r.t + 1, topLeft);
    Fill(p, r.l, r.t, r.l + 1, r.b - 1, topLeft);
    Fill(p, r.r - 1, r.t, r.r, r.b, bottomRight);
    Fill(p, r.l, r.b - 1, r.r, r.b, bottomRight);
}

// A mark of one colour inside a square, ringed by its outline: every pixel of the square
// beside the mark (diagonals too) takes the outline colour, so that the fill never touches the
// board. The shape paints, in the square's own coordinates, what the outline is to leave alone
// (a disc) in white and then the mark in black; the outline also stops at the square's edge,
// where the grid line already parts the mark from the next square.
template<typename Shape>
void DrawOutlinedMark(QPainter& p, const LTRB& square, const QColor& fill, const QColor& outline, Shape shape)
{
    const int w = square.Width(), h = square.Height();
    if (w <= 0 || h <= 0)
        return;
    QImage mask(w, h, QImage::Format_ARGB32_Premultiplied);
    mask.fill(Qt::transparent);
    {
        QPainter m(&mask);
        shape(m);
    }
    auto inMark = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < w && y < h && qAlpha(mask.pixel(x, y)) != 0 && qRed(mask.pixel(x, y)) == 0;
    };
    QImage mark(w, h, QImage::Format_ARGB32_Premultiplied);
    mark.fill(Qt::transparent);
    const QRgb fillRgb = fill.rgba(), outlineRgb = outline.rgba();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (inMark(x, y)) {
                mark.setPixel(x, y, fillRgb);
                continue;
            }
            if (qAlpha(mask.pixel(x, y)) != 0)
                continue; // left alone
            bool beside = false;
            for (int dy = -1; dy <= 1 && !beside; ++dy)
                for (int dx = -1; dx <= 1 && !beside; ++dx)
                    beside = inMark(x + dx, y + dy);
            if (beside)
                mark.setPixel(x, y, outlineRgb);
        }
    p.drawImage(square.l, square.t, mark);
}

// Filled rectangle with a one-pixel outline on its outermost pixels.
void DrawRectangle(QPainter& p, const LTRB& r, const QPen& pen, const QBrush& brush)
{
    if (r.Width() <= 0 || r.Height() <= 0)
        return;
    if (brush.style() != Qt::NoBrush)
        p.fillRect(ToQRect(r), brush);
    if (pen.style() != Qt::NoPen) {
        const QColor c = pen.color();
        Draw3dRect(p, r, c, c);
    }
}

// Ellipse inside r, outline included: it covers exactly the columns l..r-1 and rows t..b-1.
void DrawEllipse(QPainter& p, const LTRB& r, const QPen& pen, const QBrush& brush)
{
    if (r.Width() <= 0 || r.Height() <= 0)
        return;
    p.setPen(pen);
    p.setBrush(brush);
    if (pen.style() == Qt::NoPen)
        p.drawEllipse(ToQRect(r));
    else
        p.drawEllipse(QRect(r.l, r.t, r.Width() - 1, r.Height() - 1));
}

} // namespace

CGdiBoardWnd::CGdiBoardWnd(QWidget* parent) : CBoardWnd(parent)
{
    GetDefaultColors(colors);
    board.SetView(this);
    // The paint handler covers every pixel, and a resize that keeps the cell size has nothing
    // new to show.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_StaticContents);
    // The keyboard plays here: typed squares, the cursor, and Esc on its way to the window.
    setFocusPolicy(Qt::StrongFocus);
}

CGdiBoardWnd::~CGdiBoardWnd()
{
    board.SetView(nullptr);
}

void CGdiBoardWnd::PreSubclassWindow()
{
    descFont = parentWidget() ? parentWidget()->font() : font();
    fontHeight = QFontInfo(descFont).pixelSize();
    if (fontHeight < 0)
        fontHeight = -fontHeight;
    frameWidth = fontHeight + 2 * margin;
}

void CGdiBoardWnd::GetDefaultColors(COLORREF out[10]) const
{
    // The two well edges follow the desktop's current 3D colours.
    const QPalette system = QApplication::palette();
    out[COLOR_SHADOW] = QColorToColorRef(system.color(QPalette::Active, QPalette::Shadow));
    out[COLOR_ILLUMINATION] = QColorToColorRef(system.color(QPalette::Active, QPalette::Light));
    out[COLOR_LINES] = MakeColorRef(0, 0, 0);
    out[COLOR_BOARD] = MakeColorRef(31, 133, 51);
    out[COLOR_FRAME] = MakeColorRef(172, 172, 172);
    out[COLOR_DESCRIPTION] = MakeColorRef(180, 20, 20);
    out[COLOR_BLACK_DISKS] = MakeColorRef(0, 0, 0);
    out[COLOR_WHITE_DISKS] = MakeColorRef(255, 255, 255);
    out[COLOR_MOVE_DOT] = MakeColorRef(147, 28, 6);
    out[COLOR_GL_BACKGROUND] = MakeColorRef(12, 12, 50);
}

void CGdiBoardWnd::SetColors(const COLORREF in[10])
{
    CBoardWnd::SetColors(in);
    RebuildTools();
}

void CGdiBoardWnd::RebuildTools()
{
    whiteBrush = QBrush(ColorRefToQColor(colors[COLOR_WHITE_DISKS]));
    blackBrush = QBrush(ColorRefToQColor(colors[COLOR_BLACK_DISKS]));
    dotBrush = QBrush(ColorRefToQColor(colors[COLOR_MOVE_DOT]));
    boardBrush = QBrush(ColorRefToQColor(colors[COLOR_BOARD]));
    frameBrush = QBrush(ColorRefToQColor(colors[COLOR_FRAME]));
    linePen = QPen(ColorRefToQColor(colors[COLOR_LINES]), 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
}

QRect CGdiBoardWnd::BoardRect() const
{
    return ToQRect(FromQRect(rect()).Shrunk(frameWidth + 1, frameWidth + 1));
}

QRect CGdiBoardWnd::SquareRect(const QRect& board, int x, int y) const
{
    const int l = board.x() + (x - 1) * squareSize + 1;
    const int t = board.y() + (y - 1) * squareSize + 1;
    return ToQRect({l, t, board.x() + x * squareSize, board.y() + y * squareSize});
}

void CGdiBoardWnd::RedrawSquare(CCoordinates square)
{
    repaint(SquareRect(BoardRect(), square.x, square.y));
}

bool CGdiBoardWnd::HitTest(QPoint point, CCoordinates& square)
{
    const LTRB b = FromQRect(BoardRect());
    if (point.x() < b.l || point.x() >= b.r || point.y() < b.t || point.y() >= b.b)
        return false;
    if (squareSize <= 0)
        return false;
    const int qx = (point.x() - b.l) / squareSize, rx = (point.x() - b.l) % squareSize;
    const int qy = (point.y() - b.t) / squareSize, ry = (point.y() - b.t) % squareSize;
    if (rx == 0 || ry == 0)
        return false; // a grid line
    if (qx >= 8 || qy >= 8)
        return false;
    square = CCoordinates(qx + 1, qy + 1);
    return true;
}

void CGdiBoardWnd::AnimateFlips()
{
    board.ClearMarks(true);
    PlayFlipFrames();
}

void CGdiBoardWnd::DrawTurningSquare(CCoordinates square)
{
    repaint(SquareRect(BoardRect(), square.x, square.y));
}

int CGdiBoardWnd::FitWindow()
{
    QRect r = geometry();
    const int rem = (r.width() - 2 * frameWidth - 3) % 8;
    r.setWidth(r.width() - rem);
    r.setHeight(r.width());
    setGeometry(r);
    repaint();
    return rem;
}

void CGdiBoardWnd::resizeEvent(QResizeEvent* event)
{
    CBoardWnd::resizeEvent(event);
    const int s = (event->size().width() - 2 * frameWidth - 3) / 8;
    if (s != squareSize) {
        squareSize = s;
        update();
    }
}

void CGdiBoardWnd::DrawFlippingDisc(QPainter& p, QRect rq, const QBrush& from, const QBrush& to) const
{
    LTRB r = FromQRect(rq);
    const int frames = AnimFrames();
    const int h = frames / 2;
    const int n = animFrame;
    int k = n;
    const QBrush* brush = &from;
    if (n > h) {
        brush = &to;
        k = frames - n + 1;
    }
    int d = frames > 0 ? static_cast<int>(r.Width() * 0.8 / frames * k) : 1;
    if (d == 0)
        d = 1;
    r.l += d;
    r.r -= d;
    DrawEllipse(p, r, linePen, *brush);
}

void CGdiBoardWnd::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const LTRB client = FromQRect(rect());

    // Frame: a filled rectangle with a raised edge around it.
    DrawRectangle(p, client, QPen(Qt::black), frameBrush);
    const QPalette& pal = palette();
    Draw3dRect(p, client, pal.color(QPalette::Midlight), pal.color(QPalette::Shadow));
    Draw3dRect(p, client.Shrunk(1, 1), pal.color(QPalette::Light), pal.color(QPalette::Dark));

    // The sunken well.
    const LTRB well = client.Shrunk(frameWidth, frameWidth);
    Draw3dRect(p, well, ColorRefToQColor(colors[COLOR_SHADOW]), ColorRefToQColor(colors[COLOR_ILLUMINATION]));

    const LTRB b = well.Shrunk(1, 1);
    DrawRectangle(p, b, linePen, boardBrush);

    // Letters and digits in the frame, then the grid.
    p.setFont(descFont);
    const QFontMetrics fm(descFont);
    const QColor textBack = ColorRefToQColor(colors[COLOR_FRAME]);
    const QColor textColour = ColorRefToQColor(colors[COLOR_DESCRIPTION]);
    auto textOut = [&](int x, int y, const QString& s) {
        p.fillRect(QRect(x, y, fm.horizontalAdvance(s), fm.height()), textBack);
        p.setPen(textColour);
        p.drawText(x, y + fm.ascent(), s);
    };
    const int hs = squareSize / 2, hf = fontHeight / 2;
    const QColor lineColour = linePen.style() == Qt::NoPen ? QColor() : linePen.color();
    for (int i = 1; i <= 8; ++i) {
        const int x = b.l + i * squareSize, y = b.t + i * squareSize;
        const QString letter = QString(QChar(64 + i));
        textOut(x - hs - hf, b.t - 3 - margin - fontHeight, letter);
        textOut(x - hs - hf, b.b + margin - 3, letter);
        const QString digit = QString::number(i);
        textOut(b.l - margin - fontHeight + 2, y - hs - hf, digit);
        textOut(b.r + margin + hf - 3, y - hs - hf, digit);
        if (lineColour.isValid()) {
            Fill(p, b.l, y, b.r, y + 1, lineColour);
            Fill(p, x, b.t, x + 1, b.b, lineColour);
        }
    }

    // Discs, flipping discs and move dots.
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y) {
            LTRB r = FromQRect(SquareRect(ToQRect(b), x, y)).Shrunk(discInset, discInset);
            switch (board.GetCell(CCoordinates(x, y))) {
            case CELL_BLACK: DrawEllipse(p, r, linePen, blackBrush); break;
            case CELL_WHITE: DrawEllipse(p, r, linePen, whiteBrush); break;
            case CELL_BLACK_TURNING: DrawFlippingDisc(p, ToQRect(r), blackBrush, whiteBrush); break;
            case CELL_WHITE_TURNING: DrawFlippingDisc(p, ToQRect(r), whiteBrush, blackBrush); break;
            case CELL_AVAILABLE:
                if (showMoves) {
                    const int d = static_cast<int>(r.Width() * 0.45);
                    DrawEllipse(p, r.Shrunk(d, d), linePen, dotBrush);
                }
                break;
            default: break; // empty, or a value no square should hold
            }
        }
    DrawMarks(p, ToQRect(b));
}

void CGdiBoardWnd::DrawMarks(QPainter& p, const QRect& boardRect) const
{
    // Each mark keeps its colour and gets an outline that stands out from the board, whatever
    // colour the board is given.
    const QColor board = ColorRefToQColor(colors[COLOR_BOARD]);
    // The last move: a triangle in the square's top-left corner, clear of the disc, so that
    // the disc's colour reads at its centre. On small squares its outline would touch the
    // disc's rim, which parts it from the disc already.
    CCoordinates last;
    if (LastMoveMarkAt(last)) {
        const LTRB r = FromQRect(SquareRect(boardRect, last.x, last.y));
        const int k = std::max(3, (r.Width() * 2) / 7 + 1);
        const QColor c = ColorRefToQColor(colors[COLOR_MOVE_DOT]);
        const LTRB disc = LTRB{0, 0, r.Width(), r.Height()}.Shrunk(discInset, discInset);
        QPen rim = linePen;
        rim.setColor(Qt::white);
        DrawOutlinedMark(p, r, c, MarkOutline::For(board, c), [k, disc, rim](QPainter& m) {
            DrawEllipse(m, disc, rim, QBrush(Qt::white));
            for (int i = 0; i < k; ++i)
                Fill(m, 0, i, k - i, i + 1, Qt::black);
        });
    }
    // The hint: the outline of the disc that would go there.
    const CCoordinates hint = GetHint();
    if (hint.x != 0) {
        const LTRB r = FromQRect(SquareRect(boardRect, hint.x, hint.y));
        const QColor c = ColorRefToQColor(colors[COLOR_WHITE_DISKS]);
        const LTRB disc = LTRB{0, 0, r.Width(), r.Height()}.Shrunk(discInset, discInset);
        DrawOutlinedMark(p, r, c, MarkOutline::For(board, c), [disc](QPainter& m) {
            m.setPen(QPen(Qt::black, 2));
            m.setBrush(Qt::NoBrush);
            if (disc.Width() > 2 && disc.Height() > 2)
                m.drawEllipse(QRect(disc.l + 1, disc.t + 1, disc.Width() - 2, disc.Height() - 2));
        });
    }
    // The keyboard cursor: a frame two pixels wide inside the square, in white or black,
    // whichever stands out more from the board (one of them is at least 4.5:1 against any
    // colour); its outline inside is the other one where that still stands out from the
    // board. It reads apart from the red last-move mark it may share the square with, and
    // from the disc's own colour.
    if (cursorShown) {
        const LTRB r = FromQRect(SquareRect(boardRect, cursor.x, cursor.y));
        const QColor c = MarkOutline::Strongest(board);
        DrawOutlinedMark(p, r, c, MarkOutline::For(board, c), [r](QPainter& m) {
            const LTRB own{0, 0, r.Width(), r.Height()};
            Draw3dRect(m, own, Qt::black, Qt::black);
            Draw3dRect(m, own.Shrunk(1, 1), Qt::black, Qt::black);
        });
    }
}

void CGdiBoardWnd::MoveCursor(int dx, int dy)
{
    const CCoordinates old = cursor;
    if (cursorShown)
        cursor = CCoordinates(std::clamp(cursor.x + dx, 1, 8), std::clamp(cursor.y + dy, 1, 8));
    cursorShown = true;
    RedrawSquare(old);
    RedrawSquare(cursor);
    if (!(old == cursor))
        KeyboardFocusMoved();
}

void CGdiBoardWnd::HideCursor()
{
    if (!cursorShown)
        return;
    cursorShown = false;
    RedrawSquare(cursor);
}

void CGdiBoardWnd::keyPressEvent(QKeyEvent* event)
{
    const auto commandKeys = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    if (!(event->modifiers() & commandKeys)) {
        switch (event->key()) {
        case Qt::Key_Left: MoveCursor(-1, 0); return;
        case Qt::Key_Right: MoveCursor(1, 0); return;
        case Qt::Key_Up: MoveCursor(0, -1); return;
        case Qt::Key_Down: MoveCursor(0, 1); return;
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // The first press shows where the cursor is; it plays only once it is seen.
            if (cursorShown)
                KeyboardSquare(cursor);
            else
                MoveCursor(0, 0);
            return;
        default: break;
        }
    }
    CBoardWnd::keyPressEvent(event);
}

void CGdiBoardWnd::mousePressEvent(QMouseEvent* event)
{
    HideCursor();
    CBoardWnd::mousePressEvent(event);
}
