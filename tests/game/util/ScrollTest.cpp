// The scrolling texture: its offset follows the running game time, wraps
// within 0..1 either way, lands on the first renderer of the object or its
// children, and stops with a paused game; a trigger notice shows on each
// firing of its trigger.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/anim/Animator.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/SceneObject.h"
#include "tests/game/StateTestSupport.h"
#include "util/AutoClose.h"
#include "util/Scroll.h"
#include "util/TriggerNotice.h"

namespace sf {
namespace {

class ScrollTest : public GameTest {
  protected:
    // A belt whose renderers sit on two children (none on the belt itself).
    Scroll& Belt(float speed) {
        SceneObject* belt = scene().CreateObject("Belt");
        // Creation order matters: Surface becomes child 0 and Rim child 1, and the tests expect
        // the scroll to land on child 0 alone. Both exist before the Scroll is added, so it has
        // renderers to find whenever it looks.
        for (const char* name : {"Surface", "Rim"}) {
            SceneObject* child = scene().CreateObject(name);
            child->SetParent(belt);
            child->AddComponent<MeshRenderer>()->material = "Stripes";
        }
        Scroll* s = belt->AddComponent<Scroll>();
        s->scrollSpeed = speed;
        return *s;
    }
    // The child index follows the creation order in Belt, so i must be 0 or 1. The result is
    // dereferenced unchecked, which holds because both children get a MeshRenderer.
    Renderer& Child(const Scroll& s, size_t i) {
        return *s.gameObject()->children()[i]->GetComponent<MeshRenderer>();
    }
};

TEST_F(ScrollTest, TheOffsetIsTheFractionOfTimeTimesSpeedOnTheFirstRenderer) {
    struct Case {
        const char* name;
        float speed;
        int frames;
    };
    for (const Case& c : {Case{"under one turn", 0.25f, 60}, Case{"past one turn", 0.75f, 120},
                          Case{"backwards wraps into 0..1", -0.25f, 60}}) {
        SCOPED_TRACE(c.name);
        RestartGame();
        Scroll& s = Belt(c.speed);
        // A value other than zero, so that a scroll writing both components of the texture offset
        // would show up in the x check below.
        s.offset.x = 0.3f;
        engine().Run(c.frames);
        // Worked from the clock itself, not from the frame count. At a clock of 1 s, speed -0.25
        // gives -0.25 turns, whose floor is -1, so the offset is 0.75; at 2 s, speed 0.75 gives
        // 1.5 turns and an offset of 0.5.
        const double turns = world().time.time * c.speed;
        const float expected = static_cast<float>(turns - std::floor(turns));
        const Renderer& surface = Child(s, 0);
        EXPECT_EQ(s.rend.Get(), &surface) << "the first renderer among the children";
        EXPECT_EQ(s.material, "Stripes");
        EXPECT_NEAR(surface.textureOffset.y, expected, 1e-4);
        EXPECT_GE(surface.textureOffset.y, 0.0f);
        EXPECT_LT(surface.textureOffset.y, 1.0f);
        EXPECT_FLOAT_EQ(surface.textureOffset.x, 0.3f) << "the first component is kept";
        EXPECT_EQ(Child(s, 1).textureOffset.y, 0.0f) << "the other renderer keeps its own";
    }
}

TEST_F(ScrollTest, APausedGameStopsTheScroll) {
    Scroll& s = Belt(0.1f);
    engine().Run(30);
    // Half a second at 0.1 turns a second is about 0.05, well short of a wrap, so a zero here
    // would mean the scroll never ran.
    const float before = Child(s, 0).textureOffset.y;
    EXPECT_GT(before, 0.0f);
    world().time.timeScale = 0;
    engine().Run(30);
    EXPECT_FLOAT_EQ(Child(s, 0).textureOffset.y, before);
}

TEST_F(ScrollTest, WithoutARendererNothingHappens) {
    SceneObject* bare = scene().CreateObject("Bare");
    Scroll* s = bare->AddComponent<Scroll>();
    s->scrollSpeed = 1;
    engine().Run(10);
    EXPECT_EQ(s->rend.Get(), nullptr);
}

TEST_F(ScrollTest, ATriggerNoticeShowsAtEachFiringAndHidesItself) {
    SceneObject* toast = scene().CreateObject("Toast");
    Animator* anim = toast->AddComponent<Animator>();
    anim->triggers = {"Toast"};
    SceneObject* notice = scene().CreateObject("Notice");
    // The trigger watcher sits on the parent, which stays active, so it keeps running while the
    // notice itself is hidden.
    notice->SetParent(toast);
    notice->SetActive(false);
    // One second is 60 frames, so the 70 frames run below leave ten to spare.
    notice->AddComponent<AutoClose>()->closeTime = 1;
    TriggerNotice* shows = toast->AddComponent<TriggerNotice>();
    shows->anim = anim;
    shows->trigger = "Toast";
    shows->notice = notice;
    engine().Tick();
    EXPECT_FALSE(notice->activeSelf()) << "nothing fired yet";
    // The second round shows that a notice which has closed itself opens again and gets a new
    // closing time.
    for (int firing = 0; firing < 2; ++firing) {
        anim->SetTrigger("Toast");
        engine().Tick();
        EXPECT_TRUE(notice->activeSelf());
        EXPECT_FALSE(anim->IsTriggerSet("Toast")) << "consumed";
        engine().Run(70);  // past its closing time
        EXPECT_FALSE(notice->activeSelf());
    }
}

}  // namespace
}  // namespace sf
