/*
 * Simplifies a triangle list by merging vertices on a grid. A first pass assigns each vertex to a
 * cell and picks the cell's outermost one; a second rebuilds the triangles from those picks, so it
 * must wait until the first is finished. An empty result tells the caller that there is no useful
 * copy.
 */
#include "app/desktop/gl/CasterMesh.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <unordered_map>

namespace sf::gl {
namespace {

// Below this share of the original triangles the copy is worth a second mesh.
constexpr float kWorthwhile = 0.75f;

struct Grid {
    Vec3 lo, cell;
    int n;

    int Axis(float v, float lo, float size) const {
        // A flat extent has cells of size 0; one cell for that axis avoids dividing by it.
        if (size <= 0) return 0;
        // A vertex on the upper face lands on n, one past the end, and is pulled back to n - 1.
        return std::clamp(static_cast<int>(std::floor((v - lo) / size)), 0, n - 1);
    }
    int CellOf(Vec3 p) const {
        // Cells are numbered like digits in base n: with n = 6, cell (1, 2, 3) is (1 * 6 + 2) * 6
        // + 3 = 51.
        return (Axis(p.x, lo.x, cell.x) * n + Axis(p.y, lo.y, cell.y)) * n +
               Axis(p.z, lo.z, cell.z);
    }
};

Grid GridAround(const std::vector<MeshVertex>& triangles, int n) {
    Vec3 lo = triangles[0].position, hi = lo;
    for (const MeshVertex& v : triangles) {
        lo = {std::min(lo.x, v.position.x), std::min(lo.y, v.position.y),
              std::min(lo.z, v.position.z)};
        hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y),
              std::max(hi.z, v.position.z)};
    }
    const float k = 1.0f / static_cast<float>(n);
    return {lo, (hi - lo) * k, n};
}

}  // namespace

std::vector<MeshVertex> CasterTriangles(const std::vector<MeshVertex>& triangles,
                                        int cellsPerAxis) {
    if (triangles.size() < 3 || cellsPerAxis < 1) return {};
    const Grid grid = GridAround(triangles, cellsPerAxis);
    // Each cell's corner furthest from the middle stands for the others, so
    // the outline (and the shadow's size) stays where it was.
    const Vec3 middle = grid.lo + grid.cell * (0.5f * static_cast<float>(cellsPerAxis));
    std::unordered_map<int, Vec3> cells;
    std::vector<int> cellOf(triangles.size());
    for (size_t i = 0; i < triangles.size(); ++i) {
        const Vec3 p = triangles[i].position;
        cellOf[i] = grid.CellOf(p);
        auto [it, added] = cells.emplace(cellOf[i], p);
        if ((p - middle).SqrLength() > (it->second - middle).SqrLength()) it->second = p;
    }
    std::vector<MeshVertex> out;
    std::set<std::array<int, 3>> kept;  // each merged triangle once, either winding
    for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
        std::array<int, 3> c = {cellOf[t], cellOf[t + 1], cellOf[t + 2]};
        if (c[0] == c[1] || c[1] == c[2] || c[0] == c[2]) continue;
        // Only the lookup key is sorted; c keeps the order of the corners for the output.
        std::array<int, 3> key = c;
        std::sort(key.begin(), key.end());
        if (!kept.insert(key).second) continue;
        for (int cell : c) out.push_back({cells[cell], Vec3::Up()});
    }
    // Both sizes count corners: from 300, more than 225 left is too many.
    if (static_cast<float>(out.size()) > kWorthwhile * static_cast<float>(triangles.size()))
        return {};
    return out;
}

}  // namespace sf::gl
