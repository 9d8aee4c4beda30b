// Lifecycle order as seen by a recording component, driven through the
// real frame loop and the scene loader.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneFile.h"
#include "platform/scene/Template.h"
#include "tests/platform/scene/Recorder.h"

namespace sf {
namespace {

using Log = std::vector<std::string>;

// Tests compare the whole log, so both the hooks called and their order count, as does the absence
// of further entries.
class LifecycleTest : public ::testing::Test {
protected:
    // The log is static and outlives each test, so entries of an earlier test would otherwise show
    // up in this one.
    void SetUp() override {
        Recorder::log.clear();
        UseFixtureAssets(engine.world());
    }
    Engine engine;
    // Asks the engine anew on each call, so after a scene load it gives the new scene, while a
    // Scene reference kept from before would not.
    Scene& scene() { return engine.ActiveScene(); }
};

TEST_F(LifecycleTest, SceneLoadAwakesEverythingBeforeAnyStart) {
    ASSERT_EQ(engine.Scenes().LoadNow(FixturePath("two_recorders.json")), "");
    // Awake and OnEnable run as a pair for one object before the next object is woken. Start is
    // absent because it waits for the first tick.
    EXPECT_EQ(Recorder::log, (Log{"a:Awake", "a:OnEnable", "b:Awake", "b:OnEnable"}));
    Recorder::log.clear();
    engine.Tick();
    // Each phase runs through all components before the next phase begins.
    EXPECT_EQ(Recorder::log, (Log{"a:Start", "b:Start", "a:Update", "b:Update", "a:LateUpdate",
                                  "b:LateUpdate"}));
}

// The early recorder comes last in the file and is woken, enabled and
// started first; the others keep their file order. The updates stay in
// file order.
TEST_F(LifecycleTest, StartOrderOfATypeBeatsTheOrderOfTheFile) {
    // EarlyRecorder declares a start order of -10, which puts it ahead of the plain recorders in
    // the wake and start phases.
    ASSERT_EQ(engine.Scenes().LoadNow(FixturePath("early_recorder_last.json")), "");
    EXPECT_EQ(Recorder::log, (Log{"early:Awake", "early:OnEnable", "a:Awake", "a:OnEnable", "b:Awake", "b:OnEnable"}));
    Recorder::log.clear();
    engine.Tick();
    EXPECT_EQ(Recorder::log, (Log{"early:Start", "a:Start", "b:Start", "a:Update", "b:Update", "early:Update",
                                  "a:LateUpdate", "b:LateUpdate", "early:LateUpdate"}));
}

// A disabled component is still woken, but OnEnable, Start and the updates wait until it is
// enabled.
TEST_F(LifecycleTest, DisabledComponentAwakesButStartsOnlyWhenEnabled) {
    ASSERT_EQ(engine.Scenes().LoadNow(FixturePath("disabled_recorder.json")), "");
    EXPECT_EQ(Recorder::log, (Log{"off:Awake"}));
    Recorder::log.clear();
    engine.Tick();
    EXPECT_EQ(Recorder::log, Log{});
    auto* r = scene().FindObject("Off")->GetComponent<Recorder>();
    r->SetEnabled(true);
    // OnEnable comes from within SetEnabled, before any tick; Start follows in the next frame.
    EXPECT_EQ(Recorder::log, (Log{"off:OnEnable"}));
    Recorder::log.clear();
    engine.Tick();
    EXPECT_EQ(Recorder::log, (Log{"off:Start", "off:Update", "off:LateUpdate"}));
}

// The copy is woken inside Instantiate, in the middle of the spawner's Update, yet gets no Start
// or Update in that frame.
TEST_F(LifecycleTest, InstantiatedDuringUpdateWakesAtOnceStartsNextFrame) {
    SceneObject* host = scene().CreateObject("Host");
    auto* spawner = host->AddComponent<Spawner>();
    spawner->prefab = engine.world().assets.LoadTemplate(FixtureAsset("recorder_template"));
    ASSERT_TRUE(spawner->prefab);
    engine.Tick();  // Spawner starts; spawns during its first Update
    EXPECT_EQ(Recorder::log, (Log{"spawned:Awake", "spawned:OnEnable"}));
    Recorder::log.clear();
    engine.Tick();
    // Only one set of entries appears, since the spawner's done flag keeps it from making a second
    // copy.
    EXPECT_EQ(Recorder::log, (Log{"spawned:Start", "spawned:Update", "spawned:LateUpdate"}));
}

TEST_F(LifecycleTest, DeactivateAndReactivate) {
    SceneObject* o = scene().CreateObject("o");
    auto* r = o->AddComponent<Recorder>();
    // The label is set after the component was added, so the hooks called by AddComponent were
    // logged under the default label. Clearing the log below drops them.
    r->label = "o";
    engine.Tick();
    Recorder::log.clear();
    o->SetActive(false);
    EXPECT_FALSE(r->isActiveAndEnabled());
    // This frame passes while the object is inactive and must add no Update or LateUpdate.
    engine.Tick();
    o->SetActive(true);
    engine.Tick();
    // Awake and Start happen once only; re-activation just enables again.
    EXPECT_EQ(Recorder::log, (Log{"o:OnDisable", "o:OnEnable", "o:Update", "o:LateUpdate"}));
}

// An object is active in the hierarchy only if its own flag and those of its ancestors are on.
// Turning off a child that is already inactive through its parent must not call OnDisable again.
TEST_F(LifecycleTest, ParentDeactivationReachesChildren) {
    SceneObject* parent = scene().CreateObject("p");
    SceneObject* child = scene().CreateObject("c", parent);
    auto* r = child->AddComponent<Recorder>();
    r->label = "c";
    Recorder::log.clear();
    parent->SetActive(false);
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
    child->SetActive(false);
    parent->SetActive(true);  // child stays inactive: its own flag is off
    EXPECT_EQ(Recorder::log, (Log{"c:OnDisable"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredAndHandlesGoNull) {
    SceneObject* o = scene().CreateObject("o");
    auto* r = o->AddComponent<Recorder>();
    r->label = "o";
    SceneObject* child = scene().CreateObject("child", o);
    // The raw pointers may be used only until the frame ends; afterwards only the handles can tell
    // that the objects are gone.
    Ref<SceneObject> ref = o;
    Ref<Recorder> cref = r;
    Ref<SceneObject> childRef = child;
    engine.Tick();
    Recorder::log.clear();
    scene().Destroy(o);
    EXPECT_FALSE(o->activeInHierarchy());  // inactive at once
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(ref);                      // still there until the frame ends
    EXPECT_EQ(scene().FindObject("o"), nullptr);
    engine.Tick();
    // OnDisable comes before OnDestroy, and no Update runs between them.
    EXPECT_EQ(Recorder::log, (Log{"o:OnDisable", "o:OnDestroy"}));
    EXPECT_FALSE(ref);
    EXPECT_FALSE(cref);
    EXPECT_FALSE(childRef);
}

TEST_F(LifecycleTest, StaleHandleStaysNullWhenSlotIsReused) {
    Ref<SceneObject> stale = scene().CreateObject("first");
    scene().Destroy(stale.Get());
    // Ends the deferred destruction without running a frame, so the slot is free before the second
    // object is created.
    scene().FlushDestroyed();
    SceneObject* second = scene().CreateObject("second");
    EXPECT_EQ(stale.Get(), nullptr);
    EXPECT_EQ(Ref<SceneObject>(second).Get(), second);
}

// The hook mask has a bit for each overridden hook. UpdateOnly overrides Update alone, so its mask
// must equal that single bit.
TEST_F(LifecycleTest, OnlyOverriddenHooksAreCalled) {
    EXPECT_EQ(TypeRegistry::Of<UpdateOnly>().hooks, kHookUpdate);
    EXPECT_EQ(TypeRegistry::Of<Recorder>().hooks & kHookTriggerEnter, 0u);
}

// An object marked to be kept takes its children along into the new scene, while the others of the
// old scene are destroyed.
TEST_F(LifecycleTest, SurvivorKeepsItsHierarchyAcrossLoads) {
    ASSERT_EQ(engine.Scenes().LoadNow(FixturePath("two_recorders.json")), "");
    SceneObject* keep = scene().CreateObject("Keep");
    SceneObject* child = scene().CreateObject("Child", keep);
    engine.Scenes().KeepAcrossLoads(keep);
    Ref<SceneObject> keepRef = keep, childRef = child;
    Ref<SceneObject> doomed = scene().FindObject("A");
    ASSERT_TRUE(doomed);
    engine.Scenes().LoadScene(FixturePath("disabled_recorder.json"));
    // The change of scene is checked only after this tick, unlike LoadNow, whose result can be
    // read straight away.
    engine.Tick();
    EXPECT_FALSE(doomed);
    ASSERT_TRUE(keepRef);
    EXPECT_TRUE(childRef);
    // The same child must be found at its path under Keep, not a copy of it.
    EXPECT_EQ(scene().FindObject("Keep/Child"), child);
    EXPECT_EQ(scene().name(), "DisabledRecorder");
}

}  // namespace
}  // namespace sf
