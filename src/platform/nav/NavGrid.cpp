/*
 * Lays square tiles over an area and maps between tiles and world boxes. Covering fixes the origin
 * and tile counts, which TileBox, Bounds and TilesTouching all work from.
 */
#include "platform/nav/NavGrid.h"

#include <algorithm>
#include <cmath>

namespace sf {
namespace {

// Past kMaxTilesAcross an area is too large for any mesh anyway; clamping
// keeps the count a valid int for the check that refuses it.
int TilesAcross(float extent, float tileWorld) {
    const double tiles = std::ceil(static_cast<double>(extent) / tileWorld);
    // Written as a negated less-than so that NaN is caught too, before the cast to int.
    if (!(tiles < NavGrid::kMaxTilesAcross)) return NavGrid::kMaxTilesAcross;
    // A flat area still gets one tile; an extent of 10 with tiles of 4 gives 2.5, so 3.
    return std::max(1, static_cast<int>(tiles));
}

}  // namespace

NavGrid NavGrid::Covering(const NavBox& area, float tileWorld, float cellSize, float minY, float maxY) {
    NavGrid g;
    g.tileWorld = tileWorld;
    g.originX = std::floor(area.min.x / cellSize) * cellSize;
    g.originZ = std::floor(area.min.z / cellSize) * cellSize;
    // Measured from the rounded-down origin, not area.min, or the far edge could stick out of the
    // last tile.
    g.tilesX = TilesAcross(area.max.x - g.originX, tileWorld);
    g.tilesZ = TilesAcross(area.max.z - g.originZ, tileWorld);
    g.minY = minY;
    g.maxY = maxY;
    return g;
}

NavBox NavGrid::TileBox(NavTile t) const {
    const float x0 = originX + static_cast<float>(t.x) * tileWorld;
    const float z0 = originZ + static_cast<float>(t.z) * tileWorld;
    return {{x0, minY, z0}, {x0 + tileWorld, maxY, z0 + tileWorld}};
}

NavBox NavGrid::Bounds() const {
    return {{originX, minY, originZ},
            {originX + static_cast<float>(tilesX) * tileWorld, maxY,
             originZ + static_cast<float>(tilesZ) * tileWorld}};
}

std::vector<NavTile> NavGrid::TilesTouching(const NavBox& box) const {
    std::vector<NavTile> out;
    auto index = [this](float world, float origin, int count) {
        // The clamp keeps a box on the far border in the last tile: with three tiles of 4 from 0,
        // 12 gives index 3, clamped to 2.
        return std::clamp(static_cast<int>(std::floor((world - origin) / tileWorld)), 0, count - 1);
    };
    // Must come before the clamped lookup, which would move a box outside the grid onto its border
    // tiles.
    if (!box.OverlapsXZ(Bounds())) return out;
    const int x0 = index(box.min.x, originX, tilesX), x1 = index(box.max.x, originX, tilesX);
    const int z0 = index(box.min.z, originZ, tilesZ), z1 = index(box.max.z, originZ, tilesZ);
    for (int z = z0; z <= z1; ++z)
        for (int x = x0; x <= x1; ++x) out.push_back({x, z});
    return out;
}

}  // namespace sf
