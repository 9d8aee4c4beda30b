/*
 * Keeps the balance in memory and mirrors it to the label and the store. Start loads it, AddMoney
 * and LessMoney change it through Saturated, and all three end in ShowAndSave. Code that writes
 * collectedMoney directly must call ShowAndSave itself.
 */
#include "state/CoinsManager.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "platform/store/PrefStore.h"
#include "platform/ui/Text.h"

namespace sf {
namespace {
constexpr const char* kMoneyKey = "MoneyAmount";

// The balance is a 32-bit saved int: it stops at the limits instead of
// wrapping round (a wrapped wallet would turn a fortune into a debt).
int Saturated(int balance, std::int64_t change) {
    // Added in 64 bits because an int sum could overflow before the clamp: 2147483647 + 1 gives
    // 2147483648 here and comes back as 2147483647.
    const std::int64_t sum = static_cast<std::int64_t>(balance) + change;
    return static_cast<int>(std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}
}  // namespace

void CoinsManager::Start() {
    collectedMoney = world().store().GetInt(kMoneyKey, 0);
    ShowAndSave();
}

void CoinsManager::AddMoney(int amount) {
    collectedMoney = Saturated(collectedMoney, amount);
    ShowAndSave();
}

void CoinsManager::LessMoney(int amount) {
    // Widened before the minus sign, since -2147483648 has no positive int counterpart. A negative
    // amount raises the balance.
    collectedMoney = Saturated(collectedMoney, -static_cast<std::int64_t>(amount));
    ShowAndSave();
}

void CoinsManager::LessMoneyinBulk(int amount) { LessMoney(amount); }

void CoinsManager::ShowAndSave() {
    SetMoneyText(collectedMoney);
    world().store().SetInt(kMoneyKey, collectedMoney);
}

std::string CoinsManager::MoneyText(int amount) { return "$" + std::to_string(amount); }

// Changes only the label, not the balance; without a label it does nothing.
void CoinsManager::SetMoneyText(int amount) {
    if (Text* label = collectedMoneyText.Get()) label->text = MoneyText(amount);
}

void CoinsManager::Describe(TypeBuilder<CoinsManager>& t) {
    t.Name("CoinsManager")
        .Field("collectedMoney", &CoinsManager::collectedMoney)
        .Field("collectedMoneyText", &CoinsManager::collectedMoneyText)
        .Op("AddMoney", &CoinsManager::AddMoney)
        .Op("LessMoney", &CoinsManager::LessMoney)
        .Op("LessMoneyinBulk", &CoinsManager::LessMoneyinBulk)
        .Op("ShowAndSave", &CoinsManager::ShowAndSave)
        .Op("SetMoneyText", &CoinsManager::SetMoneyText);
}

}  // namespace sf
