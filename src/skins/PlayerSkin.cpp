/*
 * Applies a skin number to the player's body colour and parts. Start takes the number from the
 * store, later ones come through the shared event, and both end in Wear.
 */
#include "skins/PlayerSkin.h"

#include "platform/engine/World.h"
#include "platform/render/Renderer.h"
#include "platform/store/PrefStore.h"
#include "state/SharedState.h"

namespace sf {

void PlayerSkin::OnEnable() {
    Shared(*this).ShopManager.a_OnSkinSelected.Subscribe(this, [this](int skin) { Wear(skin); });
}

void PlayerSkin::OnDisable() {
    Shared(*this).ShopManager.a_OnSkinSelected.Unsubscribe(this);
}

void PlayerSkin::Start() {
    Wear(world().store().GetInt("Skin", 0));
}

void PlayerSkin::Wear(int skin) {
    if (skin < 0 || skin >= static_cast<int>(colors.size())) return;  // no such look
    if (Renderer* r = body.Get()) r->color = colors[static_cast<size_t>(skin)];
    // Walks all parts, so the previous skin's part goes off too. With three parts, skin 1 gives
    // off, on, off.
    for (size_t i = 0; i < parts.size(); ++i)
        if (SceneObject* part = parts[i].Get()) part->SetActive(static_cast<int>(i) == skin);
    worn = skin;
}

void PlayerSkin::Describe(TypeBuilder<PlayerSkin>& t) {
    t.Name("PlayerSkin")
        .Field("body", &PlayerSkin::body)
        .Field("colors", &PlayerSkin::colors)
        .Field("parts", &PlayerSkin::parts);
}

}  // namespace sf
