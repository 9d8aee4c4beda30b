#pragma once
// How much the game holds over a long run: the active scene's objects, the
// live tweens and the navigation agents, sampled every kSampleEvery
// simulated seconds (at the first frame boundary at or after each sample
// time, starting at 0) and once more where the run ended. Counts that keep climbing while the game
// only repeats itself are a leak, which a short run never shows.
#include <string>
#include <vector>

#include "platform/scene/FieldCodec.h"

namespace sf {
class Engine;
}

namespace sf::app {

class CountSamples {
  public:
    struct Sample {
        double time = 0;
        std::string scene;
        int objects = 0;
        int tweens = 0;
        int agents = 0;
    };

    static constexpr double kSampleEvery = 600;

    // After every frame.
    void AfterFrame(Engine& engine, double now);
    // After the last frame: the counts the run ended with.
    void Finish(Engine& engine, double now);

    const std::vector<Sample>& samples() const { return samples_; }
    // [{time, scene, objects, tweens, agents}]
    Json ToJson() const;

  private:
    void Take(Engine& engine, double now);

    double next_ = 0;
    std::vector<Sample> samples_;
};

}  // namespace sf::app
