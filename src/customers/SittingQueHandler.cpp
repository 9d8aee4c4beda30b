#include "customers/SittingQueHandler.h"

#include <algorithm>

#include "customers/Customer.h"
#include "platform/nav/NavAgent.h"
#include "platform/scene/SceneObject.h"

namespace sf {

void SittingQueHandler::ArrangeCustomersInQue() {
    std::erase_if(customersForSitting, [](const Ref<Customer>& c) { return !c; });
    const size_t places = std::min(customersForSitting.size(), sittingQue.size());
    for (size_t i = 0; i < places; ++i) {
        Customer* c = customersForSitting[i].Get();
        Transform* place = sittingQue[i].Get();
        if (!place || c->sittingTarget == place) continue;
        if (NavAgent* a = c->agent.Get()) a->SetDestination(place->position());
        c->sittingTarget = place;
        c->sittingAreaLook = true;
    }
}

}  // namespace sf
