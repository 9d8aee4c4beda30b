#pragma once
// The bot trying the settings once, as a curious player does: the pause
// button, the sound switch off, on again, and the panel's close button,
// one tap every kTapPause. It begins between two tasks once the tutorial
// is over and the run has lasted kAfter; the saved setting ends as it
// began.
#include <string>

namespace sf {
class Scene;
}

namespace sf::app {

class BotActions;
struct BotWorld;

class SettingsCheck {
public:
    static constexpr double kAfter = 90;      // simulated seconds into the run
    static constexpr double kTapPause = 0.5;  // between two taps

    bool Due(const BotWorld& world, const Scene& scene, double now) const;
    void Begin(double now);
    // One frame; false once done (the bot may steer again).
    bool Step(Scene& scene, BotActions& actions, double now, std::string& logLine);
    bool busy() const { return busy_; }

private:
    bool done_ = false;
    bool busy_ = false;
    int next_ = 0;  // the next tap
    double nextTap_ = 0;
};

}  // namespace sf::app
