#pragma once
// A real engine with its world's tween system installed and a clock whose
// frame length each test picks, so tweens are sampled at exact times.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/engine/Clock.h"
#include "platform/engine/Engine.h"
#include "platform/math/Quat.h"
#include "platform/scene/Scene.h"
#include "platform/tween/TweenSystem.h"
#include "platform/tween/Tweens.h"

namespace sf {

class TweenFixture : public ::testing::Test {
protected:
    TweenFixture()
        : clock_(new HeadlessClock(0.25)),
          engine(std::unique_ptr<Clock>(clock_)),
          tweens(engine.Install<TweenSystem>()) {}

    // One frame lasting `seconds` (unscaled; at most the 1/3 s frame cap).
    void Step(float seconds) {
        clock_->SetFrameSeconds(seconds);
        engine.Tick();
    }
    // `frames` frames of `seconds` each.
    void Play(int frames, float seconds = 0.25f) {
        for (int i = 0; i < frames; ++i) Step(seconds);
    }
    SceneObject* Make(const std::string& name, Vec3 position = {}, SceneObject* parent = nullptr) {
        SceneObject* o = engine.ActiveScene().CreateObject(name, parent);
        o->SetLocalPosition(position);
        return o;
    }

    HeadlessClock* clock_;  // owned by the engine
    Engine engine;
    TweenSystem& tweens;  // owned by the engine's world
};

// Rotations compared as orientations (Euler read-back wraps angles).
inline ::testing::AssertionResult SameRotation(Quat actual, Vec3 expectedEuler,
                                               float degrees = 0.05f) {
    const float off = Quat::Angle(actual, Quat::Euler(expectedEuler));
    if (off <= degrees) return ::testing::AssertionSuccess();
    const Vec3 e = actual.EulerAngles();
    return ::testing::AssertionFailure()
           << "rotation (" << e.x << ", " << e.y << ", " << e.z << ") is " << off
           << " degrees from (" << expectedEuler.x << ", " << expectedEuler.y << ", "
           << expectedEuler.z << ")";
}

inline ::testing::AssertionResult Near(Vec3 actual, Vec3 expected, float eps = 1e-4f) {
    if (Vec3::Approx(actual, expected, eps)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") != (" << expected.x
           << ", " << expected.y << ", " << expected.z << ")";
}

}  // namespace sf
