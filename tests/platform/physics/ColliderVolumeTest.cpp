// A collider keeps its world volume between reads; every edit that moves or
// resizes the volume must show in the next read, and rays and triggers must
// see it.
#include <functional>
#include <ostream>

#include "tests/platform/physics/PhysicsTestSupport.h"

namespace sf {
namespace {

// Bounds are compared as center and half size, so a moved volume and a resized one fail in
// separate checks. A unit box has a half size of 0.5 on each axis.
Vec3 CenterOf(const Aabb& b) { return (b.min + b.max) * 0.5f; }
Vec3 HalfOf(const Aabb& b) { return (b.max - b.min) * 0.5f; }

// One edit and the world bounds it must lead to. The edit gets all three objects and uses
// whichever it needs.
struct VolumeEdit {
    const char* name;
    std::function<void(SceneObject* parent, SceneObject* child, Collider* c)> edit;
    Vec3 wantCenter;
    Vec3 wantHalf;
};

void PrintTo(const VolumeEdit& e, std::ostream* os) { *os << e.name; }

class ColliderVolumeTest : public PhysicsTest, public ::testing::WithParamInterface<VolumeEdit> {};

// A unit box on a child one unit above its parent at the origin.
TEST_P(ColliderVolumeTest, EditAfterAReadShowsInTheNextRead) {
    SceneObject* parent = scene().CreateObject("Parent");
    SceneObject* child = BoxObject("Child", {0, 1, 0}, {1, 1, 1}, true, false);
    // The parent stands unturned and unscaled at the origin, so the child's local and world
    // positions are both (0, 1, 0).
    child->SetParent(parent);
    Collider* c = child->GetComponent<Collider>();
    // This read is essential: it makes the collider work out and keep its volume before the edit.
    // Without it, a volume that went stale would go unnoticed.
    ASSERT_EQ(CenterOf(c->WorldVolume().Bounds()), Vec3(0, 1, 0));
    GetParam().edit(parent, child, c);
    // No step is run after the edit, so the read itself has to bring the volume up to date.
    const Aabb b = c->WorldVolume().Bounds();
    EXPECT_TRUE(Vec3::Approx(CenterOf(b), GetParam().wantCenter));
    EXPECT_TRUE(Vec3::Approx(HalfOf(b), GetParam().wantHalf));
}

// Doubling the parent's scale doubles the child's offset as well as its box: center y 1 becomes 2,
// half size 0.5 becomes 1. A 90 degree turn about Z carries the offset (0, 1, 0) to (-1, 0, 0).
INSTANTIATE_TEST_SUITE_P(
    Edits, ColliderVolumeTest,
    ::testing::Values(
        VolumeEdit{"parent moved", [](auto* p, auto*, auto*) { p->SetLocalPosition({4, 0, 0}); },
                   {4, 1, 0}, {0.5f, 0.5f, 0.5f}},
        VolumeEdit{"parent scaled",
                   [](auto* p, auto*, auto*) { p->SetLocalScale({2, 2, 2}); }, {0, 2, 0},
                   {1, 1, 1}},
        VolumeEdit{"parent turned",
                   [](auto* p, auto*, auto*) { p->SetLocalEulerAngles({0, 0, 90}); },
                   {-1, 0, 0}, {0.5f, 0.5f, 0.5f}},
        VolumeEdit{"child re-parented in place",
                   [](auto*, auto* ch, auto*) { ch->SetParent(nullptr, true); }, {0, 1, 0},
                   {0.5f, 0.5f, 0.5f}},
        VolumeEdit{"center edited",
                   [](auto*, auto*, Collider* c) { c->center = {0, 0, 3}; }, {0, 1, 3},
                   {0.5f, 0.5f, 0.5f}},
        VolumeEdit{"size edited",
                   [](auto*, auto*, Collider* c) {
                       // The cast holds because the test builds the child with BoxObject, which
                       // adds a BoxCollider.
                       static_cast<BoxCollider*>(c)->size = {4, 2, 2};
                   },
                   {0, 1, 0}, {2, 1, 1}}),
    [](const auto& info) { return CaseName(info.param.name); });

// The centers are 3 apart. Radii of 0.5 and 0.5 leave a gap; 3 and 0.5 reach 3.5 and overlap.
// Neither object moves, so the radius edit alone must lead to the touch.
TEST_F(PhysicsTest, ResizedSphereStartsATouchOnTheNextStep) {
    SceneObject* zone = BallObject("Zone", {0, 0, 0}, 0.5f, true);
    BallObject("Visitor", {3, 0, 0}, 0.5f, false);
    Step();
    EXPECT_TRUE(TakeLog().empty());
    zone->GetComponent<SphereCollider>()->radius = 3;
    Step();
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"Zone:Enter:Visitor", "Visitor:Enter:Zone"}));
}

}  // namespace
}  // namespace sf
