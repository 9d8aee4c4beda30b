#include "platform/runtime/PlatformRuntime.h"

#include "platform/anim/RegisterAnimTypes.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/RegisterAudioTypes.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/input/RegisterInputTypes.h"
#include "platform/nav/NavWorld.h"
#include "platform/nav/RegisterNavTypes.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RegisterPhysicsTypes.h"
#include "platform/render/RegisterRenderTypes.h"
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
    Input::Reset();
    UiSystem::Reset();
    PhysicsWorld::Instance().Reset();
    TweenSystem::Instance().Reset();
    NavWorld::Instance().Reset();
    AudioSystem::Instance().Reset();
    engine.AddSystem(&InputSystem::Instance());
    engine.AddSystem(&UiSystem::Instance());
    engine.AddSystem(&AudioSystem::Instance());
    engine.AddSystem(&PhysicsWorld::Instance());
    engine.AddSystem(&TweenSystem::Instance());
    engine.AddSystem(&NavWorld::Instance());
}

void RemovePlatformSystems(Engine& engine) {
    engine.RemoveSystem(&InputSystem::Instance());
    engine.RemoveSystem(&UiSystem::Instance());
    engine.RemoveSystem(&AudioSystem::Instance());
    engine.RemoveSystem(&PhysicsWorld::Instance());
    engine.RemoveSystem(&TweenSystem::Instance());
    engine.RemoveSystem(&NavWorld::Instance());
}

}  // namespace sf
