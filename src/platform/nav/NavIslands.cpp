/*
 * Groups polygons into islands with a union-find over the links between them. Compute numbers the
 * polygons of all loaded tiles in one flat sequence, joins linked ones and stores each one's root;
 * Of then looks a handle up through the same numbering.
 */
#include "platform/nav/NavIslands.h"

#include <numeric>

namespace sf {
namespace {

int Root(std::vector<int>& parent, int i) {
    while (parent[static_cast<size_t>(i)] != i) {
        // Points each visited entry at its grandparent, which keeps later searches short.
        parent[static_cast<size_t>(i)] = parent[static_cast<size_t>(parent[static_cast<size_t>(i)])];
        i = parent[static_cast<size_t>(i)];
    }
    return i;
}

}  // namespace

int NavIslands::Flat(const dtNavMesh& mesh, dtPolyRef ref) const {
    unsigned int salt = 0, it = 0, ip = 0;
    mesh.decodePolyId(ref, salt, it, ip);
    if (it >= firstOfTile_.size() || firstOfTile_[it] < 0) return -1;
    const dtMeshTile* tile = mesh.getTile(static_cast<int>(it));
    // The salt tells a handle to a tile that has since left this slot from one to its present
    // tile.
    if (!tile || !tile->header || tile->salt != salt || ip >= static_cast<unsigned int>(tile->header->polyCount))
        return -1;
    return firstOfTile_[it] + static_cast<int>(ip);
}

void NavIslands::Compute(const dtNavMesh& mesh) {
    const int tiles = mesh.getMaxTiles();
    firstOfTile_.assign(static_cast<size_t>(tiles), -1);
    int total = 0;
    for (int i = 0; i < tiles; ++i) {
        const dtMeshTile* t = mesh.getTile(i);
        if (!t || !t->header) continue;
        // All tiles are numbered before any link is followed, since links may lead to later slots.
        // Tiles of 3 and 5 polygons start at 0 and 3.
        firstOfTile_[static_cast<size_t>(i)] = total;
        total += t->header->polyCount;
    }
    std::vector<int> parent(static_cast<size_t>(total));
    std::iota(parent.begin(), parent.end(), 0);
    for (int i = 0; i < tiles; ++i) {
        const dtMeshTile* t = mesh.getTile(i);
        if (!t || !t->header) continue;
        for (int p = 0; p < t->header->polyCount; ++p) {
            const int self = firstOfTile_[static_cast<size_t>(i)] + p;
            for (unsigned int l = t->polys[p].firstLink; l != DT_NULL_LINK; l = t->links[l].next) {
                const int other = Flat(mesh, t->links[l].ref);
                if (other >= 0) parent[static_cast<size_t>(Root(parent, self))] = Root(parent, other);
            }
        }
    }
    island_.resize(static_cast<size_t>(total));
    // Storing roots makes equal numbers mean the same island; the numbers themselves have gaps.
    for (int i = 0; i < total; ++i) island_[static_cast<size_t>(i)] = Root(parent, i);
}

int NavIslands::Of(const dtNavMesh& mesh, dtPolyRef ref) const {
    const int flat = Flat(mesh, ref);
    return flat < 0 || flat >= static_cast<int>(island_.size()) ? -1 : island_[static_cast<size_t>(flat)];
}

}  // namespace sf
