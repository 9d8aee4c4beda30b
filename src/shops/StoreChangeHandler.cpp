/*
 * Fills the locked-shop panel with texts that arrive through a shared event, and loads scenes for
 * the shop buttons. The subscription lasts from OnEnable to OnDisable.
 */
#include "shops/StoreChangeHandler.h"

#include "platform/engine/SceneManager.h"
#include "platform/ui/Text.h"
#include "state/SharedState.h"

namespace sf {

void StoreChangeHandler::OnEnable() {
    Shared(*this).StoreChangeHandler.a_OnStoreLocked.Subscribe(
        this, [this](const std::string& heading, const std::string& description) {
            ShowLockedPanel(heading, description);
        });
}

void StoreChangeHandler::OnDisable() {
    // The subscribed lambda holds a raw this, so it has to be removed under the same key before
    // the component goes away.
    Shared(*this).StoreChangeHandler.a_OnStoreLocked.Unsubscribe(this);
}

void StoreChangeHandler::Start() {
    Shared(*this).CustomHelper.isSittingAreaAvailable = false;
}

void StoreChangeHandler::GoButtonClick(int _index) {
    world().scenes().LoadScene(_index);
}

void StoreChangeHandler::ShowLockedPanel(const std::string& _heading,
                                         const std::string& _description) {
    // Each label is handled separately, so one unset reference does not keep the other from being
    // written.
    if (Text* label = text_heading.Get()) label->text = _heading;
    if (Text* label = text_description.Get()) label->text = _description;
}

void StoreChangeHandler::Describe(TypeBuilder<StoreChangeHandler>& t) {
    using M = StoreChangeHandler;
    t.Name("StoreChangeHandler")
        .Field("text_heading", &M::text_heading)
        .Field("text_description", &M::text_description)
        .Op("GoButtonClick", &M::GoButtonClick);
}

}  // namespace sf
