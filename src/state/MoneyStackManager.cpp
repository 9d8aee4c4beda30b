/*
 * Registers the stack's fields by name and holds no stacking logic: the functions of
 * MoneyStackNotes change the place counter, the note list and the parent's height directly.
 */
#include "state/MoneyStackManager.h"

#include "platform/scene/SceneObject.h"

namespace sf {

void MoneyStackManager::Describe(TypeBuilder<MoneyStackManager>& t) {
    t.Name("MoneyStackManager")
        .Field("moneyPos", &MoneyStackManager::moneyPos)
        .Field("moneyPosCount", &MoneyStackManager::moneyPosCount)
        .Field("money", &MoneyStackManager::money)
        .Field("moneyPosParent", &MoneyStackManager::moneyPosParent)
        .Field("shopName", &MoneyStackManager::shopName)
        .Field("stackID", &MoneyStackManager::stackID);
}

}  // namespace sf
