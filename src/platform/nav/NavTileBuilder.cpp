#include "platform/nav/NavTileBuilder.h"

#include <DetourAlloc.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>

#include "platform/nav/DetourVec.h"
#include "platform/nav/NavPolyFlags.h"

namespace sf {
namespace {

struct RcFree {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};
template <class T>
using RcPtr = std::unique_ptr<T, RcFree>;

// Rounding slack so coordinates that sit on a cell boundary stay on it.
constexpr float kSnap = 1e-3f;
// Polygon shaping, in world units where Recast takes cells.
constexpr float kMaxEdgeWorld = 12.0f;
constexpr float kMinRegionSquareMetres = 1.0f;
// In cells: how far simplified outlines may stray from the voxel outline
// (and so cut into the radius kept around obstacles).
constexpr float kMaxSimplificationError = 0.6f;
constexpr int kVertsPerPoly = 6;

// The heightfield in which one tile is built.
struct TileField {
    float bmin[3];
    float bmax[3];
    int size;  // cells per side, border included
    float cs;
    float ch;
};

struct CellRange {
    int x0, x1, z0, z1;
    unsigned short y0, y1;
    bool empty() const { return x0 > x1 || z0 > z1; }
};

// Columns a box fills: whole overlap for solids (a thin wall still blocks),
// cell centres inside for floors (edges land within half a cell).
CellRange CellsOf(const NavBox& b, const TileField& f, bool conservative) {
    auto lo = [&](float world, float origin) {
        const float c = (world - origin) / f.cs;
        return conservative ? static_cast<int>(std::floor(c + kSnap)) : static_cast<int>(std::ceil(c - 0.5f));
    };
    auto hi = [&](float world, float origin) {
        const float c = (world - origin) / f.cs;
        return conservative ? static_cast<int>(std::ceil(c - kSnap)) - 1 : static_cast<int>(std::floor(c - 0.5f));
    };
    CellRange r;
    r.x0 = std::max(0, lo(b.min.x, f.bmin[0]));
    r.x1 = std::min(f.size - 1, hi(b.max.x, f.bmin[0]));
    r.z0 = std::max(0, lo(b.min.z, f.bmin[2]));
    r.z1 = std::min(f.size - 1, hi(b.max.z, f.bmin[2]));
    const int y0 = std::clamp(static_cast<int>(std::floor((b.min.y - f.bmin[1]) / f.ch + kSnap)), 0,
                              RC_SPAN_MAX_HEIGHT - 1);
    const int y1 = std::clamp(static_cast<int>(std::ceil((b.max.y - f.bmin[1]) / f.ch - kSnap)), y0 + 1,
                              RC_SPAN_MAX_HEIGHT);
    r.y0 = static_cast<unsigned short>(y0);
    r.y1 = static_cast<unsigned short>(y1);
    return r;
}

// Fills the boxes' columns; returns how many boxes touched the field, or -1
// when Recast ran out of memory.
int AddBoxes(rcContext& ctx, rcHeightfield& hf, const TileField& f, const std::vector<NavBox>& boxes,
             unsigned char area, bool conservative, int mergeThreshold) {
    const NavBox fieldBox{FromDt(f.bmin), FromDt(f.bmax)};
    int added = 0;
    for (const NavBox& b : boxes) {
        if (!b.OverlapsXZ(fieldBox)) continue;
        const CellRange r = CellsOf(b, f, conservative);
        if (r.empty()) continue;
        ++added;
        for (int z = r.z0; z <= r.z1; ++z)
            for (int x = r.x0; x <= r.x1; ++x)
                if (!rcAddSpan(&ctx, hf, x, z, r.y0, r.y1, area, mergeThreshold)) return -1;
    }
    return added;
}

}  // namespace

NavTileData::~NavTileData() {
    if (data_) dtFree(data_);
}

NavTileData& NavTileData::operator=(NavTileData&& o) noexcept {
    if (this != &o) {
        if (data_) dtFree(data_);
        data_ = o.data_;
        size_ = o.size_;
        o.data_ = nullptr;
    }
    return *this;
}

NavTileBuilder::NavTileBuilder(const NavSettings& settings, const NavGrid& grid)
    : settings_(settings), grid_(grid) {
    walkableHeight_ = static_cast<int>(std::ceil(settings.agentHeight / settings.cellHeight));
    walkableClimb_ = static_cast<int>(std::floor(settings.agentClimb / settings.cellHeight));
    walkableRadius_ = static_cast<int>(std::ceil(settings.agentRadius / settings.cellSize - kSnap));
    borderCells_ = walkableRadius_ + 3;
}

float NavTileBuilder::ReachOutside() const { return static_cast<float>(borderCells_) * settings_.cellSize; }

NavTileData NavTileBuilder::Build(NavTile tile, const NavGeometry& geometry) const {
    rcContext ctx(false);  // no log, no timers
    const NavBox own = grid_.TileBox(tile);
    const float reach = ReachOutside();
    TileField f{{own.min.x - reach, grid_.minY, own.min.z - reach},
                {own.max.x + reach, grid_.maxY, own.max.z + reach},
                settings_.tileCells + 2 * borderCells_, settings_.cellSize, settings_.cellHeight};

    RcPtr<rcHeightfield> hf(rcAllocHeightfield());
    if (!hf || !rcCreateHeightfield(&ctx, *hf, f.size, f.size, f.bmin, f.bmax, f.cs, f.ch)) return {};
    // Floors first: a solid added onto a floor column keeps its own (null)
    // area unless it is low enough to step onto.
    if (AddBoxes(ctx, *hf, f, geometry.floors, RC_WALKABLE_AREA, false, walkableClimb_) <= 0) return {};
    if (AddBoxes(ctx, *hf, f, geometry.solids, RC_NULL_AREA, true, walkableClimb_) < 0) return {};

    // No ledge filter: a drop higher than a step leaves the columns
    // unconnected, and erosion already keeps agents a radius off such edges.
    rcFilterLowHangingWalkableObstacles(&ctx, walkableClimb_, *hf);
    rcFilterWalkableLowHeightSpans(&ctx, walkableHeight_, *hf);

    RcPtr<rcCompactHeightfield> chf(rcAllocCompactHeightfield());
    if (!chf || !rcBuildCompactHeightfield(&ctx, walkableHeight_, walkableClimb_, *hf, *chf)) return {};
    hf.reset();
    if (!rcErodeWalkableArea(&ctx, walkableRadius_, *chf)) return {};
    // Layer partitioning: no distance field needed, and tidy polygons on
    // the mostly open, flat floors of a scene.
    const float cellArea = f.cs * f.cs;
    if (!rcBuildLayerRegions(&ctx, *chf, borderCells_, static_cast<int>(kMinRegionSquareMetres / cellArea)))
        return {};

    RcPtr<rcContourSet> cset(rcAllocContourSet());
    if (!cset || !rcBuildContours(&ctx, *chf, kMaxSimplificationError, static_cast<int>(kMaxEdgeWorld / f.cs),
                                  *cset, RC_CONTOUR_TESS_WALL_EDGES))
        return {};
    if (cset->nconts == 0) return {};
    RcPtr<rcPolyMesh> pmesh(rcAllocPolyMesh());
    if (!pmesh || !rcBuildPolyMesh(&ctx, *cset, kVertsPerPoly, *pmesh) || pmesh->npolys == 0) return {};
    RcPtr<rcPolyMeshDetail> dmesh(rcAllocPolyMeshDetail());
    if (!dmesh || !rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, f.cs * 6.0f, f.ch, *dmesh)) return {};
    for (int i = 0; i < pmesh->npolys; ++i)
        pmesh->flags[i] = pmesh->areas[i] == RC_WALKABLE_AREA ? kNavPolyWalk : 0;

    dtNavMeshCreateParams p{};
    p.verts = pmesh->verts;
    p.vertCount = pmesh->nverts;
    p.polys = pmesh->polys;
    p.polyAreas = pmesh->areas;
    p.polyFlags = pmesh->flags;
    p.polyCount = pmesh->npolys;
    p.nvp = pmesh->nvp;
    p.detailMeshes = dmesh->meshes;
    p.detailVerts = dmesh->verts;
    p.detailVertsCount = dmesh->nverts;
    p.detailTris = dmesh->tris;
    p.detailTriCount = dmesh->ntris;
    p.walkableHeight = settings_.agentHeight;
    p.walkableRadius = settings_.agentRadius;
    p.walkableClimb = settings_.agentClimb;
    p.tileX = tile.x;
    p.tileY = tile.z;
    p.tileLayer = 0;
    rcVcopy(p.bmin, pmesh->bmin);
    rcVcopy(p.bmax, pmesh->bmax);
    p.cs = f.cs;
    p.ch = f.ch;
    p.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&p, &data, &size)) return {};
    return NavTileData(data, size);
}

}  // namespace sf
