#include "state/MoneyStackNotes.h"

#include <utility>

#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "state/MoneyStackManager.h"
#include "state/PrefKeys.h"

namespace sf {
namespace {

// A counter outside 0..11 (bad scene data) starts over at place 0 rather
// than reading past the places.
void ClampPlace(MoneyStackManager& stack) {
    if (stack.moneyPosCount < 0 || stack.moneyPosCount >= MoneyStackManager::kPlacesPerLayer)
        stack.moneyPosCount = 0;
}

// Moves the counter on at once, not on landing; after the last place of a
// layer the next layer begins one layer height higher.
void AdvancePlace(MoneyStackManager& stack) {
    if (stack.moneyPosCount == MoneyStackManager::kPlacesPerLayer - 1) {
        stack.moneyPosCount = 0;
        if (SceneObject* parent = stack.moneyPosParent.Get())
            parent->SetPosition(parent->position() + Vec3(0, MoneyStackManager::kLayerHeight, 0));
    } else {
        ++stack.moneyPosCount;
    }
}

SceneObject* PlaceAt(const MoneyStackManager& stack, int index) {
    if (index >= static_cast<int>(stack.moneyPos.size())) return nullptr;
    return stack.moneyPos[static_cast<size_t>(index)].Get();
}

void Land(Ref<MoneyStackManager> stackRef, Ref<SceneObject> noteRef, bool savesCount,
          const std::function<void(SceneObject*)>& onLanded) {
    MoneyStackManager* stack = stackRef.Get();
    SceneObject* note = noteRef.Get();
    if (!stack || !note) return;  // the stack's scene is going away
    stack->money.push_back(note);
    if (savesCount) {
        // Re-read at landing: payers overlapping in time each add their own note.
        PrefKeys prefs = Prefs(*stack);
        const int count = prefs.GetStoredMoney(stack->shopName, stack->stackID);
        prefs.SetStoredMoney(stack->shopName, stack->stackID, count + 1);
    }
    if (onLanded) onLanded(note);
}

}  // namespace

SceneObject* AddNoteToStack(MoneyStackManager& stack, const Prefab& notePrefab, Vec3 from,
                            const NoteThrow& how, std::function<void(SceneObject*)> onLanded) {
    if (!notePrefab) return nullptr;
    ClampPlace(stack);
    SceneObject* place = PlaceAt(stack, stack.moneyPosCount);
    if (!place) return nullptr;
    const Vec3 target = place->position();
    SceneObject* note = Instantiate(notePrefab, *stack.gameObject()->scene(), from, Quat::Euler(0, 90, 0));
    if (!note) return nullptr;
    AdvancePlace(stack);
    Tweens::Jump(note, target, how.jumpPower, 1, how.duration)
        ->OnComplete([stackRef = Ref<MoneyStackManager>(&stack), noteRef = Ref<SceneObject>(note),
                      saves = how.savesCount, done = std::move(onLanded)] {
            Land(stackRef, noteRef, saves, done);
        });
    return note;
}

void CollectMoneyStack(MoneyStackManager& stack, Vec3 to, float jumpPower, float duration,
                       std::function<void(SceneObject*)> onLanded) {
    for (const Ref<SceneObject>& noteRef : stack.money) {
        SceneObject* note = noteRef.Get();
        if (!note) continue;  // destroyed by someone else meanwhile
        Tweens::Jump(note, to, jumpPower, 1, duration)->OnComplete([noteRef, onLanded] {
            if (SceneObject* n = noteRef.Get(); n && onLanded) onLanded(n);
        });
    }
    ResetMoneyStack(stack);
}

void ResetMoneyStack(MoneyStackManager& stack) {
    stack.money = {};
    stack.moneyPosCount = 0;
    if (SceneObject* parent = stack.moneyPosParent.Get()) {
        Vec3 p = parent->position();
        p.y = 0;
        parent->SetPosition(p);
    }
}

}  // namespace sf
