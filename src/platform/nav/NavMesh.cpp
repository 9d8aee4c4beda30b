/*
 * Lays a Detour mesh out over a tile grid, fills it tile by tile and answers snapping and path
 * queries on it. Build runs Init, which sizes and creates the Detour objects, then sends the whole
 * grid through RebuildTiles; later geometry changes take the same route with fewer tiles. Tile
 * data is computed in parallel but installed on the calling thread, and each install marks the
 * island labels stale. FindPath snaps both ends with Nearest and turns to NearestReachable when
 * the search stops short of the goal. The queries share one dtNavMeshQuery whose search state they
 * change, so they must not run concurrently.
 */
#include "platform/nav/NavMesh.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <limits>
#include <thread>

#include "platform/nav/DetourVec.h"
#include "platform/nav/NavPolyFlags.h"

namespace sf {
namespace {

constexpr int kQueryNodes = 4096;
// Tiles are voxelised on up to this many threads; results join in tile order.
constexpr unsigned kMaxBuildThreads = 4;
constexpr size_t kTilesPerThread = 4;
constexpr int kMaxPathPolys = 1024;
constexpr int kMaxCorners = 256;
// Detour splits a 32-bit polygon handle into salt, tile and polygon bits.
constexpr int kTileAndPolyBits = 22;

// Smallest number of bits that can number count items: 1 gives 0, 5 gives 3, 16384 gives 14.
int BitsFor(int count) {
    int bits = 0;
    while ((1 << bits) < count) ++bits;
    return bits;
}

}  // namespace

NavMesh::NavMesh(const NavSettings& settings, const NavGrid& grid)
    : settings_(settings), grid_(grid), builder_(settings, grid) {
    filter_.setIncludeFlags(kNavPolyWalk);
    filter_.setExcludeFlags(0);
}

NavMesh::~NavMesh() = default;

std::unique_ptr<NavMesh> NavMesh::Build(const NavSettings& settings, const NavGrid& grid,
                                        const NavGeometry& geometry) {
    std::unique_ptr<NavMesh> mesh(new NavMesh(settings, grid));
    if (!mesh->Init()) return nullptr;
    std::vector<NavTile> all;
    for (int z = 0; z < grid.tilesZ; ++z)
        for (int x = 0; x < grid.tilesX; ++x) all.push_back({x, z});
    mesh->RebuildTiles(all, geometry);
    return mesh;
}

// Floors alone set the horizontal extent, while solids also count towards the height range. With a
// cell height of 0.05 and the lowest point at 0.12, minY becomes 0.10 - 0.05 = 0.05.
NavGrid NavMesh::LayoutFor(const NavSettings& settings, const NavGeometry& geometry) {
    NavBox floors = geometry.floors.front(), all = geometry.floors.front();
    for (const NavBox& b : geometry.floors) floors = floors.Union(b), all = all.Union(b);
    for (const NavBox& b : geometry.solids) all = all.Union(b);
    const float ch = settings.cellHeight;
    // Whole cells below the lowest geometry, so floor tops at whole
    // multiples of the cell height are walked exactly at their height.
    const float minY = std::floor(all.min.y / ch) * ch - ch;
    return NavGrid::Covering(floors, static_cast<float>(settings.tileCells) * settings.cellSize,
                             settings.cellSize, minY, all.max.y + settings.agentHeight);
}

// Room for 256 polygons a tile.
long long NavMesh::MaxTiles() { return 1LL << (kTileAndPolyBits - 8); }

bool NavMesh::Holds(const NavGrid& grid) { return grid.TileCount() <= MaxTiles(); }

bool NavMesh::Init() {
    // A larger area is refused before anything is allocated for it.
    if (!Holds(grid_)) return false;
    // Bits the tile index does not need go to polygons: 20 tiles take 5 bits, so there are 32 tile
    // slots and 17 bits of polygons each. The 10 bits left for the salt are the fewest
    // dtNavMesh::init accepts.
    const int tileBits = BitsFor(static_cast<int>(grid_.TileCount()));
    dtNavMeshParams params{};
    params.orig[0] = grid_.originX;
    params.orig[1] = grid_.minY;
    params.orig[2] = grid_.originZ;
    params.tileWidth = grid_.tileWorld;
    params.tileHeight = grid_.tileWorld;
    params.maxTiles = 1 << tileBits;
    params.maxPolys = 1 << (kTileAndPolyBits - tileBits);
    nav_.reset(dtAllocNavMesh());
    query_.reset(dtAllocNavMeshQuery());
    if (!nav_ || !query_ || dtStatusFailed(nav_->init(&params))) return false;
    return !dtStatusFailed(query_->init(nav_.get(), kQueryNodes));
}

void NavMesh::RebuildTiles(const std::vector<NavTile>& tiles, const NavGeometry& geometry) {
    // Without duplicates no tile is built twice, and sorting makes the install order independent
    // of the caller's order.
    std::vector<NavTile> unique = tiles;
    std::sort(unique.begin(), unique.end());
    unique.erase(std::unique(unique.begin(), unique.end()), unique.end());
    // Each tile is built from the geometry alone (its own Recast context and
    // buffers), so tiles can be voxelised side by side.
    std::vector<NavTileData> built(unique.size());
    std::atomic<size_t> next{0};
    auto work = [&] {
        // The atomic counter gives each index to one thread, which writes only that slot of the
        // presized vector, so no lock is needed.
        for (size_t i = next++; i < unique.size(); i = next++) built[i] = builder_.Build(unique[i], geometry);
    };
    // The calling thread works too, hence one helper fewer than the maximum: 3 tiles start no
    // helper, 8 start two, 12 or more start three.
    const size_t helpers = std::min<size_t>(kMaxBuildThreads - 1, unique.size() / kTilesPerThread);
    {
        // The jthreads join when this block ends, so all slots are filled before Install reads
        // them.
        std::vector<std::jthread> pool;
        for (size_t i = 0; i < helpers; ++i) pool.emplace_back(work);
        work();
    }
    for (size_t i = 0; i < unique.size(); ++i) Install(unique[i], std::move(built[i]));
}

void NavMesh::Install(NavTile tile, NavTileData data) {
    ++tileBuilds_;
    islandsStale_ = true;
    // addTile refuses an occupied location, so the old tile has to go first. Removing it also
    // changes the slot's salt, which is what makes old polygon handles invalid.
    if (dtTileRef old = nav_->getTileRefAt(tile.x, tile.z, 0)) nav_->removeTile(old, nullptr, nullptr);
    if (data.empty()) return;
    const int size = data.size();
    unsigned char* raw = data.Release();
    // With DT_TILE_FREE_DATA the mesh frees the buffer when the tile is removed, but a failed
    // addTile leaves it with the caller.
    if (dtStatusFailed(nav_->addTile(raw, size, DT_TILE_FREE_DATA, 0, nullptr))) dtFree(raw);
}

std::vector<NavTile> NavMesh::TilesAffectedBy(const NavBox& box) const {
    // A tile also reads geometry in a border around its square, 6 cells or 0.9 units with default
    // settings, so a box just outside a tile can still change it.
    return grid_.TilesTouching(box.Expanded(builder_.ReachOutside()));
}

bool NavMesh::Nearest(Vec3 p, Vec3 halfExtents, NavPoint* out) const {
    dtPolyRef ref = 0;
    DtVec nearest = ToDt(p);
    // An empty search box is a success with a zero ref, so both are tested; out is left untouched
    // on failure.
    if (dtStatusFailed(query_->findNearestPoly(ToDt(p), ToDt(halfExtents), &filter_, &ref, nearest)) || !ref)
        return false;
    *out = {ref, FromDt(nearest)};
    return true;
}

std::vector<Vec3> NavMesh::FindPath(Vec3 from, Vec3 to, Vec3 halfExtents) const {
    NavPoint start, goal;
    if (!Nearest(from, halfExtents, &start) || !Nearest(to, halfExtents, &goal)) return {};
    std::vector<dtPolyRef> polys(kMaxPathPolys);
    int count = 0;
    auto search = [&](const NavPoint& end) {
        query_->findPath(start.poly, end.poly, ToDt(start.position), ToDt(end.position), &filter_, polys.data(),
                         &count, kMaxPathPolys);
    };
    search(goal);
    if (count == 0) return {};
    NavPoint end = goal;
    if (polys[static_cast<size_t>(count - 1)] != goal.poly) {  // out of reach: go as near as the mesh allows
        NavPoint last{polys[static_cast<size_t>(count - 1)], goal.position};
        DtVec onLast = ToDt(goal.position);
        // The partial path's last polygon is on the start's side, so its point closest to the goal
        // serves as a reachable starting guess and as the fallback.
        query_->closestPointOnPoly(last.poly, ToDt(goal.position), onLast, nullptr);
        last.position = FromDt(onLast);
        const NavPoint nearer = NearestReachable(last, goal.position);
        end = nearer;
        if (nearer.poly != last.poly) {
            search(nearer);
            // The second search can stop short too, for example when it runs out of nodes. Then
            // the path to last is searched again, because polys must match the end given to
            // findStraightPath.
            if (count == 0 || polys[static_cast<size_t>(count - 1)] != nearer.poly) end = last, search(last);
        }
    }
    std::vector<float> corners(kMaxCorners * 3);
    int n = 0;
    query_->findStraightPath(ToDt(start.position), ToDt(end.position), polys.data(), count, corners.data(),
                             nullptr, nullptr, &n, kMaxCorners);
    std::vector<Vec3> out;
    out.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) out.push_back(FromDt(&corners[static_cast<size_t>(i) * 3]));
    return out;
}

