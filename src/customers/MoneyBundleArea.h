#pragma once
// A bundle of starting cash that a new player collects once. While
// "IsMoneyBundleStartingPhase" reads "false", every start of the scene lays
// `amount` notes on the stack (uncounted in its saved note count); the
// player walking into the area's trigger zone takes them all, 5 per note
// into the wallet, and the bundle never comes again.
//
// The bundle also counts as taken when its notes leave the stack some other
// way (the player collecting the stack through the stack's own zone), so it
// cannot be collected again after a restart. While no bundle is offered the
// area takes nothing, even if the stack holds other notes.
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"
#include "platform/scene/TypeRegistry.h"

namespace sf {

class CoinsManager;
class MoneyStackManager;

class MoneyBundleArea : public Component {
  public:
    static constexpr int kCashPerNote = 5;
    static constexpr float kNoteJumpPower = 4;
    static constexpr float kNoteFlightSeconds = 0.4f;

    Ref<MoneyStackManager> _stackManager;  // the stack the bundle lies on
    Prefab moneyPrefab;                    // the note
    int amount = 0;                        // notes in the bundle
    Ref<CoinsManager> _coinsManager;       // the wallet, found when the bundle is offered

    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider* other) override;

    // Lays `amount` notes from the area onto the stack.
    void SpawnMoney();

    static void Describe(TypeBuilder<MoneyBundleArea>& t);

  private:
    // Records the bundle as taken for good and closes the area.
    void Close();

    bool offered_ = false;          // a bundle was laid in this run of the scene
    bool landed_ = false;           // its first note has reached the stack
    Ref<SceneObject> firstLanded_;  // that note, to notice it leaving
};

}  // namespace sf
