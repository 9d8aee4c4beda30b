#pragma once
// The bot watching the free-cash video, as a person taps it: the offer
// button on the screen, then the offer's Watch button; if no reward came
// (no video, no internet, a video that failed to open), the offer's close
// button. It watches only when the reward pays off: the wallet is short of
// the cheapest buy point it saves for, and the last try was at least
// kPatience ago (a person doesn't sit through an ad a minute).
#include <string>

namespace sf {
class Scene;
}

namespace sf::app {

class BotActions;
struct BotWorld;

class VideoWatcher {
public:
    static constexpr double kPatience = 180;  // simulated seconds between two tries
    static constexpr double kRewardWait = 1.5;  // after Watch: the reward, else close the offer

    // Whether to begin now, from what the bot sees.
    bool PaysOff(const BotWorld& world, const Scene& scene, double now) const;
    void Begin(double now);
    // One frame; false once the try is over (the bot may steer again).
    bool Step(Scene& scene, BotActions& actions, double now, std::string& logLine);
    bool busy() const { return stage_ != Stage::Idle; }

private:
    enum class Stage { Idle, Open, Watch, AwaitReward };
    Stage stage_ = Stage::Idle;
    double stageSince_ = 0;
    double nextTry_ = 0;
};

}  // namespace sf::app
