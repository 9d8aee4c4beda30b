/*
 * Runs the skin shop: it labels the prices, sells skins and switches the selected one. Awake
 * splits each entry into its child objects, and Start then sets them from the store. Purchase and
 * Select work out the skin from the button just clicked, through its parent entry. A selection is
 * kept as pending state until FinishSelection saves and announces it, whether the coroutine, a
 * newer selection or OnDisable gets there first.
 */
#include "skins/ShopManager.h"

#include <charconv>

#include "platform/anim/Animator.h"
#include "platform/engine/World.h"
#include "platform/store/PrefStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "state/AudioManager.h"
#include "state/CoinsManager.h"
#include "state/SharedState.h"

namespace sf {
namespace {

// "Selected" is written as soon as a select button is pressed, "Skin" only when that selection
// finishes. An entry's name serves as the key of its own purchase record.
constexpr const char* kSelected = "Selected";
constexpr const char* kSkin = "Skin";
constexpr const char* kPurchased = "Purchased";

Ref<SceneObject> Child(const Ref<SceneObject>& entry, size_t i) {
    const SceneObject* o = entry.Get();
    return o && o->children().size() > i ? o->children()[i] : nullptr;
}

// A skin's number from its entry's name; -1 when the name is no number.
int SkinNumber(const SceneObject& entry) {
    const std::string& name = entry.name();
    int n = -1;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), n);
    // The whole name must be a number: "12" gives 12, while "12b" and an empty name give -1.
    return error == std::errc{} && end == name.data() + name.size() ? n : -1;
}

Text* FirstLabelUnder(const SceneObject* o) {
    return o ? o->GetComponentInChildren<Text>(true) : nullptr;
}

}  // namespace

void ShopManager::Awake() {
    // One item is pushed to every list per entry, even a null one, so index i means the same skin
    // in all of them and in prices.
    for (size_t i = 0; i < buttons.size(); ++i) {
        selectedImg.push_back(Child(buttons[i], 0));
        selectButtons.push_back(Child(buttons[i], 1));
        buyButtons.push_back(Child(buttons[i], 2));
        if (Text* label = FirstLabelUnder(buyButtons.back().Get()); label && i < prices.size())
            label->text = std::to_string(prices[i]);
    }
}

void ShopManager::Start() {
    PrefStore& store = world().store();
    const int selected = store.GetInt(kSelected, 0);
    for (size_t i = 0; i < buttons.size(); ++i) {
        const SceneObject* entry = buttons[i].Get();
        if (!entry) continue;
        // A free skin (the look the player starts in) is owned from the
        // start, so it shows as bought and selected like any other.
        if (i < prices.size() && prices[i] == 0 && !store.HasKey(entry->name()))
            store.SetString(entry->name(), kPurchased);
        // Ownership is the presence of the key; its value is not looked at. Entries not owned keep
        // their buy button.
        if (!store.HasKey(entry->name())) continue;
        if (SceneObject* buy = buyButtons[i].Get()) Destroy(buy);  // bought already
        if (SkinNumber(*entry) != selected) continue;
        if (SceneObject* select = selectButtons[i].Get()) select->SetActive(false);
        // Brings "Skin" in line with "Selected", for a selection that was saved but not finished.
        store.SetInt(kSkin, selected);
    }
}

void ShopManager::Purchase() {
    AudioManager::PlaySound(*this, "Click");
    Button* pressed = world().HasUi() ? world().ui().ClickedButton() : nullptr;
    SceneObject* entry = pressed ? pressed->gameObject()->parent() : nullptr;
    CoinsManager* wallet = coinsManager.Get();
    // The price charged is the number shown on the first label under the entry, not the one in
    // prices.
    const Text* label = FirstLabelUnder(entry);
    int price = 0;
    if (!entry || !wallet || !label ||
        std::from_chars(label->text.data(), label->text.data() + label->text.size(), price).ec !=
            std::errc{})
        return;  // not pressed through a skin's button, or no price to read
    // A balance equal to the price is enough: 500 - 500 is 0 and passes, 499 - 500 is -1 and
    // triggers the toast.
    if (wallet->collectedMoney - price < 0) {
        if (Animator* a = toast.Get()) a->SetTrigger("Toast");
        return;
    }
    wallet->collectedMoney -= price;
    wallet->ShowAndSave();
    Destroy(pressed->gameObject());
    world().store().SetString(entry->name(), kPurchased);
}

void ShopManager::Select() {
    AudioManager::PlaySound(*this, "Click");
    Button* pressed = world().HasUi() ? world().ui().ClickedButton() : nullptr;
    const SceneObject* entry = pressed ? pressed->gameObject()->parent() : nullptr;
    const int skin = entry ? SkinNumber(*entry) : -1;
    if (skin < 0) return;
    world().store().SetInt(kSelected, skin);
    // Must run before the pending fields are overwritten, or the earlier skin would never be saved
    // to "Skin" or announced.
    FinishSelection();  // an earlier one still under way
    pendingPressed_ = pressed->gameObject();
    pendingSkin_ = skin;
    // The raised counter marks this run as the latest; an older coroutine still running sees a
    // different number and leaves the finish to this one.
    StartCoroutine(ShowSelectButtonsThenHide(++selection_));
    AudioManager::PlaySound(*this, "Buy");
}

// The other skins' select buttons come back one a frame; the pressed one
// hides after them.
Routine ShopManager::ShowSelectButtonsThenHide(int selection) {
    for (const Ref<SceneObject>& select : selectButtons) {
        if (SceneObject* o = select.Get()) o->SetActive(true);
        // Waits a frame for null entries too, so five entries take five frames.
        co_await NextFrame();
    }
    if (selection == selection_) FinishSelection();  // else a later one took over
}

// A negative pendingSkin_ means nothing is under way, so extra calls do nothing. It is cleared
// before the event is raised, so a listener that leads back here does not finish the same
// selection twice.
void ShopManager::FinishSelection() {
    const int skin = pendingSkin_;
    if (skin < 0) return;
    pendingSkin_ = -1;
    // Shows all select buttons at once, since the coroutine may not have reached them all. The
    // pressed one has to be hidden after this, or it would come back.
    for (const Ref<SceneObject>& select : selectButtons)
        if (SceneObject* o = select.Get()) o->SetActive(true);
    if (SceneObject* o = pendingPressed_.Get()) o->SetActive(false);
    pendingPressed_.Reset();
    world().store().SetInt(kSkin, skin);
    Shared(*this).ShopManager.a_OnSkinSelected.Raise(skin);
}

void ShopManager::OpenPanel() {
    AudioManager::PlaySound(*this, "Click");
    gameObject()->SetActive(true);
}

void ShopManager::ClosePanel() {
    AudioManager::PlaySound(*this, "Click");
    gameObject()->SetActive(false);
}

void ShopManager::OnDisable() {
    // Completes a selection still pending when the panel is closed, instead of relying on the
    // coroutine to get to its end.
    FinishSelection();
}

void ShopManager::Describe(TypeBuilder<ShopManager>& t) {
    t.Name("ShopManager")
        .Field("prices", &ShopManager::prices)
        .Field("buttons", &ShopManager::buttons)
        .Field("toast", &ShopManager::toast)
        .Field("coinsManager", &ShopManager::coinsManager)
        .Op("Purchase", &ShopManager::Purchase)
        .Op("Select", &ShopManager::Select)
        .Op("OpenPanel", &ShopManager::OpenPanel)
        .Op("ClosePanel", &ShopManager::ClosePanel);
}

}  // namespace sf
