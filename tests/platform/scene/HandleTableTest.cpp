// The handle table of a world: handles stay good while the table grows past
// a page, go null with their object also when its slot is taken again, and
// name objects of their own world only.
#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/World.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

namespace sf {
namespace {

TEST(HandleTable, HandlesOutliveGrowthAndGoNullWithTheirObjectEvenOnReuse) {
    World world;
    Scene scene(world, "s");
    std::vector<Ref<SceneObject>> refs;
    std::vector<SceneObject*> objects;
    for (int i = 0; i < 3000; ++i) {  // several pages
        objects.push_back(scene.CreateObject("o"));
        refs.push_back(objects.back());
    }
    for (size_t i = 0; i < refs.size(); ++i) ASSERT_EQ(refs[i].Get(), objects[i]) << i;
    EXPECT_EQ(world.handles.LiveCount(), 3000u);

    for (size_t i = 0; i < refs.size(); i += 2) scene.Destroy(objects[i]);
    scene.FlushDestroyed();
    EXPECT_EQ(world.handles.LiveCount(), 1500u);
    // The freed slots are taken again: the old handles must not see the newcomers.
    std::vector<SceneObject*> newcomers;
    for (int i = 0; i < 1500; ++i) newcomers.push_back(scene.CreateObject("n"));
    for (size_t i = 0; i < refs.size(); ++i) {
        if (i % 2 == 0) {
            EXPECT_EQ(refs[i].Get(), nullptr) << i;
        } else {
            EXPECT_EQ(refs[i].Get(), objects[i]) << i;
        }
    }
    for (SceneObject* n : newcomers) EXPECT_EQ(Ref<SceneObject>(n).Get(), n);
}

TEST(HandleTable, EachWorldNumbersAndFreesItsOwnObjects) {
    World first, second;
    Scene a(first, "a"), b(second, "b");
    SceneObject* inA = a.CreateObject("x");
    SceneObject* inB = b.CreateObject("x");
    EXPECT_EQ(inA->HandleIndex(), inB->HandleIndex());  // numbers are per world
    EXPECT_EQ(&inA->world(), &first);
    EXPECT_EQ(&inB->world(), &second);
    Ref<SceneObject> refA = inA, refB = inB;
    a.Destroy(inA);
    a.FlushDestroyed();
    EXPECT_EQ(refA.Get(), nullptr);
    EXPECT_EQ(refB.Get(), inB);
    EXPECT_EQ(first.handles.LiveCount(), 0u);
    EXPECT_EQ(second.handles.LiveCount(), 1u);
    EXPECT_NE(a.Id(), 0u);
    EXPECT_EQ(a.Id(), b.Id());  // scene ids too: each world counts its own
}

}  // namespace
}  // namespace sf
