#pragma once
// A marked spot on the floor that sells one unlock (a machine, a shelf, a
// desk, a decoration, the way to the next shop). While the player stands on
// it, 5 cash leave the wallet every countAnimSpeed seconds; when the price
// is paid in full it unlocks objectToUnlock, saves that, lets its companion
// BuyPointComplete show the next buy point of the chain, brings
// noOfCustomers more customers and removes itself. An on-video buy point is
// unlocked by a granted video reward instead (BuyPointVideoComplete).
//
// Saved under BuyPointKeys: the remaining amount after every step, and the
// "Unlocked" flag; CheckUnlockStatus re-applies the flag quietly at the next
// scene start (UnlockObjectOnStart).
//
// The wallet never goes below zero through a step: a step takes 5, or the
// smaller rest of the price, and only when the wallet holds that much;
// otherwise spending stops until the player steps on again. A wallet of 1
// to 4 therefore keeps its coins, and the remaining amount stays a multiple
// of 5 for every price that is one. A remaining amount of 0 or less that was
// saved without its unlock (the app closed between the two writes) unlocks
// at the next step without taking cash.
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

class BuyPoint : public Component {
public:
    static constexpr int kSpendStep = 5;
    static constexpr float kShowTargetDelay = 0.5f;

    // ---- set in the scene ----
    bool onCash = true;    // paid with cash by standing on it
    bool onVideo = false;  // paid by a rewarded video (only when onCash is false)
    std::string prefName;  // with srNo, names the saved keys
    int srNo = 0;
    int purchaseAmount = 0;  // the price; at run time the amount still to pay
    int noOfCustomers = 2;   // customers added when it unlocks
    float countAnimSpeed = 0.1f;  // seconds between two spend steps
    Ref<SceneObject> objectToUnlock;
    bool upgradeStoreLevel = false;  // unlocking saves storeLevel as the shop's order level
    int storeLevel = 0;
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

    // Spending while something stands on it (the player, the truck).
    void StartSpend();
    void StopSpend();
    // A granted video reward: unlocks without taking cash; the saved
    // remaining amount stays as it was.
    void BuyPointVideoComplete();
    // Shows the object, runs the companion, removes the buy point.
    void UnlockObject();
    // A saved unlock re-applied at scene start: no sound, vibration,
    // punch, particles, customers or tutorial events.
    void UnlockObjectOnStart();
    // The companion on the same object, or null (looked up once).
    BuyPointComplete* BuyPointC();

    bool IsUnlocked() const { return unlocked_; }
    // The full price as the scene set it, whatever is still to pay.
    int price() const { return price_; }
    bool IsSpending() const { return IsInvoking("Spend"); }
    // Cash the next step takes for this remaining amount.
    static int StepAmount(int remaining);

    static void Describe(TypeBuilder<BuyPoint>& t);

private:
    void Spend();
    Routine SpendRoutine();
    void SpendOnce();
    void ShowPurchaseAmount();
    Routine ShowTargetRoutine();
    Vec3 CamTarget() const;
    void SwellTo(Vec3 scale);

    void UnlockSequence();
    void RemoveForUnlock(bool tutorialProgress);
    void ApplyStoreLevel() const;
    void BringCustomers() const;
    ParticleEffect* DetachUnlockEffect();

    Ref<BuyPointComplete> _buyPointComplete;
    bool companionLooked_ = false;
    bool unlocked_ = false;  // unlocked or restored: nothing more happens
    int price_ = 0;
    TweenHandle swell_;
};

}  // namespace sf
