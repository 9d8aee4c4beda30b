#pragma once
// The bot dressing up once, as a player does who has cash to spare: while
// it still wears a free skin, it buys the cheapest skin the wallet pays
// whose price is at most kShareOfNextUnlock of what the next buy point
// still needs (the share the perk stations get, so the shop's growth is
// never held back long; any price once every buy point is bought), and
// wears it. Once it wears a bought skin the rule is done for the game.
// The task taps as a person does: the HUD's skins button, the skin's buy
// button, its select button, the panel's close button, one tap every
// kTapPause.
#include <optional>
#include <vector>

#include "app/bot/BotPlanner.h"
#include "app/bot/UpgradeRule.h"

namespace sf::app {

// The skin to buy and wear, or none.
std::optional<int> SkinToWear(const std::vector<int>& prices, int worn, int wallet,
                              std::optional<int> nextUnlock);

class SkinShopTask : public BotTask {
  public:
    static constexpr double kTapPause = 0.5;  // simulated seconds between two taps

    SkinShopTask(int skin, BotSay say);

    TaskState Step(BotTaskContext& context) override;

  private:
    enum class Stage { Open, Buy, Select, Close, Check };

    // Taps `path`; false (logged) when it did not take the tap.
    bool Tap(BotTaskContext& context, const std::string& path, const std::string& what);
    std::string Row() const;

    int skin_;
    BotSay say_;
    Stage stage_ = Stage::Open;
    bool failed_ = false;  // a tap went wrong: close the panel and give up
    double nextTap_ = 0;
};

namespace rules {
std::optional<BotDecision> BuySkin(const BotWorld& world, const BotMemory& memory, BotSay say);
}

}  // namespace sf::app
