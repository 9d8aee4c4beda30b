#pragma once
// What every kind of buy point shares: the price paid from the wallet in
// steps of 5 while something stands on it, the saved remaining amount and
// "Unlocked" flag (BuyPointKeys), the camera visit when it is shown, the
// swell while stood on, and the unlock itself (the object shown with a
// punch, the companion BuyPointComplete run, vibration, "Unlock", the burst
// of particles, the buy point removed). A kind adds its own effects through
// the hooks below; BuyPoint and BuyParkingSlot are the two kinds.
//
// The wallet never goes below zero through a step: a step takes 5, or the
// smaller rest of the price, and only when the wallet holds that much;
// otherwise spending stops until the player steps on again. A wallet of 1
// to 4 therefore keeps its coins, and the remaining amount stays a multiple
// of 5 for every price that is one. A remaining amount of 0 or less that was
// saved without its unlock (the app closed between the two writes) unlocks
// at the next step without taking cash. Once unlocked (live, by video or
// restored) nothing more happens, so a late video reward or a second
// restorer cannot unlock twice.
#include <string>

#include "platform/engine/Routine.h"
#include "platform/math/Vec3.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/tween/TweenHandle.h"

namespace sf {

class BuyPointComplete;
class CoinsManager;
class ParticleEffect;
class Text3D;

class BuyPointBase : public Component {
  public:
    static constexpr int kSpendStep = 5;
    static constexpr float kShowTargetDelay = 0.5f;

    // ---- set in the scene ----
    bool onCash = true;    // paid with cash by standing on it
    bool onVideo = false;  // paid by a rewarded video (only when onCash is false)
    std::string prefName;  // with srNo, names the saved keys
    int srNo = 0;
    int purchaseAmount = 0;       // the price; at run time the amount still to pay
    float countAnimSpeed = 0.1f;  // seconds between two spend steps
    Ref<SceneObject> objectToUnlock;
    bool haveCustomCamTarget = false;  // the camera is shown t_target instead of this spot
    Ref<Transform> t_target;
    bool tweenOnInteraction = true;  // swells while the player stands on it

    // ---- run time ----
    Ref<CoinsManager> coinsManager;
    Ref<Text3D> moneyAmountText;  // the first 3D label among the descendants
    float animDuration = 0.5f;    // the punch given to the unlocked object

    // When created: the wallet, the saved remaining amount, the label.
    void Awake() override;
    // When shown: the camera is sent here after kShowTargetDelay.
    void OnEnable() override;

    // Spending while something stands on it.
    void StartSpend();
    void StopSpend();
    // Shows the object, runs the companions, removes the buy point.
    void UnlockObject();
    // A saved unlock re-applied at scene start: no sound, vibration,
    // punch, particles or tutorial events.
    void UnlockObjectOnStart();
    // The companion on the same object, or null (looked up once).
    BuyPointComplete* BuyPointC();

    bool IsUnlocked() const { return unlocked_; }
    // The full price as the scene set it, whatever is still to pay.
    int price() const { return price_; }
    bool IsSpending() const { return IsInvoking("Spend"); }
    // Cash the next step takes for this remaining amount.
    static int StepAmount(int remaining);

  protected:
    // A granted video reward: unlocks without taking cash; the saved
    // remaining amount stays as it was.
    void VideoUnlock();
    // The repeating "Spend" call of the kind's registered operations.
    void Spend();
    void ShowPurchaseAmount();

    // ---- the kind's own effects ----
    // During every unlock, live or restored: before the companion
    // BuyPointComplete runs, and after it.
    virtual void BeforeCompanion() {}
    virtual void AfterCompanion() {}
    // After a live unlock's vibration, before its sound.
    virtual void AfterLiveUnlock() {}

    // The fields and operations every kind registers, under the same names.
    template <class T>
    static void DescribeShared(TypeBuilder<T>& t);

  private:
    Routine SpendRoutine();
    void SpendOnce();
    Routine ShowTargetRoutine();
    Vec3 CamTarget() const;
    void SwellTo(Vec3 scale);

    void UnlockSequence();
    void RemoveForUnlock(bool tutorialProgress);
    ParticleEffect* DetachUnlockEffect();

    Ref<BuyPointComplete> _buyPointComplete;
    bool companionLooked_ = false;
    bool unlocked_ = false;
    int price_ = 0;
    TweenHandle swell_;
};

// Members of the base are named through T so each kind's registry entry
// reads and calls them on the kind itself. Instantiated where a kind
// describes itself, which includes the field types' headers.
template <class T>
void BuyPointBase::DescribeShared(TypeBuilder<T>& t) {
    t.template Field<bool>("onCash", &T::onCash)
        .template Field<bool>("onVideo", &T::onVideo)
        .template Field<std::string>("prefName", &T::prefName)
        .template Field<int>("srNo", &T::srNo)
        .template Field<int>("purchaseAmount", &T::purchaseAmount)
        .template Field<float>("countAnimSpeed", &T::countAnimSpeed)
        .template Field<Ref<SceneObject>>("objectToUnlock", &T::objectToUnlock)
        .template Field<bool>("haveCustomCamTarget", &T::haveCustomCamTarget)
        .template Field<Ref<Transform>>("t_target", &T::t_target)
        .template Field<bool>("tweenOnInteraction", &T::tweenOnInteraction)
        .template Field<Ref<CoinsManager>>("coinsManager", &T::coinsManager)
        .template Field<Ref<Text3D>>("moneyAmountText", &T::moneyAmountText)
        .template Field<float>("animDuration", &T::animDuration)
        .template Field<Ref<BuyPointComplete>>("_buyPointComplete", &T::_buyPointComplete);
    t.Op("StartSpend", &T::StartSpend)
        .Op("StopSpend", &T::StopSpend)
        .Op("Spend", &T::Spend)
        .Op("UnlockObject", &T::UnlockObject)
        .Op("UnlockObjectOnStart", &T::UnlockObjectOnStart)
        .Op("ShowPurchaseAmount", &T::ShowPurchaseAmount);
}

}  // namespace sf
