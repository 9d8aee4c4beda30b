/*
 * Keeps no memory of the previous frame: reachability is read afresh in each Update, so a popup
 * that other code hides while offline is activated again on the next.
 */
#include "ads/CheckInternetConnection.h"

#include "ads/AdServices.h"
#include "platform/scene/SceneObject.h"

namespace sf {

void CheckInternetConnection::Update() {
    SceneObject* popup = popupPanel.Get();
    if (!popup) return;
    if (HasInternet(world())) {
        if (popup->activeSelf()) popup->SetActive(false);
    } else {
        popup->SetActive(true);
    }
}

void CheckInternetConnection::Describe(TypeBuilder<CheckInternetConnection>& t) {
    t.Name("CheckInternetConnection").Field("popupPanel", &CheckInternetConnection::popupPanel);
}

}  // namespace sf
