/*
 * Polls M in Update and pays through AddMoney, so the grant is clamped, shown and saved; without a
 * wallet nothing happens.
 */
#include "state/DebugCashKey.h"

#include "platform/input/Input.h"
#include "platform/scene/SceneObject.h"
#include "state/CoinsManager.h"

namespace sf {

void DebugCashKey::Update() {
    if (!world().input().GetKeyDown(Key::M)) return;
    if (CoinsManager* wallet = gameObject()->GetComponent<CoinsManager>()) wallet->AddMoney(kGrant);
}

}  // namespace sf
