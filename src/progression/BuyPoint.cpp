#include "progression/BuyPoint.h"

#include <algorithm>
#include <vector>

#include "customers/CustomerSpawner.h"
#include "platform/math/Random.h"
#include "platform/render/ParticleEffect.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Text3D.h"
#include "player/CameraFollow.h"
#include "progression/BuyPointComplete.h"
#include "progression/BuyPointKeys.h"
#include "state/AudioManager.h"
#include "state/CoinsManager.h"
#include "state/CustomHelper.h"
#include "state/HapticPulse.h"
#include "state/PrefKeys.h"
#include "state/SharedState.h"

namespace sf {
namespace {
constexpr float kSwellSeconds = 0.2f;
const Vec3 kSwollen{1.4f, 1, 1.4f};
const Vec3 kRest{1, 1, 1};
const Vec3 kUnlockPunch{0.1f, 1, 0.1f};
constexpr float kUnlockPunchVibrato = 7;
constexpr float kUnlockPunchElasticity = 1;
}  // namespace

void BuyPoint::Awake() {
    coinsManager = gameObject()->scene()->FindObjectOfType<CoinsManager>();
    price_ = purchaseAmount;
    purchaseAmount = BuyPointKeys::LoadPurchaseAmount(world().store(), prefName, srNo, purchaseAmount);
    moneyAmountText = gameObject()->GetComponentInChildren<Text3D>(true);
    ShowPurchaseAmount();
}

void BuyPoint::OnEnable() { StartCoroutine(ShowTargetRoutine()); }

// Removed within the wait, the buy point sends nothing: the routine dies with it.
Routine BuyPoint::ShowTargetRoutine() {
    co_await Shared(*this).CustomHelper.GetWait(kShowTargetDelay);
    Shared(*this).CameraFollow.a_OnMoveToTarget.Raise(CamTarget());
}

Vec3 BuyPoint::CamTarget() const {
    if (haveCustomCamTarget)
        if (const Transform* target = t_target.Get()) return target->position();
    return transform()->position();
}

void BuyPoint::ShowPurchaseAmount() {
    if (Text3D* label = moneyAmountText.Get()) label->text = std::to_string(purchaseAmount);
}

void BuyPoint::StartSpend() {
    if (unlocked_) return;
    // Two zones or two standers must not double the rate.
    CancelInvoke("Spend");
    InvokeRepeating("Spend", countAnimSpeed, countAnimSpeed);
    if (tweenOnInteraction) SwellTo(kSwollen);
}

void BuyPoint::StopSpend() {
    CancelInvoke("Spend");
    if (tweenOnInteraction && !unlocked_) SwellTo(kRest);
}

void BuyPoint::SwellTo(Vec3 scale) {
    swell_.Kill();  // a quick step off and on must not leave two swells fighting
    swell_ = Tweens::Scale(gameObject(), scale, kSwellSeconds)->SetEase(Ease::OutBack);
}

// Each tick is a short routine: the work at once, then one frame.
void BuyPoint::Spend() { StartCoroutine(SpendRoutine()); }

Routine BuyPoint::SpendRoutine() {
    SpendOnce();
    co_await NextFrame();
}

int BuyPoint::StepAmount(int remaining) { return std::clamp(remaining, 0, kSpendStep); }

void BuyPoint::SpendOnce() {
    if (unlocked_) return;
    if (purchaseAmount <= 0) {  // paid, but the unlock was never saved
        UnlockSequence();
        return;
    }
    const int step = StepAmount(purchaseAmount);
    CoinsManager* wallet = coinsManager.Get();
    if (!wallet || wallet->collectedMoney < step) {
        // Does not resume by itself: the player steps off and on again.
        CancelInvoke("Spend");
        return;
    }
    AudioManager::PlaySound(*this, "BuyPoint");
    purchaseAmount -= step;
    BuyPointKeys::SavePurchaseAmount(world().store(), prefName, srNo, purchaseAmount);
    wallet->collectedMoney -= step;
    wallet->ShowAndSave();
    ShowPurchaseAmount();
    if (purchaseAmount == 0) UnlockSequence();
}

void BuyPoint::BuyPointVideoComplete() {
    if (unlocked_) return;
    UnlockSequence();
}

void BuyPoint::UnlockSequence() {
    unlocked_ = true;
    CancelInvoke("Spend");
    BuyPointKeys::SaveUnlocked(world().store(), prefName, srNo);
    if (SceneObject* unlocked = objectToUnlock.Get())
        Tweens::PunchScale(unlocked, kUnlockPunch, animDuration, kUnlockPunchVibrato, kUnlockPunchElasticity);
    // Detached before the removal, which takes every child along with it.
    const Ref<ParticleEffect> burst = DetachUnlockEffect();
    UnlockObject();
    HapticPulse(*this);
    BringCustomers();
    AudioManager::PlaySound(*this, "Unlock");
    if (ParticleEffect* effect = burst.Get()) effect->Play();
}

void BuyPoint::UnlockObject() { RemoveForUnlock(true); }

void BuyPoint::UnlockObjectOnStart() {
    if (unlocked_) return;
    CancelInvoke("Spend");
    RemoveForUnlock(false);
}

// The object shown, the companion run, the buy point removed (at the end of
// the frame; the caller's sequence still runs).
void BuyPoint::RemoveForUnlock(bool tutorialProgress) {
    unlocked_ = true;
    if (SceneObject* unlocked = objectToUnlock.Get()) unlocked->SetActive(true);
    Tweens::Kill(gameObject());
    if (BuyPointComplete* companion = BuyPointC()) {
        companion->HandleBuyPointComplete();
        if (tutorialProgress) companion->HandleTutorialProgress();
    }
    ApplyStoreLevel();
    Destroy(gameObject());
}

void BuyPoint::ApplyStoreLevel() const {
    if (upgradeStoreLevel) Prefs(*this).SetShopOrderLevel(Prefs(*this).CurrentScene(), storeLevel);
}

// Unlocks add customers to the shop for good, all from one spawner.
void BuyPoint::BringCustomers() const {
    const std::vector<CustomerSpawner*> spawners = gameObject()->scene()->FindObjectsOfType<CustomerSpawner>();
    if (spawners.empty()) return;
    CustomerSpawner* spawner = spawners[static_cast<size_t>(world().random.Range(0, static_cast<int>(spawners.size())))];
    for (int i = 0; i < noOfCustomers; ++i) spawner->SpawnCustomer();
}

// The first particle effect among the descendants, moved to the scene
// root so that it outlives the buy point.
ParticleEffect* BuyPoint::DetachUnlockEffect() {
    for (SceneObject* child : gameObject()->children()) {
        ParticleEffect* effect = child->GetComponentInChildren<ParticleEffect>(true);
        if (!effect) continue;
        effect->transform()->SetParent(nullptr, true);
        return effect;
    }
    return nullptr;
}

BuyPointComplete* BuyPoint::BuyPointC() {
    // A companion named in the scene wins over the one found on this object.
    if (!companionLooked_ && !_buyPointComplete) _buyPointComplete = gameObject()->GetComponent<BuyPointComplete>();
    companionLooked_ = true;
    return _buyPointComplete.Get();
}

void BuyPoint::Describe(TypeBuilder<BuyPoint>& t) {
    t.Name("BuyPoint")
        .Field("onCash", &BuyPoint::onCash)
        .Field("onVideo", &BuyPoint::onVideo)
        .Field("prefName", &BuyPoint::prefName)
        .Field("srNo", &BuyPoint::srNo)
        .Field("purchaseAmount", &BuyPoint::purchaseAmount)
        .Field("noOfCustomers", &BuyPoint::noOfCustomers)
        .Field("countAnimSpeed", &BuyPoint::countAnimSpeed)
        .Field("objectToUnlock", &BuyPoint::objectToUnlock)
        .Field("upgradeStoreLevel", &BuyPoint::upgradeStoreLevel)
        .Field("storeLevel", &BuyPoint::storeLevel)
        .Field("haveCustomCamTarget", &BuyPoint::haveCustomCamTarget)
        .Field("t_target", &BuyPoint::t_target)
        .Field("tweenOnInteraction", &BuyPoint::tweenOnInteraction)
        .Field("coinsManager", &BuyPoint::coinsManager)
        .Field("moneyAmountText", &BuyPoint::moneyAmountText)
        .Field("animDuration", &BuyPoint::animDuration)
        .Field("_buyPointComplete", &BuyPoint::_buyPointComplete);
    t.Op("StartSpend", &BuyPoint::StartSpend)
        .Op("StopSpend", &BuyPoint::StopSpend)
        .Op("Spend", &BuyPoint::Spend)
        .Op("BuyPointVideoComplete", &BuyPoint::BuyPointVideoComplete)
        .Op("UnlockObject", &BuyPoint::UnlockObject)
        .Op("UnlockObjectOnStart", &BuyPoint::UnlockObjectOnStart)
        .Op("ShowPurchaseAmount", &BuyPoint::ShowPurchaseAmount);
}

}  // namespace sf
