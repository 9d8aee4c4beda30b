// World transforms are cached per object; these tests drive a hierarchy
// through random edits and compare every world read with the pose composed
// afresh from the local values, bit for bit.
#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/World.h"
#include "platform/math/Random.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

namespace sf {
namespace {

// Checks cached world transforms against a reference that keeps no cache. Composed builds a Pose
// from the root down out of local values, and ExpectSameBits compares an object's world reads with
// it, without a tolerance. One test makes a few edits with results worked out by hand; the other
// mixes seeded random edits with reads, so a cached value left stale shows up as a mismatch.
struct Pose {
    Vec3 position;
    Quat rotation;
    Vec3 scale = Vec3::One();
};

// The uncached composition: parent chain walked on every read.
Pose Composed(const SceneObject* o) {
    if (!o->parent()) return {o->localPosition(), o->localRotation(), o->localScale()};
    const Pose p = Composed(o->parent());
    // The order matters: scale the local offset, rotate it, then add the parent's position. With a
    // parent at (0, 0, 5), unrotated and scaled by 2, a child at local (1, 0, 0) lands at (2, 0,
    // 5).
    return {p.position + p.rotation * Vec3::Scale(p.scale, o->localPosition()),
            p.rotation * o->localRotation(), Vec3::Scale(p.scale, o->localScale())};
}

void ExpectSameBits(const SceneObject* o) {
    const Pose want = Composed(o);
    // Adds the object's path to a failure, which the loops over many objects would otherwise leave
    // unnamed.
    SCOPED_TRACE(o->Path());
    EXPECT_EQ(o->position(), want.position);
    EXPECT_EQ(o->rotation(), want.rotation);
    EXPECT_EQ(o->lossyScale(), want.scale);
}

Vec3 RandomVec(RandomStream& r, float lo, float hi) {
    return {r.Range(lo, hi), r.Range(lo, hi), r.Range(lo, hi)};
}

TEST(TransformTest, ChildFollowsEveryKindOfAncestorEdit) {
    World world;
    Scene scene(world, "t");
    SceneObject* a = scene.CreateObject("A");
    SceneObject* b = scene.CreateObject("B", a);
    SceneObject* c = scene.CreateObject("C", b);
    c->SetLocalPosition({1, 0, 0});
    EXPECT_EQ(c->position(), Vec3(1, 0, 0));  // read once so the cache is warm

    a->SetLocalPosition({0, 0, 5});
    EXPECT_EQ(c->position(), Vec3(1, 0, 5));
    b->SetLocalScale({2, 2, 2});
    EXPECT_EQ(c->position(), Vec3(2, 0, 5));
    a->SetLocalEulerAngles({0, 90, 0});
    // C's scaled offset (2, 0, 0) turns 90 degrees about Y to (0, 0, -2); with A at z = 5 that
    // gives z = 3. Rounding in the rotation calls for the tolerance.
    EXPECT_NEAR(c->position().x, 0, 1e-5);
    EXPECT_NEAR(c->position().z, 3, 1e-5);
    b->SetParent(nullptr, false);
    // With false, B keeps its local values and becomes an unrotated root at the origin with scale
    // 2, so C reads (2, 0, 0).
    EXPECT_EQ(c->position(), Vec3(2, 0, 0));
    c->SetParent(a, true);  // keeps its world place under a new parent
    EXPECT_NEAR(c->position().x, 2, 1e-5);
    EXPECT_NEAR(c->position().z, 0, 1e-5);
}

TEST(TransformTest, RandomEditsAlwaysReadAsTheFreshComposition) {
    World world;
    Scene scene(world, "t");
    RandomStream rng(7);
    std::vector<SceneObject*> objs;
    for (int i = 0; i < 24; ++i) {
        // A parent is picked from the objects made so far, so the starting hierarchy has no cycle.
        // Indexing this way relies on Range leaving out its upper bound for integers.
        SceneObject* parent = objs.empty() || rng.Range(0, 4) == 0
                                  ? nullptr
                                  : objs[static_cast<size_t>(rng.Range(0, static_cast<int>(objs.size())))];
        objs.push_back(scene.CreateObject("O" + std::to_string(i), parent));
    }
    for (int step = 0; step < 4000; ++step) {
        SceneObject* o = objs[static_cast<size_t>(rng.Range(0, static_cast<int>(objs.size())))];
        // Values run from 0 to 8, so 7 and 8 both fall to the default and about two steps in nine
        // are reads.
        switch (rng.Range(0, 9)) {
            case 0: o->SetLocalPosition(RandomVec(rng, -5, 5)); break;
            case 1: o->SetLocalEulerAngles(RandomVec(rng, 0, 360)); break;
            case 2: o->SetLocalScale(RandomVec(rng, 0.5f, 2)); break;
            case 3: o->SetPosition(RandomVec(rng, -5, 5)); break;
            case 4: o->SetRotation(Quat::Euler(RandomVec(rng, 0, 360))); break;
            case 5: {
                // The pick may be the object itself or one of its descendants. SetParent has to
                // keep such a request from closing a loop, or Composed would recurse without end.
                SceneObject* p = objs[static_cast<size_t>(rng.Range(0, static_cast<int>(objs.size())))];
                o->SetParent(rng.Range(0, 5) == 0 ? nullptr : p, rng.Range(0, 2) == 0);
                break;
            }
            case 6: o->LookAt(RandomVec(rng, -5, 5)); break;
            default: ExpectSameBits(o); break;  // reads between edits warm parts of the cache
        }
        if (::testing::Test::HasFailure()) break;
    }
    // The random reads may have passed over some objects since their last edit, so each one is
    // checked at the end.
    for (SceneObject* o : objs) ExpectSameBits(o);
}

}  // namespace
}  // namespace sf
