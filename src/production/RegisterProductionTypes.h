#pragma once
// Registers items, machines, feeders and shelves with the type registry so
// scene files can name them. Idempotent.
namespace sf {

void RegisterProductionTypes();

}  // namespace sf
