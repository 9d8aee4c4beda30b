/*
 * Keeps a generous record of painted pixels: each rectangle added widens the column span of the
 * bands it touches. Spans only grow until Reset, so two distant marks in one band also cover the
 * gap between them.
 */
#include "app/desktop/PaintedArea.h"

#include <algorithm>
#include <cmath>

namespace sf {

void PaintedArea::Reset(int width, int height) {
    width_ = std::max(width, 0), height_ = std::max(height, 0);
    // Rounds up so a short last band is kept: height 100 gives 131 / 32 = 4 bands, the last being
    // rows 96 to 99.
    bands_.assign(static_cast<size_t>((height_ + kBandHeight - 1) / kBandHeight), Span{});
}

int PaintedArea::BandEnd(size_t i) const {
    return std::min(height_, static_cast<int>(i + 1) * kBandHeight);
}

void PaintedArea::Add(const PxRect& r) {
    // Negated rather than written as <= 0 so that NaN sizes are rejected too.
    if (!(r.w > 0 && r.h > 0)) return;
    const int x0 = std::max(0, static_cast<int>(std::floor(r.x)) - 1);
    const int x1 = std::min(width_, static_cast<int>(std::ceil(r.x + r.w)) + 1);
    const int y0 = std::max(0, static_cast<int>(std::floor(r.y)) - 1);
    const int y1 = std::min(height_, static_cast<int>(std::ceil(r.y + r.h)) + 1);
    if (x0 >= x1 || y0 >= y1) return;
    for (int b = y0 / kBandHeight; b <= (y1 - 1) / kBandHeight; ++b) {
        Span& s = bands_[static_cast<size_t>(b)];
        s = s.empty() ? Span{x0, x1} : Span{std::min(s.x0, x0), std::max(s.x1, x1)};
    }
}

void PaintedArea::Merge(const PaintedArea& other) {
    for (size_t i = 0; i < bands_.size() && i < other.bands_.size(); ++i) {
        const Span& o = other.bands_[i];
        if (o.empty()) continue;
        Span& s = bands_[i];
        s = s.empty() ? o : Span{std::min(s.x0, o.x0), std::max(s.x1, o.x1)};
    }
}

}  // namespace sf
