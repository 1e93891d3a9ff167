/*
 * Turns a board's disc counts, and the turn or result, into one line of text for a label. Show and
 * ShowCounts take the text from the static TextFor and CountsFor, which need no widget, and set it
 * only when it differs from the one shown.
 */
#include "app/ScoreStrip.h"

#include <QFontMetrics>

#include "model/Board.h"
#include "res/Resource.h"
#include "res/StringTable.h"

CScoreStrip::CScoreStrip(QWidget* parent) : QLabel(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setTextFormat(Qt::PlainText);
}

QString CScoreStrip::CountsFor(const CBoard& board)
{
    short black = 0, white = 0;
    board.CountDiscs(black, white);
    return FormatString(IDS_STRIP_DISCS, LoadString(IDS_BLACK), black, LoadString(IDS_WHITE), white);
}

QString CScoreStrip::TextFor(const CBoard& board, int colourToMove)
{
    short black = 0, white = 0;
    board.CountDiscs(black, white);
    const QString blackName = LoadString(IDS_BLACK), whiteName = LoadString(IDS_WHITE);
    const QString discs = CountsFor(board);
    QString state;
    // With 40 black and 24 white discs and neither side able to move, Black is named the winner;
    // if a side can still move but colourToMove is 0, the counts stand alone.
    if (colourToMove == CELL_BLACK || colourToMove == CELL_WHITE)
        state = FormatString(IDS_STRIP_TO_MOVE, colourToMove == CELL_BLACK ? blackName : whiteName);
    else if (board.CountMoves(CELL_BLACK) == 0 && board.CountMoves(CELL_WHITE) == 0)
        state = black == white ? LoadString(IDS_STRIP_DRAW)
                               : FormatString(IDS_STRIP_WON, black > white ? blackName : whiteName);
    return state.isEmpty() ? discs : FormatString(IDS_STRIP_LINE, discs, state);
}

void CScoreStrip::Show(const CBoard& board, int colourToMove)
{
    const QString t = TextFor(board, colourToMove);
    if (t != text())
        setText(t);
}

void CScoreStrip::ShowCounts(const CBoard& board)
{
    const QString t = CountsFor(board);
    if (t != text())
        setText(t);
}

void CScoreStrip::FitFontTo(int height)
{
    // Starts from the present font and only shrinks it, so a taller slot later does not bring the
    // larger size back.
    QFont f = font();
    // Down to a size that is still read; below that the line is clipped instead.
    while (QFontMetrics(f).height() > height) {
        if (f.pixelSize() > 0) {
            if (f.pixelSize() <= 8)
                break;
            f.setPixelSize(f.pixelSize() - 1);
        } else {
            if (f.pointSizeF() <= 6.0)
                break;
            f.setPointSizeF(f.pointSizeF() - 0.5);
        }
    }
    setFont(f);
}
