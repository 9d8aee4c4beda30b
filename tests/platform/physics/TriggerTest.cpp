// Trigger contacts through the real frame loop: the callback sequence as
// volumes move, switch on and off and die, who is called with what, and
// safety against callbacks that change the world under the step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/math/Quat.h"
#include "tests/platform/physics/PhysicsTestSupport.h"

namespace sf {
namespace {

using Log = std::vector<std::string>;

// ---- sequences as a visitor moves through a zone ----

struct PathCase {
    const char* name;
    bool zoneIsSphere;
    float zoneYaw;  // degrees about Y
    bool visitorIsSphere;
    std::vector<Vec3> path;    // visitor position before each step
    std::vector<Log> perStep;  // zone side's callbacks per step
};
void PrintTo(const PathCase& c, std::ostream* os) {
    *os << c.name;
}

class TriggerPathTest : public PhysicsTest, public ::testing::WithParamInterface<PathCase> {};

TEST_P(TriggerPathTest, EnterStayExitFollowTheOverlap) {
    const PathCase& c = GetParam();
    SceneObject* zone =
        c.zoneIsSphere ? BallObject("Z", {}, 1.0f, true) : BoxObject("Z", {}, {2, 2, 2}, true);
    zone->SetRotation(Quat::Euler(0, c.zoneYaw, 0));
    SceneObject* v = c.visitorIsSphere ? BallObject("V", c.path[0], 0.25f, false)
                                       : BoxObject("V", c.path[0], {0.5f, 0.5f, 0.5f}, false);
    for (size_t i = 0; i < c.path.size(); ++i) {
        v->SetPosition(c.path[i]);
        Step();
        // The zone registered first, so it hears each event just before the visitor.
        Log expected;
        for (const std::string& e : c.perStep[i]) {
            expected.push_back(e);
            expected.push_back("V" + e.substr(1, e.size() - 2) + "Z");
        }
        EXPECT_EQ(TakeLog(), expected) << c.name << ", step " << i;
    }
}

const Log kNone{};
const Log kEnter{"Z:Enter:V"};
const Log kStay{"Z:Stay:V"};
const Log kExit{"Z:Exit:V"};

INSTANTIATE_TEST_SUITE_P(
    Paths, TriggerPathTest,
    ::testing::Values(
        PathCase{"box zone, sphere walks through",
                 false,
                 0,
                 true,
                 {{5, 0, 0}, {1.2f, 0, 0}, {0, 0, 0}, {-1.2f, 0, 0}, {-1.3f, 0, 0}, {-5, 0, 0}},
                 {kNone, kEnter, kStay, kStay, kExit, kNone}},
        PathCase{"touching faces count as overlap",
                 false,
                 0,
                 false,
                 {{1.25f, 0, 0}, {1.2501f, 0, 0}, {1.25f, 0, 0}},
                 {kEnter, kExit, kEnter}},
        PathCase{"jumps in and out within one step each",
                 false,
                 0,
                 true,
                 {{50, 0, 0}, {0, 0, 0}, {50, 0, 0}, {0, 0, 0}},
                 {kNone, kEnter, kExit, kEnter}},
        // Inside the turned zone's bounds but outside the zone itself.
        PathCase{"turned box zone is exact, not its bounds",
                 false,
                 45,
                 true,
                 {{1.1f, 0, 1.1f}, {0.6f, 0, 0.6f}, {1.1f, 0, 1.1f}},
                 {kNone, kEnter, kExit}},
        PathCase{"sphere zone, box visitor near a corner",
                 true,
                 0,
                 false,
                 {{1.0f, 0, 1.0f}, {0.8f, 0, 0.8f}, {0.8f, 0, 0.8f}, {1.0f, 0, 1.0f}},
                 {kNone, kEnter, kStay, kExit}},
        PathCase{"still visitor keeps staying",
                 false,
                 0,
                 true,
                 {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
                 {kEnter, kStay, kStay}}),
    [](const auto& info) { return CaseName(info.param.name); });

// ---- both sides, every overriding component, disabled ones too ----

TEST_F(PhysicsTest, BothObjectsHearEachOtherThroughEveryOverridingComponent) {
    SceneObject* zone = BoxObject("Z", {}, {2, 2, 2}, true);
    auto* second = zone->AddComponent<TriggerProbe>();
    second->SetEnabled(false);  // disabled components still get trigger callbacks
    SceneObject* v = BallObject("V", {}, 0.5f, false);
    Step();
    EXPECT_EQ(TakeLog(), (Log{"Z:Enter:V", "Z:Enter:V", "V:Enter:Z"}));
    auto* zoneCollider = zone->GetComponent<Collider>();
    auto* visitorCollider = v->GetComponent<Collider>();
    EXPECT_EQ(zone->GetComponent<TriggerProbe>()->others, std::vector<Collider*>{visitorCollider});
    EXPECT_EQ(second->others, std::vector<Collider*>{visitorCollider});
    EXPECT_EQ(v->GetComponent<TriggerProbe>()->others, std::vector<Collider*>{zoneCollider});
}

TEST_F(PhysicsTest, ManyListenersOnOneObjectAllHearInOrder) {
    SceneObject* zone = BoxObject("Z", {}, {2, 2, 2}, true, false);
    std::vector<TriggerProbe*> probes;
    for (int i = 0; i < 12; ++i) probes.push_back(zone->AddComponent<TriggerProbe>());
    SceneObject* v = BallObject("V", {}, 0.5f, false, false);
    Step();
    EXPECT_EQ(TakeLog(), Log(12, "Z:Enter:V"));
    // One past the first eight, waiting for its removal, hears nothing more.
    scene().Destroy(probes[10]);
    Step();
    EXPECT_EQ(TakeLog(), Log(11, "Z:Stay:V"));
    Step();  // and once it has been removed
    EXPECT_EQ(TakeLog(), Log(11, "Z:Stay:V"));
    for (size_t i = 0; i < probes.size(); ++i)
        if (i != 10) {  // that one is gone with the frame
            EXPECT_EQ(probes[i]->others.size(), 3u) << i;
        }
    (void)v;
}

TEST_F(PhysicsTest, PairsNeedATriggerAndTwoObjects) {
    BoxObject("A", {}, {2, 2, 2}, false);
    BoxObject("B", {0.5f, 0, 0}, {2, 2, 2}, false);  // solid on solid: nothing
    SceneObject* c = BoxObject("C", {0, 5, 0}, {1, 1, 1}, true);
    auto* own = c->AddComponent<SphereCollider>();  // same object as C's trigger: nothing
    own->radius = 1;
    Step();
    EXPECT_EQ(TakeLog(), Log{});
    EXPECT_EQ(physics().PairCount(), 0u);
}

// ---- order: Enters, then Stays, then Exits; by registration and age ----

TEST_F(PhysicsTest, CallbackOrderIsFixedByRegistrationAndContactAge) {
    // Three small zones around the visitor, apart from one another.
    SceneObject* v = BallObject("V", {}, 0.5f, false);
    BallObject("Z2", {-0.6f, 0, 0}, 0.3f, true);
    SceneObject* z1 = BallObject("Z1", {0.6f, 0, 0}, 0.3f, true);
    Step();
    EXPECT_EQ(TakeLog(), (Log{"V:Enter:Z2", "Z2:Enter:V", "V:Enter:Z1", "Z1:Enter:V"}));
    BallObject("Z3", {0, 0, 0.6f}, 0.3f, true);
    z1->SetPosition({10, 0, 0});
    Step();
    EXPECT_EQ(TakeLog(), (Log{"V:Enter:Z3", "Z3:Enter:V", "V:Stay:Z2", "Z2:Stay:V", "V:Exit:Z1",
                              "Z1:Exit:V"}));
    v->SetPosition({0, 0, 0.1f});
    Step();
    EXPECT_EQ(TakeLog(), (Log{"V:Stay:Z2", "Z2:Stay:V", "V:Stay:Z3", "Z3:Stay:V"}));
}

// Two zones overlapping for good, with nobody listening, make a Stay every
// step that reaches no one; once a callback gives one of them a listener,
// that Stay must reach it in the same step, in its place.
TEST_F(PhysicsTest, ListenerAttachedMidStepHearsTheStaysOfThatStep) {
    SceneObject* a = BoxObject("A", {}, {2, 2, 2}, true, false);
    BoxObject("B", {0.5f, 0, 0}, {2, 2, 2}, true, false);
    BoxObject("D", {-0.5f, 0, 0}, {2, 2, 2}, true);  // listens: A's Stay with D is heard anyway
    Step();
    Step();
    TakeLog();
    SceneObject* v = BallObject("V", {10, 0, 0}, 0.5f, false, false);
    v->AddComponent<EnterReaction>()->action = [a](EnterReaction&, Collider*) {
        if (!a->GetComponent<TriggerProbe>()) a->AddComponent<TriggerProbe>();
    };
    BoxObject("C", {10, 0, 0}, {2, 2, 2}, true, false);
    Step();
    EXPECT_EQ(TakeLog(), (Log{"A:Stay:B", "A:Stay:D", "D:Stay:A", "D:Stay:B"}));
    Step();
    EXPECT_EQ(TakeLog(), (Log{"A:Stay:B", "A:Stay:D", "D:Stay:A", "D:Stay:B"}));
}

// ---- ending a contact by switching a side off: no exit, fresh enter ----

struct SwitchCase {
    const char* name;
    std::function<void(SceneObject* zone, SceneObject* visitor)> off;
    std::function<void(SceneObject* zone, SceneObject* visitor)> on;  // null: gone for good
    bool zoneComesBack = false;  // re-registered last, so heard after the visitor
};
void PrintTo(const SwitchCase& c, std::ostream* os) {
    *os << c.name;
}

class TriggerSwitchTest : public PhysicsTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(TriggerSwitchTest, SwitchedOffInsideEndsQuietlyAndReturnsWithEnter) {
    const SwitchCase& c = GetParam();
    SceneObject* zone = BoxObject("Z", {}, {2, 2, 2}, true);
    SceneObject* v = BallObject("V", {}, 0.5f, false);
    Step();
    Step();
    EXPECT_EQ(TakeLog(), (Log{"Z:Enter:V", "V:Enter:Z", "Z:Stay:V", "V:Stay:Z"}));
    c.off(zone, v);
    Step();
    Step();
    EXPECT_EQ(TakeLog(), Log{}) << c.name;
    if (!c.on) return;
    c.on(zone, v);
    Step();
    const Log back =
        c.zoneComesBack ? Log{"V:Enter:Z", "Z:Enter:V"} : Log{"Z:Enter:V", "V:Enter:Z"};
    EXPECT_EQ(TakeLog(), back) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Switches, TriggerSwitchTest,
    ::testing::Values(
        SwitchCase{"visitor deactivated", [](auto*, SceneObject* v) { v->SetActive(false); },
                   [](auto*, SceneObject* v) { v->SetActive(true); }},
        SwitchCase{"zone deactivated", [](SceneObject* z, auto*) { z->SetActive(false); },
                   [](SceneObject* z, auto*) { z->SetActive(true); }, true},
        SwitchCase{"visitor collider disabled",
                   [](auto*, SceneObject* v) { v->GetComponent<Collider>()->SetEnabled(false); },
                   [](auto*, SceneObject* v) { v->GetComponent<Collider>()->SetEnabled(true); }},
        SwitchCase{"zone's parent deactivated",
                   [](SceneObject* z, auto*) {
                       SceneObject* p = z->scene()->CreateObject("P");
                       z->SetParent(p);
                       p->SetActive(false);
                   },
                   [](SceneObject* z, auto*) { z->parent()->SetActive(true); }, true},
        SwitchCase{"visitor destroyed", [](auto*, SceneObject* v) { Component::Destroy(v); },
                   nullptr},
        SwitchCase{"visitor collider destroyed",
                   [](auto*, SceneObject* v) { Component::Destroy(v->GetComponent<Collider>()); },
                   nullptr}),
    [](const auto& info) { return CaseName(info.param.name); });

// ---- callbacks that change the world mid-step ----

struct MutationCase {
    const char* name;
    std::function<void(EnterReaction& self, Collider* other)> action;
    Log firstStep;  // three visitors enter a zone whose reaction runs first
    Log nextStep;
};
void PrintTo(const MutationCase& c, std::ostream* os) {
    *os << c.name;
}

class TriggerMutationTest : public PhysicsTest,
                            public ::testing::WithParamInterface<MutationCase> {};

TEST_P(TriggerMutationTest, CallbacksMayChangeTheWorldUnderTheStep) {
    const MutationCase& c = GetParam();
    SceneObject* zone = scene().CreateObject("Z");
    zone->AddComponent<TriggerProbe>();  // hears each event before the reaction runs
    zone->AddComponent<EnterReaction>()->action = c.action;
    auto* box = zone->AddComponent<BoxCollider>();
    box->size = {4, 4, 4};
    box->isTrigger = true;
    for (const char* name : {"V1", "V2", "V3"}) BallObject(name, {}, 0.5f, false);
    Step();
    EXPECT_EQ(TakeLog(), c.firstStep) << c.name;
    Step();
    EXPECT_EQ(TakeLog(), c.nextStep) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Mutations, TriggerMutationTest,
    ::testing::Values(
        MutationCase{"destroys each visitor",
                     [](auto&, Collider* o) { Component::Destroy(o->gameObject()); },
                     {"Z:Enter:V1", "Z:Enter:V2", "Z:Enter:V3"},
                     {}},
        MutationCase{"deactivates each visitor",
                     [](auto&, Collider* o) { o->gameObject()->SetActive(false); },
                     {"Z:Enter:V1", "Z:Enter:V2", "Z:Enter:V3"},
                     {}},
        MutationCase{"deactivates itself",
                     [](EnterReaction& s, Collider*) { s.gameObject()->SetActive(false); },
                     {"Z:Enter:V1"},
                     {}},
        MutationCase{"destroys its own collider",
                     [](EnterReaction& s, Collider*) {
                         Component::Destroy(s.gameObject()->GetComponent<Collider>());
                     },
                     {"Z:Enter:V1"},
                     {}},
        MutationCase{"removes the probe beside it",
                     [](EnterReaction& s, Collider*) {
                         Component::Destroy(s.gameObject()->GetComponent<TriggerProbe>());
                     },
                     {"Z:Enter:V1", "V1:Enter:Z", "V2:Enter:Z", "V3:Enter:Z"},
                     {"V1:Stay:Z", "V2:Stay:Z", "V3:Stay:Z"}},
        MutationCase{"disables the visitor's collider",
                     [](auto&, Collider* o) { o->SetEnabled(false); },
                     {"Z:Enter:V1", "Z:Enter:V2", "Z:Enter:V3"},
                     {}},
        MutationCase{
            "adds a new trigger on the spot once",
            [](EnterReaction& s, Collider* o) {
                if (o->gameObject()->name() != "V1") return;
                SceneObject* n = s.gameObject()->scene()->CreateObject("N");
                n->AddComponent<SphereCollider>()->isTrigger = true;
                n->AddComponent<TriggerProbe>();
            },
            {"Z:Enter:V1", "V1:Enter:Z", "Z:Enter:V2", "V2:Enter:Z", "Z:Enter:V3", "V3:Enter:Z"},
            {"Z:Enter:N", "N:Enter:Z", "V1:Enter:N", "N:Enter:V1", "V2:Enter:N", "N:Enter:V2",
             "V3:Enter:N", "N:Enter:V3", "Z:Stay:V1", "V1:Stay:Z", "Z:Stay:V2", "V2:Stay:Z",
             "Z:Stay:V3", "V3:Stay:Z"}}),
    [](const auto& info) { return CaseName(info.param.name); });

// ---- scene files ----

TEST_F(PhysicsTest, SceneFileCollidersTakeTheirFields) {
    ASSERT_EQ(engine.Scenes().LoadNow(PhysicsFixture("triggers.json")), "");
    Step();
    // The zone's center lifts it around "Ball" and "High"; "Off" sits inside
    // with its collider disabled, "Wall" is solid and outside.
    EXPECT_EQ(TakeLog(),
              (Log{"Zone:Enter:Ball", "Ball:Enter:Zone", "Zone:Enter:High", "High:Enter:Zone"}));
    auto* box = scene().FindObject("Zone")->GetComponent<BoxCollider>();
    EXPECT_EQ(box->size, (Vec3{4, 2, 4}));
    EXPECT_EQ(box->center, (Vec3{0, 3, 0}));
}

}  // namespace
}  // namespace sf
