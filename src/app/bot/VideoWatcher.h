#pragma once
// The bot watching a rewarded video, as a person taps it: the offer's
// button on the screen (the free cash has one; a pickup's offer opens by
// itself when walked into), then the offer's Watch button; if no reward
// came (no video, no internet, a video that failed to open), the offer's
// close button. The free cash is watched only when it pays off: the
// wallet is short of the cheapest buy point it saves for, and the last try
// was at least kPatience ago (a person doesn't sit through an ad a minute).
#include <string>

namespace sf {
class Scene;
}

namespace sf::app {

class BotActions;
struct BotWorld;

// Where an offer's parts are on the screen (paths as UiPress takes them).
struct VideoOffer {
    std::string name;    // for the log: "free cash", "cash bag", "skateboard ride", "cleaner"
    std::string button;  // opens the panel; "" when the panel opens by itself
    std::string panel;
    std::string watch;
    std::string close;

    static VideoOffer FreeCash();
    static VideoOffer CashBag();
    static VideoOffer Skateboard();
    static VideoOffer Cleaner();
};

class VideoWatcher {
public:
    static constexpr double kPatience = 180;  // simulated seconds between two free-cash tries
    // After Watch, in game time (still while a video plays): the reward,
    // else close the offer.
    static constexpr double kRewardWait = 1.5;

    explicit VideoWatcher(VideoOffer offer) : offer_(std::move(offer)) {}

    // Free cash: whether to begin now, from what the bot sees.
    bool PaysOff(const BotWorld& world, const Scene& scene, double now) const;
    // The offer's button shows, nothing is under way and the last try was
    // kPatience ago: a try may begin (whether it pays off is the caller's).
    bool CanBegin(const Scene& scene, double now) const;
    // The offer's panel is open (a pickup's, opened by walking into it).
    bool PanelShown(const Scene& scene) const;
    void Begin(double now);
    // One frame; false once the try is over (the bot may steer again).
    bool Step(Scene& scene, BotActions& actions, double now, std::string& logLine);
    bool busy() const { return stage_ != Stage::Idle; }
    // Rewards seen (the panel closed after Watch).
    int rewards() const { return rewards_; }

private:
    enum class Stage { Idle, Open, Watch, AwaitReward };
    VideoOffer offer_;
    Stage stage_ = Stage::Idle;
    double stageSince_ = 0;
    double nextTry_ = 0;
    int rewards_ = 0;
};

}  // namespace sf::app
