#pragma once
// On the road the bot has no player to walk: it drives the truck to the
// next shop that is built and not yet complete, with a finger kept on the
// shown control of that direction (BotActions::PressAndHold) until the
// truck's zone there opens the shop. A control hidden under the finger
// (a camera zone swaps them) lets go by itself; the bot then takes the
// other shown one of the same direction.
//
// It never holds for good: with no shown control for the way it must go,
// or with the truck standing still while held (a road end short of the
// shop, a locked zone), or after kDriveLimit, it lets go and gives up on
// this visit of the road with one log line.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Vec3.h"
#include "platform/scene/Handle.h"

namespace sf {
class PrefStore;
class Scene;
class TruckController;
}  // namespace sf

namespace sf::app {

class BotActions;

// Where a drive from the shop `from` goes: the first shop along the road,
// other than `from`, whose scene is `built` and that is not `complete`;
// "" when there is none.
std::string RoadDestination(std::string_view from, const std::vector<std::string>& built,
                            const std::function<bool(std::string_view shop)>& complete);

class RoadDriver {
  public:
    static constexpr double kStallLimit = 2;    // simulated seconds held without moving
    static constexpr double kDriveLimit = 120;  // simulated seconds for one drive
    static constexpr float kMoved = 0.01f;      // world units that count as moving
    // A new road is looked at this long before driving: the truck is put
    // at the shop it sets off from, and its controls set, when it starts.
    static constexpr double kLookSeconds = 0.25;

    // The road: a scene with a truck to drive.
    static bool OnRoad(const Scene& scene);

    // One frame, before it runs. `store` tells which shops are complete;
    // `lines` gets a log line when the drive starts, changes control or ends.
    void Step(Scene& scene, const PrefStore& store, BotActions& actions, double now,
              std::vector<std::string>& lines);

    // The shop the truck is driven to ("" before the first drive, or when none).
    const std::string& destination() const { return destination_; }
    bool gaveUp() const { return gaveUp_; }

  private:
    void Begin(TruckController& truck, const Scene& scene, const PrefStore& store, double now,
               std::vector<std::string>& lines);
    void GiveUp(BotActions& actions, std::string reason, std::vector<std::string>& lines);
    // Puts the finger on a shown control of the drive's direction.
    void TakeControl(Scene& scene, BotActions& actions, std::vector<std::string>& lines);
    // Gives up when the truck has not moved for kStallLimit.
    void WatchProgress(BotActions& actions, double now, std::vector<std::string>& lines);

    Ref<TruckController> seen_;  // the truck of the road in view
    double seenAt_ = 0;
    Ref<TruckController> truck_;  // of the drive under way
    std::string destination_;
    int direction_ = 0;  // +1 forward, -1 backward
    bool gaveUp_ = false;
    double start_ = 0;
    Vec3 lastPosition_;
    double lastMoved_ = 0;
};

}  // namespace sf::app
