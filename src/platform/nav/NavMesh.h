#pragma once
// A tiled Detour navigation mesh built from navigation geometry, with the
// path queries the game asks for. Tiles are rebuilt one by one when the
// geometry changes inside them; polygon handles of a rebuilt tile go stale
// (Detour's crowd and queries notice that and re-plan).
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <memory>
#include <vector>

#include "platform/nav/NavGeometry.h"
#include "platform/nav/NavGrid.h"
#include "platform/nav/NavIslands.h"
#include "platform/nav/NavSettings.h"
#include "platform/nav/NavTileBuilder.h"

namespace sf {

struct NavPoint {
    dtPolyRef poly = 0;
    Vec3 position;
};

class NavMesh {
public:
    // The tiles a mesh for `geometry` is laid out on: whole tiles covering
    // its floors, tall enough for the agent over all of it. Needs a floor.
    static NavGrid LayoutFor(const NavSettings& settings, const NavGeometry& geometry);
    // Whether one mesh can hold `grid` (Detour's polygon handles have room
    // for a bounded number of tiles); Build refuses a grid that does not.
    static bool Holds(const NavGrid& grid);
    static long long MaxTiles();
    // Every tile of `grid` built from `geometry`; null if Detour refuses the layout.
    static std::unique_ptr<NavMesh> Build(const NavSettings& settings, const NavGrid& grid,
                                          const NavGeometry& geometry);
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    // Rebuilds the given tiles (each once) from `geometry`; large batches
    // are voxelised on a few threads, and the result is the same.
    void RebuildTiles(const std::vector<NavTile>& tiles, const NavGeometry& geometry);
    // Tiles whose content depends on geometry inside `box`.
    std::vector<NavTile> TilesAffectedBy(const NavBox& box) const;

    // Nearest point on the mesh within `halfExtents` of p (a box search).
    bool Nearest(Vec3 p, Vec3 halfExtents, NavPoint* out) const;
    // Corner points from `from` to `to`, both snapped onto the mesh; when
    // `to` cannot be reached, up to the reachable point nearest to it.
    std::vector<Vec3> FindPath(Vec3 from, Vec3 to, Vec3 halfExtents) const;
    // The point nearest to `target` that can be walked to from `from`: a
    // partial path ends on the polygon whose entry got closest to the
    // target, which is not always where the reachable area comes closest.
    NavPoint NearestReachable(NavPoint from, Vec3 target) const;
    // Length of the straightened path through `polys` from start to end.
    float PathLength(Vec3 start, Vec3 end, const dtPolyRef* polys, int count) const;

    const NavGrid& grid() const { return grid_; }
    dtNavMesh& detour() { return *nav_; }
    int polygonCount() const;
    int tileBuilds() const { return tileBuilds_; }

private:
    NavMesh(const NavSettings& settings, const NavGrid& grid);
    bool Init();
    // Replaces the tile's content with `data` (none: the tile is left empty).
    void Install(NavTile tile, NavTileData data);

    struct NavFree {
        void operator()(dtNavMesh* p) const { dtFreeNavMesh(p); }
        void operator()(dtNavMeshQuery* p) const { dtFreeNavMeshQuery(p); }
    };
    NavSettings settings_;
    NavGrid grid_;
    NavTileBuilder builder_;
    std::unique_ptr<dtNavMesh, NavFree> nav_;
    std::unique_ptr<dtNavMeshQuery, NavFree> query_;
    dtQueryFilter filter_;
    int tileBuilds_ = 0;
    mutable NavIslands islands_;
    mutable bool islandsStale_ = true;
};

}  // namespace sf
