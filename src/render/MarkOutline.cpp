#include "render/MarkOutline.h"

#include <algorithm>
#include <cmath>

namespace MarkOutline {

double Luminance(const QColor& c)
{
    auto linear = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.red()) + 0.7152 * linear(c.green()) + 0.0722 * linear(c.blue());
}

double Contrast(const QColor& a, const QColor& b)
{
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor Strongest(const QColor& board)
{
    const QColor white(Qt::white), black(Qt::black);
    return Contrast(white, board) >= Contrast(black, board) ? white : black;
}

QColor For(const QColor& board, const QColor& fill)
{
    const QColor best = Strongest(board);
    const QColor other = best == QColor(Qt::white) ? QColor(Qt::black) : QColor(Qt::white);
    // The white hint ring on the green board takes a black outline, say: white would only
    // widen the ring.
    if (Contrast(best, fill) < kMinContrast && Contrast(other, board) >= kMinContrast)
        return other;
    return best;
}

} // namespace MarkOutline
