#pragma once
// Builds one Detour tile from boxes with the Recast pipeline: floors and
// solids become voxel columns, the walkable area is eroded by the agent
// radius (which widens every solid and pulls back from floor edges), then
// regions, contours and polygons follow.
#include <memory>

#include "platform/nav/NavGeometry.h"
#include "platform/nav/NavGrid.h"
#include "platform/nav/NavSettings.h"

namespace sf {

// Detour tile data (owned; freed with Detour's allocator unless released).
class NavTileData {
public:
    NavTileData() = default;
    NavTileData(unsigned char* data, int size) : data_(data), size_(size) {}
    ~NavTileData();
    NavTileData(NavTileData&& o) noexcept : data_(o.data_), size_(o.size_) { o.data_ = nullptr; }
    NavTileData& operator=(NavTileData&& o) noexcept;
    NavTileData(const NavTileData&) = delete;
    NavTileData& operator=(const NavTileData&) = delete;

    bool empty() const { return data_ == nullptr; }
    int size() const { return size_; }
    // Hands the data to a Detour mesh that frees it.
    unsigned char* Release() {
        unsigned char* d = data_;
        data_ = nullptr;
        return d;
    }

private:
    unsigned char* data_ = nullptr;
    int size_ = 0;
};

class NavTileBuilder {
public:
    NavTileBuilder(const NavSettings& settings, const NavGrid& grid);

    // The tile's data, empty when nothing walkable lies on it.
    NavTileData Build(NavTile tile, const NavGeometry& geometry) const;
    // How far outside its own square a tile looks at geometry.
    float ReachOutside() const;

private:
    NavSettings settings_;
    NavGrid grid_;
    int walkableHeight_;
    int walkableClimb_;
    int walkableRadius_;
    int borderCells_;
};

}  // namespace sf
