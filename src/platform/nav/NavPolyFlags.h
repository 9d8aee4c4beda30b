#pragma once
// Flags carried by navigation polygons; queries include walkable ones.
namespace sf {

constexpr unsigned short kNavPolyWalk = 1;

}  // namespace sf
