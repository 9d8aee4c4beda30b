/*
 * Makes the decorative product that flies into a machine. The copy is created from the first
 * template, stripped of what would make it a real product, and then handed to a jump tween whose
 * completion destroys it.
 */
#include "production/ProductThrow.h"

#include "platform/math/Quat.h"
#include "platform/math/Random.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Tweens.h"
#include "production/Item.h"
#include "production/ItemSpawnerManager.h"

namespace sf {
namespace {
constexpr float kThrowJumpPower = 4;
constexpr float kMinFlightSeconds = 0.4f;
constexpr float kMaxFlightSeconds = 0.9f;
}  // namespace

SceneObject* ThrowProductInto(Component& thrower, ItemSpawnerManager& machine, Vec3 from) {
    if (machine.itemPrefabs.empty()) return nullptr;
    SceneObject* copy =
        Instantiate(machine.itemPrefabs[0], *thrower.gameObject()->scene(), from, Quat::Identity());
    if (!copy) return nullptr;
    copy->SetTag("Untagged");
    if (Item* item = copy->GetComponent<Item>()) Component::Destroy(item);
    if (BoxCollider* box = copy->GetComponent<BoxCollider>()) {
        box->SetEnabled(false);  // out of the physics world now, not at frame end
        Component::Destroy(box);
    }
    // Each copy draws its own flight time, so several thrown in the same frame from one spot do
    // not land together.
    const float flight = thrower.world().random.Range(kMinFlightSeconds, kMaxFlightSeconds);
    // The callback holds a Ref instead of the raw pointer, so a copy destroyed before the jump
    // ends is not touched.
    Tweens::Jump(copy, machine.transform()->position(), kThrowJumpPower, 1, flight)
        ->OnComplete([copyRef = Ref<SceneObject>(copy)] {
            if (SceneObject* c = copyRef.Get()) Component::Destroy(c);
        });
    return copy;
}

}  // namespace sf
