/*
 * Times a run's progress through the shops using nothing but store writes and the name of the
 * active scene. shops_ is built from observed::kShops in the same order, and the methods rely on
 * index i meaning the same shop in both. OnWrite may come before Begin, which therefore has to
 * tell flags set during the run from older ones, while AfterFrame notices a scene change by
 * comparing names.
 */
#include "app/headless/ShopStats.h"

#include "app/headless/ObservedGame.h"
#include "app/headless/ReportedTime.h"
#include "platform/scene/Scene.h"

namespace sf::app {
namespace {

Json TimeJson(const std::optional<double>& t) {
    return t ? Json(ReportedSeconds(*t)) : Json();
}

}  // namespace

ShopStats::ShopStats() {
    for (const observed::ObservedShop& s : observed::kShops) {
        Shop shop;
        shop.scene = s.scene;
        shops_.push_back(shop);
    }
}

void ShopStats::Begin(const PrefStore& store, const Scene& scene) {
    for (size_t i = 0; i < shops_.size(); ++i) {
        Shop& shop = shops_[i];
        // A shop completed by a write before Begin already has its time and must not be marked as
        // complete from the start too.
        if (!shop.completed &&
            store.GetString(observed::kShops[i].completeKey) == observed::kCompleteValue)
            shop.completeAtStart = true;
    }
    lastScene_ = scene.name();
    // The opening scene counts as entered at 0. AfterFrame wouldn't record it, since lastScene_
    // already holds its name.
    Entered(lastScene_, 0);
}

void ShopStats::OnWrite(const PrefStore::Entry& entry, double now) {
    for (size_t i = 0; i < shops_.size(); ++i) {
        Shop& shop = shops_[i];
        if (entry.key != observed::kShops[i].completeKey) continue;
        // Only the first completion counts; writing the flag again keeps the earlier time.
        if (entry.value == observed::kCompleteValue && !shop.completed && !shop.completeAtStart)
            shop.completed = now;
    }
}

void ShopStats::AfterFrame(const Scene& scene, double now) {
    if (scene.name() == lastScene_) return;
    lastScene_ = scene.name();
    Entered(lastScene_, now);
}

void ShopStats::Entered(std::string_view scene, double now) {
    // Scenes that are no shop are ignored, and coming back keeps the first time.
    if (Shop* shop = Find(scene); shop && !shop->entered) shop->entered = now;
}

ShopStats::Shop* ShopStats::Find(std::string_view scene) {
    for (Shop& s : shops_)
        if (s.scene == scene) return &s;
    return nullptr;
}

std::optional<double> ShopStats::chainComplete() const {
    const Shop* last = nullptr;
    // With shops entered at 0, 40 and 95 the third one decides, so the result is empty until it is
    // complete, even if the others are. On equal times the later in road order wins.
    for (const Shop& s : shops_)
        if (s.entered && (!last || *s.entered >= *last->entered)) last = &s;
    return last ? last->completed : std::nullopt;
}

void ShopStats::AddTo(Json& report) const {
    Json shops = Json::array();
    for (const Shop& s : shops_) {
        if (!s.entered && !s.completed) continue;
        // Entered at 12 and completed at 50 gives 38. It stays null when either time is missing or
        // the flag was written before the shop was entered.
        std::optional<double> inShop;
        if (s.entered && s.completed && *s.completed >= *s.entered)
            inShop = *s.completed - *s.entered;
        shops.push_back({{"scene", s.scene},
                         {"entered", TimeJson(s.entered)},
                         {"completed", TimeJson(s.completed)},
                         {"timeInShop", TimeJson(inShop)},
                         {"completeAtStart", s.completeAtStart}});
    }
    report["shops"] = shops;
    report["chainComplete"] = TimeJson(chainComplete());
}

}  // namespace sf::app
