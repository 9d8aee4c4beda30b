#pragma once
// The helper station's floor zone (tag "HelperSpawner"): the player's
// helper station rule opens its window on entering and closes it on
// leaving. When the scene starts it brings back the helpers saved for this
// shop: the i-th after _delay[i] seconds (the delayed call "SpawnHelper"),
// each made by the window's HelperSpawner. The upgrade slots it declares,
// a_OnBuySpeed and a_OnBuyCapacity, live in the shared state
// (HelperBuy_UpgradePointSlots); the window raises them.
//
// Scheduled in Start rather than when enabled, so that the hired count is
// read under this shop's name (the scene-name setter writes it in the
// first Start of the scene), and only once, however often the zone is
// switched off and on. Helpers beyond the end of _delay take its last
// delay (0 for an empty list).
#include <vector>

#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TypeRegistry.h"

namespace sf {

class HelperSpawner;

class HelperBuy_UpgradePoint : public Component {
  public:
    Ref<SceneObject> window;              // carries the HelperSpawner
    std::vector<int> _delay{0, 0, 0, 0};  // seconds until the i-th saved helper comes back

    // Takes the station from the window.
    void OnEnable() override;
    // Schedules the saved helpers.
    void Start() override;

    void OpenWindow();
    void CloseWindow();
    // Makes one saved helper again.
    void SpawnHelper();

    HelperSpawner* Station() const;

    static void Describe(TypeBuilder<HelperBuy_UpgradePoint>& t);

  private:
    float DelayOf(int index) const;

    Ref<HelperSpawner> helperSpawner;
};

}  // namespace sf
