#pragma once
// The state a script dumps (`dump FILE`) and checks (`expect`):
//   {
//     "time": simulated seconds since the run began, "frame": frames run,
//     "scene": the active scene's name,
//     "wallet": the stored wallet (0 when absent),
//     "prefs": { key: value }          every stored key; ints and floats as
//                                      numbers, strings as strings,
//     "watch": { path: object | null } each watched object path:
//       { "active": its own flag, "activeInHierarchy",
//         "position": [x, y, z] (world), "rotation": [x, y, z] (Euler degrees),
//         "components": { "Type": { field: value } } }
//   }
// A second component of the same type on one object is listed as
// "Type 2", a third as "Type 3". A watched path that names no object is null.
#include <string>
#include <vector>

#include "platform/scene/FieldCodec.h"

namespace sf {
class PrefStore;
class Scene;
class SceneObject;
}  // namespace sf

namespace sf::app {

struct DumpMoment {
    double time = 0;
    long frame = 0;
};

Json DumpState(const Scene& scene, const PrefStore& store, const std::vector<std::string>& watch,
               DumpMoment moment);

// The "watch" entry of one object.
Json DumpObject(const SceneObject& object);

}  // namespace sf::app
