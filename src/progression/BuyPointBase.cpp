#include "progression/BuyPointBase.h"

#include <algorithm>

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

void BuyPointBase::Awake() {
    coinsManager = gameObject()->scene()->FindObjectOfType<CoinsManager>();
    price_ = purchaseAmount;
    purchaseAmount =
        BuyPointKeys::LoadPurchaseAmount(world().store(), prefName, srNo, purchaseAmount);
    moneyAmountText = gameObject()->GetComponentInChildren<Text3D>(true);
    ShowPurchaseAmount();
}

void BuyPointBase::OnEnable() {
    StartCoroutine(ShowTargetRoutine());
}

// Removed within the wait, the buy point sends nothing: the routine dies with it.
Routine BuyPointBase::ShowTargetRoutine() {
    co_await Shared(*this).CustomHelper.GetWait(kShowTargetDelay);
    Shared(*this).CameraFollow.a_OnMoveToTarget.Raise(CamTarget());
}

Vec3 BuyPointBase::CamTarget() const {
    if (haveCustomCamTarget)
        if (const Transform* target = t_target.Get()) return target->position();
    return transform()->position();
}

void BuyPointBase::ShowPurchaseAmount() {
    if (Text3D* label = moneyAmountText.Get()) label->text = std::to_string(purchaseAmount);
}

void BuyPointBase::StartSpend() {
    if (unlocked_) return;
    // Two zones or two standers must not double the rate.
    CancelInvoke("Spend");
    InvokeRepeating("Spend", countAnimSpeed, countAnimSpeed);
    if (tweenOnInteraction) SwellTo(kSwollen);
}

void BuyPointBase::StopSpend() {
    CancelInvoke("Spend");
    if (tweenOnInteraction && !unlocked_) SwellTo(kRest);
}

void BuyPointBase::SwellTo(Vec3 scale) {
    swell_.Kill();  // a quick step off and on must not leave two swells fighting
    swell_ = Tweens::Scale(gameObject(), scale, kSwellSeconds)->SetEase(Ease::OutBack);
}

// Each tick is a short routine: the work at once, then one frame.
void BuyPointBase::Spend() {
    StartCoroutine(SpendRoutine());
}

Routine BuyPointBase::SpendRoutine() {
    SpendOnce();
    co_await NextFrame();
}

int BuyPointBase::StepAmount(int remaining) {
    return std::clamp(remaining, 0, kSpendStep);
}

void BuyPointBase::SpendOnce() {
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

void BuyPointBase::VideoUnlock() {
    if (unlocked_) return;
    UnlockSequence();
}

void BuyPointBase::UnlockSequence() {
    unlocked_ = true;
    CancelInvoke("Spend");
    BuyPointKeys::SaveUnlocked(world().store(), prefName, srNo);
    if (SceneObject* unlocked = objectToUnlock.Get())
        Tweens::PunchScale(unlocked, kUnlockPunch, animDuration, kUnlockPunchVibrato,
                           kUnlockPunchElasticity);
    // Detached before the removal, which takes every child along with it.
    const Ref<ParticleEffect> burst = DetachUnlockEffect();
    UnlockObject();
    HapticPulse(*this);
    AfterLiveUnlock();
    AudioManager::PlaySound(*this, "Unlock");
    if (ParticleEffect* effect = burst.Get()) effect->Play();
}

void BuyPointBase::UnlockObject() {
    RemoveForUnlock(true);
}

void BuyPointBase::UnlockObjectOnStart() {
    if (unlocked_) return;
    CancelInvoke("Spend");
    RemoveForUnlock(false);
}

// The object shown, the companions run, the buy point removed (at the end
// of the frame; the caller's sequence still runs).
void BuyPointBase::RemoveForUnlock(bool tutorialProgress) {
    unlocked_ = true;
    if (SceneObject* unlocked = objectToUnlock.Get()) unlocked->SetActive(true);
    Tweens::Kill(gameObject());
    BeforeCompanion();
    if (BuyPointComplete* companion = BuyPointC()) {
        companion->HandleBuyPointComplete();
        if (tutorialProgress) companion->HandleTutorialProgress();
    }
    AfterCompanion();
    Destroy(gameObject());
}

// The first particle effect among the descendants, moved to the scene
// root so that it outlives the buy point.
ParticleEffect* BuyPointBase::DetachUnlockEffect() {
    for (SceneObject* child : gameObject()->children()) {
        ParticleEffect* effect = child->GetComponentInChildren<ParticleEffect>(true);
        if (!effect) continue;
        effect->transform()->SetParent(nullptr, true);
        return effect;
    }
    return nullptr;
}

BuyPointComplete* BuyPointBase::BuyPointC() {
    // A companion named in the scene wins over the one found on this object.
    if (!companionLooked_ && !_buyPointComplete)
        _buyPointComplete = gameObject()->GetComponent<BuyPointComplete>();
    companionLooked_ = true;
    return _buyPointComplete.Get();
}

}  // namespace sf
