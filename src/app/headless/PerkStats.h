#pragma once
// The perk purchases of a headless run (helpers hired, capacity and speed
// steps of the helpers and of the player), seen from the outside: every
// write of a perk's price key (ObservedGame.h) is one purchase. Reported
// per key, with the time of each purchase in simulated seconds since the
// run began. Main thread only.
#include <map>
#include <string>
#include <vector>

#include "platform/scene/FieldCodec.h"
#include "platform/store/PrefStore.h"

namespace sf::app {

class PerkStats {
  public:
    void OnWrite(const PrefStore::Entry& entry, double now);

    const std::map<std::string, std::vector<double>>& purchases() const { return purchases_; }
    int count() const;

    // {"purchases": [{"key", "count", "times": [...]}], "count": n,
    //  "lastTime": t or null}
    Json ToJson() const;

  private:
    std::map<std::string, std::vector<double>> purchases_;  // by price key
};

}  // namespace sf::app
