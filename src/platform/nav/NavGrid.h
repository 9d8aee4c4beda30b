#pragma once
// The layout of navigation tiles over the ground plane: as few square tiles
// as cover the walkable area, starting at its corner rounded down to whole
// cells (so voxel edges fall on whole multiples of the cell size).
#include <vector>

#include "platform/nav/NavBox.h"

namespace sf {

struct NavTile {
    int x = 0;
    int z = 0;
    auto operator<=>(const NavTile&) const = default;
};

struct NavGrid {
    static constexpr int kMaxTilesAcross = 1 << 16;
    float originX = 0;
    float originZ = 0;
    float tileWorld = 1;  // tile edge in world units
    int tilesX = 0;
    int tilesZ = 0;
    float minY = 0;  // vertical range every tile's heightfield spans
    float maxY = 0;

    // Whole tiles covering `area` in the ground plane; minY/maxY as given.
    static NavGrid Covering(const NavBox& area, float tileWorld, float cellSize, float minY, float maxY);

    long long TileCount() const { return static_cast<long long>(tilesX) * tilesZ; }
    NavBox TileBox(NavTile t) const;
    NavBox Bounds() const;
    // Tiles touching `box`, row by row; none when it lies outside the grid.
    std::vector<NavTile> TilesTouching(const NavBox& box) const;
    bool operator==(const NavGrid&) const = default;
};

}  // namespace sf
