#pragma once

#include <cstdarg>
#include <initializer_list>
#include <string>

#include <QStringList>

#include "model/BoardWnd.h"
#include "res/StringTable.h"

namespace enginetest {

inline CCoordinates Sq(const char* s)
{
    return CCoordinates(s[0] - 'A' + 1, s[1] - '0');
}

inline std::string Name(CCoordinates c)
{
    return std::string{c.Letter(), char('0' + c.y)};
}

// Rows 1..8 top to bottom, columns A..H left to right: X Black, O White, . empty.
inline CBoard Picture(std::initializer_list<const char*> rows)
{
    CBoard b;
    b.SetInitial(-1);
    int y = 1;
    for (const char* row : rows) {
        for (int x = 1; x <= 8; ++x) {
            const char c = row[x - 1];
            b.SetCell(CCoordinates(x, y), c == 'X' ? CELL_BLACK : c == 'O' ? CELL_WHITE : CELL_EMPTY);
        }
        ++y;
    }
    return b;
}

inline int MoveCountOf(const CBoard& b)
{
    short black = 0, white = 0;
    b.CountDiscs(black, white);
    return black + white - 4;
}

// A board window that draws nothing and settles every flip at once.
class CTestBoardWnd : public CBoardWnd {
public:
    bool IsOpenGL() const override { return false; }
    void SetAnimation(int a, int s) override { accuracy = a, speed = s; }
    void GetAnimation(int& a, int& s) const override { a = accuracy, s = speed; }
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
        for (int x = 1; x <= 8; ++x)
            for (int y = 1; y <= 8; ++y) {
                const CCoordinates c(x, y);
                if (board.GetCell(c) == CELL_BLACK_TURNING)
                    board.SetCell(c, CELL_WHITE);
                else if (board.GetCell(c) == CELL_WHITE_TURNING)
                    board.SetCell(c, CELL_BLACK);
            }
    }
    int accuracy = 0, speed = 0, animations = 0;
};

} // namespace enginetest
