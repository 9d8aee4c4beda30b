// Scene files and templates through the real loader.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/engine/Engine.h"
#include "platform/scene/SceneEvent.h"
#include "platform/scene/SceneFile.h"
#include "platform/scene/Template.h"
#include "tests/platform/scene/Recorder.h"

namespace sf {
namespace {

// A plain record held in a component's list, not a component itself, so it describes its fields to
// a FieldList and has no type name.
struct Step {
    bool flag = false;
    std::string message;
    Ref<SceneObject> where;
    static void Describe(FieldList<Step>& f) {
        f.Field("flag", &Step::flag).Field("message", &Step::message).Field("where", &Step::where);
    }
};

// Brings together the kinds of field a scene file can fill: references to objects and components,
// lists, records, a vector, a colour and an event.
class Linker : public Component {
public:
    Ref<SceneObject> target;
    Ref<Recorder> recorder;
    std::vector<Ref<SceneObject>> places;
    std::vector<Step> steps;
    Vec3 offset;
    Color tint;
    SceneEvent e_OnDone;
    static void Describe(TypeBuilder<Linker>& t) {
        t.Name("Linker")
            .Field("target", &Linker::target)
            .Field("recorder", &Linker::recorder)
            .Field("places", &Linker::places)
            .Field("steps", &Linker::steps)
            .Field("offset", &Linker::offset)
            .Field("tint", &Linker::tint)
            .Field("e_OnDone", &Linker::e_OnDone);
    }
};

class SceneFileTest : public ::testing::Test {
protected:
    // Linker is not among the types registered in Recorder.h, so it is added here, before any test
    // loads a file that names it.
    void SetUp() override {
        UseFixtureAssets(engine.world());
        TypeRegistry::Add<Linker>();
        Recorder::log.clear();
    }
    Engine engine;
    Scene& scene() { return engine.ActiveScene(); }
};

TEST_F(SceneFileTest, FieldsReferencesRecordsAndBindings) {
    ASSERT_EQ(engine.Scenes().LoadNow(FixturePath("linked.json")), "");
    SceneObject* hub = scene().FindObject("Hub");
    ASSERT_TRUE(hub);
    auto* l = hub->GetComponent<Linker>();
    // References are resolved to live objects by the time the load returns, also for a child named
    // by its path.
    EXPECT_EQ(l->target.Get(), scene().FindObject("Shelf/Top"));
    EXPECT_EQ(l->recorder.Get(), scene().FindObject("Counter")->GetComponent<Recorder>());
    // The size checks here and below are ASSERTs because the next lines index into the lists.
    ASSERT_EQ(l->places.size(), 2u);
    EXPECT_EQ(l->places[1]->name(), "Top");
    ASSERT_EQ(l->steps.size(), 1u);
    EXPECT_EQ(l->steps[0].message, "Walk to the shelf");
    EXPECT_EQ(l->steps[0].where.Get(), scene().FindObject("Shelf"));
    EXPECT_EQ(l->offset, Vec3(1, 2, 3));
    // Colour channels of 0 to 255 in the file arrive as 0 to 1: 128 becomes about 0.502.
    EXPECT_FLOAT_EQ(l->tint.g, 128.0f / 255.0f);
    // Invoking the event runs the operations bound in the file, and their effect is read from the
    // recorder they act on.
    l->e_OnDone.Invoke();
    EXPECT_EQ(l->recorder->count, 1 + 5);  // Bump, then Add(5)
}

TEST_F(SceneFileTest, TemplateCopiesPointIntoThemselvesAndTakeOverrides) {
    ASSERT_EQ(engine.Scenes().LoadNow(FixturePath("templated.json")), "");
    SceneObject* left = scene().FindObject("Left");
    SceneObject* right = scene().FindObject("Right");
    ASSERT_TRUE(left && right);
    auto* ll = left->GetComponent<Linker>();
    auto* rl = right->GetComponent<Linker>();
    // Each copy must point to its own child. If the reference still led into the template or the
    // other copy, these two checks would fail.
    EXPECT_EQ(ll->target.Get(), left->Find("Top"));
    EXPECT_EQ(rl->target.Get(), right->Find("Top"));
    EXPECT_EQ(rl->offset, Vec3(9, 9, 9));  // override on the root's component
    EXPECT_FALSE(right->Find("Top")->activeSelf());  // override on a child
    EXPECT_EQ(left->localPosition(), Vec3(-2, 0, 0));
    // Run-time copies are independent too.
    Prefab p = engine.world().assets.LoadTemplate("platform/shelf_template");
    // The position given here becomes that of the new root, while references inside the copy are
    // again its own.
    SceneObject* third = Instantiate(p, scene(), Vec3(5, 0, 0), Quat::Identity());
    ASSERT_TRUE(third);
    EXPECT_EQ(third->GetComponent<Linker>()->target.Get(), third->Find("Top"));
    EXPECT_EQ(third->position(), Vec3(5, 0, 0));
}

TEST_F(SceneFileTest, ResourcesByPathAndCount) {
    // The count and the two lookups below go together: the folder holds two resources, and a name
    // that is not there gives an empty result, not an error.
    EXPECT_EQ(engine.world().assets.CountResources("platform_res"), 2);
    EXPECT_TRUE(engine.world().assets.LoadResource("platform_res/Thing 1"));
    EXPECT_FALSE(engine.world().assets.LoadResource("platform_res/Thing 7"));
    EXPECT_FALSE(engine.world().assets.LoadResource("../platform/linked"));  // stays inside the folder
}

// One row of the table below: a file in the broken folder and the text its error has to contain.
struct BrokenCase {
    const char* file;
    const char* expected;  // a substring of the first problem
};
// gtest finds this by its argument type and prints the file name for a failing case instead of the
// raw bytes of the struct.
void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.file; }

// Takes the set-up and engine from SceneFileTest and adds the table row as parameter.
class BrokenSceneTest : public SceneFileTest, public ::testing::WithParamInterface<BrokenCase> {};

// A scene that loads well is put in place first, so that a broken load has something it could
// damage.
TEST_P(BrokenSceneTest, NamesFileObjectAndFieldAndLeavesRunningSceneAlone) {
    ASSERT_EQ(engine.Scenes().LoadNow(FixturePath("two_recorders.json")), "");
    Ref<SceneObject> a = scene().FindObject("A");
    // Drops the wake calls of the good scene; whatever is logged from here on would come from the
    // broken file.
    Recorder::log.clear();
    const BrokenCase c = GetParam();
    std::string err = engine.Scenes().LoadNow(FixturePath(std::string("broken/") + c.file));
    EXPECT_NE(err.find(c.expected), std::string::npos) << err;
    // The message has to name the file as well as the problem.
    EXPECT_NE(err.find(c.file), std::string::npos) << err;
    // The handle would be null if the failed load had destroyed the running scene's objects.
    EXPECT_TRUE(a);
    EXPECT_EQ(scene().name(), "TwoRecorders");
    EXPECT_TRUE(Recorder::log.empty());  // nothing of the broken file woke
    // The validator reports the same problem.
    auto problems =
        SceneFile::Validate(engine.world(), FixturePath(std::string("broken/") + c.file), SceneFile::Kind::Scene);
    // Without a problem in the list, reading its first entry below would be out of bounds.
    ASSERT_FALSE(problems.empty());
    EXPECT_NE(problems[0].find(c.expected), std::string::npos) << problems[0];
}

INSTANTIATE_TEST_SUITE_P(
    Table, BrokenSceneTest,
    ::testing::Values(
        BrokenCase{"bad_json.json", "bad_json.json:3:"},
        BrokenCase{"number_overflow.json", "number_overflow.json:3:45: invalid JSON: number overflow"},
        BrokenCase{"no_objects.json", "expected an object with an \"objects\" list"},
        BrokenCase{"unknown_type.json", "Root/Thing: Blender: unknown component type"},
        BrokenCase{"unknown_field.json", "Thing: Recorder.colour: unknown field"},
        BrokenCase{"wrong_type.json", "Thing: Recorder.count: expected an integer, got text"},
        BrokenCase{"unknown_ref.json", "Hub: Linker.target: unknown reference \"#nowhere\""},
        BrokenCase{"bad_child_path.json", "Hub: Linker.target: no child \"Missing\""},
        BrokenCase{"wrong_component.json", "Hub: Linker.recorder: \"#hub:Linker\": Linker does not fit"},
        BrokenCase{"duplicate_id.json", "id: duplicate id \"x\""},
        BrokenCase{"missing_template.json", "Ghost: template: no template \"platform/nothing_here\""},
        BrokenCase{"bad_binding.json", "Linker.e_OnDone: [0]: Recorder has no operation \"Explode\""},
        BrokenCase{"bad_record.json", "Linker.steps: [0]: unknown field \"mesage\""}),
    [](const auto& info) {
        // Test names may not contain a dot, so the extension is cut off: bad_json.json becomes
        // bad_json. File names in the table must therefore differ before the dot.
        std::string n = info.param.file;
        return n.substr(0, n.find('.'));
    });

// Validation goes on after the first problem, so an author sees all three of this file in one run.
TEST_F(SceneFileTest, AllProblemsOfAFileAreReported) {
    auto problems = SceneFile::Validate(engine.world(), FixturePath("broken/several.json"));
    EXPECT_EQ(problems.size(), 3u);
}

}  // namespace
}  // namespace sf
