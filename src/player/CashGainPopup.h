#pragma once
// "+$N" rising over the player when the wallet grows (collected notes, a
// reward): `popup` (an object with the Text3D `label`, a child of the
// player) shows the gain, rises `rise` from its resting height over
// `seconds` and fades out. Gains within `mergeSeconds` of the last one add
// to the figure shown and start the rise again, so a stack collected note
// by note reads as one sum. Spending shows nothing.
#include "platform/math/Vec3.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/ui/Text3D.h"
#include "state/CoinsManager.h"

namespace sf {

class CashGainPopup : public Component {
public:
    Ref<CoinsManager> wallet;  // the scene's wallet when left empty
    Ref<SceneObject> popup;
    Ref<Text3D> label;
    float rise = 1.2f;
    float seconds = 1.0f;
    float mergeSeconds = 0.5f;

    void Start() override;
    void Update() override;

    // The figure on show (0 when nothing shows).
    int shownAmount() const { return shown_; }

    static void Describe(TypeBuilder<CashGainPopup>& t) {
        t.Name("CashGainPopup")
            .Field("wallet", &CashGainPopup::wallet)
            .Field("popup", &CashGainPopup::popup)
            .Field("label", &CashGainPopup::label)
            .Field("rise", &CashGainPopup::rise)
            .Field("seconds", &CashGainPopup::seconds)
            .Field("mergeSeconds", &CashGainPopup::mergeSeconds);
    }

private:
    void Show(int gain);
    void Animate();

    bool seen_ = false;  // the balance was read once (the wallet loads it in its Start)
    int last_ = 0;
    int shown_ = 0;
    float age_ = 0;
    Vec3 rest_;
};

}  // namespace sf
