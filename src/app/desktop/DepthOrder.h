#pragma once
// Painter's order for the world, as the SDL renderer has no depth buffer:
// the order to draw items in so that nearer things cover farther ones.
//
//   1. ground items (flat things on the floor) first, lowest first, larger
//      under smaller;
//   2. then every other item, back to front. Two items whose pictures
//      overlap on screen are ordered exactly when a plane of their world
//      bounds separates them: the one on the camera's side of the plane is
//      in front. Items that interpenetrate fall back to the depth of their
//      centres, and so does a cycle (three long boxes lying across each
//      other), which no painter's order can draw right.
// Ties go to scene order, so the same scene always gives the same order.
#include <cstddef>
#include <vector>

#include "app/desktop/ViewProjection.h"
#include "app/desktop/WorldDrawList.h"

namespace sf {

class DepthOrder {
public:
    // Indices into `items`, in drawing order.
    static std::vector<size_t> Sort(const std::vector<WorldItem>& items, const ViewProjection& view);

    enum class Relation { Unknown, FirstBehind, SecondBehind };
    // How `a` and `b` stand along the view, decided by their bounds alone.
    static Relation Compare(const WorldItem& a, const WorldItem& b, const ViewProjection& view);
};

}  // namespace sf
