/*
 * Works out whether a scene's walkable floors fit into one navigation mesh. Collect walks the
 * object tree and gathers floor and solid boxes, and NavMesh lays them out with the scene's own
 * settings. If the grid is too big, the single problem returned names the object with the largest
 * floor and gives the size of the whole area.
 */
#include "app/cli/NavSizeCheck.h"

#include <sstream>

#include "platform/nav/NavMarkup.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavSettings.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

namespace sf::app {
namespace {

struct Walkable {
    NavGeometry geometry;
    const SceneObject* largest = nullptr;  // named in the problem
    // Below any real area, so even a floor of zero size becomes the first `largest`.
    float largestArea = -1;
};

void Collect(const SceneObject& o, Walkable& w) {
    for (const auto& c : o.components()) {
        const auto* m = dynamic_cast<const NavMarkup*>(c.get());
        if (!m) continue;
        const NavBox box = m->WorldBox();
        if (!m->walkable()) {
            w.geometry.solids.push_back(box);
            continue;
        }
        w.geometry.floors.push_back(box);
        // Measured on the ground plane, x by z; height does not count.
        const float area = (box.max.x - box.min.x) * (box.max.z - box.min.z);
        // Equal areas keep the object found first. The negated test also lets a NaN area through,
        // so `largest` is set as soon as there is one floor.
        if (!(area <= w.largestArea)) w.largest = &o, w.largestArea = area;
    }
    for (const SceneObject* child : o.children()) Collect(*child, w);
}

}  // namespace

std::vector<std::string> NavSizeProblems(const Scene& built, const std::string& file) {
    Walkable w;
    for (const SceneObject* root : built.roots()) Collect(*root, w);
    // The code below relies on this: front() and `largest` both need at least one floor.
    if (w.geometry.floors.empty()) return {};
    // Bad settings are the settings check's to report; their defaults apply.
    std::vector<std::string> reportedElsewhere;
    const NavSettings settings =
        NavSettings::FromSceneSettings(built.settings(), &reportedElsewhere);
    const NavGrid grid = NavMesh::LayoutFor(settings, w.geometry);
    if (NavMesh::Holds(grid)) return {};
    NavBox area = w.geometry.floors.front();
    // The box around all floors, gaps included: floors at x 0 to 10 and 90 to 100 give a width of
    // 100.
    for (const NavBox& b : w.geometry.floors) area = area.Union(b);
    std::ostringstream says;
    says << file << ": " << w.largest->Path()
         << ": NavSurface.size: the walkable area is too large for one mesh ("
         << area.max.x - area.min.x << " x " << area.max.z - area.min.z << " m; one mesh holds "
         << NavMesh::MaxTiles() << " tiles of " << grid.tileWorld << " m)";
    return {says.str()};
}

}  // namespace sf::app
