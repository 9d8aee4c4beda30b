#pragma once
// The wallet: one integer balance per run (every shop reads and writes the
// same key "MoneyAmount"), shown on a label as "$" + decimal balance.
// One per shop scene; its users find it by type. The wallet never refuses:
// the callers check the balance before spending, and the balance may go
// negative; AddMoney/LessMoney stop at the int limits rather than wrap. Every change of the balance is
// followed by ShowAndSave in the same call, so label and store never lag.
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/TypeRegistry.h"

namespace sf {

class Text;

class CoinsManager : public Component {
public:
    int collectedMoney = 0;
    Ref<Text> collectedMoneyText;

    void AddMoney(int amount);
    void LessMoney(int amount);
    void LessMoneyinBulk(int amount);
    // Shows the balance and saves it under "MoneyAmount".
    void ShowAndSave();
    // Label text: "$" + decimal amount, minus sign after the dollar ("$-5").
    void SetMoneyText(int amount);

    // The label text for an amount.
    static std::string MoneyText(int amount);

    // Balance = stored "MoneyAmount" (default 0), then ShowAndSave. The
    // debug key M is a component of its own (DebugCashKey).
    void Start() override;

    static void Describe(TypeBuilder<CoinsManager>& t);
};

}  // namespace sf
