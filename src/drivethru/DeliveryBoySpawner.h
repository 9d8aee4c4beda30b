#pragma once
// The drive-thru staff window: the drive-thru helper is earned with four
// rewarded videos, counted per shop (PrefKeys' DeliveryGuyVideoPref under
// the current scene's name). Whenever the window opens it shows the count
// as "n / 4" with the first n bars lit, or, once hired, the hired button in
// place of the watch button. The fourth reward hires at once: the manager
// hears a_OnSpawnDeliveryGuy and makes the helper.
//
// A hired shop takes no further video: a reward that still arrives (a
// second video started before the fourth one paid) leaves the count at 4
// and makes no second helper.
#include <vector>

#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TypeRegistry.h"

namespace sf {

class Text;

class DeliveryBoySpawner : public Component {
  public:
    static constexpr int kVideosNeeded = 4;

    // ---- set in the scene ----
    std::vector<Ref<SceneObject>> fillBars;  // one per video, lit from the first
    Ref<SceneObject> watchVideoBtn;
    Ref<SceneObject> hiredButton;
    Ref<Text> text_adCounter;

    void OnEnable() override;

    // Bound to watchVideoBtn.
    void WatchVideoToUnlockDeliveryGuy();

    int DeliveryGuyVideoCounter() const;
    void SetDeliveryGuyVideoCounter(int count);
    bool IsDeliveryGuyUnlocked() const;

    static void Describe(TypeBuilder<DeliveryBoySpawner>& t);

  private:
    void VideoRewarded();
    void ShowCounter(int count);
    void ShowHired();
    void LightBars(int count);
};

}  // namespace sf
