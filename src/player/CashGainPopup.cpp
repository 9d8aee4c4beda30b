/*
 * Compares the wallet's balance with the last one seen and animates a popup when it has grown.
 * Show sets the figure, Animate advances it, and shown_ at 0 means idle.
 */
#include "player/CashGainPopup.h"

#include <algorithm>
#include <string>

#include "platform/engine/Time.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Text3D.h"
#include "state/CoinsManager.h"

namespace sf {

void CashGainPopup::Start() {
    if (!wallet) wallet = gameObject()->scene()->FindObjectOfType<CoinsManager>();
    if (SceneObject* p = popup.Get()) {
        rest_ = p->localPosition();
        p->SetActive(false);
    }
}

void CashGainPopup::Update() {
    const CoinsManager* w = wallet.Get();
    if (!w) return;
    const int now = w->collectedMoney;
    // The first balance read is only a baseline, so money already held is not announced as a gain.
    if (!seen_) {
        seen_ = true;
        last_ = now;
    }
    if (now > last_) Show(now - last_);
    last_ = now;
    Animate();
}

void CashGainPopup::Show(int gain) {
    // With the default 0.5 s window, 5 on show plus 3 gained after 0.2 s reads +$8; after 0.6 s it
    // reads +$3.
    shown_ = (shown_ > 0 && age_ < mergeSeconds) ? shown_ + gain : gain;
    age_ = 0;
    if (Text3D* t = label.Get()) t->text = "+$" + std::to_string(shown_);
    if (SceneObject* p = popup.Get()) p->SetActive(true);
}

void CashGainPopup::Animate() {
    SceneObject* p = popup.Get();
    if (!p || shown_ == 0) return;
    age_ += world().time.deltaTime;
    const float u = seconds > 0 ? std::clamp(age_ / seconds, 0.0f, 1.0f) : 1.0f;
    p->SetLocalPosition(rest_ + Vec3{0, rise * u, 0});
    if (Text3D* t = label.Get()) t->color.a = 1 - u * u;
    if (u >= 1) {
        shown_ = 0;
        p->SetActive(false);
    }
}

}  // namespace sf
