#pragma once
// The first shop's guidance and offers as a headless run saw them:
//   tutorial  each step reached (the saved "TutorialIndex", its time) and
//             when "IsTutorialComplete" turned "true";
//   pickups   per kind (cash bag, skateboard): times shown on the floor,
//             offers opened by walking into one, and rewards: the game
//             manager telling the pickup cycle to hide a pickup, which it
//             does only for a watched video (a time-out is the cycle's own).
// Times are simulated seconds since the run began. Main thread only.
#include <array>
#include <optional>
#include <vector>

#include "platform/scene/FieldCodec.h"
#include "platform/scene/Handle.h"
#include "platform/store/PrefStore.h"

namespace sf {
class Scene;
class SceneObject;
struct SharedState;
}  // namespace sf

namespace sf::app {

class FlowStats {
public:
    struct Step {
        int index = 0;  // steps done once it was reached
        double time = 0;
    };
    struct PickupCounts {
        int shown = 0;
        int offered = 0;
        int rewarded = 0;
    };

    FlowStats() = default;
    FlowStats(const FlowStats&) = delete;
    FlowStats& operator=(const FlowStats&) = delete;
    ~FlowStats() { Detach(); }

    // Listens to the game's pickup slots until Detach (before the game goes).
    void Attach(SharedState& shared);
    void Detach();
    void OnWrite(const PrefStore::Entry& entry, double now);
    void AfterFrame(const Scene& scene);

    const std::vector<Step>& steps() const { return steps_; }
    std::optional<double> completeTime() const { return complete_; }
    const PickupCounts& cashBag() const { return kinds_[0].counts; }
    const PickupCounts& skateboard() const { return kinds_[1].counts; }

    // {"steps": [{index, time}], "completeTime": t or null}
    Json TutorialJson() const;
    // {"cashBag": {shown, offered, rewarded}, "skateboard": {...}}
    Json PickupsJson() const;

private:
    struct Kind {
        Ref<SceneObject> pickup, offer;  // as last seen
        bool pickupShown = false, offerShown = false;
        PickupCounts counts;
    };
    void Watch(Kind& kind, SceneObject* pickup, SceneObject* offer);

    std::vector<Step> steps_;
    std::optional<double> complete_;
    std::array<Kind, 2> kinds_;  // by PickupType
    SharedState* shared_ = nullptr;
};

}  // namespace sf::app
