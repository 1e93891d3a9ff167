#pragma once

// Reads the contrast of a mark's outline from drawn pixels, as reading guidelines measure it:
// two frames of the same scene, one with the mark and one without; the pixels the mark changed
// that touch the bare board are its outline as seen, each measured against the board pixel
// beside it.

#include <algorithm>
#include <cmath>
#include <set>

#include <QColor>
#include <QImage>
#include <QRect>

// The contrast of two colours: 1 (none) to 21.
inline double Contrast(const QColor& a, const QColor& b)
{
    auto luminance = [](const QColor& c) {
        auto linear = [](int v) {
            const double s = v / 255.0;
            return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(c.red()) + 0.7152 * linear(c.green()) + 0.0722 * linear(c.blue());
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

struct OutlineReading {
    int pairs = 0;       // outline pixels beside a board pixel, counted once per board neighbour
    double least = 0.0;  // the lowest contrast among those pairs; 0 when there are none
    QColor weakest;      // the outline pixel of that pair
    std::set<QRgb> seen; // the colours of the outline pixels found
};

// isBoard(x, y) tells whether the pixel there is bare board in the frame without the mark.
template<typename IsBoard> OutlineReading ReadOutline(const QImage& on, const QImage& off, QRect area, IsBoard isBoard)
{
    OutlineReading reading;
    area &= on.rect() & off.rect();
    auto unchangedBoard = [&](int x, int y) {
        return area.contains(x, y) && on.pixel(x, y) == off.pixel(x, y) && isBoard(x, y);
    };
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            if (on.pixel(x, y) == off.pixel(x, y))
                continue;
            const QColor outline = on.pixelColor(x, y);
            for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                if (!unchangedBoard(x + d.x(), y + d.y()))
                    continue;
                const double c = Contrast(outline, on.pixelColor(x + d.x(), y + d.y()));
                if (reading.pairs == 0 || c < reading.least) {
                    reading.least = c;
                    reading.weakest = outline;
                }
                ++reading.pairs;
                reading.seen.insert(outline.rgb());
            }
        }
    return reading;
}
