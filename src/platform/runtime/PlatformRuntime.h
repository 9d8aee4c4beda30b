#pragma once
// Builds engines: one call makes an engine whose world holds every platform
// system, in frame order
//   BeginFrame:  input latching, UI clicks, audio time
//   FixedStep:   physics and triggers
//   LateSystems: tweens, then navigation agents
// plus the clip library, vibration, the service registry and the start-up
// hooks, and registers every platform component type for scene files. The
// store and the services' simulators are added by the caller (they need a
// data folder and settings).
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

#include "platform/engine/Clock.h"
#include "platform/engine/Engine.h"
#include "platform/scene/AssetLibrary.h"

namespace sf {

// Every platform component type (colliders, agents, animators, UI,
// renderers, audio sources). Idempotent.
void RegisterPlatformTypes();

struct EngineOptions {
    std::filesystem::path assets = AssetLibrary::DefaultRoot();
    // Null: the headless clock, a fixed 1/60 s a frame.
    std::unique_ptr<Clock> clock;
    // The world's random seed; unset keeps the stream's default seed.
    std::optional<uint64_t> seed;
};

// Registers the platform types and makes an engine with every system.
std::unique_ptr<Engine> BuildEngine(EngineOptions options = {});

// Installs every platform system into `engine`'s world, in frame order.
void InstallPlatformSystems(Engine& engine);

}  // namespace sf
