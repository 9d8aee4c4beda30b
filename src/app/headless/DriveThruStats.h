#pragma once
// The drive-thru of a headless run, seen from the outside (ObservedGame.h):
//   carsServed    cars that paid (their `giveMoney` turned true), counted
//                 the frame it is seen, looked up after every frame;
//   notes         notes collected from the drive-thru cash stack: every drop
//                 of its saved note count (the stack named by the drive-thru
//                 manager of any scene the run showed);
//   income        what those notes put into the wallet: kCashPerPayment for
//                 every `numberOfBundlesToCount` notes of the player;
//   helperHired   when the drive-thru staff video count of a shop first
//                 reached kDriveThruVideosToHire (null: never), and the
//                 videos counted (every rise of that count).
// Times are simulated seconds since the run began. Main thread only.
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/scene/FieldCodec.h"
#include "platform/scene/Handle.h"
#include "platform/store/PrefStore.h"

namespace sf {
class Scene;
class SceneObject;
}  // namespace sf

namespace sf::app {

class DriveThruStats {
  public:
    // Before the first frame: the note and video counts the store already holds.
    void Begin(const PrefStore& store);
    // Every committed store write (from the write observer).
    void OnWrite(const PrefStore::Entry& entry, double now);
    void AfterFrame(const Scene& scene);

    int carsServed() const { return carsServed_; }
    int notesCollected() const;
    long long income() const;
    std::optional<double> helperHired() const { return hired_; }
    int videos() const { return videos_; }

    // Into a run report: "carsServed", "driveThruIncome", "driveThruNotesCollected",
    // "driveThruHelperHired" (t or null), "driveThruVideos".
    void AddTo(Json& report) const;

  private:
    void Count(const std::string& key, int value, double now);
    void SceneChanged(const Scene& scene);
    void TrackCars(const Scene& scene);

    const Scene* scene_ = nullptr;
    std::set<std::string> stackKeys_;       // note count keys of drive-thru stacks
    std::map<std::string, int> lastCount_;  // by note count key
    std::map<std::string, int> collected_;  // notes taken off, by note count key
    std::map<std::string, int> videoCounts_;
    std::vector<Ref<SceneObject>> paidCars_;  // counted already, while they live
    float notesPerPayment_ = 1;
    int carsServed_ = 0;
    int videos_ = 0;
    std::optional<double> hired_;
};

}  // namespace sf::app
