#pragma once
// Makes the physics components known to scene files (idempotent).
namespace sf {
void RegisterPhysicsTypes();
}
