#pragma once
namespace sf {

// Makes NavSurface, NavObstacle and NavAgent known to scene files (idempotent).
void RegisterNavTypes();

}  // namespace sf
