#pragma once
// Which parts of the output a frame painted: horizontal bands of
// kBandHeight pixels, each with the one span of columns painted in it. A
// HUD at the top and buttons at the bottom cost their own bands only, not
// the empty middle between them.
#include <vector>

#include "app/desktop/PixelTypes.h"

namespace sf {

class PaintedArea {
  public:
    static constexpr int kBandHeight = 32;

    // Columns [x0, x1) of a band; empty when x0 >= x1.
    struct Span {
        int x0 = 0, x1 = 0;
        bool empty() const { return x0 >= x1; }
    };

    // Nothing painted, on an output of this size.
    void Reset(int width, int height);
    // `r` was painted; a pixel more on each side covers smoothed edges.
    void Add(const PxRect& r);
    void AddAll() { Add({0, 0, static_cast<float>(width_), static_cast<float>(height_)}); }
    // Also what `other` (of the same size) holds.
    void Merge(const PaintedArea& other);

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<Span>& bands() const { return bands_; }
    // Rows of band `i`: [i * kBandHeight, this).
    int BandEnd(size_t i) const;

  private:
    int width_ = 0, height_ = 0;
    std::vector<Span> bands_;
};

}  // namespace sf
