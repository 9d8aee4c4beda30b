#pragma once
// The primitives a MeshRenderer draws, as flat convex polygons in unit
// space: centred on the origin and spanning [-0.5, 0.5] on every axis (a
// cylinder's and a sphere's diameter 1 across x and z, height 1 along y).
// Each shape is convex, so with hidden faces culled its visible faces never
// overlap one another and can be drawn in any order.
#include <vector>

#include "platform/math/Vec3.h"
#include "platform/render/MeshShape.h"

namespace sf {

using Polygon3 = std::vector<Vec3>;

// Newell's normal: robust for any planar polygon, whatever its winding.
Vec3 PolygonNormal(const Polygon3& poly);

// Built once per shape; the reference stays valid for the process.
const std::vector<Polygon3>& UnitShapeFaces(MeshShape shape);

// A disc of unit diameter in the XY plane (round sprites), `sides` corners.
Polygon3 UnitDisc(int sides);

}  // namespace sf
