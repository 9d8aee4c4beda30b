#pragma once
// What the mesh is built from: walkable floor boxes and solid boxes that
// are carved out of them (widened by the agent radius when built).
#include <vector>

#include "platform/nav/NavBox.h"

namespace sf {

struct NavGeometry {
    std::vector<NavBox> floors;
    std::vector<NavBox> solids;
};

}  // namespace sf
