#pragma once
// The chain of shops as a headless run went through it, watched from the
// outside (ObservedGame.h's kShops): per shop scene, the first time it
// became the active scene and the time its completion flag turned "true".
// A shop whose flag was already "true" when the run began is marked so and
// has no completion time. The chain's time is the completion time of the
// last shop entered, once that one is complete. Times are simulated
// seconds since the run began. Main thread only.
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/FieldCodec.h"
#include "platform/store/PrefStore.h"

namespace sf {
class Scene;
}

namespace sf::app {

class ShopStats {
  public:
    struct Shop {
        std::string scene;
        std::optional<double> entered;
        std::optional<double> completed;
        bool completeAtStart = false;
    };

    ShopStats();

    // Before the first frame: the flags the store already holds, the scene
    // the run opens with.
    void Begin(const PrefStore& store, const Scene& scene);
    // Every committed store write, also those made before Begin.
    void OnWrite(const PrefStore::Entry& entry, double now);
    // After every frame.
    void AfterFrame(const Scene& scene, double now);

    // Every shop of the chain, in road order.
    const std::vector<Shop>& shops() const { return shops_; }
    // When the last shop entered was completed; none while it is not (or
    // when no shop was entered).
    std::optional<double> chainComplete() const;

    // {"shops": [{scene, entered, completed, timeInShop, completeAtStart}]
    //  for the shops entered or completed during the run, in road order,
    //  "chainComplete": time or null}
    void AddTo(Json& report) const;

  private:
    Shop* Find(std::string_view scene);
    void Entered(std::string_view scene, double now);

    std::vector<Shop> shops_;
    std::string lastScene_;  // the active scene's name after the last frame
};

}  // namespace sf::app
