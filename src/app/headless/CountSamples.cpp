/*
 * Records object, tween and agent counts at intervals of simulated time; AfterFrame decides when
 * one is due, and Finish closes the series.
 */
#include "app/headless/CountSamples.h"

#include "platform/engine/Engine.h"
#include "platform/engine/World.h"
#include "platform/nav/NavWorld.h"
#include "platform/scene/Scene.h"
#include "platform/tween/TweenSystem.h"

namespace sf::app {

void CountSamples::AfterFrame(Engine& engine, double now) {
    // With next_ at 600, a frame ending at 1900 takes one sample, stamped 1900, and moves next_ to
    // 2400.
    if (now < next_) return;
    // One sample however many sample times a long frame passed.
    while (next_ <= now) next_ += kSampleEvery;
    Take(engine, now);
}

void CountSamples::Finish(Engine& engine, double now) {
    // Skipped when the last frame was itself sampled, so the end time does not appear twice.
    if (samples_.empty() || samples_.back().time < now) Take(engine, now);
}

void CountSamples::Take(Engine& engine, double now) {
    samples_.push_back({now, engine.Scenes().ActiveSceneName(),
                        static_cast<int>(engine.ActiveScene().ObjectCount()),
                        engine.world().tweens().ActiveCount(), engine.world().nav().agentCount()});
}

Json CountSamples::ToJson() const {
    Json out = Json::array();
    for (const Sample& s : samples_)
        out.push_back({{"time", s.time},
                       {"scene", s.scene},
                       {"objects", s.objects},
                       {"tweens", s.tweens},
                       {"agents", s.agents}});
    return out;
}

}  // namespace sf::app
