/*
 * Shows or hides the station's window by switching its scene object active or inactive; if the
 * handle yields no object, either call does nothing.
 */
#include "drivethru/DeliveryBoyUpgrade.h"

namespace sf {

void DeliveryBoyUpgrade::OpenWindow() {
    if (SceneObject* w = window.Get()) w->SetActive(true);
}

void DeliveryBoyUpgrade::CloseWindow() {
    if (SceneObject* w = window.Get()) w->SetActive(false);
}

void DeliveryBoyUpgrade::Describe(TypeBuilder<DeliveryBoyUpgrade>& t) {
    t.Name("DeliveryBoyUpgrade").Field("window", &DeliveryBoyUpgrade::window);
    t.Op("OpenWindow", &DeliveryBoyUpgrade::OpenWindow)
        .Op("CloseWindow", &DeliveryBoyUpgrade::CloseWindow);
}

}  // namespace sf
