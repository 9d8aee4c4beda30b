#pragma once
// What every shop after the first one does with its play time and its
// completion; each shop's manager (ShopManagers.h) only supplies its values.
//
// The play time of the shop counts while the shop is not complete; it is
// loaded when the manager starts and saved when it is disabled, under the
// scene name read at start (SetSceneName has written it by then). The
// completion happens once per save: the flag, the panel, the reward and,
// for shops that report it, the "Progression Ended" event. A completion
// re-applied at every scene start (the restored last buy point) finds the
// flag set and does nothing.
//
// Managers start after the components of default order, so the wallet has
// loaded its balance when the "Progression Start" event reads it. A
// completion that arrives before the manager has started (a restored last
// buy point whose flag was never saved) waits for that start, so it pays
// onto the loaded balance and counts from the saved play time.
#include <string>
#include <string_view>

#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TypeRegistry.h"
#include "state/PrefKeys.h"

namespace sf {

class CoinsManager;

// The values that tell one shop from another.
struct ShopValues {
    std::string (PrefKeys::*completeFlag)();
    void (PrefKeys::*setCompleteFlag)(std::string_view);
    int reward;
    bool reportsProgress;  // sends the "level_progression" events
};

class LaterShopManager : public Component {
  public:
    static constexpr int kStartOrder = 100;

    // ---- set in the scene ----
    Ref<CoinsManager> _coinsManager;

    // ---- run time ----
    float duration = 0;  // seconds played in this shop while not complete

    void Start() override;
    void Update() override;
    void OnDisable() override;

    // Once per save: flag, panel, reward, event. Bound in the scene to the
    // last buy point's completion.
    void ShopComplete();
    // The completion panel's button.
    void CompleteOkBtn();

    // The completion panel, under the field name of each shop (whoever
    // plays taps its button away: it covers the game while it shows).
    virtual const Ref<SceneObject>& CompletionPanel() const = 0;

  protected:
    explicit LaterShopManager(const ShopValues& values) : values_(values) {}

    // The fields and operations every manager registers, under the same
    // names, plus its own panel field.
    template <class T>
    static void DescribeShared(TypeBuilder<T>& t, const char* typeName, const char* panelField,
                               Ref<SceneObject> T::*panel);

  private:
    bool IsFlag(std::string_view value);
    void Complete();
    void ReportProgress(const char* progressionType);

    const ShopValues& values_;
    std::string sceneName_;  // the scene whose play time this is
    bool started_ = false;
    bool completionPending_ = false;
};

template <class T>
void LaterShopManager::DescribeShared(TypeBuilder<T>& t, const char* typeName,
                                      const char* panelField, Ref<SceneObject> T::*panel) {
    t.Name(typeName)
        .StartOrder(kStartOrder)
        .template Field<Ref<CoinsManager>>("_coinsManager", &T::_coinsManager)
        .template Field<Ref<SceneObject>>(panelField, panel)
        .template Field<float>("duration", &T::duration);
    t.Op("ShopComplete", &T::ShopComplete).Op("CompleteOkBtn", &T::CompleteOkBtn);
}

}  // namespace sf
