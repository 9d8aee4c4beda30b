/*
 * Assembles a ready engine in a fixed sequence: component types are registered, a clock is chosen,
 * the engine is made, its random stream is seeded if asked, and the systems are installed last.
 * Install order matters, because it is also the order in which the systems run within a frame.
 */
#include "platform/runtime/PlatformRuntime.h"

#include "platform/anim/RegisterAnimTypes.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/ClipLibrary.h"
#include "platform/audio/RegisterAudioTypes.h"
#include "platform/audio/Vibration.h"
#include "platform/input/Input.h"
#include "platform/input/RegisterInputTypes.h"
#include "platform/nav/NavWorld.h"
#include "platform/nav/RegisterNavTypes.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RegisterPhysicsTypes.h"
#include "platform/render/RegisterRenderTypes.h"
#include "platform/services/Services.h"
#include "platform/services/StartupHooks.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/RegisterUiTypes.h"
#include "platform/ui/UiSystem.h"

namespace sf {

void RegisterPlatformTypes() {
    RegisterPhysicsTypes();
    RegisterNavTypes();
    RegisterAnimTypes();
    RegisterUiTypes();
    RegisterRenderTypes();
    RegisterAudioTypes();
    RegisterInputTypes();
}

void InstallPlatformSystems(Engine& engine) {
    // Parts the systems read come first: clips for audio sources loaded
    // with the scene, the service registry for whoever installs services.
    engine.Install<ClipLibrary>();
    engine.Install<Vibration>();
    engine.Install<Services>();
    engine.Install<StartupHooks>();
    // The frame loop's systems, in the order they run.
    engine.Install<Input>();
    // Stays after Input, so that clicks are worked out from input already latched in the same
    // frame.
    engine.Install<UiSystem>();
    engine.Install<AudioSystem>();
    engine.Install<PhysicsWorld>();
    engine.Install<TweenSystem>();
    engine.Install<NavWorld>();
}

std::unique_ptr<Engine> BuildEngine(EngineOptions options) {
    RegisterPlatformTypes();
    // The clock is moved out of options first so that a null one can be replaced before the engine
    // takes ownership.
    std::unique_ptr<Clock> clock = std::move(options.clock);
    if (!clock) clock = std::make_unique<HeadlessClock>();
    auto engine = std::make_unique<Engine>(std::move(options.assets), std::move(clock));
    // Tests whether a seed was given, not its value, so 0 is a usable seed. Seeding comes before
    // the systems are installed, so anything they draw while installing already follows it.
    if (options.seed) engine->world().random.Seed(*options.seed);
    InstallPlatformSystems(*engine);
    return engine;
}

}  // namespace sf
