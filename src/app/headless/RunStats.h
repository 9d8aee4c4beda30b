#pragma once
// The game counters of a headless run, gathered from the outside:
//   wallet     every committed write of the wallet key; sampled every
//              kSampleEvery simulated seconds (the value at the first frame
//              boundary at or after each sample time, starting at 0);
//   unlocks    the first write of each key ending in "Unlocked": buy point
//              key = the key without the suffix, time of the write, and the
//              price: the buy point's `purchaseAmount` as first read (at
//              scene start, and every sample time for buy points created
//              later; it counts down while paid, so it is read early), null
//              when no described buy point has that key;
//   earned     every rise of the wallet added up (collected cash, rewards);
//   notes      cash notes collected: every drop of a stack's saved note
//              count ("ShopName" + shop + id) adds the drop;
//   customers  objects tagged "Customer" (active, looked up after every
//              frame): spawned = first seen, left = destroyed; served = left
//              after taking a product (their Customer's `canCollect` had
//              turned false). Served is unknown (null) when no registered
//              Customer type describes `canCollect`. Objects that vanish
//              with a scene change count as neither.
// Times are simulated seconds since the run began. Main thread only: the
// game writes the store from the main thread.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/FieldCodec.h"
#include "platform/scene/Handle.h"
#include "platform/store/PrefStore.h"

namespace sf {
class Component;
class Scene;
class SceneObject;
}  // namespace sf

namespace sf::app {

class RunStats {
  public:
    // The names observed; defaults are the game's (ObservedGame.h).
    struct Vocabulary {
        std::string walletKey;
        std::string unlockedSuffix;
        std::string noteCountPrefix;
        std::string customerTag;
        std::string customerType;
        std::string customerCanCollect;
        std::vector<std::string> buyPointTypes;
        std::string buyPointPrefName;
        std::string buyPointSerial;
        std::string buyPointPrice;
        static Vocabulary Game();
    };
    struct Unlock {
        std::string key;  // the buy point key
        std::optional<int> price;
        double time = 0;
    };
    struct WalletSample {
        double time = 0;
        int wallet = 0;
    };

    static constexpr double kSampleEvery = 10;

    explicit RunStats(Vocabulary vocabulary = Vocabulary::Game());

    // Before the first frame: what the store already holds, the scene's prices.
    void Begin(const PrefStore& store, const Scene& scene);
    // Every committed store write (from the write observer), also those made
    // before Begin while the session starts.
    void OnWrite(const PrefStore::Entry& entry, double now);
    // After every frame.
    void AfterFrame(const Scene& scene, double now);

    int wallet() const { return wallet_; }
    // The sum of every rise of the wallet: what the run earned, spent or not.
    long long earned() const { return earned_; }
    int customersSpawned() const { return spawned_; }
    int customersLeft() const { return left_; }
    std::optional<int> customersServed() const;
    int notesCollected() const { return notesCollected_; }
    const std::vector<Unlock>& unlocks() const { return unlocks_; }
    const std::vector<WalletSample>& walletSamples() const { return samples_; }

    // {"wallet", "customers": {spawned, served, left}, "cashNotesCollected",
    //  "unlocks": [{key, price, time}], "walletSamples": [{time, wallet}]}
    Json ToJson() const;

  private:
    struct TrackedCustomer {
        Ref<SceneObject> object;
        bool tookProduct = false;
    };

    void SceneChanged(const Scene& scene);
    void ReadPrices(const Scene& scene);
    std::optional<std::string> BuyPointKey(const Component& buyPoint) const;
    void TrackCustomers(const Scene& scene);
    void TakeSamples(double now);
    void NoteCountWritten(const std::string& key, int count);

    Vocabulary words_;
    bool servedObservable_ = false;
    int wallet_ = 0;
    long long earned_ = 0;
    int spawned_ = 0;
    int left_ = 0;
    int served_ = 0;
    int notesCollected_ = 0;
    double nextSample_ = 0;
    const Scene* scene_ = nullptr;
    std::map<std::string, int> prices_;      // buy point key → price
    std::map<std::string, int> noteCounts_;  // stack key → last count
    std::map<std::string, bool> unlocked_;   // buy point keys already reported
    std::vector<Unlock> unlocks_;
    std::vector<WalletSample> samples_;
    std::vector<TrackedCustomer> customers_;
};

}  // namespace sf::app
