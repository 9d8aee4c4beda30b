// The bot's choice at a perk station, from what the window shows: which row
// it buys (if any) for a wallet and the next buy point's remaining price.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/bot/UpgradeRule.h"

namespace sf::app {
namespace {

PerkRowSeen Row(std::string name, int price, int barsLit = 0, bool open = true, bool full = false) {
    PerkRowSeen r;
    r.name = std::move(name);
    r.cashButton = "Canvas/W/Card/" + r.name + "/CashButton";
    r.price = price;
    r.barsLit = barsLit;
    r.open = open;
    r.full = full;
    return r;
}

struct ChoiceCase {
    const char* name;
    PerkWindowSeen window;
    int wallet;
    std::optional<int> nextUnlock;
    const char* expected;  // row name, or "" for none
};

class RowToBuyCases : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(RowToBuyCases, PicksTheRowThatPaysOff) {
    const ChoiceCase& c = GetParam();
    const PerkRowSeen* row = RowToBuy(c.window, c.wallet, c.nextUnlock);
    EXPECT_EQ(row ? row->name : "", c.expected);
}

PerkWindowSeen Staff(int hired, int hirePrice, int capacityPrice, int speedPrice,
                     bool hireFull = false) {
    return {true,
            {Row("HireHelper", hirePrice, hired, !hireFull, hireFull),
             Row("HelperCapacity", capacityPrice), Row("HelperSpeed", speedPrice)}};
}

PerkWindowSeen Player(int capacityPrice, int speedPrice, bool capacityFull = false) {
    return {true,
            {Row("CarryMore", capacityPrice, 0, !capacityFull, capacityFull),
             Row("WalkFaster", speedPrice)}};
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RowToBuyCases,
    ::testing::Values(
        // Before the first hire only hiring makes sense, however cheap the rest.
        ChoiceCase{"OnlyHireBeforeAHelper", Staff(0, 50, 10, 10), 60, 200, "HireHelper"},
        ChoiceCase{"NothingBeforeAHelperWhenHireTooDear", Staff(0, 80, 10, 10), 60, 200, ""},
        ChoiceCase{"CheapestOnceHelped", Staff(1, 100, 50, 60), 120, 200, "HelperCapacity"},
        ChoiceCase{"WalletShort", Staff(1, 100, 50, 60), 40, 200, ""},
        // An upgrade dearer than half of what the next unlock still needs waits.
        ChoiceCase{"AtMostHalfTheNextUnlock", Staff(1, 100, 150, 160), 400, 200, "HireHelper"},
        ChoiceCase{"NothingWhenAllDearerThanHalf", Staff(1, 100, 150, 160), 400, 190, ""},
        ChoiceCase{"AnyPriceWhenAllUnlocked", Staff(1, 500, 450, 460), 1000, std::nullopt,
                   "HelperCapacity"},
        ChoiceCase{"FullRowsSkipped", Staff(3, 150, 300, 200, true), 250, 400, "HelperSpeed"},
        ChoiceCase{"PlayerCapacityFirstAtEqualPrice", Player(100, 100), 100, 300, "CarryMore"},
        ChoiceCase{"PlayerFullCapacityLeavesSpeed", Player(400, 300, true), 500, 600, "WalkFaster"},
        ChoiceCase{"NoPriceReadNoPurchase", Player(0, 0), 500, 600, ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sf::app
