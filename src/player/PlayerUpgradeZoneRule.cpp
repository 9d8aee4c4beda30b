/*
 * Opens or closes the upgrade window when a zone is entered or left.
 */
#include "player/PlayerUpgradeZoneRule.h"

#include "platform/scene/SceneObject.h"
#include "player/PlayerUpgrade.h"

namespace sf {
namespace {
// The tag must be on the zone itself, while the component is searched for through its parents.
PlayerUpgrade* UpgradeOf(SceneObject& zone) {
    return zone.CompareTag("PlayerUpgrade") ? zone.GetComponentInParent<PlayerUpgrade>() : nullptr;
}
}  // namespace

void PlayerUpgradeZoneRule::Enter(SceneObject& zone) {
    if (PlayerUpgrade* upgrade = UpgradeOf(zone)) upgrade->OpenWindow();
}

void PlayerUpgradeZoneRule::Leave(SceneObject& zone) {
    if (PlayerUpgrade* upgrade = UpgradeOf(zone)) upgrade->CloseWindow();
}

}  // namespace sf