NavPoint NavMesh::NearestReachable(NavPoint from, Vec3 target) const {
    // Labels are recomputed on the first query after an install, so a batch of tile changes costs
    // one pass.
    if (islandsStale_) {
        islands_.Compute(*nav_);
        islandsStale_ = false;
    }
    // Polygons near the target on the start's island, in growing boxes: a
    // point found within the box's reach is the nearest one.
    struct Closest : dtPolyQuery {
        const NavMesh* mesh;
        int island;
        Vec3 target;
        NavPoint best;
        float bestDistance = std::numeric_limits<float>::infinity();
        void process(const dtMeshTile*, dtPoly**, dtPolyRef* refs, int count) override {
            for (int i = 0; i < count; ++i) {
                if (mesh->islands_.Of(*mesh->nav_, refs[i]) != island) continue;
                DtVec p = ToDt(target);
                if (dtStatusFailed(mesh->query_->closestPointOnPoly(refs[i], ToDt(target), p, nullptr))) continue;
                const float d = Vec3::Distance(FromDt(p), target);
                if (d < bestDistance) bestDistance = d, best = {refs[i], FromDt(p)};
            }
        }
    } closest;
    closest.mesh = this;
    closest.island = islands_.Of(*nav_, from.poly);
    closest.target = target;
    if (closest.island < 0) return from;
    // The known point already lies this far from the target, so a wider search cannot improve on
    // it. With a limit of 5 the boxes reach 1, 2, 4 and 5.01.
    const float limit = Vec3::Distance(from.position, target);
    for (float reach = 1.0f;; reach *= 2.0f) {
        const float r = std::min(reach, limit + 0.01f);
        const Vec3 half{r, std::max(r, settings_.agentHeight), r};
        query_->queryPolygons(ToDt(target), ToDt(half), &filter_, &closest);
        // A hit farther than r may lie in a corner of the box while a nearer polygon is still
        // outside it, so only hits within r are final.
        if (closest.bestDistance <= r) return closest.best;
        if (r > limit) return from;
    }
}

