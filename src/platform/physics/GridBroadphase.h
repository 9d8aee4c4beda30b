#pragma once
// Finds the pairs of volumes whose bounds overlap, without testing all
// pairs. Volumes live in a hashed grid of three levels, each with cells
// eight times wider than the last; a volume joins the finest level where it
// spans at most `maxCells` cells, so a 50 m floor zone costs a handful of
// coarse cells rather than hundreds of fine ones. Volumes too large even for
// the coarsest level (or unbounded) sit in a short list tested directly.
//
// The pair set persists between updates: only volumes added or moved since
// the last UpdatePairs are queried again, and only their pairs re-checked,
// so a mostly static world costs little per step.
//
// A pair is kept only when at least one side is a sensor and the two sides
// belong to different groups (group 0 belongs to none). Pairs keep their
// creation order; the caller may attach a value to each.
#include <cstdint>
#include <vector>

#include "platform/physics/Aabb.h"
#include "platform/physics/FlatKeyMap.h"

namespace sf {

class GridBroadphase {
  public:
    using ProxyId = uint32_t;
    struct Pair {
        ProxyId a = 0, b = 0;  // a < b
        uint64_t user = 0;     // the caller's, 0 when the pair is found
    };

    explicit GridBroadphase(float cellSize = 4.0f, int maxCells = 64);

    ProxyId Add(const Aabb& bounds, uint32_t group, bool sensor);
    void Move(ProxyId id, const Aabb& bounds);
    // The id stays reserved until the next UpdatePairs; its pairs end
    // without being reported as separated.
    void Remove(ProxyId id);
    void Clear();

    // Brings the pair set up to date with every change since the last call.
    void UpdatePairs();

    std::vector<Pair>& Pairs() { return pairs_; }
    const std::vector<Pair>& Pairs() const { return pairs_; }
    // Pairs from this index on were found by the last UpdatePairs.
    size_t FirstNewPair() const { return firstNew_; }
    // Pairs the last UpdatePairs ended because their bounds parted.
    const std::vector<Pair>& Separated() const { return separated_; }

    const Aabb& Bounds(ProxyId id) const { return proxies_[id].bounds; }
    size_t ProxyCount() const { return proxies_.size() - free_.size() - dead_.size(); }

  private:
    struct CellRange {
        int32_t lo[3] = {0, 0, 0};
        int32_t hi[3] = {0, 0, 0};
        bool operator==(const CellRange&) const = default;
    };
    static constexpr int kLevels = 3;
    static constexpr int kHuge = -1;  // level of volumes kept in the list

    struct Proxy {
        Aabb bounds;
        CellRange cells;  // at its level
        int level = 0;
        uint32_t group = 0;
        bool sensor = false;
        bool alive = false;
        bool moved = false;
    };

    CellRange RangeAt(const Aabb& b, int level) const;
    static int64_t CellCount(const CellRange& r);
    void Place(Proxy& p) const;
    void Link(ProxyId id);
    void Unlink(ProxyId id);
    void MarkMoved(ProxyId id);
    void SweepPairs();
    void QueryMoved(ProxyId id);
    void QueryLevel(ProxyId id, int level);
    void QueryCells(ProxyId id, int level, const CellRange& r);
    void QueryAll(ProxyId id, int level);
    bool Skip(ProxyId self, ProxyId other) const {
        return other == self || (proxies_[other].moved && other < self);
    }
    void Consider(ProxyId self, ProxyId other);
    static uint64_t CellKey(int level, int32_t x, int32_t y, int32_t z);
    static uint64_t PairKey(ProxyId a, ProxyId b) { return (uint64_t{a} << 32) | b; }

    float invCell_[kLevels];
    int maxCells_;
    std::vector<Proxy> proxies_;
    std::vector<ProxyId> free_;
    std::vector<ProxyId> dead_;   // removed since the last update
    std::vector<ProxyId> moved_;  // added or moved since the last update
    std::vector<ProxyId> huge_;
    size_t levelCount_[kLevels] = {0, 0, 0};  // live volumes per level
    FlatKeyMap cellIndex_;
    std::vector<std::vector<ProxyId>> cells_;
    FlatKeyMap pairIndex_;
    std::vector<Pair> pairs_;
    std::vector<Pair> separated_;
    size_t firstNew_ = 0;
};

}  // namespace sf
