/*
 * Offers a one-time bundle of notes on a money stack and watches for it to be taken. Start opens
 * the offer if the saved flag allows it, and landing notes report back through a callback. The
 * offer ends either when the player enters the zone or when Update sees the first landed note
 * gone; both ways go through Close, which saves the result.
 */
#include "customers/MoneyBundleArea.h"

#include <algorithm>

#include "platform/physics/Collider.h"
#include "platform/scene/Scene.h"
#include "state/AudioManager.h"
#include "state/CoinsManager.h"
#include "state/MoneyStackManager.h"
#include "state/MoneyStackNotes.h"
#include "state/PrefKeys.h"

namespace sf {

void MoneyBundleArea::Start() {
    // Any saved value other than "false" leaves offered_ unset, which keeps both Update and the
    // trigger idle.
    if (Prefs(*this).IsMoneyBundleStartingPhase() != "false") return;
    offered_ = true;
    SpawnMoney();
    _coinsManager = gameObject()->scene()->FindObjectOfType<CoinsManager>();
}

void MoneyBundleArea::SpawnMoney() {
    MoneyStackManager* stack = _stackManager.Get();
    if (!stack) return;
    // Notes land later, so the callback holds a handle and checks that the area still exists. Only
    // the first landing is recorded.
    for (int i = 0; i < amount; ++i)
        AddNoteToStack(*stack, moneyPrefab, transform()->position(), NoteThrows::MoneyBundle,
                       [self = Ref<MoneyBundleArea>(this)](SceneObject* note) {
                           if (MoneyBundleArea* area = self.Get(); area && !area->landed_) {
                               area->landed_ = true;
                               area->firstLanded_ = note;
                           }
                       });
}

// Someone else emptied the stack (or took the note) after the bundle landed.
void MoneyBundleArea::Update() {
    // Before a landing firstLanded_ is empty, which the test below would take for a collected
    // bundle.
    if (!offered_ || !landed_) return;
    MoneyStackManager* stack = _stackManager.Get();
    if (!stack) return;
    const auto& money = stack->money;
    // Covers both a destroyed note, whose handle reads empty, and one that still exists but has
    // left the stack.
    if (!firstLanded_ || std::find(money.begin(), money.end(), firstLanded_) == money.end())
        Close();
}

void MoneyBundleArea::OnTriggerEnter(Collider* other) {
    SceneObject* o = other ? other->gameObject() : nullptr;
    MoneyStackManager* stack = _stackManager.Get();
    if (!offered_ || !o || !o->CompareTag("Player") || !stack || stack->money.empty()) return;
    // Each note pays as its flight ends, so ten notes add 50 in steps of 5.
    CollectMoneyStack(*stack, transform()->position(), kNoteJumpPower, kNoteFlightSeconds,
                      [wallet = _coinsManager](SceneObject* note) {
                          // The area is closed by now; its wallet still pays.
                          if (CoinsManager* w = wallet.Get()) w->AddMoney(kCashPerNote);
                          AudioManager::PlaySound(*note, "CashBilling");
                          Destroy(note);
                      });
    Close();
}

void MoneyBundleArea::Close() {
    // With the offer withdrawn, neither Update nor another trigger event can close it twice.
    offered_ = false;
    Prefs(*this).SetIsMoneyBundleStartingPhase("true");
    gameObject()->SetActive(false);
}

void MoneyBundleArea::Describe(TypeBuilder<MoneyBundleArea>& t) {
    t.Name("MoneyBundleArea")
        .Field("_stackManager", &MoneyBundleArea::_stackManager)
        .Field("moneyPrefab", &MoneyBundleArea::moneyPrefab)
        .Field("amount", &MoneyBundleArea::amount)
        .Field("_coinsManager", &MoneyBundleArea::_coinsManager);
    t.Op("SpawnMoney", &MoneyBundleArea::SpawnMoney);
}

}  // namespace sf
