#pragma once
// How the navigation mesh is built: the agent it is built for and the
// voxel size. Read from the scene settings' "nav" object:
//   "nav": { "agentRadius": 0.4, "agentHeight": 2, "agentClimb": 0.4,
//            "cellSize": 0.15, "cellHeight": 0.05 }
// Missing keys keep their defaults; bad values are reported and ignored.
#include <string>
#include <vector>

#include "platform/math/Vec3.h"
#include "platform/scene/FieldCodec.h"

namespace sf {

struct NavSettings {
    float agentRadius = 0.4f;  // walkable area keeps this far from obstacles and edges
    float agentHeight = 2.0f;  // clearance needed under overhangs
    float agentClimb = 0.4f;   // highest step walked over
    float cellSize = 0.15f;    // horizontal voxel size
    float cellHeight = 0.05f;  // vertical voxel size
    int tileCells = 64;        // tile edge in cells; a change rebuilds whole tiles

    // Bad values are logged, or added to `problems` when given.
    static NavSettings FromSceneSettings(const Json& sceneSettings,
                                         std::vector<std::string>* problems = nullptr);
    // How far from the mesh a destination or path end may lie (half box).
    Vec3 SnapReach() const;
    bool operator==(const NavSettings&) const = default;
};

}  // namespace sf
