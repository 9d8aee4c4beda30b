#pragma once
// A solid box as the character mover sees it: a rectangle on the ground
// plane (XZ) plus the height range it covers. A box turned only about the
// vertical axis keeps its exact rectangle; a tilted box is taken by its
// world bounds.
#include "platform/physics/WorldShape.h"

namespace sf {

struct Footprint {
    float cx = 0, cz = 0;       // center on the ground plane
    float ux = 1, uz = 0;       // first rectangle axis (unit, XZ)
    float vx = 0, vz = 1;       // second rectangle axis (unit, XZ)
    float hu = 0, hv = 0;       // half extents along u and v
    float bottom = 0, top = 0;  // world height range

    static Footprint Of(const OrientedBox& box);

    // The XZ displacement that moves a circle (center x,z, radius r) out of
    // the rectangle; false when they do not overlap (touching is apart).
    bool PushOut(float x, float z, float r, float* dx, float* dz) const;
    // Whether a circle overlaps the rectangle.
    bool Overlaps(float x, float z, float r) const;
};

}  // namespace sf
