#pragma once

#include <QPoint>

#include "boardwnd/BoardWnd.h"

// A board window that draws nothing: 8 x 8 cells of 10 pixels, every flip settled at once.
// It counts the animations that ran; the animation settings are kept by the board window.
class CTestBoardWnd : public CBoardWnd {
public:
    CTestBoardWnd() { resize(80, 80); }

    QString AppearanceSuffix() const override { return QStringLiteral("GDI"); }
    void GetDefaultColors(COLORREF out[10]) const override
    {
        for (int i = 0; i < 10; ++i)
            out[i] = 0;
    }
    bool HitTest(QPoint p, CCoordinates& sq) override
    {
        if (p.x() < 0 || p.y() < 0 || p.x() >= 80 || p.y() >= 80)
            return false;
        sq = CCoordinates(p.x() / 10 + 1, p.y() / 10 + 1);
        return true;
    }
    void AnimateFlips() override
    {
        ++animations;
        board.ClearMarks(false);
        board.SettleTurningDiscs();
    }

    // The centre of a square in window coordinates, for simulated clicks.
    static QPoint Centre(CCoordinates sq) { return QPoint((sq.x - 1) * 10 + 5, (sq.y - 1) * 10 + 5); }

    int animations = 0;

protected:
    void DrawTurningSquare(CCoordinates) override {}
};
