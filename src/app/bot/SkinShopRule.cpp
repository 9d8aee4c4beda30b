/*
 * Decides whether a skin is worth buying and carries out the purchase as a series of taps. BuySkin
 * asks SkinToWear for a choice and wraps it in a SkinShopTask, which steps through open, buy,
 * select, close and check with a pause after each tap. A missed tap sets failed_, and the next due
 * frame closes the panel and fails the task.
 */
#include "app/bot/SkinShopRule.h"

#include "app/bot/BotRules.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/UiPress.h"
#include "skins/PlayerSkin.h"

namespace sf::app {
namespace {

bool Shown(const Scene& scene, const std::string& path) {
    const SceneObject* o = UiPress::FindByPath(scene, path);
    return o && o->activeInHierarchy();
}

}  // namespace

std::optional<int> SkinToWear(const std::vector<int>& prices, int worn, int wallet,
                              std::optional<int> nextUnlock) {
    const size_t wearing = static_cast<size_t>(worn);
    // Goes on only while the worn skin has price 0, so once a priced skin is worn nothing more is
    // bought. This also rejects an index outside the list.
    if (worn < 0 || wearing >= prices.size() || prices[wearing] != 0) return std::nullopt;
    std::optional<int> best;
    // Takes the cheapest affordable skin, the lower index on a tie. With prices 0, 300, 200, 800,
    // a wallet of 500 and no next unlock, the result is index 2.
    for (size_t i = 0; i < prices.size(); ++i) {
        const int price = prices[i];
        if (price <= 0 || price > wallet) continue;
        // Without a next unlock, the wallet alone limits the price.
        if (nextUnlock && price > kShareOfNextUnlock * *nextUnlock) continue;
        if (!best || price < prices[static_cast<size_t>(*best)]) best = static_cast<int>(i);
    }
    return best;
}

SkinShopTask::SkinShopTask(int skin, BotSay say) : skin_(skin), say_(std::move(say)) {}

std::string SkinShopTask::Row() const {
    return std::string(SkinShopView::kPanel) + "/Card/" + std::to_string(skin_);
}

bool SkinShopTask::Tap(BotTaskContext& c, const std::string& path, const std::string& what) {
    const UiPressResult pressed = c.actions.Press(c.scene, path);
    if (say_) say_(pressed ? what : "could not " + what + ": " + pressed.reason, c.now);
    // The pause is set after a miss too, so the closing tap that follows it also waits.
    nextTap_ = c.now + kTapPause;
    return static_cast<bool>(pressed);
}

TaskState SkinShopTask::Step(BotTaskContext& c) {
    c.actions.Hold();  // tapping the screen, not walking
    if (c.now < nextTap_) return TaskState::Running;
    const std::string panel = SkinShopView::kPanel, skin = "skin " + std::to_string(skin_);
    // Tested before the stage, because a stage moves on even when its tap missed. The result of
    // this closing tap is ignored: the task fails either way.
    if (failed_) {
        if (Shown(c.scene, panel)) Tap(c, panel + "/Card/CloseButton", "close the skin shop");
        return TaskState::Failed;
    }
    switch (stage_) {
        case Stage::Open:
            failed_ = !Tap(c, SkinShopView::kButton, "open the skin shop");
            stage_ = Stage::Buy;
            return TaskState::Running;
        case Stage::Buy:
            // Owned already (bought in an earlier shop): straight to wearing it.
            if (Shown(c.scene, Row() + "/Buy")) failed_ = !Tap(c, Row() + "/Buy", "buy " + skin);
            stage_ = Stage::Select;
            return TaskState::Running;
        case Stage::Select:
            // The buy button still there: the wallet fell short after all
            // (the notice shows).
            if (Shown(c.scene, Row() + "/Buy")) {
                // Nothing was tapped here, so nextTap_ is already past and the panel closes on the
                // next frame.
                failed_ = true;
                return TaskState::Running;
            }
            // A missing select button is not a failure yet; the Check stage settles whether the
            // skin is worn.
            if (Shown(c.scene, Row() + "/Select"))
                failed_ = !Tap(c, Row() + "/Select", "wear " + skin);
            stage_ = Stage::Close;
            return TaskState::Running;
        case Stage::Close:
            failed_ = !Tap(c, panel + "/Card/CloseButton", "close the skin shop");
            stage_ = Stage::Check;
            return TaskState::Running;
        case Stage::Check: {
            const PlayerSkin* look = c.player.GetComponent<PlayerSkin>();
            // Success is judged by the skin the player really wears, not by the taps having
            // landed.
            return look && look->worn == skin_ ? TaskState::Done : TaskState::Failed;
        }
    }
    return TaskState::Failed;
}

namespace rules {

std::optional<BotDecision> BuySkin(const BotWorld& w, const BotMemory& memory, BotSay say) {
    const SkinShopView& shop = w.skinShop;
    // The shop button is both the target of the decision and the object whose cooldown is asked
    // for here.
    if (!shop.button || w.tutorial.shown() || memory.Cooling(*shop.button)) return std::nullopt;
    const BuyPointView* next = w.CheapestBuyPoint();
    const std::optional<int> nextUnlock = next ? std::optional<int>(next->remaining) : std::nullopt;
    const std::optional<int> skin = SkinToWear(shop.prices, shop.worn, w.wallet, nextUnlock);
    if (!skin) return std::nullopt;
    return Decision(BotGoal::BuySkin,
                    "buy skin " + std::to_string(*skin) + " for $" +
                        std::to_string(shop.prices[static_cast<size_t>(*skin)]) + " (wallet $" +
                        std::to_string(w.wallet) + ")",
                    *shop.button, std::make_unique<SkinShopTask>(*skin, std::move(say)));
}

}  // namespace rules
}  // namespace sf::app
