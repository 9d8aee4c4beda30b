/*
 * Finds volumes whose bounds overlap without testing each against each, using several grids that
 * coarsen level by level and a plain list for volumes too big for all of them. Add, Move and
 * Remove update the grids at once but leave the pairs alone; UpdatePairs then brings the pairs up
 * to date in one batch. It first drops pairs that ended, then searches around the volumes marked
 * as moved, so a volume at rest starts no search. Hash tables find cells by packed coordinates and
 * keep a pair from being listed twice.
 */
#include "platform/physics/GridBroadphase.h"

#include <algorithm>
#include <cmath>

namespace sf {
namespace {

// Cell coordinates are packed into 20 bits each; farther volumes clamp to
// the border cells, which stays correct (just less selective).
constexpr int32_t kCellLimit = (1 << 19) - 1;
constexpr float kLevelScale = 8;

int32_t CellCoord(float v, float invCell) {
    float c = std::floor(v * invCell);
    // Limits are checked while the value is still a float, because converting an out-of-range
    // float to an integer is undefined.
    if (!(c > -kCellLimit)) return -kCellLimit;  // also catches NaN
    if (c > kCellLimit) return kCellLimit;
    return static_cast<int32_t>(c);
}

float Axis(const Vec3& v, int i) {
    return i == 0 ? v.x : (i == 1 ? v.y : v.z);
}

}  // namespace

GridBroadphase::GridBroadphase(float cellSize, int maxCells) : maxCells_(maxCells) {
    float size = cellSize;
    // Each level's cells are eight times wider than the last: a cell size of 1 gives 1, 8, 64 and
    // so on. The inverse is stored so that lookups multiply.
    for (float& inv : invCell_) {
        inv = 1.0f / size;
        size *= kLevelScale;
    }
}

uint64_t GridBroadphase::CellKey(int level, int32_t x, int32_t y, int32_t z) {
    // The offset makes coordinates positive before packing: -524287 becomes 1 and 524287 becomes
    // 0xfffff, so neighbouring fields never overlap.
    auto bits = [](int32_t v) { return static_cast<uint64_t>(v + kCellLimit + 1) & 0xfffff; };
    return (static_cast<uint64_t>(level) << 60) | (bits(x) << 40) | (bits(y) << 20) | bits(z);
}

GridBroadphase::CellRange GridBroadphase::RangeAt(const Aabb& b, int level) const {
    CellRange r;
    for (int i = 0; i < 3; ++i) {
        r.lo[i] = CellCoord(Axis(b.min, i), invCell_[level]);
        // Inverted or NaN bounds still get one cell per axis, so the count never drops to zero or
        // below.
        r.hi[i] = std::max(r.lo[i], CellCoord(Axis(b.max, i), invCell_[level]));
    }
    return r;
}

int64_t GridBroadphase::CellCount(const CellRange& r) {
    // Counted in 64 bits, since three full axes multiply to nearly 2^60.
    int64_t n = 1;
    for (int i = 0; i < 3; ++i) n *= int64_t{r.hi[i]} - r.lo[i] + 1;
    return n;
}

// The finest level where the volume spans few enough cells.
void GridBroadphase::Place(Proxy& p) const {
    // With cells of 1 and a limit of 8, a cube from 0 to 10 spans 11 cells per axis on level 0,
    // far too many, but 2 per axis on level 1, which makes 8 and fits.
    for (int level = 0; level < kLevels; ++level) {
        p.cells = RangeAt(p.bounds, level);
        if (CellCount(p.cells) <= maxCells_) {
            p.level = level;
            return;
        }
    }
    p.level = kHuge;
}

GridBroadphase::ProxyId GridBroadphase::Add(const Aabb& bounds, uint32_t group, bool sensor) {
    ProxyId id;
    if (!free_.empty()) {
        id = free_.back();
        free_.pop_back();
    } else {
        id = static_cast<ProxyId>(proxies_.size());
        proxies_.emplace_back();
    }
    Proxy& p = proxies_[id];
    p = Proxy{};
    p.bounds = bounds;
    p.group = group;
    p.sensor = sensor;
    p.alive = true;
    Place(p);
    Link(id);
    MarkMoved(id);
    return id;
}

void GridBroadphase::Move(ProxyId id, const Aabb& bounds) {
    Proxy& p = proxies_[id];
    if (!p.alive) return;
    Proxy next = p;
    next.bounds = bounds;
    Place(next);
    // Small moves within the same cells skip the relinking. Otherwise Unlink must run while the
    // proxy still holds its old level and cells, because it looks for the id exactly there.
    if (next.level != p.level || !(next.cells == p.cells)) {
        Unlink(id);
        p.level = next.level;
        p.cells = next.cells;
        Link(id);
    }
    p.bounds = bounds;
    MarkMoved(id);
}

void GridBroadphase::Remove(ProxyId id) {
    Proxy& p = proxies_[id];
    if (!p.alive) return;
    Unlink(id);
    p.alive = false;
    // The id is not reusable yet: pairs still name it, and a new volume under the same id would
    // make them look alive. UpdatePairs releases it after the sweep.
    dead_.push_back(id);
}

void GridBroadphase::Clear() {
    proxies_.clear();
    free_.clear();
    dead_.clear();
    moved_.clear();
    huge_.clear();
    for (size_t& n : levelCount_) n = 0;
    cellIndex_.clear();
    cells_.clear();
    pairIndex_.clear();
    pairs_.clear();
    separated_.clear();
    firstNew_ = 0;
}

void GridBroadphase::MarkMoved(ProxyId id) {
    // The flag keeps an id from entering the list twice, however often it moves between updates.
    if (proxies_[id].moved) return;
    proxies_[id].moved = true;
    moved_.push_back(id);
}

void GridBroadphase::Link(ProxyId id) {
    const Proxy& p = proxies_[id];
    if (p.level == kHuge) {
        huge_.push_back(id);
        return;
    }
    ++levelCount_[p.level];
    const CellRange& r = p.cells;
    for (int32_t x = r.lo[0]; x <= r.hi[0]; ++x)
        for (int32_t y = r.lo[1]; y <= r.hi[1]; ++y)
            for (int32_t z = r.lo[2]; z <= r.hi[2]; ++z) {
                const uint64_t key = CellKey(p.level, x, y, z);
                uint32_t* cell = cellIndex_.Find(key);
                if (!cell) {
                    cellIndex_.Insert(key, static_cast<uint32_t>(cells_.size()));
                    cells_.emplace_back();
                    // The first lookup found nothing and Insert returns no slot, so the new entry
                    // is looked up again.
                    cell = cellIndex_.Find(key);
                }
                cells_[*cell].push_back(id);
            }
}

void GridBroadphase::Unlink(ProxyId id) {
    const Proxy& p = proxies_[id];
    if (p.level == kHuge) {
        huge_.erase(std::find(huge_.begin(), huge_.end(), id));
        return;
    }
    --levelCount_[p.level];
    const CellRange& r = p.cells;
    for (int32_t x = r.lo[0]; x <= r.hi[0]; ++x)
        for (int32_t y = r.lo[1]; y <= r.hi[1]; ++y)
            for (int32_t z = r.lo[2]; z <= r.hi[2]; ++z) {
                // Empty cells stay in the index, ready for the next visitor.
                std::vector<ProxyId>& cell = cells_[*cellIndex_.Find(CellKey(p.level, x, y, z))];
                // The last id fills the gap, so removal shifts nothing but the order within a cell
                // is not kept.
                auto it = std::find(cell.begin(), cell.end(), id);
                *it = cell.back();
                cell.pop_back();
            }
}

void GridBroadphase::UpdatePairs() {
    // The sweep comes first because it needs both the moved flags and the dead ids still out of
    // use. Flags are cleared last, for removed volumes as well.
    SweepPairs();
    for (ProxyId id : dead_) free_.push_back(id);
    dead_.clear();
    for (ProxyId id : moved_)
        if (proxies_[id].alive) QueryMoved(id);
    for (ProxyId id : moved_) proxies_[id].moved = false;
    moved_.clear();
}

// Drops pairs with a removed side, and pairs whose moved side left the
// other's bounds; keeps the rest in creation order.
void GridBroadphase::SweepPairs() {
    separated_.clear();
    size_t w = 0;
    for (size_t i = 0; i < pairs_.size(); ++i) {
        const Pair& pr = pairs_[i];
        const Proxy& a = proxies_[pr.a];
        const Proxy& b = proxies_[pr.b];
        // A pair with a removed side vanishes without an entry in the separated list; that list
        // holds pairs whose two sides still exist.
        const bool gone = !a.alive || !b.alive;
        const bool parted = !gone && (a.moved || b.moved) && !a.bounds.Overlaps(b.bounds);
        if (gone || parted) {
            // Forgetting the key lets the same two volumes pair up again later.
            pairIndex_.Erase(PairKey(pr.a, pr.b));
            if (parted) separated_.push_back(pr);
            continue;
        }
        pairs_[w++] = pr;
    }
    pairs_.resize(w);
    // Survivors are packed to the front, so pairs found next start here: five pairs with two
    // dropped leave 3, and index 3 is the first new one.
    firstNew_ = w;
}

// Two moved volumes find each other once: the lower id does the finding
// (see Skip), and it looks on every level and in the list.
void GridBroadphase::QueryMoved(ProxyId id) {
    for (int level = 0; level < kLevels; ++level)
        if (levelCount_[level] > 0) QueryLevel(id, level);
    for (ProxyId o : huge_)
        if (!Skip(id, o)) Consider(id, o);
}

void GridBroadphase::QueryLevel(ProxyId id, int level) {
    const Proxy& p = proxies_[id];
    if (p.level == kHuge) {
        QueryAll(id, level);
        return;
    }
    // Stored cells are valid for the volume's own level; on other levels the range is worked out
    // from its bounds.
    const CellRange r = p.level == level ? p.cells : RangeAt(p.bounds, level);
    // A volume far larger than this level's cells: visiting its members is cheaper.
    if (CellCount(r) > static_cast<int64_t>(levelCount_[level])) {
        // For example, a range of 1000 cells on a level with 20 members goes through the members
        // instead.
        QueryAll(id, level);
        return;
    }
    QueryCells(id, level, r);
}

void GridBroadphase::QueryCells(ProxyId id, int level, const CellRange& r) {
    for (int32_t x = r.lo[0]; x <= r.hi[0]; ++x)
        for (int32_t y = r.lo[1]; y <= r.hi[1]; ++y)
            for (int32_t z = r.lo[2]; z <= r.hi[2]; ++z) {
                const uint32_t* cell = cellIndex_.Find(CellKey(level, x, y, z));
                if (!cell) continue;
                for (ProxyId o : cells_[*cell]) {
                    if (Skip(id, o)) continue;
                    // Two volumes sharing several cells meet in each; only
                    // the first cell of their common range counts.
                    const CellRange& q = proxies_[o].cells;
                    // If the x ranges are 2 to 5 and 4 to 7, both volumes are in cells 4 and 5,
                    // and the pair is taken at 4.
                    if (std::max(r.lo[0], q.lo[0]) != x || std::max(r.lo[1], q.lo[1]) != y ||
                        std::max(r.lo[2], q.lo[2]) != z)
                        continue;
                    Consider(id, o);
                }
            }
}

void GridBroadphase::QueryAll(ProxyId id, int level) {
    // Levels keep a count but no member list, so the whole proxy table is scanned. Each member
    // turns up once, so no shared-cell check is needed.
    for (ProxyId o = 0; o < proxies_.size(); ++o) {
        const Proxy& p = proxies_[o];
        if (p.alive && p.level == level && !Skip(id, o)) Consider(id, o);
    }
}

void GridBroadphase::Consider(ProxyId self, ProxyId other) {
    const Proxy& a = proxies_[self];
    const Proxy& b = proxies_[other];
    // At least one side must be a sensor, and two volumes of the same nonzero group never pair;
    // group 0 excludes nothing.
    if (!a.sensor && !b.sensor) return;
    if (a.group != 0 && a.group == b.group) return;
    if (!a.bounds.Overlaps(b.bounds)) return;
    // Ordering the ids gives one key whichever side did the finding. A moved volume that still
    // overlaps an old partner finds it again, and the failed insert leaves the existing pair
    // untouched.
    const ProxyId lo = std::min(self, other), hi = std::max(self, other);
    if (pairIndex_.Insert(PairKey(lo, hi), 0)) pairs_.push_back({lo, hi, 0});
}

}  // namespace sf
