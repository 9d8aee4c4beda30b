// Punches: segment values worked out by hand, rest at the end, punch
// rotation on local angles, and endless shaking.
//
// Punch (0,1,0), 1 s, vibrato 4, elasticity 0.5: N = 4 segments lasting
// 0.1, 0.2, 0.3, 0.4 s (1+2+3+4 = 10 parts), swinging to +1, −0.75·0.5,
// +0.5 and back to 0, each out-quad (half-way through a segment is ¾ of
// its swing).
#include "platform/tween/Punch.h"
#include "tests/platform/tween/TweenFixture.h"

namespace sf {
namespace {

using PunchTween = TweenFixture;

struct Sample {
    float step;  // frame length leading to this sample
    float y;     // offset from rest
};

const Sample kPunchSamples[] = {
    {0.05f, 0.75f},                     // half of segment 0
    {0.05f, 1.0f},                      // end of segment 0
    {0.1f, 1 + (-0.375f - 1) * 0.75f},  // half of segment 1
    {0.1f, -0.375f},                    // end of segment 1
    {0.15f, -0.375f + 0.875f * 0.75f},  // half of segment 2
    {0.15f, 0.5f},                      // end of segment 2
    {0.2f, 0.5f - 0.5f * 0.75f},        // half of segment 3
    {0.2f, 0.0f},                       // at rest
};

TEST(PunchShape, SegmentsGrowAndDecay) {
    float t = 0;
    for (const Sample& s : kPunchSamples) {
        t += s.step;
        EXPECT_NEAR(PunchOffset({0, 1, 0}, 4, 0.5f, Ease::OutQuad, t).y, s.y, 1e-4f) << t;
    }
    EXPECT_EQ(PunchSegments(4, 1), 4);
    EXPECT_EQ(PunchSegments(7, 0.5f), 3);  // floor(3.5)
    EXPECT_EQ(PunchSegments(0, 0.2f), 2);  // kick and return at the least
}

TEST_F(PunchTween, PunchScaleMatchesSegmentsAndReturnsToStart) {
    SceneObject* o = Make("unlocked");
    o->SetLocalScale({1, 2, 1});
    bool done = false;
    Tweens::PunchScale(o, {0, 1, 0}, 1.0f, 4, 0.5f)->OnComplete([&] { done = true; });
    for (const Sample& s : kPunchSamples) {
        Step(s.step);
        EXPECT_TRUE(Near(o->localScale(), {1, 2 + s.y, 1}, 2e-4f));
    }
    EXPECT_TRUE(done);
    EXPECT_EQ(o->localScale(), (Vec3{1, 2, 1}));
}

TEST_F(PunchTween, PunchRotationSwingsLocalEulerAngles) {
    SceneObject* truck = Make("truck");
    truck->SetRotation(Quat::Euler(0, 90, 0));  // the parent turns the body's world frame
    SceneObject* body = Make("body", {}, truck);
    body->SetLocalEulerAngles({0, 0, 5});
    Tweens::PunchRotation(body, {-10, 0, 0}, 1.0f, 4, 0.5f);
    for (const Sample& s : kPunchSamples) {
        Step(s.step);
        EXPECT_TRUE(SameRotation(body->localRotation(), {-10 * s.y, 0, 5}));
    }
    EXPECT_TRUE(SameRotation(body->localRotation(), {0, 0, 5}, 1e-3f));
}

// The car's engine shake: vibrato 0 still swings once (kick, return), forever.
TEST_F(PunchTween, EndlessShakeRepeatsFromRestAndStopsWhereKilled) {
    SceneObject* mesh = Make("mesh");
    bool done = false;
    Tweens::PunchScale(mesh, {0.3f, 0.6f, 0}, 0.75f, 0, 0.3f)->SetLoops(-1)->OnComplete([&] {
        done = true;
    });
    // Segments: 0.25 s to the kick, 0.5 s back.
    Step(0.25f);
    EXPECT_TRUE(Near(mesh->localScale(), {1.3f, 1.6f, 1}));
    Step(0.25f);
    EXPECT_TRUE(Near(mesh->localScale(), {1.075f, 1.15f, 1}));  // ¾ of the way back
    Step(0.25f);
    EXPECT_TRUE(Near(mesh->localScale(), {1, 1, 1}));
    Step(0.25f);
    EXPECT_TRUE(Near(mesh->localScale(), {1.3f, 1.6f, 1}));  // next loop, same start
    Play(40);
    Step(0.125f);
    const Vec3 held = mesh->localScale();
    EXPECT_EQ(Tweens::Kill(mesh), 1);
    Play(4);
    EXPECT_EQ(mesh->localScale(), held);
    EXPECT_FALSE(done);
}

}  // namespace
}  // namespace sf
