#pragma once
// The product loop fixture (product_loop.json: a player with its carried
// stack, a machine with three slots and a feeder, a candy shelf with four
// places and a choco shelf with two, a cash stack, a trash bin, the wallet
// and a sound player) run through the real frame loop with physics,
// tweens and audio, an in-memory store, a seeded random source and the log
// captured.
//
// The sound player knows only the clip "ItemCollect", so every request of
// another effect ("ItemPlace", "MoneyCollect") leaves one log line: that is
// how the tests count requests the single audio source would merge.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/RegisterAnimTypes.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/RegisterAudioTypes.h"
#include "platform/audio/Vibration.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/log/Log.h"
#include "platform/math/Random.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RegisterPhysicsTypes.h"
#include "platform/scene/Assets.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"
#include "platform/store/PrefStore.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/RegisterUiTypes.h"
#include "player/Player.h"
#include "player/PlayerManager.h"
#include "production/FoodPlaceManager.h"
#include "production/Item.h"
#include "production/ItemSpawner.h"
#include "production/ItemSpawnerManager.h"
#include "production/SpawnStoreItems.h"
#include "shell/RegisterGameTypes.h"
#include "staff/TrashCleaner.h"
#include "state/CoinsManager.h"
#include "state/EnumHandler.h"
#include "state/MoneyStackManager.h"

namespace sf {

// A component type described only here, under a name of the game's own
// types ("Helper", "DressingRoom", ...), and kept out of the type registry
// so that it can never stand in for the real type in a scene file.
template <class T>
T* AddStandIn(SceneObject* object, const char* typeName) {
    static TypeInfo info = [typeName] {
        TypeInfo t;
        t.name = typeName;
        t.create = [] { return std::unique_ptr<Component>(new T()); };
        t.hooks = HookMaskOf<T>();
        if constexpr (requires(TypeBuilder<T>& b) { T::DescribeOps(b); }) {
            TypeBuilder<T> b(t);
            T::DescribeOps(b);
        }
        return t;
    }();
    return static_cast<T*>(object->AddComponent(info));
}

class ProductLoopTest : public ::testing::Test {
protected:
    static constexpr uint64_t kSeed = 42;  // the first fill: candy, candy, choco

    ProductLoopTest() {
        PrefStore::SetCurrent(store.get());
        Assets::SetRoot(std::string(SHOPFLOOR_SOURCE_DIR) + "/tests/fixtures");
        Templates::ClearCache();
        RegisterGameTypes();
        RegisterUiTypes();
        RegisterAudioTypes();
        RegisterAnimTypes();
        RegisterPhysicsTypes();
        ResetShared();
        Random::InitState(kSeed);
        Log::SetSink([this](LogLevel level, std::string_view text) {
            if (level == LogLevel::Error) errors.emplace_back(text);
        });
        engine = std::make_unique<Engine>();
        engine->AddSystem(&PhysicsWorld::Instance());
        engine->AddSystem(&AudioSystem::Instance());
        engine->AddSystem(&TweenSystem::Instance());
    }
    ~ProductLoopTest() override {
        engine.reset();
        ResetShared();
        Log::SetSink({});
        PrefStore::SetCurrent(nullptr);
    }

    static void ResetShared() {
        TweenSystem::Instance().Reset();
        PhysicsWorld::Instance().Reset();
        AudioSystem::Instance().Reset();
        Vibration::Clear();
        Time::timeScale = 1;
        EnumHandler::_playerState = PlayerState::Idle;
        EnumHandler::_shopType = ShopType::CandyShop;
        TrashCleaner::l_trash.clear();
    }

    // Loads the fixture and runs its first frame (all Starts).
    void LoadLoop() {
        ASSERT_EQ(engine->Scenes().LoadNow(std::string(SHOPFLOOR_SOURCE_DIR) +
                                           "/tests/fixtures/game/product_loop.json"),
                  "");
        engine->Tick();
    }
    // Loads and waits for the machine's first fill (0.5 s of real time).
    void LoadFilled() {
        LoadLoop();
        engine->RunFor(0.6);
    }

    // Ticks until a frame has run a physics step (exactly one: at 60 frames
    // per second and 50 steps per second no frame runs two).
    void PhysicsStep() {
        for (int i = 0; i < 3; ++i) {
            engine->Tick();
            if (engine->LastFixedSteps() > 0) {
                ASSERT_EQ(engine->LastFixedSteps(), 1);
                return;
            }
        }
        FAIL() << "no physics step";
    }
    // Long enough for any hop of this fixture (at most 0.6 s) to land.
    void Land() { engine->RunFor(0.8); }

    // ---- the fixture's parts ----
    Scene& scene() { return engine->ActiveScene(); }
    SceneObject* Obj(const char* path) { return scene().FindObject(path); }
    SceneObject* playerObject() { return Obj("Player"); }
    Player& player() { return *playerObject()->GetComponent<Player>(); }
    PlayerManager& stack() { return *playerObject()->GetComponent<PlayerManager>(); }
    Transform& marker() { return *stack().itemCollectPos; }
    ItemSpawnerManager& machine() { return *Obj("Machine")->GetComponent<ItemSpawnerManager>(); }
    ItemSpawner& slot(int i) {
        return *Obj(("Machine/Slot" + std::to_string(i)).c_str())->GetComponent<ItemSpawner>();
    }
    FoodPlaceManager& shelf(const char* name) { return *Obj(name)->GetComponent<FoodPlaceManager>(); }
    MoneyStackManager& cashStack() { return *Obj("Stack")->GetComponent<MoneyStackManager>(); }
    CoinsManager& wallet() { return *Obj("Wallet")->GetComponent<CoinsManager>(); }

    // The first slot whose product has this name, or -1.
    int SlotMaking(const std::string& name) {
        for (int i = 0; i < 3; ++i)
            if (slot(i).ItemName() == name && slot(i).itemObj) return i;
        return -1;
    }
    // The player stands on `where` from the next physics step on.
    void MovePlayerTo(SceneObject* where) { playerObject()->SetPosition(where->position()); }
    void MovePlayerTo(Vec3 where) { playerObject()->SetPosition(where); }

    // A product made from its template and left at `at` (not in a slot).
    Item* MakeItem(const std::string& templateName, Vec3 at) {
        SceneObject* o = Instantiate(Templates::Load("game/items/" + templateName), scene(), at, Quat::Identity());
        return o ? o->GetComponent<Item>() : nullptr;
    }
    // Puts the products on the player's stack, bottom first, by letting
    // the player touch them (all in one physics step), and lets them land.
    void Carry(const std::vector<std::string>& templates) {
        for (const std::string& t : templates) MakeItem(t, playerObject()->position() + Vec3(0, 1, 0));
        PhysicsStep();
        ASSERT_EQ(stack().collectedItem.size(), templates.size());
        Land();
    }
    std::vector<std::string> StackNames() {
        std::vector<std::string> names;
        for (const Ref<Item>& i : stack().collectedItem) names.push_back(i ? i->itemName : "<gone>");
        return names;
    }
    // Height of a carried item above the bottom of the stack.
    float HeightOnStack(const Ref<Item>& item) {
        return item->transform()->localPosition().y - stack().initialItemCollectPos.y;
    }

    int Requests(const std::string& sound) const {
        int n = 0;
        for (const std::string& line : errors)
            if (line == sound + "  AudioClip Not Found") ++n;
        return n;
    }

    std::unique_ptr<PrefStore> store = PrefStore::OpenInMemory();
    std::vector<std::string> errors;
    std::unique_ptr<Engine> engine;
};

}  // namespace sf
