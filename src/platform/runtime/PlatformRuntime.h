#pragma once
// Wires the platform's systems into an engine in frame order:
//   BeginFrame:  input latching, UI clicks, audio time
//   FixedStep:   physics and triggers
//   LateSystems: tweens, then navigation agents
// and registers every platform component type for scene files. Services
// are added by the caller (they need settings and a data folder).
namespace sf {

class Engine;

// Every platform component type (colliders, agents, animators, UI,
// renderers, audio sources). Idempotent.
void RegisterPlatformTypes();

// Resets the process-wide systems (state left by an earlier engine) and
// adds them to `engine`.
void InstallPlatformSystems(Engine& engine);

// Removes them again, e.g. before an engine is destroyed and another made.
void RemovePlatformSystems(Engine& engine);

}  // namespace sf
