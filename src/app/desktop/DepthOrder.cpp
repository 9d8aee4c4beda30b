/*
 * Decides the back-to-front order in which world items are painted, returned as indices into the
 * caller's list. Ground items come first, sorted by simple keys, and the standing ones follow. For
 * those, each pair that overlaps on screen is compared through its 3D bounds, the answers become
 * edges of a graph, and a topological sort walks it. Depth only settles what the graph leaves
 * open, and also breaks cycles.
 */
#include "app/desktop/DepthOrder.h"

#include <algorithm>
#include <cmath>
#include <queue>

namespace sf {
namespace {

// Bounds that touch (a product resting on a shelf) or sink into each other
// by less than this still count as separated.
constexpr float kTouching = 0.02f;
// Below this, a view direction's component along an axis counts as zero.
constexpr float kParallel = 1e-4f;

float Axis(Vec3 v, int k) { return k == 0 ? v.x : (k == 1 ? v.y : v.z); }

// Strict comparisons: rectangles that only share an edge do not overlap, so they need no order
// between them.
bool Overlap(const PxRect& a, const PxRect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Lower tops are painted first, then larger footprints, so a small mat lands on the floor it lies
// level with. Depth is the last key, and full ties keep their input order.
std::vector<size_t> GroundOrder(const std::vector<WorldItem>& items, std::vector<size_t> ground) {
    auto area = [&](size_t i) {
        const Vec3 s = items[i].boundsMax - items[i].boundsMin;
        return s.x * s.z;
    };
    std::stable_sort(ground.begin(), ground.end(), [&](size_t a, size_t b) {
        if (items[a].boundsMax.y != items[b].boundsMax.y) return items[a].boundsMax.y < items[b].boundsMax.y;
        if (area(a) != area(b)) return area(a) > area(b);
        return items[a].depth > items[b].depth;
    });
    return ground;
}

// Back to front among items that constrain each other; farthest first
// whenever the constraints leave a choice.
std::vector<size_t> StandingOrder(const std::vector<WorldItem>& items, const std::vector<size_t>& standing,
                                  const ViewProjection& view) {
    const size_t n = standing.size();
    std::vector<std::vector<size_t>> inFront(n);  // edges: behind -> in front
    std::vector<int> behindCount(n, 0);
    // Sweep over screen x so only items that can overlap are compared.
    std::vector<size_t> byX(n);
    for (size_t i = 0; i < n; ++i) byX[i] = i;
    std::sort(byX.begin(), byX.end(), [&](size_t a, size_t b) {
        const float xa = items[standing[a]].screen.x, xb = items[standing[b]].screen.x;
        return xa != xb ? xa < xb : a < b;
    });
    for (size_t p = 0; p < n; ++p) {
        const size_t i = byX[p];
        const PxRect& ri = items[standing[i]].screen;
        for (size_t q = p + 1; q < n; ++q) {
            const size_t j = byX[q];
            const PxRect& rj = items[standing[j]].screen;
            // Items are sorted by left edge, so once one starts past this item's right edge, all
            // later ones do too.
            if (rj.x >= ri.x + ri.w) break;
            if (!Overlap(ri, rj)) continue;
            switch (DepthOrder::Compare(items[standing[i]], items[standing[j]], view)) {
                case DepthOrder::Relation::FirstBehind: inFront[i].push_back(j), ++behindCount[j]; break;
                case DepthOrder::Relation::SecondBehind: inFront[j].push_back(i), ++behindCount[i]; break;
                case DepthOrder::Relation::Unknown: break;
            }
        }
    }
    // The queue's top is the item with the greatest depth; equal depths give the lower index,
    // which keeps the order repeatable.
    auto fartherFirst = [&](size_t a, size_t b) {  // priority_queue: "less" pops last
        const float da = items[standing[a]].depth, db = items[standing[b]].depth;
        return da != db ? da < db : a > b;
    };
    std::priority_queue<size_t, std::vector<size_t>, decltype(fartherFirst)> ready(fartherFirst);
    for (size_t i = 0; i < n; ++i)
        if (behindCount[i] == 0) ready.push(i);
    std::vector<bool> done(n, false);
    std::vector<size_t> order;
    order.reserve(n);
    while (order.size() < n) {
        if (ready.empty()) {
            // A cycle: break it at its farthest item.
            size_t pick = n;
            for (size_t i = 0; i < n; ++i)
                if (!done[i] && (pick == n || fartherFirst(pick, i))) pick = i;
            // Edges still pointing at this item will later take its count below zero, never back
            // to zero, so it is not queued twice.
            behindCount[pick] = 0;
            ready.push(pick);
        }
        const size_t i = ready.top();
        ready.pop();
        if (done[i]) continue;
        done[i] = true;
        order.push_back(standing[i]);
        for (size_t j : inFront[i])
            if (--behindCount[j] == 0 && !done[j]) ready.push(j);
    }
    return order;
}

}  // namespace

// Looks for the axis on which the two boxes lie farthest apart, then asks which side of that gap
// the camera is on; the box on the camera's side is in front.
DepthOrder::Relation DepthOrder::Compare(const WorldItem& a, const WorldItem& b, const ViewProjection& view) {
    int bestAxis = -1;
    // Starting below zero lets slight overlaps pass: if a ends at 1.00 and b starts at 0.99, the
    // gap of -0.01 is still accepted.
    float bestGap = -kTouching;
    bool aOnLowSide = false;
    for (int k = 0; k < 3; ++k) {
        const float gapAB = Axis(b.boundsMin, k) - Axis(a.boundsMax, k);  // a below b along k
        const float gapBA = Axis(a.boundsMin, k) - Axis(b.boundsMax, k);
        const float gap = std::max(gapAB, gapBA);
        if (gap < bestGap) continue;
        // A plane parallel to the view separates nothing a ray could cross.
        if (view.orthographic() && std::fabs(Axis(view.forward(), k)) < kParallel) continue;
        bestAxis = k;
        bestGap = gap;
        aOnLowSide = gapAB >= gapBA;
    }
    // The boxes sink into each other on every usable axis, so no edge is added and depth or other
    // items decide.
    if (bestAxis < 0) return Relation::Unknown;
    // Which side of the separating plane the camera looks from.
    bool eyeOnLowSide;
    if (view.orthographic()) {
        // A direction pointing towards higher values means the camera looks from the low side.
        eyeOnLowSide = Axis(view.forward(), bestAxis) > 0;
    } else {
        // The plane lies midway in the gap. With a ending at 2 and b starting at 3 it is 2.5; an
        // eye at 1 is on a's side, so b is behind.
        const float plane = aOnLowSide ? (Axis(a.boundsMax, bestAxis) + Axis(b.boundsMin, bestAxis)) * 0.5f
                                       : (Axis(b.boundsMax, bestAxis) + Axis(a.boundsMin, bestAxis)) * 0.5f;
        eyeOnLowSide = Axis(view.eye(), bestAxis) < plane;
    }
    const bool aInFront = aOnLowSide == eyeOnLowSide;
    return aInFront ? Relation::SecondBehind : Relation::FirstBehind;
}

// Standing items all come after the ground, whatever their depth, so a floor can never cover them.
std::vector<size_t> DepthOrder::Sort(const std::vector<WorldItem>& items, const ViewProjection& view) {
    std::vector<size_t> ground, standing;
    for (size_t i = 0; i < items.size(); ++i) (items[i].ground ? ground : standing).push_back(i);
    std::vector<size_t> order = GroundOrder(items, std::move(ground));
    for (size_t i : StandingOrder(items, standing, view)) order.push_back(i);
    return order;
}

}  // namespace sf