float NavMesh::PathLength(Vec3 start, Vec3 end, const dtPolyRef* polys, int count) const {
    if (count <= 0) return Vec3::Distance(start, end);
    std::array<float, kMaxCorners * 3> corners;
    int n = 0;
    query_->findStraightPath(ToDt(start), ToDt(end), polys, count, corners.data(), nullptr, nullptr, &n,
                             kMaxCorners);
    if (n == 0) return Vec3::Distance(start, end);
    float length = 0;
    Vec3 prev = start;
    for (int i = 0; i < n; ++i) {
        const Vec3 c = FromDt(&corners[static_cast<size_t>(i) * 3]);
        length += Vec3::Distance(prev, c);
        prev = c;
    }
    return length + Vec3::Distance(prev, end);  // nonzero only when the corner list was cut short
}

int NavMesh::polygonCount() const {
    // The const reference selects the public getTile; the non-const overload is private to
    // dtNavMesh.
    const dtNavMesh& nav = *nav_;
    int total = 0;
    // getMaxTiles counts slots, rounded up to a power of two, so unused ones without a header are
    // skipped.
    for (int i = 0; i < nav.getMaxTiles(); ++i)
        if (const dtMeshTile* t = nav.getTile(i); t && t->header) total += t->header->polyCount;
    return total;
}

}  // namespace sf
