#pragma once
// The shop's one pickup scheduler, running once the first-shop tutorial is
// done: a cash bag and a skateboard are shown one at a time, in turn, at the
// places of t_spawnPoints used in order. Each stays _timer seconds, and the
// next comes _timer seconds after it goes. A watched video for a pickup
// (the game manager) hides it and raises a_OnPickup, which flips the state
// and restarts the countdown; so a reward that comes after its pickup had
// already gone makes the next countdown hide nothing, and the next pickup
// comes 2 x _timer after it.
//
// Shown out of turn (SpawnRandomPickup while one is out), the next pickup
// replaces the shown one and is hidden _timer later, so there is never more
// than one. Missing pieces do not stop the cycle: without places a pickup is
// shown where it stands; an unset pickup object leaves its turn empty.
#include <array>
#include <vector>

#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/ui/NamedEnumCodec.h"

namespace sf {

class PickupSpawner : public Component {
public:
    // Spawn: the next countdown shows a pickup; Hide: it hides the shown one.
    enum class PickupState { Spawn = 0, Hide = 1 };

    static constexpr float kSkateboardTurnSeconds = 3;
    static constexpr float kCashBagTurnSeconds = 6;

    // ---- set in the scene ----
    Ref<SceneObject> obj_cashbag;
    Ref<SceneObject> obj_skateboard;
    std::vector<Ref<Transform>> t_spawnPoints;
    float _timer = 10;  // seconds shown, and seconds between two pickups
    Ref<Transform> t_skateboard;  // the models, spinning from the start
    Ref<Transform> t_cashBag;

    // ---- run time ----
    PickupState _pickupState = PickupState::Spawn;
    float currentTime = 0;  // seconds left on the countdown
    bool countdownFlag = false;
    int spawnCounter = 0;     // 0: the cash bag's turn, 1: the skateboard's
    int currSpawnPoint = -1;  // the last place used
    Ref<Transform> spawnPoint;
    Ref<SceneObject> currentPickup;

    void OnEnable() override;
    void OnDisable() override;
    // The countdown starts only once the tutorial is complete; the models spin.
    void Start() override;
    void Update() override;

    // Shows the next pickup now (the tutorial calls it when it completes).
    void SpawnRandomPickup();
    void HideSpawnedPickup();
    void ToggleCashbagObject(bool show);
    void ToggleSkateboardObject(bool show);
    void ChangeState();
    void ResetTimer();

    static void Describe(TypeBuilder<PickupSpawner>& t);

private:
    // The cash bag on its turn and whenever the player rides the skateboard.
    SceneObject* ChoosePickup() const;
    // The next place in turn; null when there is none.
    Transform* NextSpawnPoint();
    void SpinModels();
};

inline constexpr std::array<EnumName<PickupSpawner::PickupState>, 2> kPickupStateNames{{
    {PickupSpawner::PickupState::Spawn, "Spawn"},
    {PickupSpawner::PickupState::Hide, "Hide"},
}};

template <>
struct FieldCodec<PickupSpawner::PickupState>
    : NamedEnumCodec<PickupSpawner::PickupState, kPickupStateNames> {};

}  // namespace sf
