/*
 * Turns a saved number back into notes: Start reads the count and throws all the notes within one
 * call, and they join the stack's list later, as each one lands. With the place counter at 0, a
 * count of 14 fills places 0 to 11, then 0 and 1 one layer higher.
 */
#include "state/LoadSavedMoney.h"

#include <string>

#include "platform/log/Log.h"
#include "platform/scene/SceneObject.h"
#include "state/MoneyStackManager.h"
#include "state/MoneyStackNotes.h"
#include "state/PrefKeys.h"

namespace sf {

void LoadSavedMoney::Start() { LoadSavings(); }

void LoadSavedMoney::LoadSavings() {
    MoneyStackManager* stack = _stackManager.Get();
    if (!stack) return;
    int count = Prefs(*this).GetStoredMoney(stack->shopName, stack->stackID);
    if (count > kMaxRestoredNotes) {
        Log::Error("LoadSavedMoney: saved note count " + std::to_string(count) + " of stack " +
                   stack->shopName + std::to_string(stack->stackID) + " is implausible; restoring " +
                   std::to_string(kMaxRestoredNotes));
        count = kMaxRestoredNotes;
    }
    const Vec3 from = transform()->position();
    // A zero or negative count adds nothing. The first failed add ends the restore, because the
    // place counter did not move and the next try would meet the same obstacle.
    for (int i = 0; i < count; ++i)
        if (!AddNoteToStack(*stack, moneyPrefab, from, NoteThrows::Restore)) return;
}

void LoadSavedMoney::Describe(TypeBuilder<LoadSavedMoney>& t) {
    t.Name("LoadSavedMoney")
        .Field("_stackManager", &LoadSavedMoney::_stackManager)
        .Field("moneyPrefab", &LoadSavedMoney::moneyPrefab)
        .Op("LoadSavings", &LoadSavedMoney::LoadSavings);
}

}  // namespace sf
