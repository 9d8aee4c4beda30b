#pragma once
// Which polygons of a mesh are connected: polygons of one island can reach
// each other, polygons of different islands cannot. Computed over the whole
// mesh; stale once a tile changes.
#include <DetourNavMesh.h>

#include <vector>

namespace sf {

class NavIslands {
public:
    void Compute(const dtNavMesh& mesh);
    // The island of a polygon; -1 for a stale or unknown handle.
    int Of(const dtNavMesh& mesh, dtPolyRef ref) const;

private:
    int Flat(const dtNavMesh& mesh, dtPolyRef ref) const;

    std::vector<int> firstOfTile_;  // flat index of each tile slot's first polygon, -1 if empty
    std::vector<int> island_;       // by flat polygon index
};

}  // namespace sf
